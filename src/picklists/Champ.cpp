/*
 * The name comes from the array indexed by the Tableau value, so that array's order must follow
 * the enum.
 */
#include "Champ.h"

QString nomControle(Champ champ)
{
    static const char *const tableaux[] = {"Combo", "ComboMAG", "ComboBase"};
    return QStringLiteral("%1(%2)").arg(QLatin1String(tableaux[int(champ.tableau)])).arg(champ.index);
}
