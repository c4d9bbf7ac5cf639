/*
 * Chooses the joint sketch file shown for a position key, a joint-type index and an orientation
 * text. A static table lists, for each key, rows that group joint-type indexes and give each group
 * a number, an inclusive degree range and a default orientation; groupeDe returns the first row of
 * the key that contains the index. choixImageJoint checks the orientation text against the range
 * in steps of 5, falls back to the row's default, and nomFichier builds the name from the position
 * code, the two-digit group, the sign letter and the two-digit degrees.
 */
#include "ImageJoint.h"

#include "Orientation.h"
#include "TypesJoint.h"

#include <algorithm>
#include <vector>

namespace Joint {

namespace {

constexpr int Propre = -1; // each joint type of the row is a group of its own, numbered by its index

// One row of picture groups: the joint types it covers, their group, the orientations it permits
// and the one it falls back to.
struct Groupe
{
    // Position key the row belongs to.
    QString cle;
    // Joint-type indexes of that key that use this row.
    std::vector<int> index;
    // Group number written in the file name, or Propre.
    int numero;
    // Lowest accepted orientation, in degrees; the walk checks de, de + 5, … up to a. Rows with
    // both at 0 accept only 0.
    int de;
    int a;
    // Orientation used when the text matches none of the row's steps.
    int defaut;
};

const std::vector<Groupe> &groupes()
{
    static const std::vector<Groupe> table = {
        {QStringLiteral("PA"), {0}, 0, -10, 10, 0},
        {QStringLiteral("PA"), {1}, 1, 20, 70, 45},
        {QStringLiteral("PA"), {2}, 2, -10, 10, 0},
        {QStringLiteral("PA"), {3, 4, 5}, 3, 20, 80, 45},
        {QStringLiteral("PA"), {6, 7, 8}, 6, 20, 80, 45},
        {QStringLiteral("PA"), {9, 10, 12, 13}, Propre, 30, 60, 45},
        {QStringLiteral("PA"), {11}, 11, -5, 5, 0},
        {QStringLiteral("PA"), {14, 15, 16}, Propre, -10, 10, 0},
        {QStringLiteral("PB"), {0, 1, 2}, 0, -30, 15, 0},
        {QStringLiteral("PB"), {3, 4, 5}, 3, -30, 15, 0},
        {QStringLiteral("PB"), {6, 7, 13, 14, 15}, Propre, -30, 15, 0},
        {QStringLiteral("PB"), {8, 9}, Propre, -15, 15, 0},
        {QStringLiteral("PB"), {10}, 10, -5, 5, 0},
        {QStringLiteral("PB"), {11, 12}, Propre, -20, 20, 0},
        {QStringLiteral("PC"), {0, 2, 3, 4, 5, 6, 7, 8, 9}, Propre, -10, 10, 0},
        {QStringLiteral("PC"), {1}, 1, -30, 75, 0},
        {QStringLiteral("PC"), {10, 11, 12, 13}, Propre, -20, 20, 0},
        {QStringLiteral("PD"), {0, 1, 2}, 0, -25, 25, 0},
        {QStringLiteral("PD"), {3, 4, 5}, 3, -25, 25, 0},
        {QStringLiteral("PD"), {6, 7, 8, 9}, Propre, -25, 25, 0},
        {QStringLiteral("PE"), {0, 1, 2, 3, 4, 5}, Propre, -25, 25, 0},
        // PF and PG have one sketch per group, whatever the orientation.
        {QStringLiteral("PF"), {0, 10}, 0, 0, 0, 0},
        {QStringLiteral("PF"), {1, 2, 8, 9, 11}, Propre, 0, 0, 0},
        {QStringLiteral("PF"), {3, 4, 5}, 3, 0, 0, 0},
        {QStringLiteral("PF"), {6, 7}, 6, 0, 0, 0},
        {QStringLiteral("PG"), {0, 10}, 0, 0, 0, 0},
        {QStringLiteral("PG"), {1, 2, 8, 9, 11}, Propre, 0, 0, 0},
        {QStringLiteral("PG"), {3, 4, 5}, 3, 0, 0, 0},
        {QStringLiteral("PG"), {6, 7}, 6, 0, 0, 0},
        {QStringLiteral("H-"), {0}, 0, 0, 0, 0},
        {QStringLiteral("J-"), {0}, 0, 0, 0, 0},
    };
    // The table is built once, on the first call.
    return table;
}

const Groupe *groupeDe(const QString &cle, int indexType)
{
    for (const Groupe &g : groupes()) {
        // Only the first row whose key and index both match is used.
        if (g.cle == cle && std::find(g.index.begin(), g.index.end(), indexType) != g.index.end())
            return &g;
    }
    return nullptr;
}

QString nomFichier(const QString &cle, int groupe, int degres)
{
    // Example: group 3 at -15° gives "Images\AS_<code>03M15.jpg"; 0° is written "P00".
    return QStringLiteral("Images\\AS_%1%2%3%4.jpg")
        .arg(codeFichierPosition(cle))
        .arg(groupe, 2, 10, QLatin1Char('0'))
        .arg(QLatin1Char(degres < 0 ? 'M' : 'P'))
        .arg(std::abs(degres), 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<ImageJoint> choixImageJoint(const QString &cle, int indexType, const QString &orientation)
{
    // An unknown key short-circuits before any group lookup.
    if (!cleConnue(cle))
        return ImageJoint{ImageJointDefaut, QString()};
    const Groupe *g = groupeDe(cle, indexType);
    if (!g)
        return std::nullopt;
    int choisie = g->defaut;
    // Only multiples of 5 from de to a can match. For PA index 4 (range 20 to 80, default 45), the
    // text for 80 keeps 80, while the text for 90 matches nothing and leaves 45.
    for (int d = g->de; d <= g->a; d += 5) {
        if (orientation == texteOrientation(d))
            choisie = d;
    }
    // For a Propre row the index itself is the group: PA index 12 gives group "12".
    const int numero = g->numero == Propre ? indexType : g->numero;
    // The returned orientation is the text of the chosen degrees, so a text that was not accepted
    // is replaced by the default's text.
    return ImageJoint{nomFichier(cle, numero, choisie), texteOrientation(choisie)};
}

} // namespace Joint
