/*
 * Checks ExportBaseArchive: copierBase copies a compressed database to a target path, and
 * baseExiste says whether a database file is there. Each test builds an Export, which writes the
 * database and an older copy at the target, then changes one path or file for its case. It calls
 * copierBase and compares the returned Erreur, its French message, and the bytes of the target and
 * the source. A refused copy must leave the target's previous bytes unchanged. The program-file
 * cases come from CiblesProgramme, which also snapshots every other file it knows.
 */
#include "BasesLettres.h"
#include "CiblesProgramme.h"
#include "EnvironnementTest.h"

#include "archive/ExportBaseArchive.h"
#include "archive/FichierCompresse.h"

#include <QDir>
#include <QTest>

// Lets Erreur::Cause be a column of the data tables and be read back with QFETCH.
Q_DECLARE_METATYPE(Erreur::Cause)

namespace {

// A database, and an old file where the copy goes.
struct Export
{
    // Declared first: members are built in declaration order, and the two paths below call
    // env.chemin.
    EnvironnementTest env;
    QString source = env.chemin(QStringLiteral("Archives/ArchivePA.trvd"));
    QString cible = env.chemin(QStringLiteral("Copies/ArchivePA.trvd"));
    QByteArray octets = *FichierCompresse::compresser(texteLettres("ABC"));
    // A different text from octets, so a target that was replaced can be told from one left alone.
    QByteArray ancienne = *FichierCompresse::compresser(texteLettres("Z"));

    // Both files exist from the start; the case that wants a new target removes cible before
    // copying.
    Export()
    {
        ecrireOctets(source, octets);
        ecrireOctets(cible, ancienne);
    }
};

} // namespace

class TestExportBaseArchive : public QObject
{
    Q_OBJECT

private slots:
    // The copy is the database's bytes, still compressed, whether the target is new or replaced.
    void copieIdentique_data()
    {
        QTest::addColumn<bool>("remplace");
        QTest::addRow("new file") << false;
        QTest::addRow("over an old copy") << true;
    }
    void copieIdentique()
    {
        QFETCH(bool, remplace);
        Export e;
        if (!remplace)
            QFile::remove(e.cible);
        const Erreur erreur = ExportBaseArchive::copierBase(e.source, e.cible, {});
        QVERIFY2(!erreur, qPrintable(erreur.message({})));
        QCOMPARE(lireOctets(e.cible), e.octets);
        QCOMPARE(lireOctets(e.source), e.octets);
        // The copy's folder holds the target alone, so no other file is left beside it after the
        // copy.
        QCOMPARE(QDir(QFileInfo(e.cible).path()).entryList(QDir::Files), QStringList{"ArchivePA.trvd"});
    }

