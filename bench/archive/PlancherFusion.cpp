#include "PlancherFusion.h"

#include "PlancherBase.h"

#include "platform/AllocateurGrandesPages.h"
#include "platform/EcritureAtomique.h"
#include "platform/TravailFond.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void verifier(bool ok)
{
    if (!ok)
        std::abort();
}

struct Ligne
{
    QByteArrayView texte; // without its CR LF
    std::size_t empreinte;
};

// A database's text and its lines, in large pages as the merge keeps its own: on this machine a
// fresh small page costs more than the work on its bytes. Every line of the benchmark's databases
// ends with a CR LF, as the archive writes its records.
struct Base
{
    QByteArray texte;
    TableauGrandesPages<Ligne> lignes;
};

Base lire(const QString &chemin)
{
    Base base{PlancherBase::lire(chemin), {}};
    const char *c = base.texte.constData();
    const char *const fin = c + base.texte.size();
    base.lignes.reserve(std::size_t(base.texte.size() / 128 + 1)); // records are a few hundred bytes
    while (c < fin) {
        const auto *saut = static_cast<const char *>(std::memchr(c, '\n', std::size_t(fin - c)));
        verifier(saut && saut > c && saut[-1] == '\r');
        const QByteArrayView ligne(c, saut - 1);
        base.lignes.push_back({ligne, qHash(ligne, QHashSeed::globalSeed())});
        c = saut + 1;
    }
    return base;
}

// The larger's lines by their hash, each with its copies not matched yet: open addressing over
// twice as many slots as lines, each slot asked for from memory some lines before it is needed.
class Table
{
public:
    explicit Table(const TableauGrandesPages<Ligne> &lignes)
        : m_cases(std::bit_ceil(std::max<std::size_t>(16, 2 * lignes.size())))
        , m_masque(m_cases.size() - 1)
    {
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            annoncer(lignes, i);
            ++trouver(lignes[i], true)->nombre;
        }
    }

    void annoncer(const TableauGrandesPages<Ligne> &lignes, std::size_t i) const
    {
        constexpr std::size_t Avance = 16;
        if (i + Avance < lignes.size())
            __builtin_prefetch(&m_cases[lignes[i + Avance].empreinte & m_masque]);
    }

    // Whether a copy of the line is held and not matched yet, which it then matches.
    bool apparier(const Ligne &ligne)
    {
        Case *c = trouver(ligne, false);
        if (!c || c->nombre == 0)
            return false;
        --c->nombre;
        return true;
    }

private:
    struct Case
    {
        const Ligne *ligne = nullptr;
        std::uint32_t haut = 0; // the hash's high half
        std::uint32_t nombre = 0;
    };

    Case *trouver(const Ligne &ligne, bool prendre)
    {
        const auto haut = std::uint32_t(std::uint64_t(ligne.empreinte) >> 32);
        for (std::size_t i = ligne.empreinte & m_masque;; i = (i + 1) & m_masque) {
            Case &c = m_cases[i];
            if (!c.ligne) {
                if (!prendre)
                    return nullptr;
                c = {&ligne, haut, 0};
                return &c;
            }
            if (c.haut == haut && c.ligne->texte == ligne.texte)
                return &c;
        }
    }

    TableauGrandesPages<Case> m_cases;
    std::size_t m_masque;
};

// The smaller's lines the larger does not hold, in their order, packed as the last part of the
// stream: each run of them where it lies in the smaller's text, CR LF and all.
PlancherBase::Partie ajoutees(const Base &grande, const Base &petite)
{
    Table table(grande.lignes);
    PlancherBase::Suite suite(petite.texte.size());
    const char *debut = nullptr; // of the run of lines not held
    for (std::size_t i = 0; i < petite.lignes.size(); ++i) {
        table.annoncer(petite.lignes, i);
        const Ligne &ligne = petite.lignes[i];
        if (table.apparier(ligne)) {
            if (debut)
                suite.ajouter(QByteArrayView(debut, ligne.texte.data()));
            debut = nullptr;
        } else if (!debut) {
            debut = ligne.texte.data();
        }
    }
    if (debut)
        suite.ajouter(QByteArrayView(debut, petite.texte.constData() + petite.texte.size()));
    return suite.terminer();
}

} // namespace

void PlancherFusion::fusionner(const QString &base, const QString &choisi, const QString &destination)
{
    Base montree;
    Base choisie;
    TravailFond::ensemble({[&] { choisie = lire(choisi); }, [&] { montree = lire(base); }});
    // On equal sizes the database shown is the larger, as in the merge.
    const bool montreeGrande = montree.texte.size() >= choisie.texte.size();
    const Base &grande = montreeGrande ? montree : choisie;
    const Base &petite = montreeGrande ? choisie : montree;
    PlancherBase::Partie premiere;
    PlancherBase::Partie derniere;
    TravailFond::ensemble({[&] { derniere = ajoutees(grande, petite); },
                           [&] { premiere = PlancherBase::compresserPartie(grande.texte, false); }});
    verifier(ecrireFichierAtomique(destination, PlancherBase::joindre(premiere, derniere)));
}
