#include "Frm_Base.h"

#include "BanniereNavigateur.h"
#include "ConceptionFrmBase.h"
#include "FicheDepuisArchive.h"
#include "HoteFrmBase.h"

#include "joints/ImageRedim.h"
#include "joints/NomsImages.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/Horloge.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/BoiteCombo.h"
#include "widgets/CodesTouches.h"
#include "widgets/ConstructionConception.h"
#include "widgets/DessinsConception.h"
#include "widgets/Etiquette.h"
#include "widgets/SelectionAuClic.h"
#include "widgets/Touches.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <utility>

namespace {

// How long the search's banner stays once the results are listed, the user's input held.
constexpr int DureeBanniere = 500;

// The menu bar: top-level item or menu, then the items of each menu; an empty name is a
// separator. The captions are those of the design.
struct ItemMenu
{
    const char *nom;
    const char *legende;
};
// clang-format off
constexpr ItemMenu kOption[] = {
    {"mnuConcateneBase", " &Concaténer deux bases"},
    {"mnuSupprimeDonnee", " &Supprimer une donnée"},
    {"", ""},
    {"mnuCreerFiche", " C&réer une fiche"},
};
constexpr ItemMenu kConvertir[] = {
    {"mnuConvertirCSV", " Con&vertir en fichier CSV"},
    {"mnuSeparateur", " &Séparateur Colonnes"},
    {"", ""},
    {"mnuConvertirXLS", " Convertir en fichier &XLS"},
    {"mnuOptionsXLS", " &Options affichage colonnes"},
};
// clang-format on

} // namespace

Frm_Base::Frm_Base(HoteFrmBase &hote, QWidget *parent)
    // clang-format off
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
    // clang-format on
    , m_hote(hote)
{
    setObjectName(QStringLiteral("Frm_Base"));
    setWindowTitle(QStringLiteral("Base"));

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->setSizeConstraint(QLayout::SetFixedSize);
    construireMenus();
    disposition->setMenuBar(findChild<QMenuBar *>());

    auto *feuille = new QWidget(this);
    feuille->setObjectName(QStringLiteral("Feuille"));
    feuille->setFixedSize(ConceptionFrmBase::taille());
    feuille->setAutoFillBackground(true);
    QPalette blanc = feuille->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    feuille->setPalette(blanc);
    disposition->addWidget(feuille);

    const QHash<QString, QWidget *> controles =
        construireConception(ConceptionFrmBase::controles(), feuille, &ImageRedim::creer);
    construireBoites(controles);
    Lbl_NumLigne = qobject_cast<Etiquette *>(controles.value(QStringLiteral("Lbl_NumLigne")));
    Lbl_NumLigne->setAlignment(Qt::AlignCenter);
    Txt_Trouve = qobject_cast<QLineEdit *>(controles.value(QStringLiteral("Txt_Trouve")));
    Txt_Trouve->setText(QStringLiteral("0"));
    Txt_Trouve->setFocusPolicy(Qt::NoFocus);
    Cmd_Valider = qobject_cast<QPushButton *>(controles.value(QStringLiteral("Cmd_Valider")));
    ImageRedim1 = qobject_cast<ImageRedim *>(controles.value(QStringLiteral("ImageRedim1")));
    ImageRedim2 = qobject_cast<ImageRedim *>(controles.value(QStringLiteral("ImageRedim2")));
    ImageRedim3 = qobject_cast<ImageRedim *>(controles.value(QStringLiteral("ImageRedim3")));
    qobject_cast<QLabel *>(controles.value(QStringLiteral("Label6")))->setWordWrap(true);
    dessins(controles);

    connect(Cmd_Valider, &QPushButton::clicked, this, &Frm_Base::Cmd_Valider_Click);
}

Frm_Base::~Frm_Base() = default;

