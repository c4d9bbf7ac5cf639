#include "ImagePageJoint.h"

#include "Orientation.h"
#include "TypesJoint.h"

#include <QMap>

#include <vector>

namespace Joint {

namespace {

struct Bornes
{
    int de;
    int a;
};

// How a position of the page turns a joint-type index into its group, which groups it accepts and
// which orientations. Maps, made at the first page, maybe where memory is short: they throw where
// the system refuses the memory of an entry, where Qt's hash tables end the program.
struct RegleImagePage
{
    QMap<int, int> regroupement; // indexes that share another index's sketch
    int groupeMax;
    std::vector<Bornes> orientations; // empty: one sketch per group, whatever the orientation
    QMap<int, int> groupeFixe;        // for the positions with one sketch per group
};

const QMap<QString, RegleImagePage> &regles()
{
    static const QMap<int, int> fixesPFPG = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3},  {5, 3},
                                             {6, 6}, {7, 6}, {8, 8}, {9, 9}, {10, 0}, {11, 11}};
    static const QMap<QString, RegleImagePage> table = {
        {QStringLiteral("PA"), {{{4, 3}, {5, 3}, {7, 6}, {8, 6}}, 16, {{-10, 10}, {20, 70}}, {}}},
        {QStringLiteral("PB"), {{{1, 0}, {2, 0}, {4, 3}, {5, 3}}, 15, {{-30, 20}}, {}}},
        {QStringLiteral("PC"), {{}, 13, {{-30, 75}}, {}}},
        {QStringLiteral("PD"), {{{1, 0}, {2, 0}, {4, 3}, {5, 3}}, 9, {{-25, 25}}, {}}},
        {QStringLiteral("PE"), {{}, 5, {{-25, 25}}, {}}},
        {QStringLiteral("PF"), {{}, 11, {}, fixesPFPG}},
        {QStringLiteral("PG"), {{}, 11, {}, fixesPFPG}},
        {QStringLiteral("H-"), {{}, 0, {}, {{0, 0}}}},
        {QStringLiteral("J-"), {{}, 0, {}, {{0, 0}}}},
    };
    return table;
}

std::optional<int> degresAcceptes(const std::vector<Bornes> &bornes, const QString &orientation)
{
    for (const Bornes &b : bornes) {
        for (int d = b.de; d <= b.a; d += 5) {
            if (orientation == texteOrientation(d))
                return d;
        }
    }
    return std::nullopt;
}

QString nom(const QString &cle, int groupe, int degres)
{
    const QString code = codeFichierPosition(cle);
    return QStringLiteral("images\\imagesPDF\\%1\\AS_%1%2%3%4.jpg")
        .arg(code)
        .arg(groupe, 2, 10, QLatin1Char('0'))
        .arg(QLatin1Char(degres < 0 ? 'M' : 'P'))
        .arg(std::abs(degres), 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QString> fichierImagePageJoint(const QString &cle, int indexType, const QString &orientation)
{
    const auto r = regles().constFind(cle);
    if (r == regles().cend())
        return std::nullopt;
    if (r->orientations.empty()) {
        const auto g = r->groupeFixe.constFind(indexType);
        return g == r->groupeFixe.cend() ? std::nullopt : std::optional<QString>(nom(cle, *g, 0));
    }
    const int groupe = r->regroupement.value(indexType, indexType);
    if (groupe < 0 || groupe > r->groupeMax)
        return std::nullopt;
    const std::optional<int> degres = degresAcceptes(r->orientations, orientation);
    if (!degres)
        return std::nullopt;
    return nom(cle, groupe, *degres);
}

} // namespace Joint
