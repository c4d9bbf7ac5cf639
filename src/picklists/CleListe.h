#pragma once

#include <QString>
#include <QStringList>

// How a value is found in a list. Blanks never count: a value is already listed when it equals an
// item once every space is taken out of both. Whether case counts depends on who asks.
enum class Comparaison {
    SansBlancs,        // spaces removed, case counts (typed values, names left or read)
    SansBlancsNiCasse, // spaces removed, case ignored (values of an opened sheet)
    Exacte,            // spaces and case count (names confirmed with OK)
};

QString sansBlancs(const QString &texte);

// Upper case letter by letter, accents included ("é" gives "É"); a letter whose capital the
// list files cannot hold (Windows-1252) stays as it is, so the value can still be written.
QString enMajuscules(const QString &texte);

bool estDansListe(const QStringList &items, const QString &valeur, Comparaison comparaison);

// Whether a list file can hold the value: not when it holds a double quote (the format has no
// escape for it), a control character (a line break would split it) or a character outside
// Windows-1252.
bool peutEntrerDansListe(const QString &valeur);
