/*
 * Builds the batch replacement dialog: a menu bar with a close action, a tab bar with one tab per
 * entry of PagesRemplacement::pages(), six stacked page frames, the file-choice frame and a
 * floating banner. The factories combo, comboMAG and coche create every field and tick. They store
 * each one in the array slot of its field index and register it by object name in m_controles or
 * m_coches. Each field also goes through suivre, and most through the click-selection helper.
 * Construction order matters: all pages first, then the hidden ticks that fill the array gaps,
 * then connecterChamps and the first tab update once every control exists. The banner sits outside
 * the layouts and is repositioned over the file frame on every resize.
 */
#include "Frm_ChangerDonnees.h"

#include "batch/PagesRemplacement.h"
#include "batch/ReglesRemplacement.h"
#include "settings/LogoCordon.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"
#include "widgets/PoliceConception.h"
#include "widgets/SelectionAuClic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>

// The window as built: its pages, fields, ticks, the file choice and the banner, with the design
// texts (French); the caption tables give them the interface language's.

namespace {

using TableChampsFiche::nomElement;
namespace M = ChampMAG;
namespace E = ChampEntete;

// The design measures 13695 by 10545 twips.
constexpr QSize kTailleConception(913, 703);

// Sets the object name and hands back the same pointer with its own type, so a control can be
// created, named and stored in one expression.
template <class W>
W *nommer(W *w, const QString &nom)
{
    w->setObjectName(nom);
    return w;
}

// A control that keeps its room in the layout while hidden, so that showing it moves nothing.
void garderPlace(QWidget *w)
{
    // With retainSizeWhenHidden the layout keeps reserving the widget's size hint while it is
    // hidden.
    QSizePolicy place = w->sizePolicy();
    place.setRetainSizeWhenHidden(true);
    w->setSizePolicy(place);
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte)
{
    return nommer(new QLabel(texte, parent), nom);
}

QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre)
{
    return nommer(new QGroupBox(titre, parent), nom);
}

// A grid whose last column and row take what is left, so the fields keep their sizes.
QGridLayout *grille(QWidget *w, int colonnes)
{
    // `colonnes` is the first column left empty. Its stretch of 1 soaks up spare width, so
    // grille(page, 3) keeps the label, field and tick columns 0 to 2 at their natural widths.
    auto *g = new QGridLayout(w);
    g->setHorizontalSpacing(10);
    g->setVerticalSpacing(6);
    g->setColumnStretch(colonnes, 1);
    return g;
}

// Rows of a label, a field and its tick, one under the other from the grid's first row.
struct Ligne
{
    QWidget *etiquette;
    QWidget *champ;
    QWidget *coche;
};

// Always starts at row 0, so any later widgets must go in rows below the last line added. In
// construireNom the five lines fill rows 0 to 4, and the phase frame then goes in row 5.
void ajouterLignes(QGridLayout *g, std::initializer_list<Ligne> lignes)
{
    int r = 0;
    for (const Ligne &l : lignes) {
        g->addWidget(l.etiquette, r, 0);
        g->addWidget(l.champ, r, 1);
        g->addWidget(l.coche, r, 2);
        ++r;
    }
}

void finirGrille(QGridLayout *g)
{
    // rowCount() is one past the last used row, so the stretch goes on a fresh empty row
    // underneath and pushes the filled rows to the top.
    g->setRowStretch(g->rowCount(), 1);
}

// A row of boxes side by side in one cell.
QWidget *rangee(QWidget *parent, std::initializer_list<QWidget *> elements)
{
    // Each element is reparented into the new row widget. The trailing stretch keeps the boxes
    // packed to the left when the cell is wider.
    auto *r = new QWidget(parent);
    auto *h = new QHBoxLayout(r);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (QWidget *e : elements) {
        e->setParent(r);
        h->addWidget(e);
    }
    h->addStretch(1);
    return r;
}

// Room for a Tag's length of average characters, within sensible bounds.
int largeurPour(const QString &tag, const QFontMetrics &m)
{
    // The tag's first character is skipped and the rest is read as a character count. "A20" gives
    // 20; a missing or non-numeric tail gives 0, clamped up to 3. With an average character width
    // of 7 pixels, "A20" gives 20*7+40 = 180, within the 70 to 230 bounds.
    const int caracteres = std::clamp(QStringView(tag).mid(1).toInt(), 3, 25);
    return std::clamp(caracteres * m.averageCharWidth() + 40, 70, 230);
}

} // namespace

