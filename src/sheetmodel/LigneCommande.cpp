/*
 * Rebuilds the single-path command line from the program's arguments, and derives the sheet path
 * from it by stripping quotes.
 */
#include "LigneCommande.h"

QString ligneCommande(const QStringList &arguments)
{
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString cheminLigneCommande(const QString &ligne)
{
    QString chemin = ligne;
    return chemin.remove(QLatin1Char('"'));
}
