#include "Frm_ChangerDonnees.h"

#include "batch/ChampsChangerDonnees.h"
#include "batch/PagesRemplacement.h"
#include "batch/ReglesRemplacement.h"
#include "picklists/CacheListes.h"
#include "picklists/ListeMarque.h"
#include "sheetmodel/ConversionVitesse.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"
#include "widgets/Touches.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

// What the fields do while the user types into them and leaves them: the keystroke filter, the
// Enter cycles of the pages, the leaving rules of the welding fields, the change rules run when
// an entry is selected, the brand lists and today's date.

namespace {

namespace M = ChampMAG;

// The circuit resistance and inductance take unsigned decimals of five characters, as on the
// sheet: a double quote could otherwise enter a sheet file.
const QString kTagCircuit = QStringLiteral("V5");

} // namespace

void Frm_ChangerDonnees::suivre(QWidget *controle)
{
    controle->installEventFilter(this);
    QLineEdit *l = Touches::ligne(controle);
    if (!l)
        return;
    // Text reaches a field through its keys and pastes only, both filtered.
    controle->setAttribute(Qt::WA_InputMethodEnabled, false);
    l->setAttribute(Qt::WA_InputMethodEnabled, false);
    l->setAcceptDrops(false);
    l->setContextMenuPolicy(Qt::NoContextMenu);
    if (l != controle)
        l->installEventFilter(this);
}

void Frm_ChangerDonnees::connecterChamps()
{
    for (int i = 0; i < int(ComboMAG.size()); ++i) {
        if (BoiteCombo *b = ComboMAG[std::size_t(i)])
            connect(b, &BoiteCombo::clic, this, [this, i] { ChangementChampRemplacement(i); });
    }
    for (int i = 0; i < int(Opt_SR.size()); ++i)
        connect(Opt_SR[std::size_t(i)], &BoutonOption::clic, this, [this, i] { Opt_SR_Click(i); });
    connect(Lbl_DateCreation, &Etiquette::doubleClic, this, &Frm_ChangerDonnees::Lbl_DateCreation_DblClick);
    connect(Label2_DateModif, &Etiquette::doubleClic, this, &Frm_ChangerDonnees::Label2_DateModif_DblClick);
    // The units show their design texts with their entries chosen, so that the first lists
    // built follow the units shown. Nothing runs yet: the clicks are connected above only for
    // the welding fields, and the lists are rebuilt at each opening.
    for (const ReglesRemplacement::UniteDefaut &d : ReglesRemplacement::unitesDefaut()) {
        if (d.unite != M::UniteVitesseSoudage) {
            const QSignalBlocker bloqueur(ComboMAG[std::size_t(d.unite)]);
            ComboMAG[std::size_t(d.unite)]->setIndexListe(d.position);
        }
    }
}

int Frm_ChangerDonnees::indexMAG(const QObject *controle) const
{
    for (int i = 0; i < int(ComboMAG.size()); ++i) {
        if (ComboMAG[std::size_t(i)] && ComboMAG[std::size_t(i)] == controle)
            return i;
    }
    return -1;
}

bool Frm_ChangerDonnees::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *w = qobject_cast<QWidget *>(objet);
    if (!w)
        return QDialog::eventFilter(objet, evenement);
    // The line of a combo box stands for its box.
    QWidget *controle = qobject_cast<BoiteCombo *>(w->parentWidget()) ? w->parentWidget() : w;
    switch (evenement->type()) {
    case QEvent::KeyPress:
        return toucheChamp(controle, static_cast<QKeyEvent *>(evenement));
    case QEvent::ShortcutOverride:
        // Undo and redo of a box would bring back texts past the filter.
        return static_cast<QKeyEvent *>(evenement)->matches(QKeySequence::Undo)
            || static_cast<QKeyEvent *>(evenement)->matches(QKeySequence::Redo);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection, past the filter.
        return static_cast<QMouseEvent *>(evenement)->button() == Qt::MiddleButton && Touches::ligne(controle);
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const int index = indexMAG(controle);
        if (index < 0 || controle != w || Touches::focusHorsFenetre(evenement))
            return false;
        // The box settles its own focus first; the rule then selects or rewrites its text.
        controle->removeEventFilter(this);
        QCoreApplication::sendEvent(controle, evenement);
        controle->installEventFilter(this);
        if (evenement->type() == QEvent::FocusIn)
            ComboMAG_GotFocus(index);
        else
            ComboMAG_LostFocus(index);
        return true;
    }
    default:
        return false;
    }
}

bool Frm_ChangerDonnees::toucheChamp(QWidget *controle, QKeyEvent *touche)
{
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
        return false;
    QLineEdit *l = Touches::ligne(controle);
    if (l && (touche->matches(QKeySequence::Undo) || touche->matches(QKeySequence::Redo)))
        return true;
    if (l && touche->matches(QKeySequence::Paste)) {
        coller(controle);
        return true;
    }
    const char16_t tape = Touches::caractereTape(touche);
    if (tape == VerifCaractere::Entree) {
        allerAuSuivant(controle);
        return true;
    }
    if (!l || tape == 0)
        return false;
    const char16_t caractere = filtrer(controle, l->text(), tape);
    if (caractere == VerifCaractere::Refus) {
        QApplication::beep();
        return true;
    }
    if (caractere == tape)
        return false;
    // The filter replaced the character ("." by "," in the travel speed, a blank by "_").
    l->insert(QString(QChar(caractere)));
    return true;
}

