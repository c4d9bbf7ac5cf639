/*
 * Tests Archive, the step that asks whether to append a sheet's record to the compressed database
 * for its position, and the message the window then shows. Each test makes a fresh Session with
 * its own folder, scripts the question's answer, archives as the Save path or the menu command
 * does, then checks the result, the database read back, the questions asked and the messages
 * shown. The "Ne plus afficher" flag lives in the Session and is passed by reference, so one
 * call's answer governs the next. The last tests cover the message texts and the flags that enable
 * the positions' menu items.
 */
#include "EnvironnementTest.h"
#include "FicheArchivee.h"
#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/QuestionArchivageScriptee.h"
#include "platform/Chemins.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <optional>

// QTest::addColumn and QFETCH can carry these types in data rows only once they are declared as
// metatypes.
Q_DECLARE_METATYPE(ResultatArchivage)
Q_DECLARE_METATYPE(Erreur::Cause)
Q_DECLARE_METATYPE(Icone)

namespace {

// A program run: its archive folder, its question, and the main window's "Ne plus afficher" state.
struct Session
{
    // Must stay declared first: dossier's initializer calls env, and members are built in
    // declaration order.
    EnvironnementTest env;
    QString dossier = env.chemin(QStringLiteral("Archives"));
    QuestionArchivageScriptee question;
    // Handed to Archive by reference on every call, so ticking the box on one call changes what
    // later calls in the same Session do.
    bool nePlusAfficher = false;
    Langue langue = Langue::Fr;
    QString nomFichier = QStringLiteral("Fiche PA 12.trvx");

    // The folder exists before any test runs; dossierDisparuSignale removes it to check that
    // archiving reports the failure.
    Session() { QDir().mkpath(dossier); }

    // Archives as the main window does: the message that closes archiving is shown.
    ResultatArchivage archiver(const FicheParametres &fiche, bool depuisMenu)
    {
        const IssueArchivage issue =
            Archive(fiche, {dossier, nomFichier, langue, depuisMenu}, question, nePlusAfficher);
        // No message comes back when there is nothing to tell: the Refusee, NonDemande and
        // refused-sheet tests all find the message list empty.
        if (const std::optional<Message> message = messageArchivage(issue, langue))
            env.dialogues.message(*message);
        return issue.resultat;
    }
    // Save passes depuisMenu false and the menu command passes true; only Save skips the question
    // once "Ne plus afficher" is ticked.
    ResultatArchivage enregistrer(const FicheParametres &fiche = ficheArchivee()) { return archiver(fiche, false); }
    ResultatArchivage menu(const FicheParametres &fiche = ficheArchivee()) { return archiver(fiche, true); }

    // clang-format off
    QString base(const QString &code = QStringLiteral("PA")) const { return cheminNatif(cheminBaseArchive(dossier, code)); }
    // "<aucune>" stands for a database that is missing or unreadable, so a comparison with it
    // fails visibly; nePlusAfficher_data expects it after answering Non.
    QByteArray texte(const QString &code = QStringLiteral("PA")) const { return FichierCompresse::lire(base(code)).value_or("<aucune>"); }
    qsizetype questions() const { return question.posees().size(); }
    const QList<Message> &messages() { return env.dialogues.messages(); }
    // clang-format on
};

// The fixture's current is 220, so any other current gives a record that archiving does not take
// for a duplicate.
FicheParametres autreFiche(int courant)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::Intensite] = QString::number(courant);
    return f;
}

// The exact bytes archiving appends for a sheet; expected database texts are concatenations of
// these.
QByteArray ligne(const FicheParametres &f)
{
    return EnregistrementArchive::depuisFiche(f).ligne();
}

} // namespace

