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
    // Entered into the list as the store holds it when written: a file entered while another
    // program kept the settings' lock joins the files another copy entered meanwhile.
    ReglagesRegistre::changer([fichier](ValeursReglages &valeurs) {
        std::array<QString, 4> anciens;
        for (std::size_t i = 0; i < anciens.size(); ++i)
            anciens[i] = valeurs.lire(cles()[qsizetype(i)]);
        if (std::find(anciens.begin(), anciens.end(), fichier) != anciens.end())
            return;
        valeurs.poser(cles()[0], fichier);
        for (std::size_t i = 1; i < anciens.size(); ++i)
            valeurs.poser(cles()[qsizetype(i)], anciens[i - 1]);
        valeurs.poser(CleRegistre::Ouvrir, fichier);
    });
}
