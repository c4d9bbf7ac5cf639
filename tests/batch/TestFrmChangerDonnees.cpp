/*
 * Each case starts in init, which builds a fresh FenetreTest, takes the replacement window from
 * the main window's CommandeRemplacement child and writes three sheets, A, B and C, each with gas
 * M21, into a "fiches" folder. Cases open the window only through the main window's mnuRemplacer
 * action (ouvrir). They then act on its widgets by mouse, keys or direct calls, and read back
 * widget state, file bytes and the messages the scripted dialogs recorded. Sheet bytes are built
 * and read back through ConteneurFiche and BlocDonnees, the same layers the run uses.
 */
#include "Clavier.h"
#include "DisquePlein.h"
#include "EmblemeProgramme.h"
#include "FenetreTest.h"
#include "Utilisateur.h"

#include "batch/CommandeRemplacement.h"
#include "batch/Frm_ChangerDonnees.h"
#include "joints/ImageRedim.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ElementBloc.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// The replacement window in the main window: its opening, the marks of its tabs, its fields'
// rules, the choice of the files and a run, offscreen with scripted dialogs.
namespace {

// Tab titles in index order with no mark; cases build their expected list from it by adding " *"
// to the marked titles.
const QStringList kOnglets{"Nom", "Machine", "Matériel", "Matière", "Paramétres", "Nom Validation"};

// Reads every tab's text from TabStrip1 in index order, so a marked tab shows in the result as its
// title followed by " *".
QStringList onglets(const Frm_ChangerDonnees &w)
{
    QStringList t;
    for (int i = 0; i < w.TabStrip1->count(); ++i)
        t << w.TabStrip1->tabText(i);
    return t;
}

// Builds a whole sheet file: a FicheParametres with only its gas and colour set, written by
// BlocDonnees::ecrire and wrapped as the single Donnees member of a container. The result is
// dereferenced directly, so this helper expects assembly to succeed.
QByteArray ficheAvecGaz(const QString &gaz)
{
    FicheParametres f;
    f.comboMAG[ChampMAG::Gaz] = gaz;
    f.couleur = QStringLiteral("jaune");
    return *ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire(f)}});
}

// Takes the reverse path of ficheAvecGaz: file bytes, then the container's members, then the first
// member's block, then the sheet's gas. It expects the file to unpack with at least one member,
// which holds for the sheets and for their .bak copies.
QString gazDe(const QString &chemin)
{
    const auto membres = ConteneurFiche::desassembler(lireOctets(chemin));
    return BlocDonnees::lire(membres->first().donnees).fiche.comboMAG[ChampMAG::Gaz];
}

// Clicks the centre of the row's rectangle inside the viewport, as a user's click lands, so the
// list's own click handling chooses or unchooses the file instead of a programmatic selection.
void cliquerFichier(QListWidget *liste, int ligne)
{
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
}

// Types keys into a control as the user does, then moves the focus away with Tab.
void taper(QWidget *controle, const QString &touches)
{
    // The focus arrives with the Tab reason, the way the Tab key brings it into a field.
    controle->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(controle, touches);
}

} // namespace

