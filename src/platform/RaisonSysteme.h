#pragma once

#include <QFileDevice>
#include <QString>

// Why the system refused a file operation, as the user reads it: always in the program's own
// words and the interface language ("disque plein", "accès refusé", "fichier introuvable" ...),
// never in the system's or Qt's, which speak another language than the interface's.
// codeSysteme is the errno of the failing call, read at once (0 when unknown); erreur what Qt's
// device said, for when the system gave no code. A code the program has no words for is given by
// its number.
QString raisonSysteme(int codeSysteme, QFileDevice::FileError erreur = QFileDevice::NoError);

// The reason a read-only file is not replaced ("fichier en lecture seule"), the same whoever runs
// the program.
QString raisonLectureSeule();

// The reason a path that names no plain file (a named pipe, a device) is neither read nor
// replaced: "ce n'est pas un fichier".
QString raisonPasUnFichier();
