#pragma once

#include "Erreur.h"
#include "TexteIni.h"

#include <QHash>
#include <QString>

#include <functional>

// The settings file as the program keeps it off Windows. Its text is read again only when the
// file changed on disk (another copy of the program, a test). A change is made under a lock of
// the file's folder that every copy of the program takes, from reading the file to replacing it,
// so that no copy loses another's change; the file is replaced as every file the program replaces
// is (ecrireFichierAtomique), so a power cut gives back the old file or the new one, never less.
namespace FichierReglages {

// The file's text; empty for a missing or unreadable file.
const TexteIni &texte(const QString &chemin);

// How long a lock another program keeps is waited for. Once a wait ran out, the next changes try
// the lock once, until one takes it again (Habituelle); the last write of the run waits the whole
// time again (Entiere).
enum class Attente { Habituelle, Entiere };

// The values to set (keys in Qt's form), given the file's text as it is under the lock: a change
// that depends on what the file holds is made over what another copy of the program left there.
using Valeurs = std::function<QHash<QString, QString>(const TexteIni &texte)>;

// Sets the values; the file is written once for all of them, and not at all when it holds every
// value already (then not even locked, when the text last read holds them). The reason, naming
// the file, when the lock cannot be taken (another program keeps it past a few seconds' wait:
// FichierEnUsage; at the tests' clock, at once), the file cannot be read (it is then not written:
// its values would be lost) or the write fails.
[[nodiscard]] Erreur ecrire(const QString &chemin, const Valeurs &valeurs, Attente attente = Attente::Habituelle);

} // namespace FichierReglages
