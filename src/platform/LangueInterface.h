#pragma once

#include "Langue.h"

#include <QString>

// The language the platform layer speaks in where it has words of its own: the reasons it gives
// for a failed file operation and the buttons of the message boxes. The language switch of the
// program sets it; until then it is French, the program's first language.
namespace LangueInterface {

// Fr or En; Autre leaves the language as it was. Qt's own words (its file dialogs, their
// questions, the input box's buttons) follow: Qt's French translations are loaded from Qt's
// translations folder for Fr and taken away for En.
void definir(Langue langue);

Langue actuelle();

// The text for the current language.
QString choisir(const QString &francais, const QString &anglais);

} // namespace LangueInterface
