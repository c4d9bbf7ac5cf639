#include "ArchivesTest.h"
#include "Clavier.h"
#include "FicheArchivee.h"
#include "TubeNomme.h"
#include "Utilisateur.h"

#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/Frm_Base.h"
#include "joints/ImageRedim.h"
#include "joints/NomsImages.h"
#include "picklists/CacheListes.h"
#include "picklists/FichierListe.h"
#include "platform/DossierProgramme.h"
#include "platform/VerrouFichier.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetmodel/NomsChamps.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <functional>

namespace {

namespace M = ChampMAG;

// Sheets that differ by what the search and the lists look at.
FicheParametres fiche(const QString &diametre, const QString &epaisseur, const QString &intensite)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[M::DiametreFil] = diametre;
    f.comboMAG[M::Epaisseur1] = epaisseur;
    f.comboMAG[M::Intensite] = intensite;
    return f;
}

// Seven records of 1.2 mm wire (currents 200 to 260) and one of 1.0 mm.
QByteArray baseDeTest()
{
    QByteArray texte;
    for (int i = 0; i < 7; ++i)
        // clang-format off
        texte += EnregistrementArchive::depuisFiche(fiche(QStringLiteral("1.2"), QString::number(2 + i), QString::number(200 + 10 * i))).ligne();
    texte += EnregistrementArchive::depuisFiche(fiche(QStringLiteral("1.0"), QStringLiteral("3"), QStringLiteral("150"))).ligne();
    // clang-format on
    return texte;
}

QList<int> lignesDesListes(const Frm_Base &b)
{
    QList<int> lignes;
    for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats())
        lignes << b.ComboBase[std::size_t(r.boite)]->indexListe();
    return lignes;
}

QList<int> nombresDesListes(const Frm_Base &b)
{
    QList<int> n;
    for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats())
        n << b.ComboBase[std::size_t(r.boite)]->nombreElements();
    return n;
}

} // namespace

class TestFrmBase : public QObject
{
    Q_OBJECT

private slots:
    // Each position item follows its database file and opens the browser on it with the caption
    // of the language and the position's three sketches.
    void menusDesPositions_data()
    {
        QTest::addColumn<int>("rang");
        QTest::addColumn<Langue>("langue");
        for (int i = 0; i < 9; ++i) {
            const BaseArchive::Position &p = BaseArchive::Positions[std::size_t(i)];
            QTest::addRow("%s, French", qPrintable(p.code)) << i << Langue::Fr;
            QTest::addRow("%s, English", qPrintable(p.code)) << i << Langue::En;
        }
    }
    void menusDesPositions()
    {
        QFETCH(int, rang);
        QFETCH(Langue, langue);
        Archives a(baseDeTest());
        a.s.str_Language = langue;
        const BaseArchive::Position &p = BaseArchive::Positions[std::size_t(rang)];
        a.s.commandeArchive().CtrlMenuAssemblage();
        QVERIFY(!a.s.mnu(p.menu)->isEnabled());
        a.ecrire(p.code);
        QVERIFY(a.s.mnu(p.menu)->isEnabled());

        bool vu = false;
        a.ouvrirParLeMenu(p.menu, [&](Frm_Base &b) {
            vu = true;
            QCOMPARE(b.windowTitle(), langue == Langue::Fr ? p.legendeFr : p.legendeEn);
            QCOMPARE(b.codePosition(), p.code);
            QCOMPARE(b.cheminBase(), a.base(p.code));
            QCOMPARE(b.ImageRedim1->image(), QImage(cheminProgramme(Joint::fichierImagePositionCode(p.code))));
            QCOMPARE(b.ImageRedim2->image(), QImage(cheminProgramme(Joint::fichierAngleSoudage(p.code))));
            QCOMPARE(b.ImageRedim3->image(), QImage(cheminProgramme(Joint::ImageImpactFil)));
            QVERIFY(b.mnu(QStringLiteral("mnuOption"))->isEnabled());
        });
        QVERIFY(vu);
        QVERIFY(a.env.dialogues.messages().isEmpty());
    }