void Frm_Base::construireMenus()
{
    auto *barre = new QMenuBar(this);
    auto ajouter = [this](QAction *a, const char *nom) {
        a->setObjectName(QString::fromLatin1(nom));
        m_menus.insert(a->objectName(), a);
    };
    ajouter(barre->addAction(QStringLiteral("&Fermer")), "mnuFermer");
    // clang-format off
    for (const auto &[nom, legende, items] : {std::tuple{"mnuOption", "&Options", std::span<const ItemMenu>(kOption)},
                                              std::tuple{"mnuConvertir", "&Convertir", std::span<const ItemMenu>(kConvertir)}}) {
        // clang-format on
        QMenu *menu = barre->addMenu(QString::fromUtf8(legende));
        menu->setObjectName(QString::fromLatin1(nom));
        m_menus.insert(menu->objectName(), menu->menuAction());
        // Usable once the main window has enabled them.
        menu->menuAction()->setEnabled(false);
        for (const ItemMenu &item : items) {
            if (*item.nom == '\0') {
                menu->addSeparator();
                continue;
            }
            QAction *a = menu->addAction(QString::fromUtf8(item.legende));
            ajouter(a, item.nom);
            a->setEnabled(false);
        }
    }
    mnu(QStringLiteral("mnuCreerFiche"))->setEnabled(true);
    connect(mnu(QStringLiteral("mnuFermer")), &QAction::triggered, this, &Frm_Base::mnuFermer_Click);
    connect(mnu(QStringLiteral("mnuCreerFiche")), &QAction::triggered, this, &Frm_Base::mnuCreerFiche_Click);
    connecterMaintenance();
}

void Frm_Base::construireBoites(const QHash<QString, QWidget *> &controles)
{
    using namespace BoitesRecherche;
    auto *selectionAuClic = new SelectionAuClic(this);
    for (int i = 0; i < Nombre; ++i) {
        auto *b = qobject_cast<BoiteCombo *>(controles.value(nom(i)));
        Q_ASSERT_X(b, "Frm_Base", qPrintable(nom(i)));
        ComboBase[std::size_t(i)] = b;
        b->setTag(tag(i));
        b->setTriee(i == Gaz);
        b->ajouterElements(listeConception(i));
        // Text reaches a box through its keys only: no paste, drop or input method past the filter.
        b->lineEdit()->setAcceptDrops(false);
        b->setAttribute(Qt::WA_InputMethodEnabled, false);
        b->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
        for (QObject *o : {static_cast<QObject *>(b), static_cast<QObject *>(b->lineEdit())}) {
            m_index.insert(o, i);
            o->installEventFilter(this);
        }
        selectionAuClic->suivre(b);
        connect(b, &BoiteCombo::clic, this, [this, i] { ComboBase_Click(i); });
    }
    verrouillerConception();
}

void Frm_Base::dessins(const QHash<QString, QWidget *> &controles)
{
    for (const auto &[nom, dessin] :
         {std::pair{"Image1", DessinConception::Embleme}, std::pair{"Image2", DessinConception::Loupe}}) {
        auto *image = qobject_cast<QLabel *>(controles.value(QString::fromLatin1(nom)));
        image->setPixmap(QPixmap::fromImage(dessinConception(dessin, image->size())));
    }
}

QAction *Frm_Base::mnu(const QString &nom) const
{
    QAction *a = m_menus.value(nom);
    Q_ASSERT_X(a, "Frm_Base::mnu", qPrintable(nom));
    return a;
}

void Frm_Base::ouvrirSur(const BaseArchive::Position &position)
{
    m_code = position.code;
    EtatImages &etat = ImageRedim1->etat();
    etat.str_MemMenu = ModeImage::Assemblage;
    ImageRedim1->LoadImage(cheminProgramme(Joint::fichierImagePositionCode(m_code)));
    etat.str_MemMenu = ModeImage::SansCadre;
    ImageRedim2->LoadImage(cheminProgramme(Joint::fichierAngleSoudage(m_code)));
    etat.str_MemMenu = ModeImage::SansCadre;
    ImageRedim3->LoadImage(cheminProgramme(Joint::ImageImpactFil));
    if (const auto legende = BaseArchive::legendeNavigateur(position, m_hote.langue()))
        setWindowTitle(*legende);
    viderResultats();
    verrouillerConception();

    adjustSize();
    const QWidget *reference = parentWidget() ? parentWidget() : this;
    const QRect ecran = reference->screen()->availableGeometry();
    move(ecran.center() - rect().center());
}

QString Frm_Base::cheminBase() const
{
    return cheminNatif(cheminBaseArchive(m_hote.dossierArchive(), m_code));
}

const ResultatArchive *Frm_Base::resultatChoisi() const
{
    bool ok = false;
    const int rang = Lbl_NumLigne->text().toInt(&ok) - 1;
    return ok && rang >= 0 && rang < m_recherche.trouves.size() ? &m_recherche.trouves[rang] : nullptr;
}

void Frm_Base::viderResultats()
{
    for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats()) {
        ComboBase[std::size_t(r.boite)]->vider();
        ComboBase[std::size_t(r.boite)]->setToolTip({});
    }
    Txt_Trouve->clear();
    Lbl_NumLigne->clear();
    m_recherche.trouves.clear();
}

