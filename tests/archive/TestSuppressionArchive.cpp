/*
 * Tests that deleting one record from a compressed archive database removes exactly the chosen
 * line and asks for confirmation once. They also check that a refusal, a decline or a file error
 * leaves the file's bytes unchanged. Dossier builds a temporary folder holding one database and
 * writes its text through FichierCompresse. It then runs a search as the browser does and calls
 * supprimerDansBase with a callback that counts confirmations. Each test builds a Dossier, picks a
 * result by row, may alter the file after the search, deletes, then compares the issue, the
 * confirmation count and the bytes left.
 */
#include "BasesLettres.h"
#include "EnvironnementTest.h"

#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "archive/SuppressionArchive.h"
#include "platform/Chemins.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QTest>

// Lets Erreur::Cause be a QTest data column and a QFETCH target.
Q_DECLARE_METATYPE(Erreur::Cause)

namespace {

const QString PositionHL = QStringLiteral("H-L045 Position Montante");

// An archive folder with one database, searched as the browser searches it.
struct Dossier
{
    // Declared before base, so it is built first: base's initializer calls env.chemin, and members
    // are initialized in declaration order.
    EnvironnementTest env;
    QString base;

    explicit Dossier(const QByteArray &texte, const QString &code = QStringLiteral("PA"))
        : base(cheminNatif(cheminBaseArchive(env.chemin(QStringLiteral("Archives")), code)))
    {
        // Creates every missing folder up to the database's own before the first write.
        QDir().mkpath(QFileInfo(base).path());
        ecrire(texte);
    }

    // On a failed write, QVERIFY returns only from this helper, with the failure recorded.
    void ecrire(const QByteArray &texte) const { QVERIFY(FichierCompresse::ecrire(base, texte)); }
    // An unreadable database yields "<illisible>", which matches no expected text, so the
    // comparison fails instead of reading an empty optional.
    QByteArray texte() const { return FichierCompresse::lire(base).value_or("<illisible>"); }

    // The result of a search at that row of the database, which points into the search's text:
    // the search is kept, as the browser keeps its last one.
    ResultatArchive resultat(qsizetype ligne)
    {
        recherche = *RechercheArchive::rechercherBase(base, {QStringLiteral("1.2"), {}, {}, {}}).valeur;
        for (const ResultatArchive &r : std::as_const(recherche.trouves)) {
            if (r.ligne == ligne)
                return r;
        }
        // qFatal ends the whole run, since there is no result to return for a row the search did
        // not find.
        qFatal("no result at line %lld", static_cast<long long>(ligne));
    }

    Resultat<SuppressionArchive::Issue> supprimer(const ResultatArchive &r, bool confirme = true)
    {
        // Each call of the callback counts one confirmation asked and answers with confirme, so
        // tests can prove that refusals and file errors ask nothing.
        return SuppressionArchive::supprimerDansBase(base, r, [&] {
            ++confirmations;
            return confirme;
        });
    }

    int confirmations = 0;
    Recherche recherche;
};

} // namespace

