#pragma once

#include <QString>

#include <span>

// The main window's menus as data, in menu order: the menu bar's entries at level 0, the items
// of a menu right after it one level down. Separators count as items (the menu bitmaps are placed
// by position), so they are rows too.
struct ElementMenu
{
    int niveau = 0;
    QString nom;       // the control name ("mnuEnregistrer"); empty for a separator
    QString legende;   // design caption, with its "&" access key
    QString raccourci; // portable key sequence text ("Ctrl+S"); empty for none
    bool actif = true;
    bool visible = true;

    bool separateur() const { return nom.isEmpty(); }
};

namespace MenusForm1 {

std::span<const ElementMenu> elements();

} // namespace MenusForm1
