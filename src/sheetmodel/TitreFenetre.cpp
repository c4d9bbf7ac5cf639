/*
 * Builds the main window's caption: the language's new-sheet text, or a sheet file's name followed
 * by the suffix.
 */
#include "TitreFenetre.h"

#include "platform/Chemins.h"

QString TitreFenetre::nouvelleFiche(Langue langue)
{
    if (langue == Langue::Fr)
        return NouvelleFiche;
    if (langue == Langue::En)
        return NewSheet;
    return Conception;
}

QString NomFichierEnCours(const QString &fichier, QString *nomFichierEnCours)
{
    const QString nom = fichier.mid(dernierSeparateur(fichier) + 1);
    // A null pointer only skips handing back the name; the caption is returned either way.
    if (nomFichierEnCours)
        *nomFichierEnCours = nom;
    return nom + TitreFenetre::Suffixe;
}
