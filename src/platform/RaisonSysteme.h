#pragma once

#include <QFileDevice>
#include <QString>

// Why the system refused a file operation, as the user reads it: the common reasons in the
// interface language ("disque plein", "accès refusé", "fichier introuvable"), any other in the
// system's own words. codeSysteme is the errno of the failing call (0 when unknown), erreur and
// texte what Qt's device said; Qt's "Unknown error" is never passed on.
QString raisonSysteme(int codeSysteme, QFileDevice::FileError erreur = QFileDevice::NoError, const QString &texte = {});

// The reason a read-only file is not replaced ("fichier en lecture seule"), the same whoever runs
// the program.
QString raisonLectureSeule();
