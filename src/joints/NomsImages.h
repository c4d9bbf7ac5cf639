#pragma once

#include <QString>

// Pictures of the program folder that the windows and the printed sheet name, the product's way
// (the program folder's files are found whatever their letter case).
namespace Joint {

// The sketch of a welding position: the automatic assembly picture of the sheet, of the archive
// browser and of the printed sheet ("Images\Angle PA.jpg", "Images\Angle HL.jpg"); empty for an
// unknown key.
QString fichierImagePosition(const QString &cle);
// The same by the position's two-letter code (PA ... PG, HL, JL), which names the archive databases.
QString fichierImagePositionCode(const QString &code);

// The work-angle sketch of a position code in the archive browser: PF and PG share one, and the
// two 45° positions use that of PB.
QString fichierAngleSoudage(const QString &code);

inline const QString ImageImpactFil = QStringLiteral("Images\\ImpactFil.jpg");
inline const QString ImagePasPhoto = QStringLiteral("images\\pasphoto.jpg");
inline const QString ImageLogoSR = QStringLiteral("Images\\LogoSR.jpg");
inline const QString ImageLogoDefaut = QStringLiteral("Images\\LogoDef.jpg");

} // namespace Joint
