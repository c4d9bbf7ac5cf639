#pragma once

#include "platform/Langue.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <span>

// The fixed texts of the translated windows, held as tables and written into the windows by the
// names of their controls. Every window names its controls as the program always has
// ("Lbl_DateCréation", "ComboMAG(24)", "mnuFichier"), so a table row finds its control whatever
// widget the window chose for it; a control that a window does not have yet is simply skipped.

// The properties the tables write, by the names the program has always used for them.
//  Caption: a window's title, a menu's or a frame's title, the text of a label, button or menu item.
//  ToolTipText: the tooltip.
//  Text: the text of a text box or of a combo box's edit field.
enum class Propriete { Caption, ToolTipText, Text };

struct Legende
{
    QStringView fenetre;  // objectName of the window
    QStringView controle; // objectName of the control; empty: the window itself
    Propriete propriete;
    QStringView francais;
    std::optional<QStringView> anglais; // none: the English pass leaves the control as it is

    // Nothing for Autre, which selects no text.
    std::optional<QStringView> texte(Langue langue) const
    {
        switch (langue) {
        case Langue::Fr:
            return francais;
        case Langue::En:
            return anglais;
        case Langue::Autre:
            break;
        }
        return std::nullopt;
    }
};

// Gives the window of a name, or nullptr when that window does not exist (yet).
using TrouveurFenetre = std::function<QObject *(QStringView nomFenetre)>;

// A finder over the given windows, each known by its objectName; null entries are ignored.
TrouveurFenetre fenetresNommees(QList<QObject *> fenetres);

// The control of a window by name; the window itself for an empty name; nullptr when absent.
QObject *controleNomme(QObject *fenetre, QStringView controle);

// Reading and writing one property of a control, whatever its class: a window's Caption is its
// windowTitle, a menu's or a frame's Caption its title, any other Caption its text; a Text is the
// control's text, or its user property (the edit text of a combo box).
QString lireTexte(const QObject *objet, Propriete propriete, bool estFenetre = false);
void ecrireTexte(QObject *objet, Propriete propriete, const QString &texte, bool estFenetre = false);

// Writes the language's column of every row, in table order, into the windows the finder knows.
void appliquerLegendes(std::span<const Legende> lignes, Langue langue, const TrouveurFenetre &trouver);
