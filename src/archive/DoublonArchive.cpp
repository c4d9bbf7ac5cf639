#include "DoublonArchive.h"

#include "TexteArchive.h"

#include "sheet/FicheParametres.h"

#include <algorithm>

namespace {

constexpr int DernierChampSansSouligne = 48;
constexpr std::array<int, 3> kToujoursIgnores = {20, 21, 22};
constexpr std::array<int, 4> kArcOn = {23, 24, 25, 26};
constexpr std::array<int, 4> kArcOff = {27, 28, 29, 30};

bool ligneDeVersion(QByteArrayView ligne)
{
    return ligne.size() >= 9 && ligne.startsWith("Version ") && ligne[8] >= '3' && ligne[8] <= '9';
}

// Whether the stored field, read without its "_", is the expected text.
bool egalSansSouligne(QByteArrayView stocke, QByteArrayView attendu)
{
    qsizetype j = 0;
    for (char c : stocke) {
        if (c == '_')
            continue;
        if (j == attendu.size() || attendu[j] != c)
            return false;
        ++j;
    }
    return j == attendu.size();
}

} // namespace

DoublonArchive::DoublonArchive(const FicheParametres &fiche)
    : DoublonArchive(EnregistrementArchive::depuisFiche(fiche),
                     fiche.comboMAG[ChampMAG::TempsArcOn] == QLatin1String("0"),
                     fiche.comboMAG[ChampMAG::TempsArcOff] == QLatin1String("0"))
{
}

DoublonArchive::DoublonArchive(const EnregistrementArchive &nouveau, bool sansArcOn, bool sansArcOff)
{
    const QList<QByteArray> champs = nouveau.texte().split(';');
    std::copy(champs.begin(), champs.end(), m_champs.begin());
    for (std::size_t k = 0; k <= DernierChampSansSouligne; ++k)
        m_champs[k].replace("_", "");
    for (int k : kToujoursIgnores)
        m_ignore[std::size_t(k)] = true;
    for (int k : kArcOn)
        m_ignore[std::size_t(k)] = sansArcOn;
    for (int k : kArcOff)
        m_ignore[std::size_t(k)] = sansArcOff;
}

bool DoublonArchive::estDoublon(QByteArrayView ligne) const
{
    m_ligne.resize(ligne.size());
    m_ligne.truncate(std::remove_copy(ligne.begin(), ligne.end(), m_ligne.begin(), '"') - m_ligne.begin());
    const QByteArrayView stocke(m_ligne);
    if (ligneDeVersion(stocke))
        return false;

    std::size_t i = 0;
    qsizetype debut = 0;
    for (;;) {
        const qsizetype separateur = stocke.indexOf(';', debut);
        const qsizetype fin = separateur < 0 ? stocke.size() : separateur;
        const QByteArrayView champ = stocke.sliced(debut, fin - debut);
        if (!m_ignore[i]) {
            const bool egal = i <= DernierChampSansSouligne ? egalSansSouligne(champ, m_champs[i])
                                                            : champ == QByteArrayView(m_champs[i]);
            if (!egal)
                return false;
        }
        ++i;
        if (separateur < 0)
            return i == N;
        if (i == N)
            return false;
        debut = separateur + 1;
    }
}

bool DoublonArchive::trouveDans(QByteArrayView texte) const
{
    TexteArchive::Lecteur lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne)) {
        if (estDoublon(ligne))
            return true;
    }
    return false;
}
