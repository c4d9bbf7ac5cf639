#pragma once

#include "Champ.h"

#include <QList>
#include <QString>
#include <QStringList>

class CacheListes;

// The lists that start-up loads into the fields, in their order. A missing file is created
// holding the blank item and, for the three fields designed with entries, the first ten of those
// entries, so that a first start offers them; an existing file is taken as it is.
struct ListeDemarrage
{
    QString fichier;     // spelled as it is created
    QList<Champ> champs; // the fields it feeds
    QStringList graines; // the designed entries that start a missing file
};

// Nom, Usine, Machine, Produit into the header fields 3, 8, 9, 10 and 7 (ChargCombo).
const QList<ListeDemarrage> &planChargCombo();

// GAZ, CLASSIFICATION, DESIGNATION, AUTRE1/DATA1 to AUTRE6/DATA6, MATIERE, EPAISSEUR, NORMES into
// the welding fields (ChargComboMag).
const QList<ListeDemarrage> &planChargComboMag();

struct ListeChargee
{
    Champ champ;
    QStringList items;
};

// The items of each field, in the order of the plan. A list that can be neither read nor
// created is left out, and the others load all the same: its fields keep their designed entries.
// The reasons of such failures go to *erreurs, one for each file that failed.
QList<ListeChargee> ChargCombo(CacheListes &cache, QStringList *erreurs = nullptr);
QList<ListeChargee> ChargComboMag(CacheListes &cache, QStringList *erreurs = nullptr);

// The bytes of a list created at start-up: the blank item, then each seed that is not empty.
QByteArray contenuCree(const QStringList &graines);