// ApplicationModal blocks every other window of the program while this dialog is shown.
Frm_ChangerDonnees::Frm_ChangerDonnees(std::function<Langue()> langue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_langue(std::move(langue))
    , m_selectionAuClic(new SelectionAuClic(this))
{
    setObjectName(QStringLiteral("Frm_ChangerDonnees"));
    setWindowTitle(QStringLiteral("Remplacer des données..."));
    setWindowModality(Qt::ApplicationModal);

    auto *barre = new QMenuBar(this);
    QAction *fermer = barre->addAction(QStringLiteral("&Fermer"));
    fermer->setObjectName(QStringLiteral("mnuFermer"));
    connect(fermer, &QAction::triggered, this, &Frm_ChangerDonnees::mnuFermer_Click);

    // setMenuBar puts the bar above all the layout's items, outside the margins set below.
    auto *disposition = new QVBoxLayout(this);
    disposition->setMenuBar(barre);
    disposition->setContentsMargins(8, 6, 8, 8);
    disposition->setSpacing(0);

    TabStrip1 = nommer(new QTabBar(this), QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    TabStrip1->setExpanding(false);
    // One tab per design page, in the same order as the six frames built by construirePages.
    for (const PagesRemplacement::Page &p : PagesRemplacement::pages())
        TabStrip1->addTab(QString::fromUtf16(p.onglet));
    disposition->addWidget(TabStrip1);

    auto *zone = new QWidget(this);
    construirePages(zone);
    disposition->addWidget(zone, 1);
    disposition->addSpacing(8);

    // The file frame goes into the layout below the pages. The banner built afterwards is never
    // added to a layout and is placed by hand in placerBanniere.
    construireChoixFichier();
    disposition->addWidget(Frame_ChoixFichier);
    // Must come after every page is built, so that it only fills array slots that no page gave a
    // visible tick.
    creerCochesCachees();
    construireBanniere();

    // Runs after all controls exist, since the connections reach into the arrays filled above.
    connecterChamps();
    connect(TabStrip1, &QTabBar::currentChanged, this, &Frm_ChangerDonnees::TabStrip1_Click);
    // addTab on the empty bar already made tab 0 current before the connection existed, so
    // currentChanged never reached the handler for it. It is called once here instead.
    TabStrip1_Click();
    // expandedTo takes the larger value in each dimension, so the window opens at the design's 913
    // by 703 unless the layout needs more.
    resize(kTailleConception.expandedTo(sizeHint()));
}

// Every page frame is added to cell (0,0) of the same grid, so they overlap. The grid is as large
// as the largest page.
void Frm_ChangerDonnees::construirePages(QWidget *zone)
{
    auto *pile = new QGridLayout(zone);
    pile->setContentsMargins(0, 0, 0, 0);
    const auto pagesConception = PagesRemplacement::pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Each frame takes its object name and background colour from the design entry of the same
        // index.
        auto *page = nommer(new QFrame(zone), QString::fromUtf16(pagesConception[i].cadre));
        page->setFrameShape(QFrame::StyledPanel);
        page->setAutoFillBackground(true);
        QPalette p = page->palette();
        p.setColor(QPalette::Window, QColor(pagesConception[i].couleur));
        page->setPalette(p);
        // The window is as large as its largest page from the start.
        garderPlace(page);
        pile->addWidget(page, 0, 0);
        pages[i] = page;
    }
    // The page order is fixed. creerCochesCachees relies on pages[0] being the name page and
    // pages[3] the material page.
    construireNom(pages[0]);
    construireMachine(pages[1]);
    construireMateriel(pages[2]);
    construireMatiere(pages[3]);
    construireParametres(pages[4]);
    construireNomValidation(pages[5]);
}

// Header fields: the width is fixed. A field without a tag gets 78 pixels for the two year fields
// and 58 for the others, which are day and month. A tagged field gets its width from largeurPour.
// The box is stored at Combo[index], so index must be below 11.
BoiteCombo *Frm_ChangerDonnees::combo(QWidget *parent, int index)
{
    const ChampFiche &c = TableChampsFiche::combo(index);
    auto *b = nommer(new BoiteCombo(parent), c.nom());
    b->setTag(c.tag);
    b->setFixedWidth(c.tag.isEmpty() ? (index == E::AnneeCreation || index == E::AnneeModif ? 78 : 58)
                                     : largeurPour(c.tag, b->fontMetrics()));
    Combo[std::size_t(index)] = b;
    m_controles.insert(c.nom(), b);
    suivre(b);
    m_selectionAuClic->suivre(b);
    return b;
}

// Welding fields: a field without a tag is 82 pixels wide. Only lists of the FichierMarque kind
// are kept sorted. The box is stored at ComboMAG[index], an array of 61 slots.
BoiteCombo *Frm_ChangerDonnees::comboMAG(QWidget *parent, int index)
{
    const ChampFiche &c = TableChampsFiche::comboMAG(index);
    auto *b = nommer(new BoiteCombo(parent), c.nom());
    b->setTag(c.tag);
    b->setFixedWidth(c.tag.isEmpty() ? 82 : largeurPour(c.tag, b->fontMetrics()));
    b->setTriee(c.liste.sorte == ListeChamp::Sorte::FichierMarque);
    // The fixed lists of the design (brands, transfer modes, units); the main window's lists
    // come over them at start-up.
    if (c.liste.sorte == ListeChamp::Sorte::Fixe && !c.liste.plage)
        b->ajouterElements(c.liste.elements);
    ComboMAG[std::size_t(index)] = b;
    m_controles.insert(c.nom(), b);
    suivre(b);
    m_selectionAuClic->suivre(b);
    return b;
}

// An empty `tableau` makes the single colour tick "Chk_RemplacerCouleur". Otherwise the name comes
// from nomElement, and the tick lands in the array whose name matches. Any other array name also
// falls into the colour tick.
QCheckBox *Frm_ChangerDonnees::coche(QWidget *parent, const QString &tableau, int index)
{
    const QString nom = tableau.isEmpty() ? QStringLiteral("Chk_RemplacerCouleur") : nomElement(tableau, index);
    auto *c = nommer(new QCheckBox(QStringLiteral("Remplacer"), parent), nom);
    // ClickFocus keeps the ticks out of Tab navigation; they take focus only from the mouse.
    c->setFocusPolicy(Qt::ClickFocus);
    m_coches.insert(nom, c);
    if (tableau == u"Chk_RemplacerCombo")
        Chk_RemplacerCombo[std::size_t(index)] = c;
    else if (tableau == u"Chk_RemplacerComboMAG")
        Chk_RemplacerComboMAG[std::size_t(index)] = c;
    else if (tableau == u"Chk_RemplacerNom")
        Chk_RemplacerNom[std::size_t(index)] = c;
    else
        Chk_RemplacerCouleur = c;
    // QCheckBox::clicked fires only on user action, not on setChecked, so setting ticks from code
    // does not re-mark the tabs.
    connect(c, &QCheckBox::clicked, this, &Frm_ChangerDonnees::MarquerOnglets);
    return c;
}

// Each date row is three consecutive Combo indices from the day field: day, month, year. One tick
// from CocheCombo covers all three, not a tick per field.
void Frm_ChangerDonnees::construireNom(QFrame *page)
{
    const QString chk = QStringLiteral("Chk_RemplacerCombo");
    auto *g = grille(page, 3);
    // clang-format off
    Lbl_DateCreation = nommer(new Etiquette(QStringLiteral("Date de création.. :"), page), QStringLiteral("Lbl_DateCréation"));
    Label2_DateModif = nommer(new Etiquette(QStringLiteral("Date de modif...... :"), page), QStringLiteral("Label2_DateModif"));
    // clang-format on
    const auto date = [&](int premier) {
        return rangee(page, {combo(page, premier), combo(page, premier + 1), combo(page, premier + 2)});
    };
    const QString nom = QStringLiteral("Nom..................... :");
    // clang-format off
    ajouterLignes(g, {
        {Lbl_DateCreation, date(E::JourCreation), coche(page, chk, CocheCombo::DateCreation)},
        {etiquette(page, QStringLiteral("Label1_Nom"), nom), combo(page, E::Auteur), coche(page, chk, E::Auteur)},
        {Label2_DateModif, date(E::JourModif), coche(page, chk, CocheCombo::DateModif)},
        {etiquette(page, QStringLiteral("Label3_Nom"), nom), combo(page, E::Modificateur), coche(page, chk, E::Modificateur)},
        {etiquette(page, QStringLiteral("Label4_Usine"), QStringLiteral("Usine................... :")), combo(page, E::Usine),
         coche(page, chk, E::Usine)},
    });
    // clang-format on
    for (int i : {E::JourCreation, E::JourModif})
        Combo[std::size_t(i)]->setTexte(QStringLiteral("jj"));
    for (int i : {E::MoisCreation, E::MoisModif})
        Combo[std::size_t(i)]->setTexte(QStringLiteral("mm"));
    for (int i : {E::AnneeCreation, E::AnneeModif})
        Combo[std::size_t(i)]->setTexte(QStringLiteral("aaaa"));

    auto *phase = cadre(page, QStringLiteral("Frame_Phase"), QStringLiteral("PHASE"));
    auto *h = new QHBoxLayout(phase);
    const QStringList textes{QStringLiteral("Proto"), QStringLiteral("Démarrage"), QStringLiteral("Série")};
    for (int i = 0; i < 3; ++i) {
        auto *o = nommer(new BoutonOption(phase), nomElement(QStringLiteral("Option_Phase"), i));
        o->setText(textes[i]);
        h->addWidget(o);
        Option_Phase[std::size_t(i)] = o;
        m_controles.insert(o->objectName(), o);
        suivre(o);
    }
    // Proto starts selected, so one phase is always chosen.
    Option_Phase[0]->setValeur(true);
    // Row 5 comes right after the five lines added above. The frame spans the label and field
    // columns, and its tick sits in column 2 like the others.
    g->addWidget(phase, 5, 0, 1, 2);
    g->addWidget(coche(page, chk, CocheCombo::Phase), 5, 2);
    finirGrille(g);
}

void Frm_ChangerDonnees::construireMachine(QFrame *page)
{
    const QString chk = QStringLiteral("Chk_RemplacerCombo");
    auto *g = grille(page, 3);
    // clang-format off
    ajouterLignes(g, {
        {etiquette(page, QStringLiteral("Label7_Machine"), QStringLiteral("Machine............ : ")), combo(page, E::Machine),
         coche(page, chk, E::Machine)},
        {etiquette(page, QStringLiteral("Label8_ProduitFab"), QStringLiteral("Produit fabriqué : ")), combo(page, E::Produit),
         coche(page, chk, E::Produit)},
    });
    // clang-format on
    finirGrille(g);
}

// Five columns: label, first field, its tick, then an optional second field and its tick. A
// `second` of -1 leaves columns 3 and 4 empty for that row.
void Frm_ChangerDonnees::construireMateriel(QFrame *page)
{
    const QString chk = QStringLiteral("Chk_RemplacerComboMAG");
    auto *g = grille(page, 5);
    struct Rangee
    {
        const char *nom;
        QString texte;
        int premier;
        int second; // -1: one field
    };
    const Rangee lignes[] = {
        {"Label9_Robot", QStringLiteral("Robot"), M::MarqueRobot, M::TypeRobot},
        {"Label10_Generateur", QStringLiteral("Générateur"), M::MarqueGenerateur, M::TypeGenerateur},
        {"Label11_Devidoir", QStringLiteral("Dévidoir"), M::MarqueDevidoir, M::TypeDevidoir},
        {"Label12_Synergie", QStringLiteral("Synergie"), M::Synergie, -1},
        {"Label13_Torche", QStringLiteral("Torche"), M::Torche, -1},
        {"Label14_TypeGaz", QStringLiteral("Type de gaz"), M::Gaz, -1},
        {"Label15_DebitGaz", QStringLiteral("Débit de gaz"), M::DebitGaz, -1},
        {"Label16_DiamFil", QStringLiteral("Diamètre Fil"), M::DiametreFil, -1},
        {"Label17_Classification", QStringLiteral("Classification"), M::Classification, -1},
        {"Label22_StcikOut", QStringLiteral("Stick-out"), M::StickOut, -1},
    };
    int r = 0;
    for (const Rangee &l : lignes) {
        g->addWidget(etiquette(page, QString::fromLatin1(l.nom), l.texte), r, 0);
        g->addWidget(comboMAG(page, l.premier), r, 1);
        g->addWidget(coche(page, chk, l.premier), r, 2);
        if (l.second >= 0) {
            g->addWidget(comboMAG(page, l.second), r, 3);
            g->addWidget(coche(page, chk, l.second), r, 4);
        }
        ++r;
    }
    finirGrille(g);
}

void Frm_ChangerDonnees::construireMatiere(QFrame *page)
{
    const QString chk = QStringLiteral("Chk_RemplacerComboMAG");
    auto *h = new QHBoxLayout(page);
    auto *gauche = new QVBoxLayout;
    auto *droite = new QVBoxLayout;
    h->addLayout(gauche);
    h->addSpacing(16);
    h->addLayout(droite);
    h->addStretch(1);

    auto *mode = new QWidget(page);
    auto *gm = new QHBoxLayout(mode);
    gm->setContentsMargins(9, 0, 0, 0);
    gm->addWidget(etiquette(mode, QStringLiteral("Label26_Mode"), QStringLiteral("Mode")));
    gm->addWidget(comboMAG(mode, M::ModeTransfert));
    gm->addWidget(coche(mode, chk, M::ModeTransfert));
    gm->addStretch(1);
    gauche->addWidget(mode);

    // A frame of two numbered rows: thicknesses, materials.
    const auto deuxLignes = [&](const char *nom, const QString &titre, int premier, int second) {
        auto *f = cadre(page, QString::fromLatin1(nom), titre);
        auto *g = grille(f, 3);
        int r = 0;
        for (int index : {premier, second}) {
            g->addWidget(new QLabel(QString::number(r + 1), f), r, 0);
            g->addWidget(comboMAG(f, index), r, 1);
            g->addWidget(coche(f, chk, index), r, 2);
            ++r;
        }
        gauche->addWidget(f);
    };
    deuxLignes("Frame5", QStringLiteral("Epaissseur (mm)"), M::Epaisseur1, M::Epaisseur2);
    deuxLignes("Frame6", QStringLiteral("Matière"), M::Matiere1, M::Matiere2);
    auto *norme = cadre(page, QStringLiteral("Frame7"), QStringLiteral("Norme utilisée"));
    auto *gn = grille(norme, 2);
    gn->addWidget(comboMAG(norme, M::Norme), 0, 0);
    gn->addWidget(coche(norme, chk, M::Norme), 0, 1);
    gauche->addWidget(norme);
    gauche->addStretch(1);

    auto *sr = cadre(page, QStringLiteral("Frame15"), QStringLiteral("Cordon SR"));
    auto *gs = grille(sr, 3);
    const QStringList textes{QStringLiteral("Oui"), QStringLiteral("Non")};
    for (int i = 0; i < 2; ++i) {
        auto *o = nommer(new BoutonOption(sr), nomElement(QStringLiteral("Opt_SR"), i));
        o->setText(textes[i]);
        gs->addWidget(o, i, 0);
        Opt_SR[std::size_t(i)] = o;
        m_controles.insert(o->objectName(), o);
        suivre(o);
    }
    // "Non" (index 1) starts selected.
    Opt_SR[1]->setValeur(true);
    Ima_LogoSR = nommer(new QLabel(sr), QStringLiteral("Ima_LogoSR"));
    Ima_LogoSR->setFixedSize(32, 32);
    Ima_LogoSR->setScaledContents(true);
    Ima_LogoSR->setPixmap(QPixmap::fromImage(LogoCordon::emblemeFenetre()));
    // The logo starts hidden but keeps its room, so showing it later does not shift the frame. It
    // spans both option rows in column 1.
    Ima_LogoSR->hide();
    garderPlace(Ima_LogoSR);
    gs->addWidget(Ima_LogoSR, 0, 1, 2, 1);
    // The CordonSR tick spans both rows and sits at the right. It is one tick for the pair of
    // options.
    gs->addWidget(coche(sr, chk, CocheMAG::CordonSR), 0, 2, 2, 1, Qt::AlignRight);
    droite->addWidget(sr);

    const auto photo = [&](const char *nom, const QString &titre, int index) {
        auto *f = cadre(page, QString::fromLatin1(nom), titre);
        auto *l = new QHBoxLayout(f);
        // A photo frame holds only a tick, relabelled "Supprimer", with no entry field. Its index
        // comes from CocheMAG, not from a field.
        QCheckBox *c = coche(f, chk, index);
        c->setText(QStringLiteral("Supprimer"));
        l->addWidget(c);
        l->addStretch(1);
        droite->addWidget(f);
    };
    photo("Frame_ImageAssemblage", QStringLiteral("Image assemblage"), CocheMAG::PhotoAssemblage);
    photo("Frame_ImageMacro", QStringLiteral("Image Macro"), CocheMAG::PhotoMacro);
    droite->addStretch(1);
}

void Frm_ChangerDonnees::construireParametres(QFrame *page)
{
    const QString chk = QStringLiteral("Chk_RemplacerComboMAG");
    auto *h = new QHBoxLayout(page);
    auto *standard = new QWidget(page);
    auto *g = grille(standard, 4);
    g->setVerticalSpacing(3);
    g->setContentsMargins(0, 0, 0, 0);
    struct Rangee
    {
        const char *nom;
        QString texte;
        int index;
    };
    const Rangee lignes[] = {
        {"Label30_VitesseFil", QStringLiteral("Vitesse de fil (m/min)"), M::VitesseFil},
        {"Label31_Intensite", QStringLiteral("Intensité (A).........."), M::Intensite},
        {"Label32_CorrectionArc", QStringLiteral("Correction d'arc......"), M::CorrectionArc},
        {"Label33_Tension", QStringLiteral("Tension (V)............"), M::Tension},
        {"Label34_VitesseCDO", QStringLiteral("Vitesse de la torche.."), M::VitesseSoudage},
        {"Label35_Self", QStringLiteral("Self..................."), M::Self},
        {"Label36_Burnback", QStringLiteral("Burnback (s).........."), M::Burnback},
        {"Label37_PreGaz", QStringLiteral("Pré-Gaz (s)..........."), M::PreGaz},
        {"Label38_PostGaz", QStringLiteral("Post-Gaz (s).........."), M::PostGaz},
        {"Label39_IntensiteON", QStringLiteral("Intensité ARC ON...."), M::IntensiteArcOn},
        {"Label40_TpsArcON", QStringLiteral("Temps ARC ON (s)"), M::TempsArcOn},
        {"Label41_RampeArcON", QStringLiteral("Rampe ARC ON (s)"), M::RampeArcOn},
        {"Label42_IntensiteOFF", QStringLiteral("Intensité ARC OFF"), M::IntensiteArcOff},
        {"Label43_TpsArcOFF", QStringLiteral("Temps ARC OFF (s)"), M::TempsArcOff},
        {"Label44_RampeArcOFF", QStringLiteral("Rampe ARC OFF (s)"), M::RampeArcOff},
    };
    int r = 0;
    for (const Rangee &l : lignes) {
        g->addWidget(etiquette(standard, QString::fromLatin1(l.nom), l.texte), r, 0);
        g->addWidget(comboMAG(standard, l.index), r, 1);
        // A parameter whose champUnite is non-negative gets a unit field in column 2. Otherwise
        // column 2 stays empty and the tick stays in column 3.
        if (const int unite = ReglesRemplacement::champUnite(l.index); unite >= 0)
            g->addWidget(comboMAG(standard, unite), r, 2);
        g->addWidget(coche(standard, chk, l.index), r, 3);
        ++r;
    }
    finirGrille(g);
    h->addWidget(standard);
    h->addSpacing(12);

    auto *droite = new QVBoxLayout;
    auto *specif = cadre(page, QStringLiteral("Frm_ParamSpecif"), QStringLiteral("Paramètres Spécifiques"));
    specif->setToolTip(QStringLiteral("Clic ici pour afficher les Paramètres Standards"));
    auto *gs = grille(specif, 4);
    gs->setVerticalSpacing(3);
    // Numbered from 1. Each specific parameter has a name field and a value field, each with its
    // own tick, and the name field starts with the text "Autre".
    for (int k = 1; k <= M::NombreParamSpecif; ++k) {
        const int nom = M::nomParamSpecif(k);
        const int valeur = M::valeurParamSpecif(k);
        gs->addWidget(comboMAG(specif, nom), k, 0);
        gs->addWidget(coche(specif, chk, nom), k, 1);
        gs->addWidget(comboMAG(specif, valeur), k, 2);
        gs->addWidget(coche(specif, chk, valeur), k, 3);
        ComboMAG[std::size_t(nom)]->setTexte(QStringLiteral("Autre"));
    }
    droite->addWidget(specif);

    // Returns both the frame and the edit, so the caller can store the edit in its named member
    // once the pair is unpacked.
    const auto circuit = [&](const char *nom, const QString &titre, const char *boite, int cocheIndex) {
        auto *f = cadre(page, QString::fromLatin1(nom), titre);
        auto *l = new QHBoxLayout(f);
        auto *e = nommer(new QLineEdit(f), QString::fromLatin1(boite));
        e->setFixedWidth(80);
        m_controles.insert(e->objectName(), e);
        suivre(e);
        l->addWidget(e);
        l->addWidget(coche(f, chk, cocheIndex));
        l->addStretch(1);
        return std::pair{f, e};
    };
    auto *circuits = new QHBoxLayout;
    // clang-format off
    auto [resistivite, tbResistivite] = circuit("Frame9_resistivite", QStringLiteral("Résistivité (mOhms)"), "TB_Resistivite", CocheMAG::Resistivite);
    auto [inductance, tbInductance] = circuit("Frame10_inductance", QStringLiteral("Inductance (mH)"), "TB_Inductance", CocheMAG::Inductance);
    // clang-format on
    TB_Resistivite = tbResistivite;
    TB_Inductance = tbInductance;
    circuits->addWidget(resistivite);
    circuits->addWidget(inductance);
    droite->addLayout(circuits);
    droite->addStretch(1);
    h->addLayout(droite);
    h->addStretch(1);
}

// The checker and approver boxes are built directly, outside Combo and ComboMAG. Their "A20" tag
// gives them the width of 20 characters. Unlike combo and comboMAG, they are not passed to the
// click-selection helper.
void Frm_ChangerDonnees::construireNomValidation(QFrame *page)
{
    auto *g = grille(page, 3);
    const auto nom = [&](const char *boiteNom) {
        auto *b = nommer(new BoiteCombo(page), QString::fromLatin1(boiteNom));
        b->setTag(QStringLiteral("A20"));
        b->setFixedWidth(largeurPour(b->tag(), b->fontMetrics()));
        m_controles.insert(b->objectName(), b);
        suivre(b);
        return b;
    };
    const QString chk = QStringLiteral("Chk_RemplacerNom");
    // clang-format off
    ajouterLignes(g, {
        {etiquette(page, QStringLiteral("Lbl_Verificateur"), QStringLiteral("Vérificateur............:")),
         CB_Verificateur = nom("CB_Verificateur"), coche(page, chk, 0)},
        {etiquette(page, QStringLiteral("Lbl_Approbateur"), QStringLiteral("Approbateur...........:")),
         CB_Approbateur = nom("CB_Approbateur"), coche(page, chk, 1)},
    });
    // clang-format on

    auto *couleurs = cadre(page, QStringLiteral("Frame13_couleur"), QStringLiteral("Choix des couleurs des fiches"));
    auto *gc = new QGridLayout(couleurs);
    // clang-format off
    const QStringList textes{QStringLiteral("Couleur Jaune"), QStringLiteral("Couleur Verte"), QStringLiteral("Couleur Bleue"),
                             QStringLiteral("Couleur Rouge"), QStringLiteral("Couleur Cyan"), QStringLiteral("Couleur Magenta")};
    // clang-format on
    const auto &mots = CouleurFiche::mots();
    // The six options take their colours in the order of CouleurFiche::mots(). qGray weighs red,
    // green and blue as 11, 16 and 5 over 32. A pure blue gives 39, below 110, so its text is
    // white; a pure yellow gives 215, so its text is black.
    for (int i = 0; i < 6; ++i) {
        auto *o = nommer(new BoutonOption(couleurs), nomElement(QStringLiteral("OptCouleur"), i));
        o->setText(textes[i]);
        // Each option on its own colour, with text that stays readable on it.
        const QColor fond = CouleurFiche::couleur(CouleurFiche::valeur(mots[std::size_t(i)]));
        // clang-format off
        o->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; color: %2; padding: 3px 8px; border-radius: 3px; }")
                             .arg(fond.name(), qGray(fond.rgb()) < 110 ? QStringLiteral("white") : QStringLiteral("black")));
        // clang-format on
        gc->addWidget(o, i % 3, i / 3);
        OptCouleur[std::size_t(i)] = o;
        m_controles.insert(o->objectName(), o);
        suivre(o);
    }
    g->addWidget(couleurs, 2, 0, 1, 2);
    // The empty array name makes this the colour tick. AlignTop keeps it level with the top of the
    // colour frame.
    g->addWidget(coche(page, {}, 0), 2, 2, Qt::AlignTop);
    finirGrille(g);
}

