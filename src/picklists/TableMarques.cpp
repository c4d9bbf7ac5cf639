/*
 * Fixed tables of the brands of the robot, generator and feeder fields, and of the list files that
 * hold their types. A brand field's choice is a position in marques(). fichier and motMarque turn
 * that position into a file name, a prefix followed by a brand word. The brand word comes from
 * MotsRobot for robots and from the generator brands for the other three kinds. listeDuChamp links
 * a type field to its brand field and kind, and position turns a brand text back into a position.
 */
#include "TableMarques.h"

#include "sheetmodel/NomsChamps.h"

namespace TableMarques {

namespace {

// clang-format off
const QStringList Robots = {
    QStringLiteral("ABB"),       QStringLiteral("CLOOS"),    QStringLiteral("COMAU"),
    QStringLiteral("FANUC"),     QStringLiteral("KUKA"),     QStringLiteral("KAWASAKI"),
    QStringLiteral("MOTOMAN"),   QStringLiteral("PANASONIC"), QStringLiteral("SAFMATIC"),
    QStringLiteral("STAUBLI"),   QStringLiteral("YASKAWA"),  QStringLiteral("IGM"),
    QStringLiteral("NACHI")};
// clang-format on

// The robot lists by brand position; YASKAWA robots are sold under the MOTOMAN name, so both
// share one type list.
// clang-format off
const QStringList MotsRobot = {
    QStringLiteral("ABB"),       QStringLiteral("CLOOS"),    QStringLiteral("COMAU"),
    QStringLiteral("FANUC"),     QStringLiteral("KUKA"),     QStringLiteral("KAWASAKI"),
    QStringLiteral("MOTOMAN"),   QStringLiteral("PANASONIC"), QStringLiteral("SAFMATIC"),
    QStringLiteral("STAUBLI"),   QStringLiteral("MOTOMAN"),  QStringLiteral("IGM"),
    QStringLiteral("NACHI")};
// clang-format on

// clang-format off
const QStringList Generateurs = {
    QStringLiteral("ABB"),     QStringLiteral("CLOOS"),   QStringLiteral("COMMERCY"),
    QStringLiteral("ESAB"),    QStringLiteral("FRONIUS"), QStringLiteral("LINCOLN"),
    QStringLiteral("PANASONIC"), QStringLiteral("SAF"),   QStringLiteral("SELCO"),
    QStringLiteral("SKS")};
// clang-format on

constexpr ListeDeMarque Listes[] = {
    {ChampMAG::TypeRobot, ChampMAG::MarqueRobot, Sorte::Robot},
    {ChampMAG::TypeGenerateur, ChampMAG::MarqueGenerateur, Sorte::Generateur},
    {ChampMAG::TypeDevidoir, ChampMAG::MarqueDevidoir, Sorte::Devidoir},
    {ChampMAG::Synergie, ChampMAG::MarqueGenerateur, Sorte::Synergie},
};

// The file prefix of each kind: Devidoir and "SAF" give "DevidoirSAF".
QString prefixe(Sorte sorte)
{
    switch (sorte) {
    // clang-format off
    case Sorte::Robot: return QStringLiteral("Robot");
    case Sorte::Generateur: return QStringLiteral("Generateur");
    case Sorte::Synergie: return QStringLiteral("Synergie");
    case Sorte::Devidoir: return QStringLiteral("Devidoir");
        // clang-format on
    }
    // Reached only for a value outside the four kinds; the prefix is then empty.
    return {};
}

} // namespace

std::optional<ListeDeMarque> listeDuChamp(int champType)
{
    // Four entries; the synergy entry names the generator brand field, so the curves follow the
    // generator's brand.
    for (const ListeDeMarque &l : Listes) {
        if (l.champType == champType)
            return l;
    }
    return std::nullopt;
}

const QStringList &marques(int champMarque)
{
    // A static empty list lets a reference be returned for any other field.
    static const QStringList aucune;
    if (champMarque == ChampMAG::MarqueRobot)
        return Robots;
    // The feeder brand field offers the same ten brands as the generator brand field.
    return champMarque == ChampMAG::MarqueGenerateur || champMarque == ChampMAG::MarqueDevidoir ? Generateurs : aucune;
}

QString motMarque(Sorte sorte, int position)
{
    // Feeders and synergy curves use generator positions; MotsRobot differs from Robots only at
    // position 10, which gives "MOTOMAN".
    const QStringList &mots = sorte == Sorte::Robot ? MotsRobot : Generateurs;
    // The range check also covers the -1 of an absent brand. Generator position 10 is out of
    // range, since that list has 10 entries.
    return position >= 0 && position < mots.size() ? mots[position] : QString();
}

QString fichier(Sorte sorte, int position)
{
    const QString mot = motMarque(sorte, position);
    // An empty word gives an empty name rather than a bare prefix: Robot position 1 gives
    // "RobotCLOOS".
    return mot.isEmpty() ? QString() : prefixe(sorte) + mot;
}

int position(int champMarque, const QString &texte)
{
    // indexOf is exact and case-sensitive, so "Kuka" gives -1.
    return int(marques(champMarque).indexOf(texte));
}

} // namespace TableMarques
