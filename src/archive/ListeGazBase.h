#pragma once

#include "platform/Erreur.h"

#include <QStringList>

class CacheListes;

// The items of the gas list that the archive browser's gas criterion offers after each closing.
// A missing list is created holding the blank item alone, so the criterion then offers that.
Resultat<QStringList> listeGazBase(CacheListes &cache);
