#include "DoublonArchive.h"

#include "MotOctets.h"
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
    const QByteArray texte = nouveau.texte();
    const QList<QByteArray> champs = texte.split(';');
    std::copy(champs.begin(), champs.end(), m_champs.begin());
    for (std::size_t k = 0; k <= DernierChampSansSouligne; ++k)
        m_champs[k].replace("_", "");
    for (int k : kToujoursIgnores)
        m_ignore[std::size_t(k)] = true;
    for (int k : kArcOn)
        m_ignore[std::size_t(k)] = sansArcOn;
    for (int k : kArcOff)
        m_ignore[std::size_t(k)] = sansArcOff;

    // The new line read by the rules, which it meets whole (its fields hold no ";" nor double
    // quote): a stored line equal to it up to some byte stands where the new one does there.
    m_ligne = '"' + texte + '"';
    Etat e;
    m_etats.push_back(e);
    for (qsizetype p = 0; p < m_ligne.size(); ++p) {
        [[maybe_unused]] const bool lu = lire(m_ligne[p], e);
        Q_ASSERT(lu);
        if (m_ligne[p] == ';')
            m_debuts[std::size_t(e.champ)] = p + 1;
        m_etats.push_back(e);
    }
}

bool DoublonArchive::lire(char c, Etat &e) const
{
    const std::size_t i = std::size_t(e.champ);
    if (c == '"')
        return true;
    if (c == ';') {
        if (!fini(e) || i + 1 == N)
            return false;
        e = {e.champ + 1, 0};
        return true;
    }
    if (m_ignore[i] || (c == '_' && i <= DernierChampSansSouligne))
        return true;
    if (e.lus == m_champs[i].size() || m_champs[i][e.lus] != c)
        return false;
    ++e.lus;
    return true;
}

bool DoublonArchive::fini(Etat e) const
{
    const std::size_t i = std::size_t(e.champ);
    return m_ignore[i] || e.lus == m_champs[i].size();
}

// Most stored lines share long spans with the new one, byte for byte, which are compared whole;
// the field rules read, in place and one byte at a time, only a field where the bytes differ
// (another value, a "_", an ignored field), and the comparison of spans takes over again at the
// next field. A database holds hundreds of thousands of lines.
bool DoublonArchive::estDoublon(QByteArrayView ligne) const
{
    if (ligneDeVersion(ligne))
        return false;
    qsizetype p = 0; // in the stored line
    qsizetype r = 0; // the same place in the new line
    for (;;) {
        const qsizetype communs = MotOctets::longueurCommune(ligne.sliced(p), QByteArrayView(m_ligne).sliced(r));
        p += communs;
        Etat e = m_etats[std::size_t(r + communs)];
        for (;; ++p) {
            if (p == ligne.size())
                return e.champ == N - 1 && fini(e);
            const char c = ligne[p];
            if (!lire(c, e))
                return false;
            if (c == ';')
                break;
        }
        ++p;
        r = m_debuts[std::size_t(e.champ)];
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