    // Nothing is copied and the old target stays whole; the message names the file.
    void refus_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addColumn<QString>("message");
        QTest::addRow("onto itself") << "itself" << Erreur::Cause::Refus
                                     << "La copie ne peut pas remplacer la base de données copiée :\r\n%1";
        QTest::addRow("onto itself, another path form") << "itself, other form" << Erreur::Cause::Refus
                                                        << "La copie ne peut pas remplacer la base de données copiée "
                                                           ":\r\n%1";
        QTest::addRow("read-only target") << "read-only" << Erreur::Cause::EcritureImpossible
                                          << "Le fichier %1 est en lecture seule : la copie n'a pas été faite.";
        QTest::addRow("write fails") << "write fails" << Erreur::Cause::EcritureImpossible
                                     << "Écriture impossible : %1 (*";
        QTest::addRow("database gone") << "gone" << Erreur::Cause::FichierAbsent << "Fichier introuvable : *";
    }
    void refus()
    {
        QFETCH(QString, cas);
        QFETCH(Erreur::Cause, cause);
        QFETCH(QString, message);
        Export e;
        if (cas == u"itself")
            e.cible = e.source;
        if (cas == u"itself, other form")
            e.cible = e.env.chemin(QStringLiteral("Copies/../Archives/./ArchivePA.trvd"));
        if (cas == u"read-only")
            QFile::setPermissions(e.cible, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (cas == u"gone")
            QFile::remove(e.source);
        // Taken before the call for the last check; for the missing database it is the old copy.
        const QByteArray avant = lireOctets(e.cible);
        std::optional<EchecEcriture> echec;
        // The EchecEcriture lives only for this row and until the end of the test.
        if (cas == u"write fails")
            echec.emplace(5);

        const Erreur erreur = ExportBaseArchive::copierBase(e.source, e.cible, {});
        QCOMPARE(erreur.cause(), cause);
        const QString texte = erreur.message(Langue::Fr);
        // This changes only the fetched copy. A trailing '*' asks for a prefix match: for
        // 'Écriture impossible : %1 (*' only the text before the star must start the message,
        // since the test does not fix what follows it.
        const QString attendu = message.replace(QStringLiteral("%1"), QDir::toNativeSeparators(e.cible));
        if (attendu.endsWith(u'*'))
            QVERIFY2(texte.startsWith(attendu.chopped(1)), qPrintable(texte));
        else
            QCOMPARE(texte, attendu);
        QCOMPARE(lireOctets(e.cible), avant);
    }

    void fichiersDuProgramme_data() { CiblesProgramme::tableau(ProduitExport::Base); }
    // A copy replaces an older copy, never another database of the archive folder, the open sheet
    // nor any sheet; a refused target keeps its bytes, and so does every other file.
    void fichiersDuProgramme()
    {
        QFETCH(CiblesProgramme::Cible, cas);
        QFETCH(QString, refus);
        Export e;
        // Built on the fixture's archive folder and a Sorties folder beside it.
        const CiblesProgramme cibles(QFileInfo(e.source).path(), e.env.chemin(QStringLiteral("Sorties")));
        // The database copied is a third one.
        e.source = cibles.dossierArchive + QStringLiteral("/ArchivePC.trvd");
        ecrireOctets(e.source, e.octets);
        const QString cible = cibles.cible(cas, QStringLiteral("copie.trvd"));
        // Bytes of every other file the program has, taken before the call and compared after it
        // whatever the outcome.
        const auto autres = cibles.octets(cible);
        const QByteArray ancienne = lireOctets(cible);

        const Erreur erreur = ExportBaseArchive::copierBase(e.source, cible, cibles.fichiers());
        QCOMPARE(cibles.octets(cible), autres);
        // An empty refus marks a target that the copy may replace.
        if (refus.isEmpty()) {
            QVERIFY2(!erreur, qPrintable(erreur.message(Langue::Fr)));
            QCOMPARE(lireOctets(cible), lireOctets(e.source));
            return;
        }
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        const QString texte = erreur.message(Langue::Fr);
        // The message must hold both the expected refusal text and the target in native
        // separators.
        QVERIFY2(texte.contains(refus) && texte.contains(QDir::toNativeSeparators(cible)), qPrintable(texte));
        QCOMPARE(lireOctets(cible), ancienne);
    }

    // The database counts only under its own name, letter case included.
    void baseExiste()
    {
        Export e;
        QVERIFY(ExportBaseArchive::baseExiste(e.source));
        // The same name in lower case does not count, nor does another name, nor the folder that
        // holds the database.
        QVERIFY(!ExportBaseArchive::baseExiste(e.env.chemin(QStringLiteral("Archives/archivepa.trvd"))));
        QVERIFY(!ExportBaseArchive::baseExiste(e.env.chemin(QStringLiteral("Archives/ArchivePB.trvd"))));
        QVERIFY(!ExportBaseArchive::baseExiste(e.env.chemin(QStringLiteral("Archives"))));
    }
};

QTEST_GUILESS_MAIN(TestExportBaseArchive)
#include "TestExportBaseArchive.moc"