char16_t Frm_ChangerDonnees::filtrer(QWidget *controle, QStringView texte, char16_t caractere) const
{
    if (const int index = indexMAG(controle); index >= 0) {
        const int unite = ReglesRemplacement::champUnite(index);
        const QString texteUnite = unite >= 0 ? ComboMAG[std::size_t(unite)]->texte() : QString();
        return ReglesRemplacement::touche(index, ComboMAG[std::size_t(index)]->tag(), texte, texteUnite, caractere);
    }
    if (auto *b = qobject_cast<BoiteCombo *>(controle))
        return VerifCaractere::filtrer(b->tag(), texte, caractere, 0);
    return VerifCaractere::filtrer(kTagCircuit, texte, caractere, 0);
}

void Frm_ChangerDonnees::coller(QWidget *controle)
{
    QLineEdit *l = Touches::ligne(controle);
    const QString colle = QApplication::clipboard()->text();
    if (colle.isEmpty())
        return;
    const qsizetype debut = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
    const qsizetype longueur = l->hasSelectedText() ? l->selectedText().size() : 0;
    const VerifCaractere::Collage c = VerifCaractere::coller(
        l->text(), debut, longueur, colle,
        [this, controle](QStringView texte, char16_t caractere) { return filtrer(controle, texte, caractere); });
    if (c.refus)
        QApplication::beep();
    if (!c.texte.isEmpty())
        l->insert(c.texte);
}

void Frm_ChangerDonnees::allerAuSuivant(QWidget *controle)
{
    const std::optional<QString> suivant = PagesRemplacement::suivant(controle->objectName());
    QWidget *cible = suivant ? m_controles.value(*suivant) : nullptr;
    if (cible && cible->isVisible() && cible->isEnabled())
        cible->setFocus(Qt::TabFocusReason);
}

void Frm_ChangerDonnees::ComboMAG_GotFocus(int index)
{
    ComboMAG[std::size_t(index)]->lineEdit()->selectAll();
}

// The leaving rule of the field, then the entry equal to the text is selected (the last of
// several): selecting another entry than the chosen one runs the field's change rule.
void Frm_ChangerDonnees::ComboMAG_LostFocus(int index)
{
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    const int unite = ReglesRemplacement::champUnite(index);
    b->setTexte(
        ReglesRemplacement::sortie(index, b->texte(), unite >= 0 ? ComboMAG[std::size_t(unite)]->texte() : QString()));
    const int entree = int(b->elements().lastIndexOf(b->texte()));
    if (entree >= 0 && entree != b->indexListe())
        b->setIndexListe(entree);
}

void Frm_ChangerDonnees::ChangementChampRemplacement(int index)
{
    BoiteCombo *b = index >= 0 && index < int(ComboMAG.size()) ? ComboMAG[std::size_t(index)] : nullptr;
    if (!b)
        return;
    switch (ReglesRemplacement::changement(index)) {
    case ReglesRemplacement::Changement::Marque:
        ChargListeMarqueRemplacement(index);
        break;
    case ReglesRemplacement::Changement::ListeCorrection: {
        BoiteCombo *correction = ComboMAG[M::CorrectionArc];
        correction->vider();
        correction->ajouterElements(ReglesRemplacement::listeCorrectionArc(b->indexListe()));
        break;
    }
    case ReglesRemplacement::Changement::UniteVitesse:
        if (b->texte().isEmpty())
            ComboMAG[M::VitesseSoudage]->setTexte(QString());
        ConversionVitesseRemplacement(b->indexListe());
        break;
    case ReglesRemplacement::Changement::Rien:
        break;
    case ReglesRemplacement::Changement::TexteEntree:
        if (b->indexListe() >= 0)
            b->setTexte(b->element(b->indexListe()));
        break;
    }
}

// The travel speed written in the unit now shown, converted from the unit of the last
// conversion; its list is the new unit's.
void Frm_ChangerDonnees::ConversionVitesseRemplacement(int mode)
{
    BoiteCombo *vitesse = ComboMAG[M::VitesseSoudage];
    const QString ancien = vitesse->texte();
    vitesse->vider();
    vitesse->ajouterElements(ConversionVitesse::liste(mode));
    const QString unite = ComboMAG[M::UniteVitesseSoudage]->texte();
    const QString nouveau = ConversionVitesse::convertir(ancien, str_MemoUniteVitesse, unite);
    str_MemoUniteVitesse = unite;
    vitesse->setTexte(nouveau);
}

// The brand's type lists from its list files; the type and curve chosen before are dropped.
void Frm_ChangerDonnees::ChargListeMarqueRemplacement(int index)
{
    ChampsChangerDonnees champs(ComboMAG);
    const QString erreur = ChargListeMarque(index, champs, cacheListes());
    if (!erreur.isEmpty())
        qWarning("%s", qPrintable(erreur));
}

void Frm_ChangerDonnees::Opt_SR_Click(int index)
{
    Ima_LogoSR->setVisible(index == 0);
}

void Frm_ChangerDonnees::dateDuJour(int premier)
{
    const QDate aujourdhui = QDate::currentDate();
    Combo[std::size_t(premier)]->setIndexListe(aujourdhui.day() - 1);
    Combo[std::size_t(premier + 1)]->setIndexListe(aujourdhui.month() - 1);
    BoiteCombo *annee = Combo[std::size_t(premier + 2)];
    annee->setTexte(QString::number(aujourdhui.year()));
    const int entree = int(annee->elements().lastIndexOf(annee->texte()));
    if (entree >= 0)
        annee->setIndexListe(entree);
}

void Frm_ChangerDonnees::Lbl_DateCreation_DblClick()
{
    dateDuJour(ChampEntete::JourCreation);
}

void Frm_ChangerDonnees::Label2_DateModif_DblClick()
{
    dateDuJour(ChampEntete::JourModif);
}
