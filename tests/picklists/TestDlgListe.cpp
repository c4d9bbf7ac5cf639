/*
 * Drives the Dlg_Liste list editor through its real widgets, which controle finds by object name.
 * pendant arms a lambda through pendantModale, and the test then calls ModifList or
 * executerCommande, which return once the lambda has closed the modal dialog. A ChampsMemoire
 * holds the sheet's fields, so the tests can check which items and texts a save pushes back into
 * them. The dialog reads its language through a callback that captures m_langue, and its messages
 * are recorded in env.dialogues.
 */
#include "ChampsMemoire.h"
#include "DisquePlein.h"
#include "FenetreTest.h"

#include "picklists/CommandesListes.h"
#include "picklists/Dlg_Liste.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The list editor as the user drives it: tick, "Supprimer", "Sauver", "Tout supprimer",
// "Annuler", and the message of an empty list.
class TestDlgListe : public QObject
{
    Q_OBJECT

    static QStringList entrees(QListWidget *liste)
    {
        // Texts in widget order, so leading spaces and duplicates show in comparisons.
        QStringList textes;
        for (int i = 0; i < liste->count(); ++i)
            textes.append(liste->item(i)->text());
        return textes;
    }

    void pendant(std::function<void(Dlg_Liste *)> etapes)
    {
        // The cast gives each test's steps the Dlg_Liste it drives, whichever modal dialog
        // pendantModale hands over.
        pendantModale(this, [etapes](QDialog *d) { etapes(qobject_cast<Dlg_Liste *>(d)); });
    }

    // The dialog reads this through its language callback, so a test can change it after the
    // dialog is built.
    Langue m_langue = Langue::Fr;

private slots:
    // Reset so that a language set by one listeVide row cannot leak into later tests.
    void init() { m_langue = Langue::Fr; }