    // A database gone since the menu was enabled: the message, and no browser.
    void baseDisparue_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("message");
        QTest::addRow("French") << Langue::Fr << "Base de données vide";
        QTest::addRow("English") << Langue::En << "Blank Database";
    }
    void baseDisparue()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, message);
        Archives a(baseDeTest());
        a.s.str_Language = langue;
        a.ecrire(QStringLiteral("PC"));
        QFile::remove(a.base(QStringLiteral("PC")));
        bool montre = false;
        // Tied to the window: when no browser runs an event loop, the check must not fire later,
        // in another test, on this one's objects.
        QTimer::singleShot(0, &a.f, [&] { montre = a.s.commandeArchive().Frm_Base().isVisible(); });
        a.s.mnu(QStringLiteral("mnuAssemblagePC"))->trigger();
        QVERIFY(!montre);
        QCOMPARE(a.env.dialogues.dernierTexte(), message);
    }

    // The search lists every match in all 46 lists and the count; no row is chosen; the banner
    // goes before the browser takes the user's input again; the database is not written.
    void rechercheRemplit()
    {
        Archives a(baseDeTest());
        Frm_Base &b = a.ouvrir();
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        const QDateTime date = QFileInfo(a.base(QStringLiteral("PA"))).lastModified();
        b.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.20"));
        b.Cmd_Valider->click();

        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("7"));
        QCOMPARE(nombresDesListes(b), QList<int>(46, 7));
        QCOMPARE(lignesDesListes(b), QList<int>(46, -1));
        QCOMPARE(b.Lbl_NumLigne->text(), QString());
        QCOMPARE(b.ComboBase[11]->element(3), QStringLiteral("230"));
        QCOMPARE(b.ComboBase[14]->element(0), QStringLiteral("7.5 mm/sec"));
        QCOMPARE(b.ComboBase[9]->element(0), QStringLiteral("Poussé"));
        QVERIFY(!a.s.Frm_SaveEnCours().isVisible());
        QCOMPARE(a.s.Frm_SaveEnCours().Label1->text(), QStringLiteral("RECHERCHE EN COURS..."));
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
        QCOMPARE(QFileInfo(a.base(QStringLiteral("PA"))).lastModified(), date);

        // With a thickness the diameter is compared as text: 1.20 is no 1.2.
        b.ComboBase[BoitesRecherche::Epaisseur]->setTexte(QStringLiteral("3"));
        b.Cmd_Valider->click();
        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("0"));
        QCOMPARE(nombresDesListes(b), QList<int>(46, 0));
    }

    // A database in use, damaged or replaced by something that is not a file: said, no result
    // listed, the file untouched, and never a wait on a named pipe.
    void baseIllisible_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<QString>("message");
        QTest::addRow("in use") << "occupee"
                                << "utilisé par un autre programme";
        QTest::addRow("damaged") << "endommagee"
                                 << "endommagé";
        QTest::addRow("named pipe") << "tube"
                                    << "ce n'est pas un fichier";
    }
    void baseIllisible()
    {
        QFETCH(QString, etat);
        QFETCH(QString, message);
        Archives a(baseDeTest());
        Frm_Base &b = a.chercher();
        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("7"));
        const QString base = a.base(QStringLiteral("PA"));
        if (etat == QLatin1String("endommagee"))
            ecrireOctets(base, lireOctets(base).left(20));
        const QByteArray avant = lireOctets(base);
        std::optional<VerrouFichier> autreCopie;
        if (etat == QLatin1String("occupee"))
            autreCopie.emplace(base);
        std::optional<TubeNomme> tube;
        if (etat == QLatin1String("tube"))
            QVERIFY(tube.emplace(base).cree());

        b.Cmd_Valider->click();

        QVERIFY(!tube || !tube->bloque());
        QVERIFY2(a.env.dialogues.dernierTexte().contains(message), qPrintable(a.env.dialogues.dernierTexte()));
        QVERIFY(a.env.dialogues.dernierTexte().contains(QDir::toNativeSeparators(base)));
        QCOMPARE(b.Txt_Trouve->text(), QString());
        QCOMPARE(nombresDesListes(b), QList<int>(46, 0));
        QVERIFY(!a.s.Frm_SaveEnCours().isVisible());
        if (!tube)
            QCOMPARE(lireOctets(base), avant);
    }

    // Choosing a row in any list puts all 46 on it and shows its number; Up moves them all.
    void navigation()
    {
        Archives a(baseDeTest());
        Frm_Base &b = a.chercher();
        a.activer(b);
        BoiteCombo *courant = b.ComboBase[11];
        courant->setFocus();
        QVERIFY(!courant->verrouille());
        courant->setIndexListe(5);
        QCOMPARE(lignesDesListes(b), QList<int>(46, 5));
        QCOMPARE(b.Lbl_NumLigne->text(), QStringLiteral("6"));
        QCOMPARE(b.resultatChoisi()->ligne, 5);

        QTest::keyClick(courant, Qt::Key_Up);
        QCOMPARE(lignesDesListes(b), QList<int>(46, 4));
        QCOMPARE(b.Lbl_NumLigne->text(), QStringLiteral("5"));

        // A list left behind is brought back by any other key in the list the user is in.
        {
            const QSignalBlocker muet(b.ComboBase[30]);
            b.ComboBase[30]->setIndexListe(1);
        }
        QTest::keyClick(courant, Qt::Key_Right);
        QCOMPARE(lignesDesListes(b), QList<int>(46, 4));
        QCOMPARE(b.Lbl_NumLigne->text(), QStringLiteral("5"));

        // Any criterion chosen or typed in empties the results.
        b.ComboBase[BoitesRecherche::Diametre]->setIndexListe(4);
        QCOMPARE(nombresDesListes(b), QList<int>(46, 0));
        QCOMPARE(b.Txt_Trouve->text(), QString());
        QCOMPARE(b.Lbl_NumLigne->text(), QString());
        QCOMPARE(b.resultatChoisi(), nullptr);
    }

    // A result list opened with F4 shows its longest item whole, though that item lies far
    // below the rows it shows: the gas of the 35th match of 40.
    void listeOuverteAussiLargeQueSonPlusLongElement()
    {
        const QString longue = QStringLiteral("ARCAL Chrome (Ar + 2,5 % CO2 + 1 % H2) mélange de soudage");
        QByteArray texte;
        for (int i = 0; i < 40; ++i) {
            FicheParametres f = fiche(QStringLiteral("1.2"), QStringLiteral("3"), QString::number(200 + i));
            if (i == 34)
                f.comboMAG[M::Gaz] = longue;
            texte += EnregistrementArchive::depuisFiche(f).ligne();
        }
        Archives a(texte);
        Frm_Base &b = a.chercher();
        a.activer(b);
        BoiteCombo *gaz = b.ComboBase[2];
        gaz->setFocus();
        QTest::keyClick(gaz, Qt::Key_F4);
        QAbstractItemView *liste = gaz->view();
        QTRY_VERIFY(liste->isVisible());
        QVERIFY(liste->viewport()->width() > liste->fontMetrics().horizontalAdvance(longue));
        QCOMPARE(gaz->element(34), longue);
        gaz->hidePopup();
    }

    // Enter follows the fixed chain; keys go through each box's Tag; the transfer and gas
    // criteria are chosen, never typed, and Backspace empties them.
    void clavier()
    {
        Archives a(baseDeTest());
        Frm_Base &b = a.chercher();
        a.activer(b);
        // clang-format off
        for (const auto &[de, vers] : {std::pair{36, "ComboBase(1)"}, std::pair{1, "ComboBase(2)"}, std::pair{8, "ComboBase(45)"},
                                      std::pair{40, "Cmd_Valider"}, std::pair{42, "ComboBase(38)"}, std::pair{5, "ComboBase(6)"}}) {
            // clang-format on
            b.ComboBase[std::size_t(de)]->setFocus();
            QTest::keyClick(b.ComboBase[std::size_t(de)], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(vers));
        }

        BoiteCombo *diametre = b.ComboBase[BoitesRecherche::Diametre];
        diametre->setFocus();
        diametre->setTexte({});
        QTest::keyClicks(diametre, QStringLiteral("1a.2.;57"));
        QCOMPARE(diametre->texte(), QStringLiteral("1.25"));

        BoiteCombo *transfert = b.ComboBase[BoitesRecherche::Transfert];
        transfert->setFocus();
        transfert->setIndexListe(1);
        b.Cmd_Valider->click();
        QTest::keyClicks(transfert, QStringLiteral("x"));
        QCOMPARE(transfert->texte(), QStringLiteral("PULSE"));
        QCOMPARE(b.Txt_Trouve->text(), QString());
        QTest::keyClick(transfert, Qt::Key_Backspace);
        QCOMPARE(transfert->texte(), QString());
    }

    // A criterion entered with a click shows its text selected, as one entered with Tab: what is
    // typed next replaces it.
    void clicSelectionneLeTexte_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("tape");
        // clang-format off
        QTest::addRow("diameter") << int(BoitesRecherche::Diametre) << "1.2" << "0.8";
        QTest::addRow("thickness") << int(BoitesRecherche::Epaisseur) << "2.5" << "3";
        // clang-format on
    }
    void clicSelectionneLeTexte()
    {
        QFETCH(int, boite);
        QFETCH(QString, texte);
        QFETCH(QString, tape);
        Archives a(baseDeTest());
        Frm_Base &b = a.ouvrir();
        a.activer(b);
        b.Cmd_Valider->setFocus();
        BoiteCombo *c = b.ComboBase[std::size_t(boite)];
        c->setTexte(texte);
        QCOMPARE(Clavier::cliquerPuisTaper(c, tape), (Clavier::SaisieAuClic{c->objectName(), texte, tape}));
    }

    // Escape is a key of the box it is pressed in: in a criterion it empties the results as any
    // other key does, in a result list it changes nothing; it never closes the browser.
    void echap_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<bool>("vide");
        QTest::addRow("diameter") << int(BoitesRecherche::Diametre) << true;
        QTest::addRow("thickness") << int(BoitesRecherche::Epaisseur) << true;
        QTest::addRow("transfer mode") << int(BoitesRecherche::Transfert) << true;
        QTest::addRow("gas") << int(BoitesRecherche::Gaz) << true;
        QTest::addRow("a result list") << 11 << false;
    }
    void echap()
    {
        QFETCH(int, boite);
        QFETCH(bool, vide);
        Archives a(baseDeTest());
        Frm_Base &b = a.chercher();
        a.activer(b);
        BoiteCombo *c = b.ComboBase[std::size_t(boite)];
        c->setFocus();
        const QString texte = c->texte();
        QTest::keyClick(c, Qt::Key_Escape);
        QVERIFY(b.isVisible());
        QCOMPARE(c->texte(), texte);
        QCOMPARE(nombresDesListes(b), QList<int>(46, vide ? 0 : 7));
        QCOMPARE(b.Txt_Trouve->text(), vide ? QString() : QStringLiteral("7"));
    }

    // While the sheet is validated the transfer and gas criteria and the result rows keep their
    // lock; the diameter and thickness stay usable. Unticked, the focus unlocks them.
    void verrouSelonCordon_data()
    {
        QTest::addColumn<bool>("valide");
        QTest::addRow("validated sheet") << true;
        QTest::addRow("sheet not validated") << false;
    }
    void verrouSelonCordon()
    {
        QFETCH(bool, valide);
        Archives a(baseDeTest());
        a.s.Check_CordonOK->setChecked(valide);
        Frm_Base &b = a.chercher();
        a.activer(b);
        for (int i : {BoitesRecherche::Transfert, BoitesRecherche::Gaz, 2, 11, 49}) {
            b.ComboBase[std::size_t(i)]->setFocus();
            QCOMPARE(b.ComboBase[std::size_t(i)]->verrouille(), valide);
        }
        BoiteCombo *liste = b.ComboBase[11];
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Down);
        QCOMPARE(b.Lbl_NumLigne->text(), valide ? QString() : QStringLiteral("1"));
        for (int i : {BoitesRecherche::Diametre, BoitesRecherche::Epaisseur}) {
            b.ComboBase[std::size_t(i)]->setFocus();
            QVERIFY(!b.ComboBase[std::size_t(i)]->verrouille());
        }
    }

    // After each closing the gas criterion shows the gas list, which is created when missing.
    void gazApresFermeture_data()
    {
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QStringList>("attendus");
        QTest::addRow("list file") << QStringList{"M21 Ar-18CO2", "C1 100% CO2", "Argon 4.6"}
                                   << QStringList{"Argon 4.6", "C1 100% CO2", "M21 Ar-18CO2"};
        QTest::addRow("no list file") << QStringList() << QStringList{" "};
    }
    void gazApresFermeture()
    {
        QFETCH(QStringList, liste);
        QFETCH(QStringList, attendus);
        Archives a(baseDeTest());
        a.ecrire(QStringLiteral("PA"));
        const QString fichier = CacheListes::chemin(QStringLiteral("GAZ"));
        QFile::remove(fichier);
        if (!liste.isEmpty())
            ecrireOctets(fichier, FichierListe::contenu(liste));
        a.ouvrirParLeMenu(QStringLiteral("mnuAssemblagePA"),
                          [](Frm_Base &b) { b.ComboBase[BoitesRecherche::Gaz]->setIndexListe(0); });
        const BoiteCombo *gaz = a.s.commandeArchive().Frm_Base().ComboBase[BoitesRecherche::Gaz];
        QCOMPARE(gaz->elements(), attendus);
        QCOMPARE(gaz->texte(), QString());
        QVERIFY(QFile::exists(fichier));
    }

    // A gas longer than its criterion box shows its start once chosen, and again when the box
    // takes the focus back: "M21 …", never "… 18% CO2".
    void gazChoisiMontreSonDebut()
    {
        Archives a(baseDeTest());
        a.afficher();
        const QString longue = QStringLiteral("M21 82% Argon 18% CO2 pour aciers au carbone");
        a.s.ComboMAG[M::Gaz]->setTexte(longue);
        a.s.EcrireListeComboMAG(M::Gaz);
        Frm_Base &b = a.ouvrir();
        a.activer(b);
        BoiteCombo *gaz = b.ComboBase[BoitesRecherche::Gaz];
        QLineEdit *edition = gaz->lineEdit();
        const auto premierMontre = [edition] {
            const QRect r = edition->rect();
            return edition->cursorPositionAt(QPoint(r.left() + 4, r.center().y()));
        };
        const qsizetype rang = gaz->elements().indexOf(longue);
        QVERIFY(rang >= 0);
        Utilisateur::cliquer(edition);
        for (qsizetype i = 0; i <= rang; ++i)
            Utilisateur::frapper(Qt::Key_Down);
        Utilisateur::livrer();
        QCOMPARE(gaz->texte(), longue);
        QVERIFY(QFontMetrics(edition->font()).horizontalAdvance(longue) > edition->width());
        QCOMPARE(premierMontre(), 0);

        Utilisateur::cliquer(b.ComboBase[BoitesRecherche::Transfert]->lineEdit());
        Utilisateur::frapper(Qt::Key_Tab);
        Utilisateur::livrer();
        QCOMPARE(QApplication::focusWidget(), gaz);
        QCOMPARE(edition->selectedText(), longue);
        QCOMPARE(premierMontre(), 0);
    }

    // Leaving the sheet's gas field with a new gas offers it in the browser's gas criterion too.
    void gazDeLaFiche()
    {
        Archives a(baseDeTest());
        ecrireOctets(CacheListes::chemin(QStringLiteral("GAZ")), "\"ARGON\"\r\n");
        a.s.ComboMAG[M::Gaz]->setTexte(QStringLiteral("CO2"));
        a.s.EcrireListeComboMAG(M::Gaz);
        QCOMPARE(a.s.commandeArchive().Frm_Base().ComboBase[BoitesRecherche::Gaz]->elements(),
                 (QStringList{"ARGON", "CO2"}));
    }

    // The close box ends the browser: the next one starts with its design's criteria, in the
    // interface language.
    void caseDeFermeture()
    {
        Archives a(baseDeTest());
        a.s.str_Language = Langue::En;
        a.s.ChoixLangue();
        a.ecrire(QStringLiteral("PA"));
        a.ouvrirParLeMenu(QStringLiteral("mnuAssemblagePA"), [](Frm_Base &b) {
            b.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.2"));
            b.close();
        });
        QCOMPARE(a.s.commandeArchive().Frm_Base().ComboBase[BoitesRecherche::Diametre]->texte(), QString());
        QCOMPARE(a.s.commandeArchive().Frm_Base().Cmd_Valider->text(), QStringLiteral("Validate"));
        QCOMPARE(a.s.commandeArchive().Frm_Base().mnu(QStringLiteral("mnuCreerFiche"))->text(),
                 QStringLiteral(" C&reate a sheet"));
        a.ouvrirParLeMenu(QStringLiteral("mnuAssemblagePA"),
                          [](Frm_Base &b) { b.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.0")); });
        QCOMPARE(a.s.commandeArchive().Frm_Base().ComboBase[BoitesRecherche::Diametre]->texte(), QStringLiteral("1.0"));
        QVERIFY(a.s.commandeArchive().Frm_Base().mnu(QStringLiteral("mnuConvertir"))->isEnabled());
    }

    // A sheet from the chosen result: its fields and units, today's creation date, a new sheet
    // that is changed and not validated; the English words of the listing go back to French.
    void ficheDepuisResultat_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QStringList>("marques");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("titreFiche");
        // clang-format off
        QTest::addRow("French") << Langue::Fr << QStringList{"jj", "mm", "aaaa"} << "Nouvelle Fiche - VORN International"
                                << "FICHE PARAMETRES SOUDURE MIG/MAG";
        QTest::addRow("English") << Langue::En << QStringList{"dd", "mm", "yyyy"} << "New Sheet - VORN International"
                                 << "SHEET PARAMETERS WELD MIG/MAG";
        // clang-format on
    }
    void ficheDepuisResultat()
    {
        QFETCH(Langue, langue);
        QFETCH(QStringList, marques);
        QFETCH(QString, titre);
        QFETCH(QString, titreFiche);
        Archives a(baseDeTest());
        FicheParametres avant = ficheArchivee();
        avant.resistivite = QStringLiteral("12");
        avant.verificateur = QStringLiteral("Martin");
        avant.combo[ChampEntete::Usine] = QStringLiteral("Usine 2");
        a.f.poserFiche(avant);
        a.poserCommeLue();
        Frm_Base &b = a.chercher(QStringLiteral("1.2"), langue);
        b.ComboBase[11]->setIndexListe(2);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();

        const FicheParametres f = a.f.ficheActuelle();
        const FicheParametres attendue = fiche(QStringLiteral("1.2"), QStringLiteral("4"), QStringLiteral("220"));
        // clang-format off
        for (int i : {M::Gaz, M::DebitGaz, M::DiametreFil, M::Classification, M::StickOut, M::Position, M::ModeTransfert,
                      M::AngleAvance, M::AngleSoudage, M::Epaisseur1, M::Epaisseur2, M::Matiere1, M::VitesseFil, M::Intensite,
                      M::CorrectionArc, M::UniteCorrectionArc, M::Tension, M::VitesseSoudage, M::UniteVitesseSoudage,
                      M::Burnback, M::PreGaz, M::PostGaz, M::IntensiteArcOn, M::UniteArcOn, M::TempsArcOn, M::IntensiteArcOff,
                      M::UniteArcOff, M::Pente, M::Matiere2, M::TypeJoint, M::ImpactFil1, M::ImpactFil2, M::Norme,
                      M::OrientationJoint, M::nomParamSpecif(1), M::valeurParamSpecif(1)})
            // clang-format on
            QVERIFY2(f.comboMAG[std::size_t(i)] == attendue.comboMAG[std::size_t(i)],
                     qPrintable(QStringLiteral("ComboMAG(%1): %2").arg(i).arg(f.comboMAG[std::size_t(i)])));
        for (int i : {M::Self, M::nomParamSpecif(2), M::NumeroParam, M::MarqueRobot, M::LongueurCordon})
            QCOMPARE(f.comboMAG[std::size_t(i)], QString());
        QCOMPARE(f.optSR, (std::array<bool, 2>{false, true}));
        QCOMPARE(f.optionSens, (std::array<bool, 3>{false, true, false}));
        QCOMPARE(f.optionPhase, (std::array<bool, 3>{}));
        const QDate aujourdhui = QDate::currentDate();
        QCOMPARE((QStringList{f.combo[ChampEntete::JourCreation], f.combo[ChampEntete::MoisCreation],
                              f.combo[ChampEntete::AnneeCreation]}),
                 (QStringList{aujourdhui.toString(QStringLiteral("dd")), aujourdhui.toString(QStringLiteral("MM")),
                              aujourdhui.toString(QStringLiteral("yyyy"))}));
        QCOMPARE((QStringList{f.combo[ChampEntete::JourModif], f.combo[ChampEntete::MoisModif],
                              f.combo[ChampEntete::AnneeModif]}),
                 marques);
        QCOMPARE(f.combo[ChampEntete::Usine], QString());
        QCOMPARE(f.resistivite, QStringLiteral("12"));
        QCOMPARE(f.verificateur, std::optional<QString>(QStringLiteral("Martin")));
        QVERIFY(!f.cordonConforme);
        QVERIFY(!f.images[FicheParametres::Assemblage].image.isNull());
        QCOMPARE(a.f.windowTitle(), titre);
        QCOMPARE(a.s.Lbl_TypeFiche->text(), titreFiche);
        QCOMPARE(a.s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
        QVERIFY(a.f.ficheModifiee());

        QVERIFY(!b.isVisible());
        QCOMPARE(nombresDesListes(b), QList<int>(46, 0));
        QCOMPARE(b.ComboBase[BoitesRecherche::Diametre]->texte(), QString());

        // A second one is refused: the sheet just made is not saved.
        b.show();
        b.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.2"));
        b.Cmd_Valider->click();
        b.ComboBase[11]->setIndexListe(0);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();
        QCOMPARE(a.s.ComboMAG[M::Intensite]->texte(), QStringLiteral("220"));
    }

    // The sheet made from a record is a sheet of its own: the members of the file read before,
    // which join that file's saves, join none of its.
    void ficheDepuisResultatSansMembresDuFichierLu()
    {
        Archives a(baseDeTest());
        const QString lue = a.env.chemin(QStringLiteral("Poste 12.trvx"));
        const auto conteneur = ConteneurFiche::assembler(
            {{MembreFiche::Donnees, BlocDonnees::ecrire(ficheArchivee())}, {QStringLiteral("Notes.Tmp"), "notes"}});
        QVERIFY(conteneur);
        ecrireOctets(lue, *conteneur);
        a.env.dialogues.choisir(lue);
        a.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        Frm_Base &b = a.chercher();
        b.ComboBase[11]->setIndexListe(0);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();
        a.s.ComboMAG[M::NumeroParam]->setTexte(QStringLiteral("5"));
        const QString nouvelle = a.env.chemin(QStringLiteral("Trevolux_5.trvx"));
        a.env.dialogues.choisir(nouvelle);
        a.s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
        const QList<MembreConteneur> membres = ConteneurFiche::desassembler(lireOctets(nouvelle)).value();
        QStringList noms;
        for (const MembreConteneur &m : membres)
            noms.append(m.nom);
        QVERIFY2(!noms.contains(QStringLiteral("Notes.Tmp")), qPrintable(noms.join(u' ')));
        QVERIFY(noms.contains(MembreFiche::Donnees));
    }

    // A record that another tool or a hand edit left with control characters gives a sheet that
    // holds blanks in their place. An undefined byte of Windows-1252 is text the sheet keeps.
    void ficheDepuisResultatAvecControles()
    {
        FicheParametres archivee = ficheArchivee();
        archivee.comboMAG[M::Gaz] = QStringLiteral("M21\tAr-18CO2");
        archivee.comboMAG[M::Norme] = QStringLiteral("ISO\u00814063");
        Archives a(EnregistrementArchive::depuisFiche(archivee).ligne());
        Frm_Base &b = a.chercher();
        b.ComboBase[11]->setIndexListe(0);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();

        const std::optional<LectureBloc> relue = BlocDonnees::lireEntier(BlocDonnees::ecrire(a.f.ficheActuelle()));
        QVERIFY(relue);
        QCOMPARE(relue->fiche.comboMAG[M::Gaz], QStringLiteral("M21 Ar-18CO2"));
        QCOMPARE(relue->fiche.comboMAG[M::Norme], QStringLiteral("ISO\u00814063"));
    }

    // A validated sheet in the window gives way to an unlocked, unvalidated one.
    void ficheValideeRemplacee()
    {
        Archives a(baseDeTest());
        a.f.poserFiche(ficheArchivee());
        a.s.Check_CordonOK->setChecked(true);
        a.poserCommeLue();
        Frm_Base &b = a.chercher();
        b.ComboBase[2]->setIndexListe(6);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();
        QCOMPARE(a.s.ComboMAG[M::Intensite]->texte(), QStringLiteral("260"));
        QVERIFY(!a.s.Check_CordonOK->isChecked());
        QVERIFY(!a.s.ComboMAG[M::Intensite]->verrouille());
    }

    // Typed edits that only the field snapshot shows refuse the command as unsaved changes do:
    // the sheet stays, the browser closes with its results emptied.
    void refusAvecSaisie_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("message");
        QTest::addRow("French") << Langue::Fr << "Sauvez la fiche en cours SVP\r\nOù sélectionnez une nouvelle fiche";
        QTest::addRow("English") << Langue::En << "Save the current sheet please\r\nWhere to choose a new sheet";
    }
    void refusAvecSaisie()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, message);
        Archives a(baseDeTest());
        a.f.poserFiche(ficheArchivee());
        a.poserCommeLue();
        a.s.ComboMAG[M::Intensite]->setTexte(QStringLiteral("999"));
        Frm_Base &b = a.chercher(QStringLiteral("1.2"), langue);
        b.ComboBase[2]->setIndexListe(1);
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();

        QCOMPARE(a.env.dialogues.dernierTexte(), message);
        QCOMPARE(a.s.ComboMAG[M::Intensite]->texte(), QStringLiteral("999"));
        QCOMPARE(a.s.ComboMAG[M::Gaz]->texte(), ficheArchivee().comboMAG[M::Gaz]);
        QVERIFY(!b.isVisible());
        QCOMPARE(nombresDesListes(b), QList<int>(46, 0));
        QCOMPARE(b.Lbl_NumLigne->text(), QString());
    }

    // Without a chosen row the command says so and the browser stays with its results.
    void sansSelection()
    {
        Archives a(baseDeTest());
        Frm_Base &b = a.chercher();
        b.mnu(QStringLiteral("mnuCreerFiche"))->trigger();
        QCOMPARE(a.env.dialogues.dernierTexte(), QStringLiteral("Sélectionner un paramètre pour créer une fiche"));
        QVERIFY(b.isVisible());
        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestFrmBase)
#include "TestFrmBase.moc"
