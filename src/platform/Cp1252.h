#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the encoding of every 8-bit file of the product. Qt converts it only through ICU,
// which is not always there, so the table lives here. The five bytes that Windows-1252 leaves
// undefined map to the C1 controls of the same value, so every byte survives a round trip.
namespace Cp1252 {

QString decode(QByteArrayView octets);

// A character the encoding cannot hold becomes '?' and clears *ok.
QByteArray encode(QStringView texte, bool *ok = nullptr);

bool peutCoder(QChar c);
bool peutCoder(QStringView texte);

} // namespace Cp1252
