#pragma once

#include "OptionsXLS.h"

#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QByteArrayView>
#include <QString>

#include <span>

// The workbook of an archive database, written as an .xlsx file with no template. Its one sheet
// holds the header row, then one row per record that FiltreDoublonsXLS keeps, in the order of the
// database: "N°" and the running number 00001, 00002 ... in column A, then the switched-on columns
// of ColonnesXLS packed to the left. Every cell has thin borders and the text format, the heat
// input "0.00"; the header is filled with the classic palette's colour 16, record rows alternately
// with none and colour 15. Columns are as wide as their longest line, the header row carries the
// filter, B2 is selected.
struct ContexteXLS
{
    Langue langue = Langue::Autre; // Fr or En header texts; any other language leaves them empty
    QString nomFeuille;            // empty, or not a sheet name: the library's default name
    OptionsXLS::Etats interrupteurs = OptionsXLS::toutesCochees();
};

// The file is made apart and written over fichier only when complete, so an old file survives any
// failure, memory refused to the program or to the workbook library included. Gives the number of
// record rows written, or the reason naming the file.
Resultat<qsizetype> CreerXLS(const QString &fichier, std::span<const QByteArrayView> enregistrements,
                             const ContexteXLS &contexte);
