#include "Form1.h"

#include "sheet/LigneCommande.h"
#include "sheetfile/TitreFenetre.h"

// The sheet named on the command line is read before the window first shows. The file's
// existence is not tested first: reading a path that names no sheet leaves an empty sheet under
// that name, as opening it from the recent files would.
void Form1::OuvrirLigneCommande()
{
    const QString chemin = cheminLigneCommande(strfile);
    setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
    str_CheminTravail[10] = chemin;
    lisOpen(str_CheminTravail[10]);
    ReconstruireListeNumParam();
}
