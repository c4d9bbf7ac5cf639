#include "MotsExport.h"

#include "sheet/NombreTexte.h"

namespace {

constexpr QByteArrayView Oui("OUI");
constexpr QByteArrayView Non("NON");

} // namespace

QByteArrayView MotsExport::sens(QByteArrayView chiffre)
{
    if (chiffre == "0")
        return "Tir\xe9";
    if (chiffre == "1")
        return "Pouss\xe9";
    if (chiffre == "2")
        return "Neutre";
    return chiffre;
}

QByteArrayView MotsExport::cordonCsv(QByteArrayView chiffre)
{
    if (chiffre == "0")
        return Oui;
    if (chiffre == "1")
        return Non;
    return chiffre;
}

QByteArrayView MotsExport::cordonXLS(QByteArrayView texte)
{
    return NombreTexte::lirePoint(texte) == 0 ? Oui : Non;
}
