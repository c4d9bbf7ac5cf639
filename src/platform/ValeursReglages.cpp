/*
 * Reads a setting from the values set by earlier changes first and from the store otherwise, with
 * every key turned to Qt's slash form so both spellings meet one entry.
 */
#include "ValeursReglages.h"

#include <utility>

namespace {

QString cleQt(QString cle)
{
    return cle.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

ValeursReglages::ValeursReglages(Stockee stockee)
    : m_stockee(std::move(stockee))
{}

QString ValeursReglages::lire(const QString &cle) const
{
    const QString cleLue = cleQt(cle);
    // A value set earlier wins, even an empty one.
    if (const auto posee = m_posees.constFind(cleLue); posee != m_posees.cend())
        return *posee;
    return m_stockee(cleLue);
}

void ValeursReglages::poser(const QString &cle, const QString &valeur)
{
    m_posees.insert(cleQt(cle), valeur);
}