// m_t, m_w and m_dossier are rebuilt by init before every case and dropped by cleanup after it.
class TestFrmChangerDonnees : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_t = std::make_unique<FenetreTest>();
        // The window is reached through the command object of that name among the main window's
        // children; m_w points into m_t and is valid only while m_t lives.
        m_w = &controle<CommandeRemplacement>(m_t->f, QStringLiteral("CommandeRemplacement"))->Frm_ChangerDonnees();
        m_dossier = m_t->env.chemin(QStringLiteral("fiches"));
        // Three identical sheets, so a run over all files must change three files and their gas
        // reads back the same way.
        for (const char *nom : {"A.trvx", "B.trvx", "C.trvx"})
            ecrireOctets(m_dossier + u'/' + QLatin1String(nom), ficheAvecGaz(QStringLiteral("M21")));
        // The main window's path points into the sheets' folder; choixDesFichiers checks that the
        // file lists open on that folder.
        m_t->s.str_CheminCreerPDF = m_dossier + QStringLiteral("/A.trvx");
        m_t->afficher();
    }
    void cleanup()
    {
        // Hidden first, while m_t still owns the window m_w points to.
        m_w->hide();
        m_t.reset();
    }

    // Each row gives a language, the window title and the caption of an ordinary replace tick in
    // that language.
    void premiereOuverture_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("coche");
        // clang-format off
        QTest::addRow("French") << Langue::Fr << "Remplacer des données..." << "Remplacer";
        QTest::addRow("English") << Langue::En << "Change to data..." << "Change";
        // clang-format on
    }
    void premiereOuverture()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, titre);
        QFETCH(QString, coche);
        // The language is set before the first opening, so every caption checked below is in that
        // language.
        m_t->s.str_Language = langue;
        m_t->s.ChoixLangue();
        ouvrir();
        QCOMPARE(m_w->windowTitle(), titre);
        QCOMPARE(onglets(*m_w), kOnglets);
        // Only the first page shows at the first opening.
        QVERIFY(m_w->pages[0]->isVisible());
        for (std::size_t i = 1; i < m_w->pages.size(); ++i)
            QVERIFY(!m_w->pages[i]->isVisible());
        // With no tick set, the file choice and OK both stay disabled.
        QVERIFY(!m_w->Frame_ChoixFichier->isEnabled());
        QVERIFY(!m_w->OKButton->isEnabled());
        // Frame14 is hidden at opening; execution checks that it is hidden again after a run.
        QVERIFY(!m_w->Frame14->isVisible());
        QVERIFY(m_w->Option_Phase[0]->valeur());
        QVERIFY(m_w->Opt_SR[1]->valeur());
        QCOMPARE(m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->texte(), QStringLiteral("mm/s"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::UniteCorrectionArc]->texte(), QStringLiteral("%"));
        // With the "%" unit the arc correction list holds 61 entries; listesDesUnites shows the
        // other two units give 801.
        QCOMPARE(m_w->ComboMAG[ChampMAG::CorrectionArc]->nombreElements(), 61);
        QCOMPARE(m_w->ComboMAG[ChampMAG::UniteArcOn]->texte(), QStringLiteral("A"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::UniteArcOff]->texte(), QStringLiteral("A"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::nomParamSpecif(1)]->texte(), QStringLiteral("Autre"));
        // The main window's lists came over at start-up.
        QCOMPARE(m_w->ComboMAG[ChampMAG::MarqueRobot]->nombreElements(), 13);
        QCOMPARE(m_w->ComboMAG[ChampMAG::ModeTransfert]->nombreElements(), 9);
        QCOMPARE(m_w->Combo[ChampEntete::AnneeCreation]->elements(),
                 m_t->s.Combo[ChampEntete::AnneeCreation]->elements());
        // An ordinary tick reads as "Replace" in its language, while the photo tick reads as
        // "Delete".
        QCOMPARE(m_w->Chk_RemplacerComboMAG[ChampMAG::TypeRobot]->text(), coche);
        // clang-format off
        QCOMPARE(m_w->Chk_RemplacerComboMAG[CocheMAG::PhotoAssemblage]->text(), langue == Langue::Fr ? QStringLiteral("Supprimer") : QStringLiteral("Delete"));
        QCOMPARE(m_w->findChild<QAction *>(QStringLiteral("mnuFermer"))->text(), langue == Langue::Fr ? QStringLiteral("&Fermer") : QStringLiteral("&Close"));
        // clang-format on
    }

    // A tab is marked while one of its ticks is; the file choice is usable while any tick is.
    void marquesDesOnglets_data()
    {
        QTest::addColumn<QStringList>("clics");
        QTest::addColumn<QStringList>("marques");
        QTest::addColumn<bool>("choix");
        // clang-format off
        QTest::addRow("nothing") << QStringList{} << QStringList{} << false;
        // Chk_RemplacerCombo(3), the author's tick, sits on the "Nom" page.
        QTest::addRow("author") << QStringList{"Chk_RemplacerCombo(3)"} << QStringList{"Nom"} << true;
        QTest::addRow("resistance marks the parameters")
            << QStringList{"Chk_RemplacerComboMAG(13)"} << QStringList{"Paramétres"} << true;
        QTest::addRow("safety bead marks the materials")
            << QStringList{"Chk_RemplacerComboMAG(15)"} << QStringList{"Matière"} << true;
        // Clicks toggle: the first and third click on the same box tick it and then untick it, so
        // only the safety-bead tick is left.
        QTest::addRow("one of two unticked")
            << QStringList{"Chk_RemplacerCombo(3)", "Chk_RemplacerComboMAG(15)", "Chk_RemplacerCombo(3)"}
            << QStringList{"Matière"} << true;
        QTest::addRow("both unticked")
            << QStringList{"Chk_RemplacerCombo(3)", "Chk_RemplacerComboMAG(15)", "Chk_RemplacerCombo(3)",
                           "Chk_RemplacerComboMAG(15)"}
            << QStringList{} << false;
        QTest::addRow("machine, robot, names")
            << QStringList{"Chk_RemplacerCombo(10)", "Chk_RemplacerComboMAG(0)", "Chk_RemplacerNom(1)"}
            << QStringList{"Machine", "Matériel", "Nom Validation"} << true;
        // clang-format on
    }
    void marquesDesOnglets()
    {
        QFETCH(QStringList, clics);
        QFETCH(QStringList, marques);
        QFETCH(bool, choix);
        ouvrir();
        for (const QString &nom : clics) {
            auto *c = controle<QCheckBox>(*m_w, nom);
            // The page holding the box is brought up first, so the box is visible and takes the
            // click; pageDe gives -1 for a box on no page.
            m_w->TabStrip1->setCurrentIndex(pageDe(c));
            // The click lands 4 pixels from the left edge, on the box's indicator, instead of at
            // the centre of its caption.
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
        }
        QStringList attendu = kOnglets;
        for (const QString &m : marques)
            attendu[kOnglets.indexOf(m)] = m + QStringLiteral(" *");
        QCOMPARE(onglets(*m_w), attendu);
        QCOMPARE(m_w->Frame_ChoixFichier->isEnabled(), choix);
    }

    // Closing keeps everything but the colour tick, which each opening unticks, and the file
    // choice, which each opening resets; the colour option follows the sheet's colour.
    void etatEntreDeuxOuvertures()
    {
        ouvrir();
        // Index 4 is "Paramétres" in kOnglets.
        m_w->TabStrip1->setCurrentIndex(4);
        m_w->Chk_RemplacerComboMAG[ChampMAG::VitesseFil]->click();
        m_w->Chk_RemplacerCouleur->click();
        m_w->ComboMAG[ChampMAG::VitesseFil]->setTexte(QStringLiteral("12.0"));
        m_w->ComboMAG[ChampMAG::CorrectionArc]->setTexte(QStringLiteral("12"));
        // The emptied unit does not survive: after reopening it reads "mm/s" again, while the
        // values typed above are kept.
        m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->setTexte(QString());
        // Choosing B enables OK, so the reopening must show that the file choice was reset.
        cliquerFichier(m_w->listes->File1, 1);
        QVERIFY(m_w->OKButton->isEnabled());
        m_w->findChild<QAction *>(QStringLiteral("mnuFermer"))->trigger();
        QVERIFY(!m_w->isVisible());

        // The main window's colour is changed while the window is closed; at the next opening
        // OptCouleur[3] follows it, the index that TestReecritureBloc's choices write as "rouge".
        m_t->s.CouleurOption = CouleurFiche::valeur(QStringLiteral("rouge"));
        ouvrir();
        // The window reopens on the page it was closed on.
        QVERIFY(m_w->pages[4]->isVisible());
        QVERIFY(m_w->Chk_RemplacerComboMAG[ChampMAG::VitesseFil]->isChecked());
        QVERIFY(!m_w->Chk_RemplacerCouleur->isChecked());
        QCOMPARE(onglets(*m_w)[4], QStringLiteral("Paramétres *"));
        QCOMPARE(onglets(*m_w)[5], QStringLiteral("Nom Validation"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::VitesseFil]->texte(), QStringLiteral("12.0"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::CorrectionArc]->texte(), QStringLiteral("12"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->texte(), QStringLiteral("mm/s"));
        QVERIFY(m_w->OptCouleur[3]->valeur());
        QVERIFY(m_w->listes->choix().estVide());
        QVERIFY(!m_w->OKButton->isEnabled());
        // The close box hides the window too.
        m_w->close();
        QVERIFY(!m_w->isVisible());
    }

    // The states of the choice and OK: single files, all files, Cancel, the arrow keys.
    void choixDesFichiers()
    {
        ouvrir();
        // A tick is needed first, or the file choice stays disabled.
        m_w->Chk_RemplacerComboMAG[ChampMAG::Gaz]->click();
        ListesFichiers *l = m_w->listes;
        QCOMPARE(QDir(l->dossier()), QDir(m_dossier));
        // A, then B, then A again: A is chosen and unchosen, which leaves only B, shown in quotes
        // in Text1.
        cliquerFichier(l->File1, 0);
        cliquerFichier(l->File1, 1);
        cliquerFichier(l->File1, 0);
        QCOMPARE(l->Text1->toPlainText(), QStringLiteral("\"B.trvx\""));
        QVERIFY(m_w->OKButton->isEnabled());
        l->File1->setFocus();
        QTest::keyClick(l->File1, Qt::Key_Down); // moves to B without unchoosing it
        QCOMPARE(l->choix().noms(), QStringList{"B.trvx"});
        cliquerFichier(l->File1, 0);
        // The choice keeps the order of the clicks, B before A.
        QCOMPARE(l->choix().noms(), (QStringList{"B.trvx", "A.trvx"}));
        cliquerFichier(l->File1, 1);
        cliquerFichier(l->File1, 0);
        QVERIFY(l->choix().estVide());
        QVERIFY(!m_w->OKButton->isEnabled());

        // Choosing all files takes the three sheets and disables the list.
        l->Check_Tous->click();
        QCOMPARE(l->choix().nombre(), 3);
        QVERIFY(!l->File1->isEnabled());
        QVERIFY(m_w->OKButton->isEnabled());
        // Cancel clears the whole choice and untick "all", but the window stays shown.
        m_w->CancelButton->click();
        QVERIFY(!l->Check_Tous->isChecked());
        QVERIFY(l->File1->isEnabled());
        QVERIFY(l->choix().estVide());
        QVERIFY(!m_w->OKButton->isEnabled());
        QVERIFY(m_w->isVisible());
    }

    // OK runs over the chosen files and resets the choice; one summary says what happened. A
    // file left in the working folder joins no sheet.
    void execution()
    {
        // A stray file in the program's TEMP folder must be the only file there after the run.
        const QString intrus = m_t->env.dossierProgramme() + QStringLiteral("/TEMP/Intrus.Tmp");
        ecrireOctets(intrus, "stray");
        // D carries the sheet extension but holds no container: it must keep its bytes, get no
        // .bak and be named in the summary.
        ecrireOctets(m_dossier + QStringLiteral("/D.trvx"), "not a sheet");
        remplacerGazPartout();

        for (const char *nom : {"A.trvx", "B.trvx", "C.trvx"}) {
            const QString p = m_dossier + u'/' + QLatin1String(nom);
            QCOMPARE(gazDe(p), QStringLiteral("C1 100% CO2"));
            // Each replaced sheet keeps its old bytes in a .bak beside it, which still reads as
            // the old gas.
            QCOMPARE(gazDe(p + ".bak"), QStringLiteral("M21"));
        }
        // The rewritten file still holds exactly one member.
        QCOMPARE(ConteneurFiche::desassembler(lireOctets(m_dossier + QStringLiteral("/A.trvx")))->size(), 1);
        QCOMPARE(QDir(m_t->env.dossierProgramme() + QStringLiteral("/TEMP")).entryList(QDir::Files),
                 QStringList{"Intrus.Tmp"});
        QCOMPARE(lireOctets(m_dossier + QStringLiteral("/D.trvx")), QByteArray("not a sheet"));
        QVERIFY(!QFileInfo::exists(m_dossier + QStringLiteral("/D.trvx.bak")));
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        const Message &bilan = m_t->env.dialogues.messages().first();
        QVERIFY(bilan.texte.contains(QStringLiteral("3 fiches modifiées")));
        QVERIFY(bilan.texte.contains(QStringLiteral("D.trvx")));
        // Exclamation, since one file could not be replaced.
        QCOMPARE(int(bilan.icone), int(Icone::Exclamation));
        // After a run the choice is reset while the ticks stay, so the file choice is enabled
        // again.
        QVERIFY(!m_w->Frame14->isVisible());
        QVERIFY(!m_w->listes->Check_Tous->isChecked());
        QVERIFY(m_w->listes->File1->isEnabled());
        QVERIFY(!m_w->OKButton->isEnabled());
        QVERIFY(m_w->Frame_ChoixFichier->isEnabled());
        QVERIFY(m_w->isVisible() && !m_w->enCours());
    }

    // A run that replaced every sheet asks nothing and says nothing; one with a sheet of an older
    // layout, whose data stay, says which.
    void bilanSeulementSiUneFicheResteTelleQuelle()
    {
        remplacerGazPartout();
        // On failure the last dialog text is printed.
        QVERIFY2(m_t->env.dialogues.messages().isEmpty(), qPrintable(m_t->env.dialogues.dernierTexte()));
        QVERIFY(!m_w->Frame14->isVisible());

        const QString a = m_dossier + QStringLiteral("/A.trvx");
        // A's data are split into items, and only the first 81 are kept under a "Version 5.0"
        // version item: an older layout, which the rewrite refuses and keeps.
        QList<ElementBloc> ancien = DecouperElements(ConteneurFiche::desassembler(lireOctets(a))->first().donnees);
        ancien[0] = ElementBloc::deTexte(QStringLiteral("Version 5.0"));
        ecrireOctets(a, *ConteneurFiche::assembler({{MembreFiche::Donnees, EcrireElements(ancien.first(81))}}));
        // The gas tick stays from the previous run, but the choice of all files was reset by it
        // and is made again.
        m_w->listes->Check_Tous->click();
        m_w->OKButton->click();
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        QVERIFY2(m_t->env.dialogues.dernierTexte().contains(QStringLiteral("A.trvx")),
                 qPrintable(m_t->env.dialogues.dernierTexte()));
        // Information, not exclamation: the sheet of an older layout is reported, not counted as a
        // failure.
        QCOMPARE(int(m_t->env.dialogues.messages().first().icone), int(Icone::Information));
    }

    // Escape pressed while the run goes on closes the window once every file is replaced: the
    // run is not cut short, and the key is not lost.
    void toucheDonneePendantLaCourse()
    {
        choisirGazPartout();
        Utilisateur::cliquer(m_w->OKButton);
        Utilisateur::frapper(Qt::Key_Escape);
        // The OK click and Escape are given as a user gives them, and livrer delivers them; every
        // check runs afterwards.
        Utilisateur::livrer();
        // Every sheet replaced shows the run was not cut short by the key.
        for (const char *nom : {"A.trvx", "B.trvx", "C.trvx"})
            QCOMPARE(gazDe(m_dossier + u'/' + QLatin1String(nom)), QStringLiteral("C1 100% CO2"));
        QVERIFY(!m_w->enCours());
        // The hidden window shows the Escape key took effect once the run ended.
        QVERIFY(!m_w->isVisible());
    }

    // On a full disk no sheet is replaced: the summary says so, with each sheet named and the
    // reason, every sheet is as it was, and no scratch file stays beside them.
    void disquePlein()
    {
        DisquePlein disque(m_dossier);
        // The case is skipped where a full disk cannot be made for the folder.
        SAUTER_SANS_DISQUE_PLEIN(disque);
        // The bytes of each sheet before the run, to compare after it.
        QMap<QString, QByteArray> avant;
        for (const char *nom : {"A.trvx", "B.trvx", "C.trvx"})
            avant.insert(QLatin1String(nom), lireOctets(m_dossier + u'/' + QLatin1String(nom)));
        disque.remplir();
        remplacerGazPartout();

        for (auto f = avant.cbegin(); f != avant.cend(); ++f)
            QCOMPARE(lireOctets(m_dossier + u'/' + f.key()), f.value());
        // Hidden and system files are listed too. Each name must be a sheet or a sheet's .bak,
        // where chopped(4) removes ".bak": e.g. "A.trvx.bak" gives "A.trvx". Any scratch file
        // fails with its name printed.
        for (const QString &nom : QDir(m_dossier).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QVERIFY2(avant.contains(nom) || (avant.contains(nom.chopped(4)) && nom.endsWith(u".bak")), qPrintable(nom));
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        const QString bilan = m_t->env.dialogues.dernierTexte();
        // No sheet counts as modified.
        QVERIFY2(!bilan.contains(QStringLiteral("3 fiches modifiées")), qPrintable(bilan));
        for (auto f = avant.cbegin(); f != avant.cend(); ++f)
            QVERIFY2(bilan.contains(f.key()), qPrintable(bilan));
        QVERIFY2(bilan.contains(QStringLiteral("disque plein")), qPrintable(bilan));
    }

    // The brand picked chooses the list file by its place in the list.
    void listesDesMarques()
    {
        // YASKAWA's types come from RobotMOTOMAN: the brand's place in the list picks the file,
        // not its name.
        ecrireOctets(menu("RobotMOTOMAN"), "\"DX100\"\r\n\"NX100\"\r\n");
        ecrireOctets(menu("GenerateurESAB"), "\"Aristo\"\r\n");
        ouvrir();
        BoiteCombo *marque = m_w->ComboMAG[ChampMAG::MarqueRobot];
        m_w->ComboMAG[ChampMAG::TypeRobot]->setTexte(QStringLiteral("old type"));
        marque->setIndexListe(int(marque->elements().indexOf(QStringLiteral("YASKAWA"))));
        QCOMPARE(m_w->ComboMAG[ChampMAG::TypeRobot]->elements(), (QStringList{"DX100", "NX100"}));
        // Changing the brand empties the type typed before.
        QCOMPARE(m_w->ComboMAG[ChampMAG::TypeRobot]->texte(), QString());

        marque->setIndexListe(int(marque->elements().indexOf(QStringLiteral("KUKA"))));
        QCOMPARE(m_w->ComboMAG[ChampMAG::TypeRobot]->nombreElements(), 0);
        // KUKA has no list file: its type list is empty and a file holding one quoted blank is
        // written in its place.
        QCOMPARE(lireOctets(menu("RobotKUKA")), QByteArray("\" \"\r\n"));

        m_w->ComboMAG[ChampMAG::Synergie]->setTexte(QStringLiteral("old curve"));
        m_w->ComboMAG[ChampMAG::MarqueGenerateur]->setIndexListe(
            int(m_w->ComboMAG[ChampMAG::MarqueGenerateur]->elements().indexOf(QStringLiteral("ESAB"))));
        QCOMPARE(m_w->ComboMAG[ChampMAG::TypeGenerateur]->elements(), QStringList{"Aristo"});
        // Changing the generator brand clears the curve, and a SynergieESAB file exists afterwards
        // although the case wrote none.
        QCOMPARE(m_w->ComboMAG[ChampMAG::Synergie]->texte(), QString());
        QVERIFY(QFileInfo::exists(menu("SynergieESAB")));
        // The main window's fields are left alone.
        QCOMPARE(m_t->s.ComboMAG[ChampMAG::TypeRobot]->nombreElements(), 0);
    }

    void listesDesUnites()
    {
        ouvrir();
        BoiteCombo *unite = m_w->ComboMAG[ChampMAG::UniteCorrectionArc];
        // For each unit position the arc correction is set to "5" first, then emptied by the
        // change of unit, while its list is rebuilt: 801 entries at positions 1 and 2 and 61 at
        // position 0.
        for (const auto &[position, nombre] : {std::pair{1, 801}, std::pair{2, 801}, std::pair{0, 61}}) {
            m_w->ComboMAG[ChampMAG::CorrectionArc]->setTexte(QStringLiteral("5"));
            unite->setIndexListe(position);
            QCOMPARE(m_w->ComboMAG[ChampMAG::CorrectionArc]->nombreElements(), nombre);
            QCOMPARE(m_w->ComboMAG[ChampMAG::CorrectionArc]->texte(), QString());
        }
        BoiteCombo *vitesse = m_w->ComboMAG[ChampMAG::VitesseSoudage];
        vitesse->setTexte(QStringLiteral("12,5"));
        m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(1);
        // The speed is converted: from unit 0 to unit 1 it is multiplied by 6, 12,5 giving 75, and
        // to unit 2 by 0.06, giving 0,75. Back to unit 0 it reads 12,5 again, with the comma kept.
        QCOMPARE(vitesse->texte(), QStringLiteral("75"));
        QCOMPARE(vitesse->nombreElements(), 295);
        m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(2);
        QCOMPARE(vitesse->texte(), QStringLiteral("0,75"));
        m_w->ComboMAG[ChampMAG::UniteVitesseSoudage]->setIndexListe(0);
        QCOMPARE(vitesse->texte(), QStringLiteral("12,5"));
        QCOMPARE(vitesse->nombreElements(), 491);
    }

    // Typing and leaving a field: the filter, the leaving rule and the entry it selects.
    void saisie()
    {
        ouvrir();
        m_w->TabStrip1->setCurrentIndex(4);
        // The filter keeps only digits and the point: "1\"2;a.5" becomes "12.5".
        taper(m_w->TB_Resistivite, QStringLiteral("1\"2;a.5"));
        QCOMPARE(m_w->TB_Resistivite->text(), QStringLiteral("12.5"));
        taper(m_w->ComboMAG[ChampMAG::VitesseSoudage], QStringLiteral("12.5"));
        // A point typed in the speed field shows as a comma.
        QCOMPARE(m_w->ComboMAG[ChampMAG::VitesseSoudage]->texte(), QStringLiteral("12,5"));
        taper(m_w->ComboMAG[ChampMAG::VitesseFil], QStringLiteral("12"));
        // Leaving the wire speed formats "12" as "12.0" and selects that entry of its list.
        m_w->ComboMAG[ChampMAG::Intensite]->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_w->ComboMAG[ChampMAG::VitesseFil]->texte(), QStringLiteral("12.0"));
        QCOMPARE(m_w->ComboMAG[ChampMAG::VitesseFil]->indexListe(),
                 int(m_w->ComboMAG[ChampMAG::VitesseFil]->elements().indexOf(QStringLiteral("12.0"))));
        taper(m_w->ComboMAG[ChampMAG::Burnback], QStringLiteral("0.5"));
        // Return formats the burnback to two decimals, "0.50", and moves the focus on to the
        // pre-gas field.
        QTest::keyClick(m_w->ComboMAG[ChampMAG::Burnback], Qt::Key_Return);
        QCOMPARE(m_w->ComboMAG[ChampMAG::Burnback]->texte(), QStringLiteral("0.50"));
        QVERIFY(m_w->ComboMAG[ChampMAG::PreGaz]->hasFocus());
        // Entering a welding field selects its text.
        QCOMPARE(m_w->ComboMAG[ChampMAG::PreGaz]->lineEdit()->selectedText(), m_w->ComboMAG[ChampMAG::PreGaz]->texte());
        m_w->Opt_SR[0]->click();
        // Choosing "Oui" for the safety bead shows the emblem on page 3.
        QVERIFY(m_w->Ima_LogoSR->isVisibleTo(m_w->pages[3]));
    }

    // A welding field entered with a click shows its text selected, as one entered with Tab: the
    // key typed next replaces the text.
    void clicSelectionneLeTexte_data()
    {
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // clang-format off
        QTest::addRow("specific parameter's name") << int(ChampMAG::nomParamSpecif(1)) << "Autre" << "Z";
        QTest::addRow("current") << int(ChampMAG::Intensite) << "15" << "9";
        // clang-format on
    }
    void clicSelectionneLeTexte()
    {
        QFETCH(int, champ);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        ouvrir();
        m_w->TabStrip1->setCurrentIndex(4);
        // The focus starts in another field, so the click is what enters the tested one.
        m_w->TB_Resistivite->setFocus(Qt::TabFocusReason);
        BoiteCombo *b = m_w->ComboMAG[std::size_t(champ)];
        b->setTexte(texte);
        // The record holds the field's name, the text before the key and the text after it; equal
        // means the text was selected on entry and replaced by the key.
        QCOMPARE(Clavier::cliquerPuisTaper(b, attendu), (Clavier::SaisieAuClic{b->objectName(), texte, attendu}));
    }

    void cyclesEntree_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("depuis");
        QTest::addColumn<QString>("vers");
        // clang-format off
        QTest::addRow("plant to phase") << 0 << "Combo(8)" << "Option_Phase(0)";
        QTest::addRow("last phase to the first date") << 0 << "Option_Phase(2)" << "Combo(0)";
        QTest::addRow("product to machine") << 1 << "Combo(10)" << "Combo(9)";
        QTest::addRow("stick-out to the robot") << 2 << "ComboMAG(12)" << "ComboMAG(0)";
        QTest::addRow("transfer mode to the safety bead") << 3 << "ComboMAG(16)" << "Opt_SR(0)";
        QTest::addRow("inductance to the wire speed") << 4 << "TB_Inductance" << "ComboMAG(23)";
        QTest::addRow("approver to the first colour") << 5 << "CB_Approbateur" << "OptCouleur(0)";
        // clang-format on
    }
    void cyclesEntree()
    {
        QFETCH(int, page);
        QFETCH(QString, depuis);
        QFETCH(QString, vers);
        ouvrir();
        m_w->TabStrip1->setCurrentIndex(page);
        auto *de = controle<QWidget>(*m_w, depuis);
        de->setFocus(Qt::TabFocusReason);
        QTest::keyClick(de, Qt::Key_Return);
        // An empty name stands for no focused widget, which fails against any expected name.
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), vers);
    }

    void dateDuJour()
    {
        ouvrir();
        // The double-click handler is called directly, with no mouse.
        m_w->Label2_DateModif_DblClick();
        const QDate d = QDate::currentDate();
        // clang-format off
        QCOMPARE(m_w->Combo[ChampEntete::JourModif]->texte(), QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')));
        QCOMPARE(m_w->Combo[ChampEntete::MoisModif]->texte(), QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')));
        // clang-format on
        QCOMPARE(m_w->Combo[ChampEntete::AnneeModif]->texte(), QString::number(d.year()));
        // Filling in today's date leaves the modification date's tick unset.
        QVERIFY(!m_w->Chk_RemplacerCombo[CocheCombo::DateModif]->isChecked());
    }

    // The name lists are read at each opening; a list gone leaves the names shown before.
    void nomsDeValidation()
    {
        ecrireOctets(menu("NomVerificateur"), "\"DUPONT\"\r\n\"MARTIN\"\r\n");
        ouvrir();
        QCOMPARE(m_w->CB_Verificateur->elements(), (QStringList{"DUPONT", "MARTIN"}));
        m_w->CB_Verificateur->setTexte(QStringLiteral("MARTIN"));
        // The list is removed while the window is open, and it is reopened after hiding, so the
        // next opening reads no list.
        QFile::remove(menu("NomVerificateur"));
        m_w->hide();
        ouvrir();
        QCOMPARE(m_w->CB_Verificateur->elements(), (QStringList{"DUPONT", "MARTIN"}));
        QCOMPARE(m_w->CB_Verificateur->texte(), QStringLiteral("MARTIN"));
    }

    // The window keeps its size and every control its place whatever page shows and whatever
    // is chosen: the largest page is measured from the start, and the safety-bead emblem has its
    // room before it shows.
    void rienNeBouge_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addRow("French") << Langue::Fr;
        QTest::addRow("English") << Langue::En;
    }
    void rienNeBouge()
    {
        QFETCH(Langue, langue);
        m_t->s.str_Language = langue;
        m_t->s.ChoixLangue();
        ouvrir();
        // A widget's place is its top-left corner mapped into window coordinates, with its size.
        const auto place = [this](const QWidget *w) { return QRect(w->mapTo(m_w, QPoint()), w->size()); };
        const auto places = [&] {
            // The window's own rectangle comes first, so a change of window size fails as well.
            QList<QRect> r{m_w->rect()};
            for (const QWidget *w :
                 std::initializer_list<const QWidget *>{m_w->OKButton, m_w->CancelButton, m_w->listes->File1,
                                                        m_w->listes->Dir1, m_w->listes->Text1, m_w->TabStrip1})
                r.append(place(w));
            return r;
        };
        const QList<QRect> avant = places();
        for (int onglet = 0; onglet < m_w->TabStrip1->count(); ++onglet) {
            m_w->TabStrip1->setCurrentIndex(onglet);
            // Pending layout events run before measuring, so a late resize would show.
            QCoreApplication::processEvents();
            QCOMPARE(places(), avant);
        }
        m_w->TabStrip1->setCurrentIndex(3);
        QCoreApplication::processEvents();
        const QCheckBox *cocheCordon = m_w->Chk_RemplacerComboMAG[CocheMAG::CordonSR];
        const QRect cordon = place(cocheCordon);
        // The click lands 5 pixels from the left edge, on the option's indicator.
        QTest::mouseClick(m_w->Opt_SR[0], Qt::LeftButton, {}, QPoint(5, m_w->Opt_SR[0]->height() / 2));
        QVERIFY(m_w->Opt_SR[0]->valeur());
        QVERIFY(m_w->Ima_LogoSR->isVisibleTo(m_w));
        QCoreApplication::processEvents();
        // Neither the tick beside the emblem nor any measured control moves when the emblem
        // appears.
        QCOMPARE(place(cocheCordon), cordon);
        QCOMPARE(places(), avant);
    }

    // Beside "Oui" the window shows the emblem the sheet window shows: the program folder's, or
    // the built-in one when the folder has none that can be read.
    void emblemeCordon_data() { EmblemeProgramme::lignes(); }
    void emblemeCordon()
    {
        // The emblem's bytes for the row, from the column EmblemeProgramme::lignes defines.
        QFETCH(QByteArray, logoSR);
        QImage attendue;
        // The window built by init is dropped and built again with a setup step that prepares the
        // expected image from the row's emblem bytes before the window reads it.
        m_t.reset();
        m_t = std::make_unique<FenetreTest>([&](EnvironnementTest &) {
            attendue = EmblemeProgramme::preparer(logoSR);
            return QString();
        });
        // m_w is fetched again: the old pointer went with the window dropped above.
        m_w = &controle<CommandeRemplacement>(m_t->f, QStringLiteral("CommandeRemplacement"))->Frm_ChangerDonnees();
        const QImage montree = m_w->Ima_LogoSR->pixmap().toImage();
        QVERIFY(!montree.isNull());
        // Both sides pass through QPixmap, as the shown image did, so their pixel formats match;
        // the last check ties the window to the sheet window's emblem.
        QCOMPARE(montree, QPixmap::fromImage(attendue).toImage());
        QCOMPARE(montree, QPixmap::fromImage(m_t->s.Ima_LogoSR->image()).toImage());
    }

private:
    // The gas of every sheet of the folder to be replaced, as the user asks for it.
    void choisirGazPartout()
    {
        ouvrir();
        // Page 2, "Matériel", holds the gas.
        m_w->TabStrip1->setCurrentIndex(2);
        m_w->Chk_RemplacerComboMAG[ChampMAG::Gaz]->click();
        m_w->ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("C1 100% CO2"));
        m_w->listes->Check_Tous->click();
    }

    // The gas of every sheet of the folder replaced.
    void remplacerGazPartout()
    {
        choisirGazPartout();
        // The messages recorded so far are forgotten, so the counts read after OK hold only the
        // run's.
        m_t->env.dialogues.oublier();
        m_w->OKButton->click();
    }

    void ouvrir()
    {
        // The window is opened only through the main window's menu action, as the user opens it.
        m_t->s.mnu(QStringLiteral("mnuRemplacer"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(m_w));
        m_w->activateWindow();
        // The window is activated and waited for, so keys and focus checks reach it.
        QVERIFY(QTest::qWaitForWindowActive(m_w));
    }

    // Index of the page widget containing w, or -1 when no page does.
    int pageDe(const QWidget *w) const
    {
        for (std::size_t i = 0; i < m_w->pages.size(); ++i) {
            if (m_w->pages[i]->isAncestorOf(w))
                return int(i);
        }
        return -1;
    }

    // Path of a list file in the program folder's Menu folder, e.g. "RobotKUKA".
    QString menu(const char *nom) const
    {
        return m_t->env.dossierProgramme() + QStringLiteral("/Menu/") + QLatin1String(nom);
    }

    std::unique_ptr<FenetreTest> m_t;
    Frm_ChangerDonnees *m_w = nullptr;
    QString m_dossier;
};

QTEST_MAIN(TestFrmChangerDonnees)
#include "TestFrmChangerDonnees.moc"
