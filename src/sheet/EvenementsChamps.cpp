#include "EvenementsChamps.h"

#include "sheet/ConceptionForm1.h"
#include "sheet/Form1.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/BoiteCombo.h"
#include "widgets/CodesTouches.h"
#include "widgets/Touches.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// The characters Ctrl+V and Ctrl+X type, which the keystroke filter refuses in the fields whose
// class takes no control character.
constexpr char16_t CodeColler = 22;
constexpr char16_t CodeCouper = 24;

bool champSaisi(EvenementsChamps::Genre g)
{
    using G = EvenementsChamps::Genre;
    return g == G::Combo || g == G::ComboMAG || g == G::Circuit;
}

} // namespace

EvenementsChamps::EvenementsChamps(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    form.installEventFilter(this);
}

void EvenementsChamps::suivre(QObject *controle, Genre genre, int index)
{
    m_cibles.insert(controle, {genre, index});
    controle->installEventFilter(this);
    if (!champSaisi(genre))
        return;
    // Text reaches a field through its keys and pastes only: no drop, no input method composing
    // past the filter. The box's own line takes the mouse, so its middle-button paste is caught.
    QLineEdit *l = Touches::ligne(controle);
    l->setAcceptDrops(false);
    l->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (auto *w = qobject_cast<QWidget *>(controle))
        w->setAttribute(Qt::WA_InputMethodEnabled, false);
    if (l != controle) {
        m_cibles.insert(l, {genre, index});
        l->installEventFilter(this);
    }
}

