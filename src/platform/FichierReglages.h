#pragma once

#include "TexteIni.h"

#include <QHash>
#include <QString>

// The settings file as the program keeps it off Windows. Its text is read again only when the
// file changed on disk (another copy of the program, a test). A change is made under a lock of
// the file's folder that every copy of the program takes, from reading the file to replacing it,
// so that no copy loses another's change; the file is replaced without waiting for the disk
// (remplacerFichierSansAttendre): opening a sheet changes it, and a flushed write cost more than
// the rest of the opening.
namespace FichierReglages {

// The file's text; empty for a missing or unreadable file.
const TexteIni &texte(const QString &chemin);

// Whether the file holds every one of the values (keys in Qt's form) already.
bool tient(const QString &chemin, const QHash<QString, QString> &valeurs);

// Sets the values (keys in Qt's form); the file is written once for all of them, and not at all
// when it holds every value already. A write that cannot be made is passed over.
void ecrire(const QString &chemin, const QHash<QString, QString> &valeurs);

} // namespace FichierReglages
