#pragma once

#include <QString>

class BoiteCombo;
class QWidget;

// The keyboard and focus as a user drives them in a shown, active window.
namespace Clavier {

// The name of the control that has the focus, "" for none.
QString focus();

// Gives the focus to a field as a click would, with its select-all.
void entrer(QWidget *champ);

// Each character as a key typing it, letters with accents and others included.
void frapper(QWidget *champ, const QString &touches);

// The field takes these keys, as typed over its selected text.
void taper(BoiteCombo *champ, const QString &touches);

} // namespace Clavier
