#include "Frm_ChangerDonnees.h"

#include "batch/BilanRemplacement.h"
#include "batch/PagesRemplacement.h"
#include "batch/ReglesRemplacement.h"
#include "batch/RemplacementFichiers.h"
#include "picklists/CacheListes.h"
#include "picklists/ListesNoms.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "settings/Legendes.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// Opening and closing the window, the tab marks, and the batch run over the chosen files.

namespace {

// Item j of the box takes item j of the list, appended where the box is shorter; nothing is
// removed and the box's text stays.
void copierListe(BoiteCombo *b, const QStringList &elements)
{
    const int communs = std::min(b->nombreElements(), int(elements.size()));
    for (int j = 0; j < communs; ++j) {
        if (b->element(j) != elements[j])
            b->remplacerElement(j, elements[j]);
    }
    b->ajouterElements(elements.mid(communs));
}

} // namespace

void Frm_ChangerDonnees::ouvrir(const Ouverture &ouverture)
{
    for (QFrame *page : pages)
        page->hide();
    Frame14->hide();
    TabStrip1_Click();
    ListeIndexCombo(ouverture.listesCombo);
    ListeIndexComboMag();
    ListeIndexNomValidation();
    OptionCouleur(ouverture.couleur);
    show();
    raise();
    activateWindow();
    listes->activer(ouverture.cheminMemorise);
}

void Frm_ChangerDonnees::copierListeComboMAG(int index, const QStringList &elements)
{
    BoiteCombo *b = index >= 0 && index < int(ComboMAG.size()) ? ComboMAG[std::size_t(index)] : nullptr;
    if (b)
        copierListe(b, elements);
}

void Frm_ChangerDonnees::ListeIndexCombo(const std::array<QStringList, 11> &listesCombo)
{
    for (std::size_t i = 0; i < Combo.size(); ++i)
        copierListe(Combo[i], listesCombo[i]);
}

// Each opening rebuilds the arc-correction and travel-speed lists for the units shown; an
// emptied unit takes its default back, a value typed before stays as typed.
void Frm_ChangerDonnees::ListeIndexComboMag()
{
    for (const ReglesRemplacement::UniteDefaut &d : ReglesRemplacement::unitesDefaut()) {
        BoiteCombo *unite = ComboMAG[std::size_t(d.unite)];
        BoiteCombo *valeur = ComboMAG[std::size_t(d.valeur)];
        if (unite->texte().isEmpty()) {
            unite->setTexte(QString::fromUtf16(d.texte));
            unite->setIndexListe(d.position);
            ChangementChampRemplacement(d.unite);
        } else {
            const QString garde = valeur->texte();
            ChangementChampRemplacement(d.unite);
            valeur->setTexte(garde);
        }
    }
}

// The name lists as they are on disk; a missing or unreadable list leaves its box as it was.
void Frm_ChangerDonnees::ListeIndexNomValidation()
{
    int role = 1;
    for (BoiteCombo *b : {CB_Verificateur, CB_Approbateur}) {
        const CacheListes::Lecture lecture = cacheListes().lire(ListesNoms::fichier(role++));
        if (lecture.etat != CacheListes::Etat::Lue)
            continue;
        b->vider();
        b->ajouterElements(lecture.items);
    }
}

void Frm_ChangerDonnees::OptionCouleur(const QString &couleur)
{
    const auto &mots = CouleurFiche::mots();
    const auto trouve = std::find(mots.begin(), mots.end(), couleur);
    OptCouleur[trouve == mots.end() ? 0 : std::size_t(trouve - mots.begin())]->setValeur(true);
    if (Chk_RemplacerCouleur->isChecked()) {
        Chk_RemplacerCouleur->setChecked(false);
        MarquerOnglets();
    }
}

void Frm_ChangerDonnees::TabStrip1_Click()
{
    for (QFrame *page : pages)
        page->hide();
    // The pages are shown by the captions of the two interface languages only.
    if (!langueConnue(m_langue()))
        return;
    const int onglet = TabStrip1->currentIndex();
    if (onglet >= 0 && onglet < int(pages.size()))
        pages[std::size_t(onglet)]->show();
}

// A tab is marked while one of its ticks is ticked; the file choice is usable while any is.
void Frm_ChangerDonnees::MarquerOnglets()
{
    Frame_ChoixFichier->setEnabled(false);
    const auto lesPages = PagesRemplacement::pages();
    for (int p = 0; p < int(lesPages.size()); ++p) {
        const QStringList &coches = PagesRemplacement::coches(p);
        const bool marque = std::any_of(coches.begin(), coches.end(),
                                        [this](const QString &nom) { return m_coches.value(nom)->isChecked(); });
        TabStrip1->setTabText(
            p, marque ? PagesRemplacement::ongletMarque(p) : QString::fromUtf16(lesPages[std::size_t(p)].onglet));
        if (marque)
            Frame_ChoixFichier->setEnabled(true);
    }
}

