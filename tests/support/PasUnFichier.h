#pragma once

#include <QMetaType>
#include <QString>

// What may stand where the program means to write a file and is no plain file: nothing may be
// written there, and a named pipe opened the usual way would hold the program for good.
enum class PasUnFichier { Tube, Dossier, Peripherique };
Q_DECLARE_METATYPE(PasUnFichier)

// Makes it at the path, in the place of a file there; false when the system refuses (a device
// node needs the superuser). Nothing opens the pipe.
bool fairePasUnFichier(const QString &chemin, PasUnFichier sorte);
