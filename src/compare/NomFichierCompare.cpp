/*
 * Puts "...\" before the text after the last separator found by dernierSeparateur.
 */
#include "NomFichierCompare.h"

#include "platform/Chemins.h"

QString NomFichierCompare(const QString &fichier)
{
    return QStringLiteral("...\\") + fichier.mid(dernierSeparateur(fichier) + 1);
}
