#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The brands of the robot, generator and feeder fields and the list files of their types. A brand
// is known by the position of its entry in the brand field's fixed list; the files are fixed by
// position, not built from the text ("YASKAWA" shares the file of "MOTOMAN").
namespace TableMarques {

enum class Sorte { Robot, Generateur, Synergie, Devidoir };

// A type field and the brand field whose brand chooses its list.
struct ListeDeMarque
{
    int champType;
    int champMarque;
    Sorte sorte;
};

// The robot type, generator type, feeder type and synergy curve; nothing for any other field.
std::optional<ListeDeMarque> listeDuChamp(int champType);

// The fixed entries of the brand fields: 13 robot brands; 10 generator brands, which the feeder
// brand field shares with the generator brand field.
const QStringList &marques(int champMarque);

// The list file of the brand at this position ("RobotCLOOS", "SynergieSKS"); empty when the
// position is outside the brand list.
QString fichier(Sorte sorte, int position);

// The brand word of that file, the part after its prefix ("MOTOMAN" for the robot "YASKAWA").
QString motMarque(Sorte sorte, int position);

// Where a brand text stands in the brand field's own list, compared exactly; -1 when absent.
int position(int champMarque, const QString &texte);

} // namespace TableMarques