void Frm_Base::verrouillerConception()
{
    for (int i = 0; i < BoitesRecherche::Nombre; ++i)
        ComboBase[std::size_t(i)]->setVerrouille(BoitesRecherche::verrouilleConception(i));
}

void Frm_Base::appliquerVerrou(int index)
{
    if (!m_hote.ficheValidee())
        ComboBase[std::size_t(index)]->setVerrouille(false);
}

bool Frm_Base::synchroniser(int ligne)
{
    const QScopedValueRollback garde(m_synchronisation, true);
    bool bouge = false;
    for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats()) {
        BoiteCombo *b = ComboBase[std::size_t(r.boite)];
        if (b->indexListe() == ligne)
            continue;
        b->setIndexListe(ligne);
        bouge = true;
    }
    return bouge;
}

void Frm_Base::ComboBase_Click(int index)
{
    appliquerVerrou(index);
    if (BoitesRecherche::estCritere(index)) {
        // The text chosen leaves the caret at its end, and a gas longer than its box would show
        // its end ("l 82% Argon 18% CO2"): it shows its start, as the list does.
        ComboBase[std::size_t(index)]->lineEdit()->setCursorPosition(0);
        viderResultats();
        return;
    }
    const int ligne = ComboBase[std::size_t(index)]->indexListe();
    // The lists a synchronisation moves raise their own Click; they only show the row.
    if (!m_synchronisation)
        synchroniser(ligne);
    Lbl_NumLigne->setText(QString::number(ligne + 1));
}

void Frm_Base::ComboBase_GotFocus(int index)
{
    appliquerVerrou(index);
    // All selected, the caret at the start: a text longer than its box shows its start.
    QLineEdit *edition = ComboBase[std::size_t(index)]->lineEdit();
    edition->setSelection(int(edition->text().size()), -int(edition->text().size()));
}

void Frm_Base::ComboBase_KeyDown(int index, int codeTouche)
{
    // The row change of an arrow raises Click.
    if (codeTouche == CodeTouche::Haut || codeTouche == CodeTouche::Bas)
        return;
    BoiteCombo *b = ComboBase[std::size_t(index)];
    if (BoitesRecherche::estCritere(index)) {
        // The transfer mode and the gas are chosen from their lists, never typed.
        if (index == BoitesRecherche::Transfert || index == BoitesRecherche::Gaz)
            b->setVerrouille(true);
        viderResultats();
        return;
    }
    const int ligne = b->indexListe();
    if (synchroniser(ligne))
        Lbl_NumLigne->setText(QString::number(ligne + 1));
    appliquerVerrou(index);
}

void Frm_Base::ComboBase_KeyPress(int index, char16_t &caractere)
{
    const BoiteCombo *b = ComboBase[std::size_t(index)];
    if (caractere == VerifCaractere::Entree) {
        if (auto *suivant = findChild<QWidget *>(BoitesRecherche::suivantEntree(index)))
            suivant->setFocus(Qt::TabFocusReason);
    }
    caractere = VerifCaractere::filtrer(b->tag(), b->texte(), caractere, 0);
    if (caractere == VerifCaractere::Refus)
        QApplication::beep();
}

void Frm_Base::ComboBase_KeyUp(int index, int codeTouche)
{
    BoiteCombo *b = ComboBase[std::size_t(index)];
    if ((codeTouche == CodeTouche::RetourArriere || codeTouche == CodeTouche::Suppr) && b->verrouille())
        b->setTexte({});
    appliquerVerrou(index);
}

void Frm_Base::Cmd_Valider_Click()
{
    const Langue langue = m_hote.langue();
    m_hote.banniere().montrerSur(this, RechercheArchive::texteBanniere(langue));

    const auto texte = [this](int i) { return ComboBase[std::size_t(i)]->texte(); };
    const CriteresRecherche criteres{texte(BoitesRecherche::Diametre), texte(BoitesRecherche::Epaisseur),
                                     texte(BoitesRecherche::Transfert), texte(BoitesRecherche::Gaz)};
    const QString base = cheminBase();
    // A database removed meanwhile leaves the window as it was.
    if (!QFileInfo::exists(base)) {
        m_hote.banniere().cacher();
        return;
    }
    // The lists read the matches and the matches the text: they go first, and the text's memory
    // serves the new one.
    viderResultats();
    Resultat<Recherche> r = RechercheArchive::rechercherBase(base, criteres, std::exchange(m_recherche.texte, {}));
    if (!r.ok()) {
        m_hote.banniere().cacher();
        // One in use, damaged or too large for the memory shows no result and says why; one
        // removed since the look above stays silent.
        if (r.erreur.cause() != Erreur::Cause::FichierAbsent)
            dialogues().message(r.erreur.message(langue), Boutons::OK, Icone::Exclamation);
        return;
    }
    m_recherche = std::move(*r.valeur);
    m_langueResultats = langue;
    lister();
    Txt_Trouve->setText(QString::number(m_recherche.trouves.size()));
    Horloge::attendre(DureeBanniere);
    m_hote.banniere().cacher();
}