    // The rows cover a missing GAZ file, a file of only blank items and a blank line, and empty
    // files under three languages. An empty expected text means no message at all.
    void listeVide_data()
    {
        QTest::addColumn<QByteArray>("octets"); // null: no file
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("missing file") << QByteArray() << Langue::Fr << "Liste vide" << "Liste Gaz";
        QTest::addRow("blank items only") << QByteArray("\"\"\r\n\" \"\r\n\r\n") << Langue::Fr << "Liste vide" << "Liste Gaz";
        // QByteArray("") is empty but not null, so this row writes an empty file, unlike the
        // missing-file row.
        QTest::addRow("English") << QByteArray("") << Langue::En << "Empty list" << "List Gaz";
        QTest::addRow("other language: nothing said") << QByteArray("") << Langue::Autre << "" << "";
        // clang-format on
    }
    // When there is nothing to edit, ModifList returns without showing the dialog. It shows one
    // information message, or none for the other language. The final check shows the file is
    // neither created when missing nor removed when present.
    void listeVide()
    {
        QFETCH(QByteArray, octets);
        QFETCH(Langue, langue);
        QFETCH(QString, texte);
        QFETCH(QString, titre);
        EnvironnementTest env;
        if (!octets.isNull())
            ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), octets);
        m_langue = langue;
        Dlg_Liste dlg(nullptr, [this] { return m_langue; });
        dlg.ModifList(QStringLiteral("Gaz"), QStringLiteral("8"));
        QVERIFY(!dlg.isVisible());
        QCOMPARE(env.dialogues.messages().size(), texte.isEmpty() ? 0 : 1);
        if (!texte.isEmpty()) {
            QCOMPARE(env.dialogues.dernierTexte(), texte);
            QCOMPARE(env.dialogues.messages().last().titre, titre);
            QCOMPARE(env.dialogues.messages().last().icone, Icone::Information);
        }
        QCOMPARE(QFile::exists(env.fichierMenu(QStringLiteral("GAZ"))), !octets.isNull());
    }

    // EPAISSEUR starts with an empty item that the dialog does not list, while spaced and
    // duplicate entries are listed as they are. Ticking row 1 removes the first 2.0 only; the
    // later 2.0 stays.
    void retirerLesEntreesCochees()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("EPAISSEUR")),
                     "\"\"\r\n\"1.0\"\r\n\"2.0\"\r\n\" 3.0 \"\r\n\"2.0\"\r\n");
        ChampsMemoire champs;
        // Fields start with a stale list and no selection, so the save is seen replacing items
        // while keeping each field's text.
        champs[champMAG(ChampMAG::Epaisseur1)] = {QStringLiteral("2.0"), {QStringLiteral("OLD")}, -1};
        champs[champMAG(ChampMAG::Epaisseur2)] = {QStringLiteral("1.0"), {QStringLiteral("OLD")}, -1};
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        pendant([](Dlg_Liste *d) {
            auto *actuelle = controle<QListWidget>(d, "List_Actuelle");
            QCOMPARE(entrees(actuelle), (QStringList{"1.0", "2.0", " 3.0 ", "2.0"}));
            // Both buttons start disabled, and the remove button enables only once a row is
            // ticked.
            QVERIFY(!controle<QPushButton>(d, "Cmd_Charger")->isEnabled());
            QVERIFY(!controle<QPushButton>(d, "OKButton")->isEnabled());
            actuelle->item(1)->setCheckState(Qt::Checked);
            QVERIFY(controle<QPushButton>(d, "Cmd_Charger")->isEnabled());
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            // List_New holds the list to be saved, and List_Actuelle is redrawn to match it.
            QCOMPARE(entrees(controle<QListWidget>(d, "List_New")), (QStringList{"1.0", " 3.0 ", "2.0"}));
            QCOMPARE(entrees(actuelle), (QStringList{"1.0", " 3.0 ", "2.0"}));
            QVERIFY(!controle<QLabel>(d, "Txt_ListeVide")->isVisible());
            QTest::mouseClick(controle<QPushButton>(d, "OKButton"), Qt::LeftButton);
        });
        // The caption is passed with its ampersand and leading space. The title keeps the space
        // after the colon and drops the ampersand, which gives the two spaces in the expected
        // title.
        dlg.executerCommande(commandesModifListe()[7], QStringLiteral(" &Epaisseur d'assemblage"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Suppression des données dans la liste :  Epaisseur d'assemblage"));
        QVERIFY(!dlg.isVisible());
        // The saved file puts the empty item back on its first line.
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("EPAISSEUR"))),
                 QByteArray("\"\"\r\n\"1.0\"\r\n\" 3.0 \"\r\n\"2.0\"\r\n"));
        // Both thickness fields use this file, so both receive the saved list with the empty item
        // first, and each keeps its own text.
        const QStringList offerts = {"", "1.0", " 3.0 ", "2.0"};
        QCOMPARE(champs.etat(champMAG(ChampMAG::Epaisseur1)).items, offerts);
        QCOMPARE(champs.etat(champMAG(ChampMAG::Epaisseur2)).items, offerts);
        QCOMPARE(champs.texte(champMAG(ChampMAG::Epaisseur1)), QStringLiteral("2.0"));
        QCOMPARE(champs.texte(champMAG(ChampMAG::Epaisseur2)), QStringLiteral("1.0"));
    }

    // Ticking Check_TousSupprimer enables removal of everything. After removal the empty-list
    // label shows while List_Actuelle still displays both names, and saving deletes the Nom file
    // instead of writing an empty one.
    void toutSupprimerEffaceLeFichier()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("Nom")), "\"PAUL\"\r\n\"MARIE\"\r\n");
        ChampsMemoire champs;
        champs[champCombo(ChampEntete::Auteur)] = {QStringLiteral("PAUL"), {QStringLiteral("PAUL")}, 0};
        champs[champCombo(ChampEntete::Modificateur)] = {QStringLiteral("MARIE"), {QStringLiteral("MARIE")}, 0};
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        pendant([](Dlg_Liste *d) {
            QTest::mouseClick(controle<QCheckBox>(d, "Check_TousSupprimer"), Qt::LeftButton);
            QVERIFY(controle<QPushButton>(d, "Cmd_Charger")->isEnabled());
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            QVERIFY(controle<QLabel>(d, "Txt_ListeVide")->isVisible());
            QCOMPARE(controle<QListWidget>(d, "List_Actuelle")->count(), 2);
            QTest::mouseClick(controle<QPushButton>(d, "OKButton"), Qt::LeftButton);
        });
        dlg.ModifList(QStringLiteral("Nom"), QStringLiteral("C3"));
        QVERIFY(!QFile::exists(env.fichierMenu(QStringLiteral("Nom"))));
        // Both fields fed by Nom are left with only an empty item, yet each keeps the name it
        // showed.
        QCOMPARE(champs.etat(champCombo(ChampEntete::Auteur)).items, QStringList{""});
        QCOMPARE(champs.etat(champCombo(ChampEntete::Modificateur)).items, QStringList{""});
        QCOMPARE(champs.texte(champCombo(ChampEntete::Auteur)), QStringLiteral("PAUL"));
        QCOMPARE(champs.texte(champCombo(ChampEntete::Modificateur)), QStringLiteral("MARIE"));
    }

    // When the OK click's write fails, the dialog shows a critical message and stays open. Cancel
    // then closes it, leaving the file and the field's list untouched.
    void echecDEcritureGardeLeDialogue()
    {
        EnvironnementTest env;
        const QByteArray avant = "\"LYON\"\r\n\"METZ\"\r\n";
        ecrireOctets(env.fichierMenu(QStringLiteral("Usine")), avant);
        ChampsMemoire champs;
        champs[champCombo(ChampEntete::Usine)] = {
            QStringLiteral("LYON"), {QStringLiteral("LYON"), QStringLiteral("METZ")}, 0};
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        bool resteOuvert = false;
        pendant([&](Dlg_Liste *d) {
            controle<QListWidget>(d, "List_Actuelle")->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            {
                // The failing scope covers only the OK click; Cancel runs after it has ended.
                EchecEcriture echec(1);
                QTest::mouseClick(controle<QPushButton>(d, "OKButton"), Qt::LeftButton);
            }
            resteOuvert = d->isVisible();
            QTest::mouseClick(controle<QPushButton>(d, "CancelButton"), Qt::LeftButton);
        });
        dlg.ModifList(QStringLiteral("Usine"), QStringLiteral("C8"));
        QVERIFY(resteOuvert);
        // Exactly one message, the failure; closing with Cancel adds none.
        QCOMPARE(env.dialogues.messages().size(), 1);
        QCOMPARE(env.dialogues.messages().last().icone, Icone::Critique);
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("Usine"))), avant);
        QCOMPARE(champs.etat(champCombo(ChampEntete::Usine)).items, (QStringList{"LYON", "METZ"}));
    }

    // The list's folder on a full disk: the list file stays as it was, the message names it and
    // says why, and the dialog stays for another try.
    void disquePlein()
    {
        EnvironnementTest env;
        DisquePlein disque(env.dossierProgramme() + QStringLiteral("/Menu"));
        SAUTER_SANS_DISQUE_PLEIN(disque);
        const QString fichier = env.fichierMenu(QStringLiteral("Usine"));
        const QByteArray avant = "\"LYON\"\r\n\"METZ\"\r\n";
        ecrireOctets(fichier, avant);
        // The disk is filled only after the list file is written, so the starting bytes are on
        // disk and only the save meets the full disk.
        disque.remplir();
        ChampsMemoire champs;
        champs[champCombo(ChampEntete::Usine)] = {
            QStringLiteral("LYON"), {QStringLiteral("LYON"), QStringLiteral("METZ")}, 0};
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        bool resteOuvert = false;
        pendant([&](Dlg_Liste *d) {
            controle<QListWidget>(d, "List_Actuelle")->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            QTest::mouseClick(controle<QPushButton>(d, "OKButton"), Qt::LeftButton);
            resteOuvert = d->isVisible();
            QTest::mouseClick(controle<QPushButton>(d, "CancelButton"), Qt::LeftButton);
        });
        dlg.ModifList(QStringLiteral("Usine"), QStringLiteral("C8"));
        QVERIFY(resteOuvert);
        QCOMPARE(lireOctets(fichier), avant);
        const QString message = env.dialogues.dernierTexte();
        // The message must give the reason and name the file with native separators.
        QVERIFY2(message.contains(QStringLiteral("disque plein")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(fichier)), qPrintable(message));
    }

    // Ticking and removing an entry only changes the dialog, so closing it without OK leaves the
    // NORMES file and the field's list as they were. ModifList is given Normes while the file on
    // disk is NORMES.
    void annulerNEcritRien()
    {
        EnvironnementTest env;
        const QByteArray avant = "\"ISO\"\r\n";
        ecrireOctets(env.fichierMenu(QStringLiteral("NORMES")), avant);
        ChampsMemoire champs;
        champs[champMAG(ChampMAG::Norme)] = {QStringLiteral("ISO"), {QStringLiteral("ISO")}, 0};
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        pendant([](Dlg_Liste *d) {
            controle<QListWidget>(d, "List_Actuelle")->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            d->close();
        });
        dlg.ModifList(QStringLiteral("Normes"), QStringLiteral("59"));
        QCOMPARE(lireOctets(env.fichierMenu(QStringLiteral("NORMES"))), avant);
        QCOMPARE(champs.etat(champMAG(ChampMAG::Norme)).items, QStringList{"ISO"});
    }

    // The material command shows the dialog twice, the second time on the list as the first left it.
    void matiereDeuxFois()
    {
        EnvironnementTest env;
        ecrireOctets(env.fichierMenu(QStringLiteral("MATIERE")), "\"ACIER\"\r\n\"ALU\"\r\n");
        ChampsMemoire champs;
        Dlg_Liste dlg(&champs, [this] { return m_langue; });
        QStringList secondeFois;
        // The second pendant is armed from inside the first dialog's steps after OK, so it catches
        // the command's second showing.
        pendant([&](Dlg_Liste *d) {
            controle<QListWidget>(d, "List_Actuelle")->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(controle<QPushButton>(d, "Cmd_Charger"), Qt::LeftButton);
            QTest::mouseClick(controle<QPushButton>(d, "OKButton"), Qt::LeftButton);
            pendant([&](Dlg_Liste *d2) {
                secondeFois = entrees(controle<QListWidget>(d2, "List_Actuelle"));
                QTest::mouseClick(controle<QPushButton>(d2, "CancelButton"), Qt::LeftButton);
            });
        });
        // The material command is found by its object name rather than by its position in the
        // list.
        const auto matiere = std::find_if(commandesModifListe().begin(), commandesModifListe().end(),
                                          [](const CommandeListe &c) { return c.objet == u"mnuMatiere"; });
        dlg.executerCommande(*matiere, QStringLiteral(" M&atière"));
        // The second showing lists only ALU, so removing ACIER was already saved before it opened.
        QCOMPARE(secondeFois, QStringList{"ALU"});
        // Both material fields receive the saved list with the empty item first.
        QCOMPARE(champs.etat(champMAG(ChampMAG::Matiere1)).items, (QStringList{"", "ALU"}));
        QCOMPARE(champs.etat(champMAG(ChampMAG::Matiere2)).items, (QStringList{"", "ALU"}));
    }
};

QTEST_MAIN(TestDlgListe)
#include "TestDlgListe.moc"