void Frm_ChangerDonnees::creerCochesCachees()
{
    // They complete the tick arrays; nothing shows or ticks them.
    for (int i = 0; i < int(Chk_RemplacerCombo.size()); ++i) {
        // Each gap tick goes through coche like the visible ones, so it is also named, registered
        // in m_coches and connected to MarquerOnglets.
        if (!Chk_RemplacerCombo[std::size_t(i)])
            coche(pages[0], QStringLiteral("Chk_RemplacerCombo"), i)->hide();
    }
    for (int i = 0; i < int(Chk_RemplacerComboMAG.size()); ++i) {
        if (!Chk_RemplacerComboMAG[std::size_t(i)])
            coche(pages[3], QStringLiteral("Chk_RemplacerComboMAG"), i)->hide();
    }
}

// The frame starts disabled and OK starts disabled. OK is enabled only while Text1 holds some
// text, and it is re-checked on every text change.
void Frm_ChangerDonnees::construireChoixFichier()
{
    Frame_ChoixFichier = cadre(this, QStringLiteral("Frame_ChoixFichier"),
                               QStringLiteral("Choix des fichiers pour remplacer les données"));
    listes = new ListesFichiers(Frame_ChoixFichier);
    auto *g = new QGridLayout(Frame_ChoixFichier);
    g->setHorizontalSpacing(10);
    auto *selectionner = etiquette(Frame_ChoixFichier, QStringLiteral("Llb_selectionner"),
                                   QStringLiteral("Sélectionner un ou plusieurs fichiers *.trvx "));
    selectionner->setAlignment(Qt::AlignCenter);
    listes->Check_Tous->setText(QStringLiteral("Tous"));
    OKButton = nommer(new QPushButton(QStringLiteral("OK"), Frame_ChoixFichier), QStringLiteral("OKButton"));
    OKButton->setToolTip(QStringLiteral("Exécute le remplacement des données dans les fiches paramètres"));
    OKButton->setEnabled(false);
    CancelButton =
        nommer(new QPushButton(QStringLiteral("Annuler"), Frame_ChoixFichier), QStringLiteral("CancelButton"));
    for (QPushButton *b : {OKButton, CancelButton}) {
        // Without autoDefault, neither button becomes the dialog's default when it has focus, so
        // Enter does not press them.
        b->setAutoDefault(false);
        b->setMinimumWidth(90);
    }
    listes->Dir1->setFixedWidth(200);
    listes->File1->setMinimumWidth(220);
    listes->Text1->setMinimumWidth(220);
    for (QWidget *w : std::initializer_list<QWidget *>{listes->Dir1, listes->File1, listes->Text1})
        w->setFixedHeight(130);

    // Drive1 and the prompt share row 0. The folder, file and chosen-file lists share rows 1 and
    // 2, and the buttons sit in column 3. Only the file and chosen-file columns stretch.
    g->addWidget(selectionner, 0, 1, 1, 2);
    g->addWidget(listes->Drive1, 0, 0);
    g->addWidget(listes->Dir1, 1, 0, 2, 1);
    g->addWidget(listes->File1, 1, 1, 2, 1);
    g->addWidget(listes->Text1, 1, 2, 2, 1);
    auto *boutons = new QVBoxLayout;
    boutons->addWidget(listes->Check_Tous);
    boutons->addStretch(1);
    boutons->addWidget(OKButton);
    boutons->addWidget(CancelButton);
    g->addLayout(boutons, 1, 3, 2, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(2, 1);
    Frame_ChoixFichier->setEnabled(false);

    connect(listes->Text1, &QPlainTextEdit::textChanged, this,
            [this] { OKButton->setEnabled(!listes->Text1->toPlainText().isEmpty()); });
    connect(OKButton, &QPushButton::clicked, this, &Frm_ChangerDonnees::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Frm_ChangerDonnees::CancelButton_Click);
}

void Frm_ChangerDonnees::construireBanniere()
{
    // The banner is a child of the dialog but not part of any layout. It starts hidden, and its
    // place comes only from placerBanniere.
    Frame14 = nommer(new QFrame(this), QStringLiteral("Frame14"));
    Frame14->setFrameShape(QFrame::Panel);
    Frame14->setFrameShadow(QFrame::Raised);
    Frame14->setLineWidth(2);
    Frame14->setAutoFillBackground(true);
    auto *h = new QHBoxLayout(Frame14);
    const QPixmap image = style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32);
    const auto icone = [&] {
        auto *l = new QLabel(Frame14);
        l->setPixmap(image);
        return l;
    };
    Lbl_remplacer =
        nommer(new QLabel(QStringLiteral("Remplacement en cours ..."), Frame14), QStringLiteral("Lbl_remplacer"));
    Lbl_remplacer->setAlignment(Qt::AlignCenter);
    Lbl_remplacer->setFont(policeConception(Police::Ronde, 16, true));
    h->addWidget(icone());
    h->addWidget(Lbl_remplacer, 1);
    h->addWidget(icone());
    Frame14->hide();
}

void Frm_ChangerDonnees::placerBanniere()
{
    // Three fifths of the window's width, centred, with its vertical middle on the top edge of the
    // file frame. At a width of 913 this gives 547 pixels starting at x = 183.
    const int largeur = width() * 3 / 5;
    const int hauteur = Frame14->sizeHint().height();
    const int milieu = Frame_ChoixFichier->geometry().top();
    Frame14->setGeometry((width() - largeur) / 2, milieu - hauteur / 2, largeur, hauteur);
    // raise puts the banner above the sibling widgets it overlaps.
    Frame14->raise();
}

void Frm_ChangerDonnees::resizeEvent(QResizeEvent *evenement)
{
    QDialog::resizeEvent(evenement);
    // Runs on every resize, hidden or not, so the banner is already in place whenever it is shown.
    placerBanniere();
}
