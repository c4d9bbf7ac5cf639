#include "DoublonArchive.h"

#include "TexteArchive.h"

#include "sheetmodel/FicheParametres.h"

#include <algorithm>

namespace {

constexpr int DernierChampSansSouligne = 48;
constexpr std::array<int, 3> kToujoursIgnores = {20, 21, 22};
constexpr std::array<int, 4> kArcOn = {23, 24, 25, 26};
constexpr std::array<int, 4> kArcOff = {27, 28, 29, 30};

// Whether the line, read without its double quotes, begins "Version 3" to "Version 9".
bool ligneDeVersion(QByteArrayView ligne)
{
    constexpr QByteArrayView Marque("Version ");
    qsizetype lus = 0;
    for (char c : ligne) {
        if (c == '"')
            continue;
        if (lus < Marque.size()) {
            if (c != Marque[lus++])
                return false;
            continue;
        }
        return c >= '3' && c <= '9';
    }
    return false;
}

} // namespace

DoublonArchive::DoublonArchive(const FicheParametres &fiche)
    : DoublonArchive(EnregistrementArchive::depuisFiche(fiche),
                     fiche.comboMAG[ChampMAG::TempsArcOn] == QLatin1String("0"),
                     fiche.comboMAG[ChampMAG::TempsArcOff] == QLatin1String("0"))
{}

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

// The stored line is read in place, one byte at a time, as if its double quotes were not there:
// a database holds hundreds of thousands of lines, and most differ within their first fields.
bool DoublonArchive::estDoublon(QByteArrayView ligne) const
{
    if (ligneDeVersion(ligne))
        return false;
    std::size_t i = 0; // the field being read
    qsizetype lus = 0; // how much of the expected field it has matched
    auto champFini = [&] { return m_ignore[i] || lus == m_champs[i].size(); };
    for (char c : ligne) {
        if (c == '"')
            continue;
        if (c == ';') {
            if (!champFini() || ++i == N)
                return false;
            lus = 0;
            continue;
        }
        if (m_ignore[i] || (c == '_' && i <= DernierChampSansSouligne))
            continue;
        if (lus == m_champs[i].size() || m_champs[i][lus] != c)
            return false;
        ++lus;
    }
    return i == N - 1 && champFini();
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
