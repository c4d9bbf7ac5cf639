#pragma once

#include "batch/RemplacementFichiers.h"
#include "platform/Langue.h"

#include <QList>
#include <QString>

// The message that ends a batch run where a sheet was not changed as asked: how many sheets were
// changed (each with its backup), which kept their data as they were (an older layout, or none)
// but were backed up and lost the photos named, and which failed and why. At most `detailMax`
// files are named under each heading, the others counted. English for En, French otherwise.
QString BilanRemplacement(const QList<IssueFichier> &issues, Langue langue, int detailMax = 15);
