#pragma once

#include <QImage>
#include <QString>

// The custom safety-bead logo: a byte copy of the picture the user chose, kept as Images\LogoSR1
// in the program folder without extension. The sheet PDF prints it, when it exists, in place of
// the built-in emblem.
namespace LogoCordon {

QString chemin();
bool existe();

// The emblem the sheet window shows beside "Oui": the program folder's Images\LogoSR.jpg, or the
// built-in emblem when that file is missing or cannot be read.
QImage emblemeFenetre();

// Copies the picture over the logo through a temporary file, so a copy that fails half-way
// leaves the previous logo whole. A read-only logo is replaced all the same.
bool copier(const QString &source, QString *erreur = nullptr);

// Deletes the logo, read-only or not. True when no logo is left.
bool supprimer(QString *erreur = nullptr);

} // namespace LogoCordon