bool EvenementsChamps::eventFilter(QObject *objet, QEvent *evenement)
{
    if (m_transmission)
        return false;
    // A modal window over this one: the key down before it is released here once it has gone (the
    // Enter or Escape that answered a question), a key of the question's and not the field's. A
    // menu's shortcut: the keys that set it off come up in the field after its command has run.
    if (evenement->type() == QEvent::WindowBlocked || evenement->type() == QEvent::Shortcut) {
        m_appuis.clear();
        return false;
    }
    const auto it = m_cibles.constFind(objet);
    if (it == m_cibles.cend())
        return false;
    const Cible c = *it;
    const bool champ = champSaisi(c.genre);
    switch (evenement->type()) {
    case QEvent::KeyPress:
        // A key for a field that a late leave has just taken the focus from goes nowhere.
        if (!rattraperFocusSansEvenement(objet))
            return true;
        return toucheEnfoncee(objet, c, static_cast<QKeyEvent *>(evenement));
    case QEvent::KeyRelease:
        rattraperFocusSansEvenement(objet);
        toucheRelachee(objet, c, static_cast<QKeyEvent *>(evenement));
        return false;
    case QEvent::ShortcutOverride: {
        // The menus' shortcuts (Ctrl+A archives, Ctrl+Z is the sheet's own undo) come before the
        // box's own keys (select all, undo), in the read-only boxes too, and the box has no redo
        // of its own.
        const auto *t = static_cast<QKeyEvent *>(evenement);
        return raccourciDeMenu(t) || (champ && t->matches(QKeySequence::Redo));
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_ligneCliquee = nullptr;
        m_appuis.clear();
        return changementFocus(objet, c, evenement);
    case QEvent::MouseButtonRelease:
        return champ && collageSouris(objet, c, static_cast<QMouseEvent *>(evenement));
    case QEvent::ContextMenu:
        // The box's own menu would paste and undo past the sheet's rules.
        return champ;
    case QEvent::MouseButtonPress:
        appuiCadre(c, static_cast<QMouseEvent *>(evenement));
        return selectionAuClic(objet, static_cast<QMouseEvent *>(evenement));
    case QEvent::MouseButtonDblClick:
        if (c.genre == Genre::CadreSection)
            m_form.Frame4_DblClick();
        return false;
    default:
        return false;
    }
}

bool EvenementsChamps::changementFocus(QObject *objet, const Cible &c, QEvent *evenement)
{
    const bool depart = evenement->type() == QEvent::FocusOut;
    // A leave counts only for the field that was entered: the focus given back to a refused field
    // from its own leave takes it from the field Qt was giving it to, which was never entered.
    if (depart ? Touches::focusHorsFenetre(evenement) || m_champActif != objet : !estArrivee(objet, evenement))
        return false;
    // The control settles its own focus first; the rules then select, or move the focus.
    {
        const QScopedValueRollback garde(m_transmission, true);
        QCoreApplication::sendEvent(objet, evenement);
    }
    if (depart)
        quitterChamp(objet, c);
    else if (arriver(objet, c) && static_cast<const QFocusEvent *>(evenement)->reason() == Qt::MouseFocusReason
             && (c.genre == Genre::Combo || c.genre == Genre::ComboMAG))
        m_ligneCliquee = Touches::ligne(objet);
    return true;
}

// A focus that comes back with the window, or from a list or a menu, arrives somewhere only when it
// is not the field entered already: a click or the program moved it while the window was not
// active (after a message box, or with no window manager to activate the window). While a leave
// runs, the window getting the focus back shows it where Qt was moving it before that leave, and
// the leave decides where it goes: rattraperEntree() settles it once the leave has ended.
bool EvenementsChamps::estArrivee(const QObject *objet, const QEvent *focus) const
{
    if (!Touches::focusHorsFenetre(focus))
        return true;
    return objet != m_champActif && m_sorties == 0;
}

bool EvenementsChamps::arriver(QObject *objet, const Cible &c)
{
    // The field entered before lost the focus while the window was not active, or while a menu
    // had the keys: it is left now, unless the focus comes back to it.
    if (QObject *precedent = m_champActif; precedent && precedent != objet) {
        quitterChamp(precedent, m_cibles.value(precedent));
        if (m_form.focusWidget() != objet)
            return false; // its leave took the focus back
    }
    if (!champSaisi(c.genre))
        return false;
    m_champActif = objet;
    entree(objet, c);
    return true;
}

void EvenementsChamps::quitterChamp(QObject *objet, const Cible &c)
{
    m_champActif = nullptr;
    // The control Qt gives the focus to once this leave returns: its focus-in is still to come.
    const QPointer<QWidget> attendu = QApplication::focusWidget();
    {
        const QScopedValueRollback garde(m_sorties, m_sorties + 1);
        sortie(objet, c);
    }
    if (m_sorties == 0)
        rattraperEntree(attendu);
}

// The leave moved the focus while the window was not active, so no focus-in comes to the field
// that has it now: it is entered here.
void EvenementsChamps::rattraperEntree(const QWidget *attendu)
{
    QWidget *focus = m_form.focusWidget();
    if (focus == attendu || focus == m_champActif)
        return;
    if (const auto it = m_cibles.constFind(focus); it != m_cibles.cend())
        arriver(focus, *it);
}

// With no window manager, the window that a message box leaves takes the keys without being made
// active again, and the focus that Tab or Enter moves there sends no focus event: each key first
// settles where the last one moved the focus, as the focus events would have.
bool EvenementsChamps::rattraperFocusSansEvenement(const QObject *objet)
{
    if (m_sorties > 0 || m_form.isActiveWindow() || m_form.focusWidget() == m_champActif)
        return true;
    if (QObject *precedent = m_champActif)
        quitterChamp(precedent, m_cibles.value(precedent));
    else
        rattraperEntree(nullptr);
    QWidget *focus = m_form.focusWidget();
    return focus == objet || (focus && Touches::ligne(focus) == objet);
}

// A click that enters a header or welding field puts the caret where it lands, after the field's
// entry has selected its text: the text is selected again, as when the field is entered with Tab.
bool EvenementsChamps::selectionAuClic(QObject *objet, QMouseEvent *souris)
{
    const bool entreeParCeClic = objet == m_ligneCliquee && souris->button() == Qt::LeftButton;
    m_ligneCliquee = nullptr;
    if (!entreeParCeClic)
        return false;
    {
        const QScopedValueRollback garde(m_transmission, true);
        QCoreApplication::sendEvent(objet, souris);
    }
    Touches::ligne(objet)->selectAll();
    return true;
}

bool EvenementsChamps::collageSouris(QObject *objet, const Cible &c, const QMouseEvent *souris)
{
    QClipboard *pressePapiers = QApplication::clipboard();
    if (souris->button() != Qt::MiddleButton || !pressePapiers->supportsSelection())
        return false;
    coller(objet, c, pressePapiers->text(QClipboard::Selection));
    return true;
}

void EvenementsChamps::appuiCadre(const Cible &c, const QMouseEvent *souris)
{
    const QPoint p = souris->position().toPoint();
    const int x = Twips::enTwips(p.x());
    const int y = Twips::enTwips(p.y());
    if (c.genre == Genre::CadreStand)
        m_form.Frm_ParamStand_MouseDown(x, y);
    else if (c.genre == Genre::CadreSpecif)
        m_form.Frm_ParamSpecif_MouseDown(x, y);
}

bool EvenementsChamps::toucheEnfoncee(QObject *objet, const Cible &c, QKeyEvent *touche)
{
    // Moving between controls with Tab is the window's; the frames take no key.
    if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
        return false;
    if (c.genre == Genre::CadreStand || c.genre == Genre::CadreSpecif || c.genre == Genre::CadreSection)
        return false;
    const bool champ = champSaisi(c.genre);
    if (champ && (touche->matches(QKeySequence::Undo) || touche->matches(QKeySequence::Redo)))
        return true;
    int code = Touches::codeTouche(touche);
    retenirAppui(objet, touche, code);
    m_ligneCliquee = nullptr;
    const bool annulee = !keyDown(c, code);
    char16_t caractere = Touches::caractereTape(touche);
    // A key cancelled when pressed goes no further; Enter still moves the focus on.
    if (annulee && caractere != CodeTouche::Entree)
        return true;
    if (champ && touche->matches(QKeySequence::Cut))
        return !accepteCommande(objet, c, CodeCouper);
    if (champ && touche->matches(QKeySequence::Paste)) {
        coller(objet, c, QApplication::clipboard()->text());
        return true;
    }
    if (caractere == 0)
        return false;
    const char16_t tape = caractere;
    keyPress(objet, c, caractere);
    if (caractere == 0 || caractere == CodeTouche::Entree)
        return true;
    if (caractere == tape)
        return false;
    // The filter replaced the character ("." by "," in the travel speed, a blank by "_").
    if (QLineEdit *l = Touches::ligne(objet); l && !l->isReadOnly())
        l->insert(QString(QChar(caractere)));
    return true;
}

// A key down while another is (Shift, Ctrl, a key typed before the last came up) is one more key
// of the field; the same key down again (its repeat) stays the one.
void EvenementsChamps::retenirAppui(QObject *objet, const QKeyEvent *touche, int codeTouche)
{
    const Touches::ToucheMaterielle materielle = Touches::toucheMaterielle(touche);
    m_appuis.removeIf([&](const Appui &a) { return a.touche == materielle; });
    m_appuis.append({materielle, objet, codeTouche});
}

void EvenementsChamps::toucheRelachee(QObject *objet, const Cible &c, const QKeyEvent *touche)
{
    // A key whose press went to another field (Enter or Tab moving the focus here), to a question
    // the field's window showed or to a menu's shortcut is no key of this field: merely passing
    // through a field never sets off its change rule, nor does answering a question or a command.
    if (touche->isAutoRepeat())
        return;
    const Touches::ToucheMaterielle materielle = Touches::toucheMaterielle(touche);
    const auto appui = std::find_if(m_appuis.cbegin(), m_appuis.cend(),
                                    [&](const Appui &a) { return a.touche == materielle && a.controle == objet; });
    if (appui == m_appuis.cend())
        return;
    const int code = appui->codeTouche;
    m_appuis.erase(appui);
    if (c.genre == Genre::Combo)
        m_form.Combo_KeyUp(c.index);
    else if (c.genre == Genre::ComboMAG)
        m_form.ComboMAG_KeyUp(c.index, code);
}

bool EvenementsChamps::keyDown(const Cible &c, int &code)
{
    if (c.genre == Genre::Combo)
        m_form.Combo_KeyDown(c.index, code);
    else if (c.genre == Genre::ComboMAG)
        m_form.ComboMAG_KeyDown(c.index, code);
    return code != 0;
}

void EvenementsChamps::keyPress(QObject *objet, const Cible &c, char16_t &caractere)
{
    switch (c.genre) {
    case Genre::Combo:
        m_form.Combo_KeyPress(c.index, caractere);
        break;
    case Genre::ComboMAG:
        m_form.ComboMAG_KeyPress(c.index, caractere);
        break;
    case Genre::Circuit:
        m_form.TB_Circuit_KeyPress(Touches::ligne(objet), caractere);
        break;
    case Genre::Resultat:
        m_form.TB_Resultat_KeyPress(Touches::ligne(objet), caractere);
        break;
    case Genre::CaseCordon:
        m_form.Check_CordonOK_KeyPress(caractere);
        break;
    default:
        break;
    }
}

void EvenementsChamps::entree(QObject *objet, const Cible &c)
{
    if (c.genre == Genre::Combo)
        m_form.Combo_GotFocus(c.index);
    else if (c.genre == Genre::ComboMAG)
        m_form.ComboMAG_GotFocus(c.index);
    else if (c.genre == Genre::Circuit)
        m_form.TB_Circuit_GotFocus(Touches::ligne(objet));
}

void EvenementsChamps::sortie(QObject *objet, const Cible &c)
{
    if (c.genre == Genre::Combo)
        m_form.Combo_LostFocus(c.index);
    else if (c.genre == Genre::ComboMAG)
        m_form.ComboMAG_LostFocus(c.index);
    else if (c.genre == Genre::Circuit)
        m_form.TB_Circuit_LostFocus(Touches::ligne(objet));
}

bool EvenementsChamps::accepteCommande(QObject *objet, const Cible &c, char16_t code)
{
    char16_t caractere = code;
    keyPress(objet, c, caractere);
    return caractere != VerifCaractere::Refus;
}

bool EvenementsChamps::raccourciDeMenu(const QKeyEvent *touche)
{
    if (m_raccourcis.isEmpty())
        suivreRaccourcis();
    return m_raccourcis.contains(touche->keyCombination());
}

// The items are followed as the controls are: a shortcut that sets one off reaches it as an event.
void EvenementsChamps::suivreRaccourcis()
{
    for (QAction *a : m_form.findChildren<QAction *>()) {
        if (a->shortcut().isEmpty())
            continue;
        m_raccourcis.insert(a->shortcut()[0]);
        a->installEventFilter(this);
    }
}

void EvenementsChamps::oublierChampEntre()
{
    m_champActif = nullptr;
}

// A paste is Ctrl+V to the field's filter first (code 22): a field whose class refuses it takes
// nothing; otherwise the text goes through the filter character by character.
void EvenementsChamps::coller(QObject *objet, const Cible &c, const QString &colle)
{
    if (!accepteCommande(objet, c, CodeColler))
        return;
    if (c.genre == Genre::Combo)
        m_form.Combo_Coller(c.index, colle);
    else if (c.genre == Genre::ComboMAG)
        m_form.ComboMAG_Coller(c.index, colle);
    else if (c.genre == Genre::Circuit)
        m_form.TB_Circuit_Coller(Touches::ligne(objet), colle);
}