class TestArchivage : public QObject
{
    Q_OBJECT

private slots:
    void premierArchivageCreeLaBase()
    {
        Session s;
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(), ResultatArchivage::Archivee);
        // With no database yet, archiving creates it holding just this one record.
        QCOMPARE(s.texte(), ligne(ficheArchivee()));
        QCOMPARE(s.questions(), 1);
        QCOMPARE(s.question.posees().first().titre, QStringLiteral("Archivage dans la base ArchivePA.trvd"));
        QCOMPARE(s.question.posees().first().nomFichier, s.nomFichier);
        QCOMPARE(s.messages().size(), 1);
        QCOMPARE(s.messages().first().texte, QStringLiteral("Archivage terminé."));
        QCOMPARE(s.messages().first().icone, Icone::Information);
    }

    void secondArchivageTrouveLeDoublon()
    {
        Session s;
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(), ResultatArchivage::Archivee);
        const QByteArray avant = lireOctets(s.base());
        // Clears earlier dialogs so dernierTexte can only come from the duplicate check.
        s.env.dialogues.oublier();
        QCOMPARE(s.enregistrer(), ResultatArchivage::Doublon);
        QCOMPARE(s.menu(), ResultatArchivage::Doublon);
        // Only the first call asked: each duplicate is found without a question, on both Save and
        // the menu path.
        QCOMPARE(s.questions(), 1);
        QCOMPARE(s.env.dialogues.dernierTexte(), QStringLiteral("Paramètres déjà archivés dans la base de données"));
        QCOMPARE(lireOctets(s.base()), avant);
    }

    void ajouteALaFinDUneBase()
    {
        Session s;
        // The existing text, header line included, must survive byte for byte, with the new record
        // added at its end.
        const QByteArray ancien = "Version 7 de la base\r\n" + ligne(autreFiche(200)) + ligne(autreFiche(210));
        QVERIFY(FichierCompresse::ecrire(s.base(), ancien));
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(), ResultatArchivage::Archivee);
        QCOMPARE(s.texte(), ancien + ligne(ficheArchivee()));
    }

    void nonNAjouteRien()
    {
        Session s;
        // No answer is scripted, so the question answers Non; nothing is created and no message is
        // shown.
        QCOMPARE(s.enregistrer(), ResultatArchivage::Refusee); // no scripted answer: "Non"
        QVERIFY(!QFile::exists(s.base()));
        QVERIFY(s.messages().isEmpty());
        QVERIFY(FichierCompresse::ecrire(s.base(), ligne(autreFiche(200))));
        const QByteArray avant = lireOctets(s.base());
        s.question.repondre(false);
        QCOMPARE(s.menu(), ResultatArchivage::Refusee);
        QCOMPARE(lireOctets(s.base()), avant);
        QVERIFY(s.messages().isEmpty());
    }

    // Ticking "Ne plus afficher" stops Save from asking and archiving for the rest of the run;
    // the menu command still asks, and unticking there makes Save ask again.
    void nePlusAfficher_data()
    {
        QTest::addColumn<bool>("premiereReponse");
        QTest::addColumn<QByteArray>("apresPremiere");
        QTest::addRow("ticked with Oui") << true << ligne(ficheArchivee());
        QTest::addRow("ticked with Non") << false << QByteArray("<aucune>");
    }
    void nePlusAfficher()
    {
        QFETCH(bool, premiereReponse);
        QFETCH(QByteArray, apresPremiere);
        Session s;
        // The second argument ticks "Ne plus afficher"; both rows show that ticking it sets the
        // flag whether the answer is Oui or Non.
        s.question.repondre(premiereReponse, true);
        s.enregistrer();
        QVERIFY(s.nePlusAfficher);
        QCOMPARE(s.texte(), apresPremiere);

        s.env.dialogues.oublier();
        // Save now returns NonDemande without asking: the question count stays at 1 and the
        // database is unchanged.
        QCOMPARE(s.enregistrer(autreFiche(250)), ResultatArchivage::NonDemande);
        QCOMPARE(s.questions(), 1);
        QVERIFY(s.messages().isEmpty());
        QCOMPARE(s.texte(), apresPremiere);

        s.question.repondre(true, true);
        QCOMPARE(s.menu(autreFiche(250)), ResultatArchivage::Archivee);
        QCOMPARE(s.questions(), 2);
        QVERIFY(s.question.posees().last().nePlusAfficher); // the box shows its state

        // Answering Non with the box unticked clears the flag, so the Save below asks again; the
        // count reaches 4: Save, menu, menu, Save.
        s.question.repondre(false, false);
        QCOMPARE(s.menu(autreFiche(260)), ResultatArchivage::Refusee);
        QVERIFY(!s.nePlusAfficher);
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(autreFiche(260)), ResultatArchivage::Archivee);
        QCOMPARE(s.questions(), 4);
    }

    void ficheNonArchivable_data()
    {
        QTest::addColumn<int>("champVide");
        QTest::addColumn<bool>("validee");
        QTest::addColumn<ResultatArchivage>("resultat");
        QTest::addRow("not validated") << -1 << false << ResultatArchivage::NonValidee;
        // An empty position gives NonValidee rather than ChampManquant, unlike the other cleared
        // fields.
        QTest::addRow("no position") << 15 << true << ResultatArchivage::NonValidee;
        QTest::addRow("no gas") << 8 << true << ResultatArchivage::ChampManquant;
        QTest::addRow("no transfer mode") << 16 << true << ResultatArchivage::ChampManquant;
        QTest::addRow("no speed unit") << 29 << true << ResultatArchivage::ChampManquant;
        QTest::addRow("no joint orientation") << 60 << true << ResultatArchivage::ChampManquant;
    }
    void ficheNonArchivable()
    {
        QFETCH(int, champVide);
        QFETCH(bool, validee);
        QFETCH(ResultatArchivage, resultat);
        Session s;
        FicheParametres f = ficheArchivee();
        f.cordonConforme = validee;
        // Row -1 leaves every field filled and tests only the validation flag; the other rows
        // clear the field whose index the row gives.
        if (champVide >= 0)
            f.comboMAG[std::size_t(champVide)].clear();
        QCOMPARE(s.menu(f), resultat);
        QCOMPARE(s.questions(), 0);
        QVERIFY(s.messages().isEmpty());
        // Refusal comes before any question or file access, so the folder stays empty and no
        // database is created.
        QVERIFY(QDir(s.dossier).isEmpty());
    }

    void baseOccupeeRefusee()
    {
        Session s;
        QVERIFY(FichierCompresse::ecrire(s.base(), ligne(autreFiche(200))));
        const QByteArray avant = lireOctets(s.base());
        // A lock held on the file stands for another program using it; archiving then gives
        // BaseOccupee without asking and leaves the bytes as they were.
        const VerrouFichier autreCopie(s.base());
        QVERIFY(autreCopie.tenu());
        s.question.repondre(true);
        QCOMPARE(s.menu(), ResultatArchivage::BaseOccupee);
        QCOMPARE(s.questions(), 0);
        QCOMPARE(s.messages().size(), 1);
        QVERIFY(s.messages().first().texte.contains(QStringLiteral("utilisée par un autre programme")));
        QCOMPARE(lireOctets(s.base()), avant);
    }

    // Its length field is what was once taken for damage above 256 MiB: a database of 1,000,000
    // records holds some 318 MB of text. The field says that much over a short text here.
    void grandeBaseArchivee()
    {
        Session s;
        QByteArray octets = FichierCompresse::compresser(ligne(autreFiche(200))).value();
        // Overwrites only the first four bytes, the length field, with 318,000,000 stored
        // little-endian; this is above 256 MiB (268,435,456), and archiving must still read the
        // short text after it and append.
        qToLittleEndian<qint32>(318'000'000, octets.data());
        ecrireOctets(s.base(), octets);
        s.question.repondre(true);
        QCOMPARE(s.menu(), ResultatArchivage::Archivee);
        QCOMPARE(s.texte(), ligne(autreFiche(200)) + ligne(ficheArchivee()));
    }

    void baseIllisibleRefusee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray bonne = FichierCompresse::compresser(ligne(autreFiche(200))).value();
        QTest::addRow("garbage") << QByteArray(300, '\x42');
        // Rows: filler bytes that are no compressed data, a stream missing its last 8 bytes, a
        // length field of four 0xff bytes (negative as a signed 32-bit number), and 3 bytes, too
        // few for the length field.
        QTest::addRow("truncated") << bonne.chopped(8);
        QTest::addRow("negative length") << QByteArray("\xff\xff\xff\xff", 4) + bonne.mid(4);
        QTest::addRow("length field only") << bonne.first(3);
    }
    void baseIllisibleRefusee()
    {
        QFETCH(QByteArray, octets);
        Session s;
        ecrireOctets(s.base(), octets);
        s.question.repondre(true);
        // Every unreadable form is refused before the question, with one critical message, and the
        // file keeps its bytes.
        QCOMPARE(s.menu(), ResultatArchivage::BaseIllisible);
        QCOMPARE(s.questions(), 0);
        QCOMPARE(s.messages().size(), 1);
        QCOMPARE(s.messages().first().icone, Icone::Critique);
        QCOMPARE(lireOctets(s.base()), octets);
    }

    // What archiving returns when it appends nothing for a reason to tell, and the message the
    // window makes of it in each language ("%1": the database).
    void erreursRendues_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<ResultatArchivage>("resultat");
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addColumn<Icone>("icone");
        QTest::addColumn<QString>("fr");
        QTest::addColumn<QString>("en");
        QTest::addRow("in use")
            << "occupee" << ResultatArchivage::BaseOccupee << Erreur::Cause::FichierEnUsage << Icone::Exclamation
            << "La base de données %1 est utilisée par un autre programme : la fiche n'a pas été archivée."
            << "The database %1 is in use by another program: the sheet was not archived.";
        QTest::addRow("damaged") << "endommagee" << ResultatArchivage::BaseIllisible << Erreur::Cause::FichierEndommage
                                 << Icone::Critique
                                 << "La base de données %1 est illisible ou endommagée : la fiche n'a pas été archivée "
                                    "et la base n'a pas été modifiée."
                                 << "The database %1 cannot be read or is damaged: the sheet was not archived and the "
                                    "database was left unchanged.";
        QTest::addRow("duplicate") << "doublon" << ResultatArchivage::Doublon << Erreur::Cause::Refus
                                   << Icone::Information << "Paramètres déjà archivés dans la base de données"
                                   << "Paramètres déjà archivés dans la base de données";
        QTest::addRow("write fails")
            << "echec" << ResultatArchivage::EchecEcriture << Erreur::Cause::EcritureImpossible << Icone::Critique
            << "La fiche n'a pas été archivée : la base de données %1 n'a pas pu être écrite (disque plein)."
            << "The sheet was not archived: the database %1 could not be written (disque plein).";
    }
    void erreursRendues()
    {
        QFETCH(QString, situation);
        QFETCH(ResultatArchivage, resultat);
        QFETCH(Erreur::Cause, cause);
        QFETCH(Icone, icone);
        QFETCH(QString, fr);
        QFETCH(QString, en);
        Session s;
        s.question.repondre(true);
        const FicheParametres fiche = ficheArchivee();
        // A damaged database gets filler bytes; a duplicate gets the very sheet being archived;
        // the other situations get an unrelated record.
        if (situation == u"endommagee")
            ecrireOctets(s.base(), QByteArray(300, '\x42'));
        else
            QVERIFY(FichierCompresse::ecrire(s.base(), ligne(situation == u"doublon" ? fiche : autreFiche(200))));
        std::optional<VerrouFichier> autreCopie;
        if (situation == u"occupee")
            autreCopie.emplace(s.base());
        std::optional<EchecEcriture> echec;
        if (situation == u"echec")
            echec.emplace(10);
        bool nePlusAfficher = false;
        const IssueArchivage issue =
            Archive(fiche, {s.dossier, s.nomFichier, s.langue, true}, s.question, nePlusAfficher);
        // Ends the simulated write failure right after Archive, before the messages are built and
        // checked.
        echec.reset();
        QCOMPARE(issue.resultat, resultat);
        QCOMPARE(issue.erreur.cause(), cause);
        // The detail is the database's native path, which fills the "%1" of each language's text.
        QCOMPARE(issue.erreur.detail(), s.base());
        for (Langue langue : {Langue::Fr, Langue::En}) {
            const std::optional<Message> message = messageArchivage(issue, langue);
            QVERIFY(message);
            QCOMPARE(message->texte, (langue == Langue::En ? en : fr).arg(s.base()));
            QCOMPARE(message->icone, icone);
            QCOMPARE(message->boutons, Boutons::OK);
            // Every message in this table has an OK button and an empty title, in both languages.
            QVERIFY(message->titre.isEmpty());
        }
    }

    void baseDeZeroOctetLueVide()
    {
        Session s;
        // A zero-byte file reads as an empty database, so it ends up holding only the new record.
        ecrireOctets(s.base(), {});
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(), ResultatArchivage::Archivee);
        QCOMPARE(s.texte(), ligne(ficheArchivee()));
    }

    void echecApresOuiSignale()
    {
        Session s;
        QVERIFY(FichierCompresse::ecrire(s.base(), ligne(autreFiche(200))));
        const QByteArray avant = lireOctets(s.base());
        s.question.repondre(true);
        {
            // The failure stays in effect only within this block, so it covers just this one
            // archiving after Oui.
            EchecEcriture echec(10);
            QCOMPARE(s.enregistrer(), ResultatArchivage::EchecEcriture);
        }
        QCOMPARE(lireOctets(s.base()), avant);
        QCOMPARE(s.messages().size(), 1);
        QVERIFY(s.messages().first().texte.contains(QStringLiteral("n'a pas été archivée")));
        QVERIFY(s.messages().first().texte != QStringLiteral("Archivage terminé."));
    }

    void dossierDisparuSignale()
    {
        Session s;
        // With the folder gone, writing fails and archiving reports EchecEcriture instead of
        // creating the folder.
        QVERIFY(QDir(s.dossier).removeRecursively());
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(), ResultatArchivage::EchecEcriture);
        QVERIFY(!QFile::exists(s.dossier)); // the program never creates the archive folder
        QCOMPARE(s.messages().size(), 1);
    }

    void langue_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("code");
        // clang-format off
        QTest::addRow("French") << Langue::Fr << "PA Position à Plat" << "Archivage dans la base ArchivePA.trvd" << "PA";
        QTest::addRow("English") << Langue::En << "H-L045 Position Montante" << "Archiving in the database ArchiveHL.trvd" << "HL";
        QTest::addRow("other language") << Langue::Autre << "J-L045 Position Descendante" << "" << "JL";
        // clang-format on
    }
    void langue()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, position);
        QFETCH(QString, titre);
        QFETCH(QString, code);
        Session s;
        // The language picks the question's title, which is empty for Langue::Autre, while the
        // position picks the database code: PA, HL or JL in these rows.
        s.langue = langue;
        FicheParametres f = ficheArchivee();
        f.comboMAG[ChampMAG::Position] = position;
        s.question.repondre(true);
        QCOMPARE(s.enregistrer(f), ResultatArchivage::Archivee);
        QCOMPARE(s.question.posees().first().titre, titre);
        QCOMPARE(s.texte(code), ligne(f));
        QCOMPARE(s.env.dialogues.dernierTexte(), QStringLiteral("Archivage terminé.")); // French in every language
        QCOMPARE(s.enregistrer(f), ResultatArchivage::Doublon);
        QCOMPARE(s.env.dialogues.dernierTexte(), QStringLiteral("Paramètres déjà archivés dans la base de données"));
    }

    void nomDeFichierCoupeA40()
    {
        Session s;
        s.nomFichier = QStringLiteral("Une fiche au nom bien plus long que quarante caractères.trvx");
        s.enregistrer();
        // The first 40 characters are kept: "Une fiche au nom bien plus long que quar" is exactly
        // 40 long, and the extension is cut away with the rest.
        QCOMPARE(s.question.posees().first().nomFichier, QStringLiteral("Une fiche au nom bien plus long que quar"));
    }

    void menusDesPositionsSuiventLesBases()
    {
        Session s;
        // Nine flags, one per position; an empty folder enables none of them.
        QCOMPARE(CtrlMenuAssemblage(s.dossier), (std::array<bool, 9>{}));
        ecrireOctets(s.base(QStringLiteral("PA")), {});
        ecrireOctets(s.base(QStringLiteral("HL")), "x");
        // A file of any size enables its position, even an empty one or one holding a single "x",
        // but a folder under a database's name does not.
        QDir().mkpath(s.base(QStringLiteral("PC"))); // a folder is no database
        QCOMPARE(CtrlMenuAssemblage(s.dossier),
                 (std::array<bool, 9>{true, false, false, false, false, false, false, true, false}));
        // A folder path inside double quotes finds the same databases.
        QCOMPARE(CtrlMenuAssemblage(QLatin1Char('"') + s.dossier + QLatin1Char('"'))[0], true);
        QFile::remove(s.base(QStringLiteral("PA")));
        QCOMPARE(CtrlMenuAssemblage(s.dossier)[0], false);
        // A folder that does not exist gives all flags false, with no error.
        QCOMPARE(CtrlMenuAssemblage(s.env.chemin(QStringLiteral("absent"))), (std::array<bool, 9>{}));
        QCOMPARE(BaseArchive::Positions[7].menu, QStringLiteral("mnuAssemblageHL"));
    }
};

QTEST_GUILESS_MAIN(TestArchivage)
#include "TestArchivage.moc"
