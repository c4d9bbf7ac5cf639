#pragma once

#include <QString>

// Asks the PDF viewer window that shows the named file (the name without its folder) to close,
// and returns at once. Only the Windows viewer the product knows holds its files open; elsewhere
// viewers read a file and let it go, so there is nothing to ask.
void demanderFermetureVisionneuse(const QString &nomFichier);
