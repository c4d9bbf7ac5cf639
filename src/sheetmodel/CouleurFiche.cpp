/*
 * Maps colour words to stored values in both directions through one six-entry table, with yellow
 * as the fallback in both directions. A value becomes a screen colour through couleurWindows.
 */
#include "CouleurFiche.h"

#include "platform/CouleurWindows.h"

#include <array>
#include <utility>

namespace {

struct Entree
{
    const char16_t *mot;
    long valeur;
};

// Words and values are all distinct, so each lookup finds at most one entry; the order of the
// table is the order mots() returns.
constexpr std::array<Entree, 6> kCouleurs = {{
    {u"jaune", 65535},
    {u"vert", 65280},
    {u"bleu", 16711680},
    {u"rouge", 255},
    {u"cyan", 16776960},
    {u"magenta", 16711935},
}};

} // namespace

namespace CouleurFiche {

long valeur(const QString &m)
{
    for (const Entree &e : kCouleurs) {
        if (m == QStringView(e.mot))
            return e.valeur;
    }
    return Jaune;
}

QString mot(long v)
{
    for (const Entree &e : kCouleurs) {
        if (e.valeur == v)
            return QString::fromUtf16(e.mot);
    }
    return QStringLiteral("jaune");
}

QColor couleur(long v)
{
    return couleurWindows(v);
}

const std::array<QString, 6> &mots()
{
    // Built once, on the first call, from the table.
    static const std::array<QString, 6> liste = [] {
        std::array<QString, 6> l;
        for (std::size_t i = 0; i < kCouleurs.size(); ++i)
            l[i] = QString::fromUtf16(kCouleurs[i].mot);
        return l;
    }();
    return liste;
}

} // namespace CouleurFiche
