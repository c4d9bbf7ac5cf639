#pragma once

#include "batch/RemplacementFichiers.h"

#include <QList>
#include <QString>

// The one message that ends a batch run: how many sheets were changed (each with its backup),
// which were left as they were because their data are of an older layout, and which failed and
// why. At most `detailMax` files are named under each heading, the others counted. English for
// "En", French otherwise.
QString BilanRemplacement(const QList<IssueFichier> &issues, const QString &langue, int detailMax = 15);
