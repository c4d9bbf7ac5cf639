#pragma once

#include "platform/Langue.h"

#include <QString>
#include <QTime>

#include <optional>

// The two dates of the sheet show placeholders until a date is entered, in the words of the
// interface language.
struct MarquesDate
{
    QString jour;
    QString mois;
    QString annee;
};

// "jj", "mm", "aaaa" for Fr; "dd", "mm", "yyyy" for En; nothing for another language, whose
// dates are left as they are.
std::optional<MarquesDate> marquesDate(Langue langue);

// The sheet's clock: the hour without leading zero and the minutes on two digits ("9:05").
QString texteHeure(const QTime &heure);
