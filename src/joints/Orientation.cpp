/*
 * Converts orientation degrees to their fixed texts and back, and chooses the range of
 * orientations a position and joint type index offer from a table. Rows are read in order, and the
 * first one matching both key and index decides.
 */
#include "Orientation.h"

#include "TypesJoint.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Joint {

namespace {

struct LigneListe
{
    QString cle;
    std::vector<int> index; // empty: every joint type, none selected included
    int de;
    int a;
};

const std::vector<LigneListe> &lignes()
{
    // Example: PB with type index 9 falls on the second PB row and gets -15 to +15, seven texts;
    // H- and J- get only "0°".
    static const std::vector<LigneListe> table = {
        {QStringLiteral("PA"), {0, 2, 14, 15, 16}, -10, 10},
        {QStringLiteral("PA"), {1, 3, 4, 5, 6, 7, 8}, 20, 70},
        {QStringLiteral("PA"), {9, 10, 12, 13}, 30, 60},
        {QStringLiteral("PA"), {11}, -5, 5},
        {QStringLiteral("PB"), {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 15}, -30, 15},
        {QStringLiteral("PB"), {8, 9}, -15, 15},
        {QStringLiteral("PB"), {10}, -5, 5},
        {QStringLiteral("PB"), {11, 12}, -20, 20},
        {QStringLiteral("PC"), {0, 2, 3, 4, 5, 6, 7, 8, 9}, -10, 10},
        {QStringLiteral("PC"), {1, 10, 11, 12, 13}, -20, 20},
        {QStringLiteral("PD"), {}, -25, 25},
        {QStringLiteral("PE"), {}, -25, 25},
        {QStringLiteral("PF"), {}, -45, 45},
        {QStringLiteral("PG"), {}, -45, 45},
        {QStringLiteral("H-"), {}, 0, 0},
        {QStringLiteral("J-"), {}, 0, 0},
    };
    return table;
}

} // namespace

QString texteOrientation(int degres)
{
    if (degres == 0)
        return QStringLiteral("0°");
    // -5 puts '-' in place of %1, then 5 padded to two digits: "-05°"; 80 gives "+80°".
    return QStringLiteral("%1%2°")
        .arg(QLatin1Char(degres < 0 ? '-' : '+'))
        .arg(std::abs(degres), 2, 10, QLatin1Char('0'));
}

std::optional<int> degresOrientation(const QString &texte)
{
    if (texte.size() != 4 || (texte[0] != u'+' && texte[0] != u'-'))
        return texte == texteOrientation(0) ? std::optional<int>(0) : std::nullopt;
    bool ok = false;
    const int degres = texte.mid(1, 2).toInt(&ok);
    // The text must be exactly what texteOrientation writes back, so "+00°" and any other spelling
    // of a number are refused; zero is only "0°".
    if (!ok || degres == 0 || !texte[1].isDigit() || texte != texteOrientation(texte[0] == u'-' ? -degres : degres))
        return std::nullopt;
    return texte[0] == u'-' ? -degres : degres;
}

QStringList orientations(int de, int a)
{
    QStringList textes;
    // Steps by 5 from de: -10 to 10 gives five texts, and de above a gives an empty list.
    for (int d = de; d <= a; d += 5)
        textes.append(texteOrientation(d));
    return textes;
}

RemplissageOrientation remplissageOrientation(const QString &cle, int indexType)
{
    if (!cleConnue(cle))
        return {true, std::nullopt};
    for (const LigneListe &l : lignes()) {
        if (l.cle != cle)
            continue;
        // An empty index list matches any type index, -1 included; for PA with 17 or -1 no row
        // matches.
        if (l.index.empty() || std::find(l.index.begin(), l.index.end(), indexType) != l.index.end())
            return {true, orientations(l.de, l.a)};
    }
    return {}; // PA, PB or PC without a row: the picture, the list and the field stay as they are
}

} // namespace Joint
