#pragma once

#include "Legendes.h"
#include "platform/Langue.h"

#include <QString>

// Brings every translated window in line with the interface language: the menus of the main
// window, the settings window, the archive browser and the names window, the sheet title, the
// language check marks, the title of an unsaved new sheet, then the texts of the sheet window,
// the field-replacement window, the archive browser and the small windows, in that order.
// Autre changes nothing at all. Windows the finder does not know are passed over; they get their
// texts at the next switch after they exist.
void ChoixLangue(Langue langue, const TrouveurFenetre &trouver);

// The save banner's text alone, which the save command writes again before each showing.
void Caption_Frm_SaveEnCours(Langue langue, const TrouveurFenetre &trouver);

// The sheet window's texts (CaptionForm1_Fr / _En): its table, then the date placeholders.
void CaptionForm1(Langue langue, const TrouveurFenetre &trouver);

// The sheet title of Lbl_TypeFiche for the parameter number of ComboMAG(13): the prefix of the
// language followed by the number, or by "G", "-T" and "-P" parts for a group-task-programme
// number such as 2-15-3 (G2-T15-P3). An empty number leaves the prefix with its final space.
QString titreFiche(Langue langue, const QString &numeroParametre);

// The main window's title after a switch: an unsaved new sheet's title changes language, any
// other title (a sheet file's name) stays as it is.
QString titreFenetreApresChangement(Langue langue, const QString &titre);

// One date of the sheet as its three fields show it (day, month, year).
struct DateAffichee
{
    QString jour;
    QString mois;
    QString annee;
    bool operator==(const DateAffichee &) const = default;
};

// The date after a switch: a field that shows a placeholder ("jj"/"dd", "mm", "aaaa"/"yyyy")
// shows the placeholder of the language; a field that holds a value keeps it, so a date the user
// entered, whole or in part, never loses what was typed.
DateAffichee marqueursDate(Langue langue, const DateAffichee &date);
