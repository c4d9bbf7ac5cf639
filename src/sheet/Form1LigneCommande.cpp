#include "Form1.h"

#include "sheetfile/CommandeFichiers.h"
#include "sheetmodel/LigneCommande.h"

// The sheet named on the command line is read before the window first shows; the settings its
// reading changes reach their file once the window shows (DemarrageProgramme). The file's
// existence is not tested first: a path that names no file leaves an empty sheet under that name,
// to be written by the first save; a file that is no sheet is refused and the sheet stays new.
void Form1::OuvrirLigneCommande()
{
    m_commandeFichiers->lireFiche(cheminLigneCommande(strfile));
    ReconstruireListeNumParam();
}
