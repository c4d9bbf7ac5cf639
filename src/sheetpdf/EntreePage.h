#pragma once

#include "sheetmodel/Calculs.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/ModeSection.h"

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>

// Everything the printed page of a sheet shows, as plain values, made from the sheet and the
// settings by entreePage below; the page is drawn from them alone.
struct EntreePage
{
    FicheParametres fiche; // fields, options, names, validation, the three stored pictures

    long couleurTitre = CouleurFiche::Jaune; // the colour of the sheet's title: the bands' colour

    // The derived boxes as the window shows them, and what the bead-size frame's caption says
    // the section box holds.
    QString energie;     // TB_Energie, kJ/cm
    QString section;     // TB_Section
    QString filConsomme; // TB_FilConsomme, mm
    QString gazConsomme; // TB_GazConsomme, litres
    QString tpsArc;      // TB_TpsArc, s
    QString legendeSection = ModeSection::Section;

    // The cost window's boxes, printed beside their quantities when the settings ask for it.
    QString poids;
    QString prixFil;
    QString prixGaz;
    bool afficherCouts = false;

    QSize tailleLogo;         // the header logo on the page, in points (0 when there is none)
    QImage logoCordonFenetre; // the safety-bead emblem the sheet window shows
    QDate date;               // the day the page is printed
};

// What the page takes from outside the sheet: the prices, how the bead-size frame shows the
// section, whether costs are printed, the sheet window's safety-bead emblem and the day.
struct ReglagesPage
{
    Calculs::Prix prix;
    QString legendeSection = ModeSection::Section;
    bool afficherCouts = false;
    QImage logoCordonFenetre;
    QDate date;
};

// The page of a sheet: its fields and pictures, the title in the sheet's colour, the values
// derived from its fields with these prices, and the header logo at `tailleLogo` points (the size
// the sheet window gives it).
EntreePage entreePage(const FicheParametres &fiche, QSize tailleLogo, const ReglagesPage &reglages);