// A search may list a million matches in each of the 46 lists: their items are made from the
// results when they are shown, never all kept as texts, and each list is as wide as its longest
// item, found once here from the records' bytes. The lists go before the results do
// (viderResultats).
void Frm_Base::lister()
{
    const QList<int> plusLongs = BoitesRecherche::plusLongs(m_recherche.trouves, m_langueResultats);
    const std::span<const BoitesRecherche::Resultat> boites = BoitesRecherche::resultats();
    for (std::size_t i = 0; i < boites.size(); ++i) {
        const BoitesRecherche::Resultat b = boites[i];
        ComboBase[std::size_t(b.boite)]->poserListeCalculee(
            int(m_recherche.trouves.size()),
            [this, b](int ligne) {
                return BoitesRecherche::texte(b, m_recherche.trouves[ligne].element, m_langueResultats);
            },
            plusLongs[qsizetype(i)]);
    }
}

void Frm_Base::mnuFermer_Click()
{
    hide();
}

void Frm_Base::mnuCreerFiche_Click()
{
    const Langue langue = m_hote.langue();
    if (m_hote.ficheModifiee()) {
        if (const auto m = MessagesFicheArchive::sauvezFiche(langue))
            dialogues().message(*m, Boutons::OK, Icone::Information);
        hide();
        viderResultats();
        return;
    }
    const ResultatArchive *choisi = resultatChoisi();
    if (!choisi) {
        if (const auto m = MessagesFicheArchive::selectionnez(langue))
            dialogues().message(*m, Boutons::OK, Icone::Information);
        return;
    }
    const TexteArchive::Champs ligne = choisi->champs(m_langueResultats);
    m_hote.creerFiche(ligne);
    hide();
    ComboBase[BoitesRecherche::Diametre]->setTexte({});
    viderResultats();
}

int Frm_Base::indexDe(QObject *objet) const
{
    return m_index.value(objet, -1);
}

bool Frm_Base::eventFilter(QObject *objet, QEvent *evenement)
{
    const int index = indexDe(objet);
    if (index < 0)
        return QDialog::eventFilter(objet, evenement);
    // The box has the focus and its keys; its edit line takes the mouse.
    const bool boite = objet == ComboBase[std::size_t(index)];
    switch (evenement->type()) {
    case QEvent::FocusIn:
        // A focus that comes back from a menu, a list or another window is no entry into the box.
        if (boite && !Touches::focusHorsFenetre(evenement))
            ComboBase_GotFocus(index);
        return false;
    case QEvent::KeyPress: {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        if (!boite || touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false;
        if (touche->matches(QKeySequence::Paste))
            return true;
        m_appui = index;
        ComboBase_KeyDown(index, Touches::codeTouche(touche));
        // Escape is a key of the box like any other; passed on to the dialog, it would close the
        // browser.
        if (touche->key() == Qt::Key_Escape)
            return true;
        char16_t caractere = Touches::caractereTape(touche);
        if (caractere == 0)
            return false;
        ComboBase_KeyPress(index, caractere);
        return caractere == VerifCaractere::Refus || caractere == VerifCaractere::Entree;
    }
    case QEvent::KeyRelease: {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        if (boite && !touche->isAutoRepeat() && m_appui == index) {
            m_appui = -1;
            ComboBase_KeyUp(index, Touches::codeTouche(touche));
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection on X11.
        return static_cast<QMouseEvent *>(evenement)->button() == Qt::MiddleButton;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

void Frm_Base::closeEvent(QCloseEvent *evenement)
{
    m_fermeeParSaCase = true;
    QDialog::closeEvent(evenement);
}

void Frm_Base::showEvent(QShowEvent *evenement)
{
    m_fermeeParSaCase = false;
    QDialog::showEvent(evenement);
}

// Closed, the browser lets its last search go, the text with it; minimised, it keeps them listed.
void Frm_Base::hideEvent(QHideEvent *evenement)
{
    if (!evenement->spontaneous()) {
        viderResultats();
        m_recherche = {};
    }
    QDialog::hideEvent(evenement);
}
