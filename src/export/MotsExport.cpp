#include "MotsExport.h"

#include "sheetmodel/NombreTexte.h"

#include <cstddef>

namespace {

constexpr QByteArrayView Oui("OUI");
constexpr QByteArrayView Non("NON");

// The words of the digits 0, 1, ... in order.
constexpr QByteArrayView kSens[] = {"Tir\xe9", "Pouss\xe9", "Neutre"};
constexpr QByteArrayView kCordon[] = {Oui, Non};

// The word of a field that holds one of the digits alone; any other text as it is. Every record
// of a CSV export passes here twice.
template <std::size_t N>
QByteArrayView mot(QByteArrayView chiffre, const QByteArrayView (&mots)[N])
{
    if (chiffre.size() != 1)
        return chiffre;
    const auto rang = std::size_t(static_cast<unsigned char>(chiffre.front()) - '0');
    return rang < N ? mots[rang] : chiffre;
}

} // namespace

QByteArrayView MotsExport::sens(QByteArrayView chiffre)
{
    return mot(chiffre, kSens);
}

QByteArrayView MotsExport::cordonCsv(QByteArrayView chiffre)
{
    return mot(chiffre, kCordon);
}

QByteArrayView MotsExport::cordonXLS(QByteArrayView texte)
{
    return NombreTexte::lirePoint(texte) == 0 ? Oui : Non;
}
