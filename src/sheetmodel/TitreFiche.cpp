#include "TitreFiche.h"

namespace TitreFiche {

QString numero(const QString &t)
{
    if (!t.contains(u'-'))
        return t;
    // The task has one or two digits; with one, the second character taken is the "-" before
    // the programme.
    QString tache = t.mid(2, 2);
    if (tache.contains(u'-'))
        tache = tache.left(1);
    return u'G' + t.left(1) + QStringLiteral("-T") + tache + QStringLiteral("-P") + t.right(1);
}

std::optional<QString> titre(Langue langue, const QString &numeroParametre)
{
    if (langue == Langue::Fr)
        return BaseFr + numero(numeroParametre);
    if (langue == Langue::En)
        return BaseEn + numero(numeroParametre);
    return std::nullopt;
}

} // namespace TitreFiche