ChoixRemplacement Frm_ChangerDonnees::choix() const
{
    ChoixRemplacement c;
    for (std::size_t i = 0; i < Combo.size(); ++i) {
        c.cocheCombo[i] = Chk_RemplacerCombo[i]->isChecked();
        c.combo[i] = Combo[i]->texte();
    }
    for (std::size_t i = 0; i < Chk_RemplacerComboMAG.size(); ++i)
        c.cocheComboMAG[i] = Chk_RemplacerComboMAG[i]->isChecked();
    for (std::size_t i = 0; i < ComboMAG.size(); ++i) {
        if (ComboMAG[i])
            c.comboMAG[i] = ComboMAG[i]->texte();
    }
    for (std::size_t i = 0; i < Chk_RemplacerNom.size(); ++i)
        c.cocheNom[i] = Chk_RemplacerNom[i]->isChecked();
    c.cocheCouleur = Chk_RemplacerCouleur->isChecked();
    for (std::size_t i = 0; i < Option_Phase.size(); ++i)
        c.optionPhase[i] = Option_Phase[i]->valeur();
    for (std::size_t i = 0; i < Opt_SR.size(); ++i)
        c.optSR[i] = Opt_SR[i]->valeur();
    c.resistivite = TB_Resistivite->text();
    c.inductance = TB_Inductance->text();
    c.verificateur = CB_Verificateur->texte();
    c.approbateur = CB_Approbateur->texte();
    for (std::size_t i = 0; i < OptCouleur.size(); ++i) {
        if (OptCouleur[i]->valeur())
            c.couleur = int(i);
    }
    c.langue = m_langue();
    return c;
}

// Cancel: nothing chosen and "Tous" unticked; the window stays open.
void Frm_ChangerDonnees::CancelButton_Click()
{
    listes->decocherTous();
    listes->viderChoix();
}

void Frm_ChangerDonnees::OKButton_Click()
{
    if (!m_enCours)
        executer(listes->chemins());
}

// The files one after the other; between two files the window repaints, while the user's clicks
// and keys wait for the run's end.
void Frm_ChangerDonnees::executer(const QStringList &chemins)
{
    m_enCours = true;
    const ChoixRemplacement c = choix();
    for (QWidget *w : std::initializer_list<QWidget *>{TabStrip1, Frame_ChoixFichier, layout()->menuBar()})
        w->setEnabled(false);
    for (QFrame *page : pages)
        page->setEnabled(false);
    montrerBanniere(true);
    const QList<IssueFichier> issues = RemplacerFichiers(chemins, c, [](int, int) { Horloge::attendre(0); });
    terminerLot(issues);
}

void Frm_ChangerDonnees::terminerLot(const QList<IssueFichier> &issues)
{
    listes->decocherTous();
    listes->viderChoix();
    montrerBanniere(false);
    for (QWidget *w : std::initializer_list<QWidget *>{TabStrip1, layout()->menuBar()})
        w->setEnabled(true);
    for (QFrame *page : pages)
        page->setEnabled(true);
    MarquerOnglets();
    m_enCours = false;
    // A run that did what was asked says nothing; one whose sheet kept its data or was left as it
    // was must not end as if it had.
    const auto etat = [&issues](IssueFichier::Etat e) {
        return std::any_of(issues.begin(), issues.end(), [e](const IssueFichier &i) { return i.etat == e; });
    };
    const bool echecs = etat(IssueFichier::Etat::Echec);
    if (echecs || etat(IssueFichier::Etat::DonneesGardees))
        dialogues().message(BilanRemplacement(issues, m_langue()), Boutons::OK,
                            echecs ? Icone::Exclamation : Icone::Information, windowTitle());
}

void Frm_ChangerDonnees::montrerBanniere(bool visible)
{
    if (visible)
        placerBanniere();
    Frame14->setVisible(visible);
    repaint();
}

void Frm_ChangerDonnees::mnuFermer_Click()
{
    if (!m_enCours)
        hide();
}

// The close box hides the window as its close command does; it is never destroyed in a run.
void Frm_ChangerDonnees::closeEvent(QCloseEvent *evenement)
{
    evenement->ignore();
    mnuFermer_Click();
}

void Frm_ChangerDonnees::keyPressEvent(QKeyEvent *evenement)
{
    // Escape closes as the close command does; Enter presses no button.
    if (evenement->key() == Qt::Key_Escape)
        mnuFermer_Click();
    else if (evenement->key() != Qt::Key_Return && evenement->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(evenement);
}
