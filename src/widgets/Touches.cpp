/*
 * Maps Qt's key and focus events to what the windows' key rules compare: Windows virtual-key
 * codes, the character typed, the physical key, whether the focus left for a menu or another
 * window, and a field's line edit.
 */
#include "Touches.h"

#include "BoiteCombo.h"
#include "CodesTouches.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace Touches {

int codeTouche(const QKeyEvent *touche)
{
    const int k = touche->key();
    // Qt's codes for digits and letters equal the virtual-key codes ('0' to '9', 'A' to 'Z'), so
    // they pass through unchanged.
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z))
        return k;
    // Function keys are consecutive in both: F5 gives CodeTouche::F1 plus 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return CodeTouche::F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace:
        return CodeTouche::RetourArriere;
    case Qt::Key_Tab:
    // Shift+Tab reaches Qt as Backtab; it is the same Tab key.
    case Qt::Key_Backtab:
        return CodeTouche::Tabulation;
    case Qt::Key_Return:
    // clang-format off
    case Qt::Key_Enter: return CodeTouche::Entree;
    case Qt::Key_Shift: return CodeTouche::Majuscule;
    case Qt::Key_Control: return CodeTouche::Controle;
    case Qt::Key_Alt: return CodeTouche::Alt;
    case Qt::Key_Escape: return CodeTouche::Echap;
    case Qt::Key_Space: return CodeTouche::Espace;
    case Qt::Key_PageUp: return CodeTouche::PagePrecedente;
    case Qt::Key_PageDown: return CodeTouche::PageSuivante;
    case Qt::Key_End: return CodeTouche::Fin;
    case Qt::Key_Home: return CodeTouche::Debut;
    case Qt::Key_Left: return CodeTouche::Gauche;
    case Qt::Key_Up: return CodeTouche::Haut;
    case Qt::Key_Right: return CodeTouche::Droite;
    case Qt::Key_Down: return CodeTouche::Bas;
    case Qt::Key_Insert: return CodeTouche::Inser;
    case Qt::Key_Delete: return CodeTouche::Suppr;
    default: return CodeTouche::Autre;
        // clang-format on
    }
}

bool focusHorsFenetre(const QEvent *focus)
{
    const Qt::FocusReason r = static_cast<const QFocusEvent *>(focus)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason || r == Qt::MenuBarFocusReason;
}

QLineEdit *ligne(QObject *controle)
{
    if (auto *b = qobject_cast<BoiteCombo *>(controle))
        return b->lineEdit();
    return qobject_cast<QLineEdit *>(controle);
}

ToucheMaterielle toucheMaterielle(const QKeyEvent *touche)
{
    using S = ToucheMaterielle::Source;
    // The hardware code comes first, as it does not change with layout or modifiers; 0 means the
    // platform gave none, so the next source is tried.
    if (const quint32 code = touche->nativeScanCode())
        return {S::CodeClavier, code};
    if (const quint32 virtuelle = touche->nativeVirtualKey())
        return {S::ToucheVirtuelle, virtuelle};
    return {S::CleQt, quint32(touche->key())};
}

char16_t caractereTape(const QKeyEvent *touche)
{
    switch (touche->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CodeTouche::Entree;
    case Qt::Key_Backspace:
        return CodeTouche::RetourArriere;
    default:
        break;
    }
    // Ctrl with Alt is AltGr on Windows, which types characters.
    const Qt::KeyboardModifiers m = touche->modifiers();
    // A shortcut types nothing: Ctrl+C gives 0, while Ctrl+Alt+E still goes on to the text check.
    if ((m & (Qt::ControlModifier | Qt::MetaModifier)) && !(m & Qt::AltModifier))
        return 0;
    const QString texte = touche->text();
    // Control characters give 0; a surrogate, the first half of a character beyond 16 bits, passes
    // so that the filter can refuse it.
    if (texte.isEmpty() || (!texte[0].isPrint() && !texte[0].isSurrogate()))
        return 0;
    return texte[0].unicode();
}

} // namespace Touches
