#pragma once

#include "Champ.h"

#include <QString>

#include <optional>

// Which list file feeds which field, and how values join it.
struct ListeDuChamp
{
    Champ champ;
    QString fichier;                 // empty: the type list of the brand of the field's brand field
    int minimumSaisie;               // characters (blanks at the ends aside) a typed value needs
    int minimumOuverture;            // the same for a value of an opened sheet
    bool majuscules;                 // a typed value joins in upper case (header values always do)
    std::optional<Champ> partenaire; // the other field that the same file feeds
    bool baseGaz = false;            // the archive browser's gas choice shows the list too
};

// The list of a field; null for a field without a list (dates, numbers, units, brands).
const ListeDuChamp *listeDuChamp(Champ champ);
