#pragma once

#include "Erreur.h"

#include <QByteArray>
#include <QString>

// A whole file read at once, for the commands that work on files in memory; the reason, naming
// the file, when it is missing or cannot be read.
Resultat<QByteArray> lireFichier(const QString &chemin);

// Whether the file holds exactly these bytes, as a writer checks what it has just written.
Erreur relireFichier(const QString &chemin, const QByteArray &octets);
