/*
 * Supplies the fixed lists of control names that locking a validated sheet walks, and the back
 * colour of its tick box.
 */
#include "VerrouParam.h"

#include "sheetmodel/FicheParametres.h"

namespace VerrouParam {

const QStringList &champs()
{
    // Built once, on first use, from the two field counts, so the list follows
    // FicheParametres::NombreCombo and NombreComboMAG.
    static const QStringList l = [] {
        QStringList noms;
        for (int i = 0; i < FicheParametres::NombreCombo; ++i)
            noms << QStringLiteral("Combo(%1)").arg(i);
        for (int i = 0; i < FicheParametres::NombreComboMAG; ++i)
            noms << QStringLiteral("ComboMAG(%1)").arg(i);
        return noms;
    }();
    return l;
}

const QStringList &nomsValidation()
{
    static const QStringList l = {QStringLiteral("CB_Approbateur"), QStringLiteral("CB_Verificateur")};
    return l;
}

const QStringList &cadres()
{
    static const QStringList l = {QStringLiteral("Frame_Phase"), QStringLiteral("Frame1"), QStringLiteral("Frame2")};
    return l;
}

long couleurCase(bool coche)
{
    return coche ? 32768 : 255;
}

} // namespace VerrouParam
