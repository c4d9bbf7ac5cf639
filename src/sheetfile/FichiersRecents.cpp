#include "FichiersRecents.h"

#include "platform/ReglagesRegistre.h"

#include <algorithm>

namespace {

const QStringList &cles()
{
    static const QStringList c = {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3,
                                  CleRegistre::Recent4};
    return c;
}

} // namespace

std::array<QString, 4> LireFichiersRecents()
{
    const QStringList lues = ReglagesRegistre::lirePlusieurs(cles());
    std::array<QString, 4> liste;
    std::copy(lues.begin(), lues.end(), liste.begin());
    return liste;
}

void AffectFichierRecent(const QString &fichier)
{
    const std::array<QString, 4> anciens = LireFichiersRecents();
    if (std::find(anciens.begin(), anciens.end(), fichier) != anciens.end())
        return;
    const LotReglages lot;
    ReglagesRegistre::ecrire(cles()[0], fichier);
    for (std::size_t i = 1; i < anciens.size(); ++i)
        ReglagesRegistre::ecrire(cles()[qsizetype(i)], anciens[i - 1]);
    ReglagesRegistre::ecrire(CleRegistre::Ouvrir, fichier);
}
