#pragma once

#include <QString>

class CacheListes;
class ChampsFiche;

// Leaving a header field (Combo 3, 7, 8, 9, 10): its value, in upper case, joins its list when no
// item equals it once blanks are removed (case counts); the field and, for the two names, its
// partner then offer the list again, each keeping its text. A missing file is created holding the
// value alone. Other fields: nothing. Gives why the list file could be neither read nor written,
// empty when all went well.
QString EcrireListeCombo(int index, ChampsFiche &champs, CacheListes &cache);

// Leaving a welding field, after the range check of its value: remembers the brand of a type
// field, completes the decimals of measured values, and adds a list field's value to its list
// (upper case or as typed, by field) before offering the list again; the gas list also refills
// the archive browser's gas choice. Gives the failure of the list file, as above; the
// recalculations that follow are the field rules'.
QString EcrireListeComboMAG(int index, ChampsFiche &champs, CacheListes &cache);
