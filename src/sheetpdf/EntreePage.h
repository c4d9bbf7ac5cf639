#pragma once

#include "sheet/FicheParametres.h"
#include "sheet/CouleurFiche.h"
#include "sheet/ModeSection.h"

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>

// Everything the printed page of a sheet shows, as plain values: the window (or the run over many
// sheet files) gathers them, and the page is drawn from them alone.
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

    QSize tailleLogo;      // the header logo on the page, in points (0 when there is none)
    QImage logoCordonFenetre; // the safety-bead emblem the sheet window shows
    QDate date;            // the day the page is printed
};
