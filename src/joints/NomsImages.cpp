/*
 * Builds the program folder's backslash-separated picture names from a position key or its code;
 * an unknown key gives an empty name rather than a path.
 */
#include "NomsImages.h"

#include "TypesJoint.h"

namespace Joint {

QString fichierImagePosition(const QString &cle)
{
    const QString code = codeFichierPosition(cle);
    return code.isEmpty() ? QString() : fichierImagePositionCode(code);
}

QString fichierImagePositionCode(const QString &code)
{
    return QStringLiteral("Images\\Angle %1.jpg").arg(code);
}

QString fichierAngleSoudage(const QString &code)
{
    if (code == QLatin1String("PF") || code == QLatin1String("PG"))
        return QStringLiteral("Images\\AngleSouPFPG.jpg");
    // HL and JL have no sketch of their own and share PB's.
    if (code == QLatin1String("HL") || code == QLatin1String("JL"))
        return QStringLiteral("Images\\AngleSouPB.jpg");
    return QStringLiteral("Images\\AngleSou%1.jpg").arg(code);
}

} // namespace Joint
