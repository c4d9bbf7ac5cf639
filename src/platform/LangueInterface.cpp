#include "LangueInterface.h"

namespace {

QString &langue()
{
    static QString courante = QStringLiteral("Fr");
    return courante;
}

} // namespace

namespace LangueInterface {

void definir(const QString &l)
{
    if (l == QLatin1String("Fr") || l == QLatin1String("En"))
        langue() = l;
}

QString actuelle()
{
    return langue();
}

QString choisir(const QString &francais, const QString &anglais)
{
    return langue() == QLatin1String("En") ? anglais : francais;
}

} // namespace LangueInterface
