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

// What a click into the middle of a field that has not the focus, then keys typed, leave: the
// control that has the focus, the text the click left selected, the text the keys made, and
// whether a second click, near the start of the field that has the focus now, leaves a selection.
struct SaisieAuClic
{
    QString focus;
    QString selection;
    QString texte;
    bool selectionApresSecondClic = false;

    bool operator==(const SaisieAuClic &) const = default;
};
SaisieAuClic cliquerPuisTaper(BoiteCombo *champ, const QString &touches);
// For QCOMPARE's message.
char *toString(const SaisieAuClic &saisie);

} // namespace Clavier