class TestSuppressionArchive : public QObject
{
    Q_OBJECT

private slots:
    // Exactly the chosen line goes; the others keep their bytes and their order.
    void supprime_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QByteArray>("apres");
        const QString PA = QStringLiteral("PA");
        QTest::addRow("first") << texteLettres("ABC") << PA << 0 << texteLettres("BC");
        QTest::addRow("middle") << texteLettres("ABC") << PA << 1 << texteLettres("AC");
        QTest::addRow("last") << texteLettres("ABC") << PA << 2 << texteLettres("AB");
        QTest::addRow("first of two identical lines") << texteLettres("ABAC") << PA << 0 << texteLettres("BAC");
        // ABAC without row 2 gives ABC: the deletion goes by row, not by content, even when an
        // identical line comes first.
        QTest::addRow("second of two identical lines") << texteLettres("ABAC") << PA << 2 << texteLettres("ABC");
        // chopped(2) drops the final CR LF, so the deleted record is a last line without a line
        // end.
        QTest::addRow("last line without CR LF") << texteLettres("AB").chopped(2) << PA << 1 << texteLettres("A");
        // Row 1 is A here, since row 0 is the version line: rows count the text's lines, not only
        // records.
        QTest::addRow("beside a version line")
            << "Version 7\r\n" + texteLettres("AB") << PA << 1 << "Version 7\r\n" + texteLettres("B");
        QTest::addRow("HL database") << texteLettres("ABC", PositionHL) << QStringLiteral("HL") << 1
                                     << texteLettres("AC", PositionHL);
    }
    void supprime()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QString, code);
        QFETCH(int, ligne);
        QFETCH(QByteArray, apres);
        Dossier d(avant, code);
        const auto issue = d.supprimer(d.resultat(ligne));
        QVERIFY2(issue.ok(), qPrintable(issue.erreur.message({})));
        QCOMPARE(*issue.valeur, SuppressionArchive::Issue::Supprime);
        QCOMPARE(d.confirmations, 1);
        QCOMPARE(d.texte(), apres);
    }

    // Refusals and failures leave the file as it was and ask nothing.
    void refuse_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QByteArray>("depuisRecherche"); // the database rewritten after the search
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addColumn<QString>("message");
        QTest::addRow("only record") << texteLettres("A") << 0 << QByteArray() << Erreur::Cause::Refus
                                     << "L'enregistrement choisi est le seul de la base de données %1 : il ne peut "
                                        "pas être supprimé.";
        // The empty lines after the record are not records, so it is still the only one; "*" means
        // only the cause is checked.
        QTest::addRow("only record before empty lines") << texteLettres("A") + "\r\n\r\n"
                                                        << 0 << QByteArray() << Erreur::Cause::Refus << "*";
        // The search on ABC picks row 1, B; after rewriting as AC, row 1 holds C, so the deletion
        // is refused instead of removing C.
        QTest::addRow("line moved since the search")
            << texteLettres("ABC") << 1 << texteLettres("AC") << Erreur::Cause::Refus
            << "La base de données %1 a changé depuis la recherche : "
               "l'enregistrement choisi n'est plus à sa place. Rien n'a été "
               "supprimé ; relancez la recherche.";
        QTest::addRow("line gone since the search")
            << texteLettres("ABC") << 2 << texteLettres("AB") << Erreur::Cause::Refus << "*";
    }
    void refuse()
    {
        QFETCH(QByteArray, avant);
        QFETCH(int, ligne);
        QFETCH(QByteArray, depuisRecherche);
        QFETCH(Erreur::Cause, cause);
        QFETCH(QString, message);
        Dossier d(avant);
        const ResultatArchive r = d.resultat(ligne);
        // An empty value leaves the file as it was searched.
        if (!depuisRecherche.isEmpty())
            d.ecrire(depuisRecherche);
        // The compressed bytes themselves, so the final check proves the file was not rewritten at
        // all.
        const QByteArray conteneur = lireOctets(d.base);
        const auto issue = d.supprimer(r);
        QVERIFY(!issue.ok());
        QCOMPARE(issue.erreur.cause(), cause);
        if (message != u"*")
            QCOMPARE(issue.erreur.message(Langue::Fr), message.replace(QStringLiteral("%1"), d.base));
        QCOMPARE(d.confirmations, 0);
        QCOMPARE(lireOctets(d.base), conteneur);
    }

    void fichierEnDefaut_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addRow("in use") << "in use" << Erreur::Cause::FichierEnUsage;
        QTest::addRow("damaged") << "damaged" << Erreur::Cause::FichierEndommage;
        QTest::addRow("gone") << "gone" << Erreur::Cause::FichierAbsent;
    }
    void fichierEnDefaut()
    {
        QFETCH(QString, cas);
        QFETCH(Erreur::Cause, cause);
        Dossier d(texteLettres("AB"));
        const ResultatArchive r = d.resultat(0);
        // Damage or removal happens after the search, so the result is valid while the file is
        // not.
        if (cas == u"damaged")
            ecrireOctets(d.base, "not a compressed database");
        if (cas == u"gone")
            QFile::remove(d.base);
        // A removed file gives an empty value, which skips the final byte check.
        const QByteArray avant = QFile::exists(d.base) ? lireOctets(d.base) : QByteArray();
        // Locks the database only in the "in use" case and holds the lock through the deletion;
        // the other cases pass an empty path.
        const VerrouFichier autreCopie(cas == u"in use" ? d.base : QString());
        const auto issue = d.supprimer(r);
        QVERIFY(!issue.ok());
        QCOMPARE(issue.erreur.cause(), cause);
        QCOMPARE(d.confirmations, 0);
        if (!avant.isEmpty())
            QCOMPARE(lireOctets(d.base), avant);
    }

    // Declining the confirmation, or a write that fails, leaves the file whole.
    void fichierIntact()
    {
        Dossier d(texteLettres("ABC"));
        const QByteArray avant = lireOctets(d.base);
        // A declined confirmation is a result, Abandonne, not an error.
        const auto abandon = d.supprimer(d.resultat(1), false);
        QCOMPARE(*abandon.valeur, SuppressionArchive::Issue::Abandonne);
        QCOMPARE(lireOctets(d.base), avant);

        // Kept alive across the second deletion so that its write fails; the decline above left
        // row 1 in place.
        const EchecEcriture echec(10);
        const auto issue = d.supprimer(d.resultat(1));
        QVERIFY(!issue.ok());
        QCOMPARE(issue.erreur.cause(), Erreur::Cause::EcritureImpossible);
        // The error names the database by its path with native separators.
        QVERIFY(issue.erreur.message(Langue::Fr).contains(QDir::toNativeSeparators(d.base)));
        QCOMPARE(lireOctets(d.base), avant);
    }
};

QTEST_GUILESS_MAIN(TestSuppressionArchive)
#include "TestSuppressionArchive.moc"
