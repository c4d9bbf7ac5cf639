#include "RechercheArchive.h"

#include "BaseArchive.h"
#include "ConversionsArchive.h"
#include "MotOctets.h"

#include "platform/Cp1252.h"
#include "platform/MemoireRefusee.h"
#include "sheetmodel/NombreTexte.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

using RechercheArchive::Cas;

// By the optional criteria given: thickness, transfer mode, gas.
constexpr std::array<Cas, 8> kCas = {{
    {1, false, false, false, true},
    {2, true, false, false, false},
    {3, true, true, false, false},
    {4, true, true, true, false},
    {5, false, true, true, false},
    {6, true, false, true, false},
    {7, false, false, true, true},
    {8, false, true, false, false},
}};

// The word at a field's start, the bytes past the field cleared: a field of at most eight bytes
// whole. `fin`: how far the bytes after the field may be read (the end of its line).
std::uint64_t motDuChamp(QByteArrayView champ, const char *fin)
{
    const std::uint64_t masque =
        champ.size() == MotOctets::Taille ? ~std::uint64_t(0) : (std::uint64_t(1) << (8 * champ.size())) - 1;
    return MotOctets::lire(champ.data(), std::min(fin, champ.data() + MotOctets::Taille)) & masque;
}

// A criterion as the records hold their texts. One that Windows-1252 cannot write matches no
// record: its '?' must not stand for a character. A short one, as the criteria are, is compared
// as one word: every record's diameter is compared, and a call to compare memory cost more than
// the comparison.
struct Texte
{
    QByteArray octets;
    bool codable = true;
    std::uint64_t mot = 0;

    explicit Texte(const QString &texte)
        : octets(Cp1252::encode(texte, &codable))
        , mot(octets.size() <= MotOctets::Taille ? motDuChamp(octets, octets.constData() + octets.size()) : 0)
    {}
    bool egal(QByteArrayView champ, const char *fin) const
    {
        if (!codable || champ.size() != octets.size())
            return false;
        if (champ.isEmpty() || champ.size() > MotOctets::Taille)
            return champ == octets;
        return motDuChamp(champ, fin) == mot;
    }
};

// A number compared with the texts of a field. A database holds few distinct diameters and
// thicknesses, so the verdict on each short text is kept once read: a search reads a text as a
// number once, not once a record.
class NombreCompare
{
public:
    explicit NombreCompare(double valeur)
        : m_valeur(valeur)
    {}

    // `fin`: how far the bytes after the field may be read (the end of its line).
    bool egal(QByteArrayView champ, const char *fin)
    {
        // Two texts of one word differ only in NUL bytes at their end, where reading a number
        // stops: they read alike, and the word alone is compared. A word of zeros (an empty text,
        // or NUL bytes only) marks a place no text stands in yet, so that text is read each time.
        const std::uint64_t cle = champ.size() <= MotOctets::Taille ? motDuChamp(champ, fin) : 0;
        if (cle == 0)
            return NombreTexte::lirePoint(champ) == m_valeur;
        // Two places a text may stand in, so that two texts of one place both stay.
        const std::size_t place = std::size_t((cle * 0x9E3779B97F4A7C15ULL) >> 58);
        Verdict &premiere = m_verdicts[place];
        if (premiere.cle == cle)
            return premiere.egal;
        Verdict &seconde = m_verdicts[(place + 1) % m_verdicts.size()];
        if (seconde.cle == cle)
            return seconde.egal;
        Verdict &v = premiere.cle == 0 ? premiere : seconde;
        v = {cle, NombreTexte::lirePoint(champ) == m_valeur};
        return v.egal;
    }

private:
    // A text of one to eight bytes, zeros after it (0: none yet).
    struct Verdict
    {
        std::uint64_t cle = 0;
        bool egal = false;
    };

    double m_valeur;
    std::array<Verdict, 64> m_verdicts{};
};

class Filtre
{
public:
    explicit Filtre(const CriteresRecherche &c)
        : m_cas(RechercheArchive::cas(c))
        , m_diametre(c.diametre)
        , m_transfert(c.transfert)
        , m_gaz(c.gaz)
        , m_nombreDiametre(NombreTexte::lirePoint(c.diametre))
        , m_epaisseur(NombreTexte::lirePoint(c.epaisseur))
    {}

    bool diametreNombre() const { return m_cas.diametreNombre; }

    // `fin`: the end of the record's line. `DiametreNombre` as diametreNombre(): a loop made for
    // each way of comparing the diameter does not ask which at every record.
    template <bool DiametreNombre, class Debut>
    bool accepte(Debut &f, const char *fin)
    {
        const QByteArrayView diametre = f.champ(ChampArchive::Diametre);
        if (DiametreNombre ? !m_nombreDiametre.egal(diametre, fin) : !m_diametre.egal(diametre, fin))
            return false;
        if (m_cas.transfert && !m_transfert.egal(f.champ(ChampArchive::Transfert), fin))
            return false;
        if (m_cas.gaz && !m_gaz.egal(f.champ(ChampArchive::Gaz), fin))
            return false;
        return !m_cas.epaisseur || m_epaisseur.egal(f.champ(ChampArchive::Epaisseur1), fin)
            || m_epaisseur.egal(f.champ(ChampArchive::Epaisseur2), fin);
    }

private:
    const Cas &m_cas;
    Texte m_diametre;
    Texte m_transfert;
    Texte m_gaz;
    NombreCompare m_nombreDiametre;
    NombreCompare m_epaisseur;
};

// A match kept; not made part of the loop that finds them, which it would crowd.
[[gnu::noinline]] void garder(QList<ResultatArchive> &resultats, qsizetype ligne, QByteArrayView texte)
{
    resultats.append({ligne, TexteArchive::element(texte)});
}

// Every line's record looked at, its blocks with the instructions of `Blocs`.
template <class Blocs, bool DiametreNombre>
QList<ResultatArchive> parcourir(QByteArrayView texte, Filtre &filtre)
{
    QList<ResultatArchive> resultats;
    TexteArchive::LecteurDe<Blocs> lecteur(texte);
    QByteArrayView ligne;
    for (qsizetype n = 0; lecteur.suivante(&ligne); ++n) {
        if (ligne.isEmpty())
            continue;
        TexteArchive::DebutEnregistrementDe<Blocs> debut(ligne);
        if (filtre.accepte<DiametreNombre>(debut, ligne.data() + ligne.size()))
            garder(resultats, n, ligne);
    }
    return resultats;
}

template <class Blocs>
QList<ResultatArchive> parcourir(QByteArrayView texte, const CriteresRecherche &criteres)
{
    Filtre filtre(criteres);
    return filtre.diametreNombre() ? parcourir<Blocs, true>(texte, filtre) : parcourir<Blocs, false>(texte, filtre);
}

#if defined(TREVOLUX_BLOCS_AVX2)
// The same compiled whole for AVX2: what it calls is made part of it, so that the looks at the
// blocks are not calls of their own. The bit instructions that come with AVX2 (BMI1, BMI2) clear
// or isolate a record's mark in one instruction where it took two.
[[gnu::target(TREVOLUX_CIBLE_AVX2), gnu::flatten]] QList<ResultatArchive>
parcourirAvx2(QByteArrayView texte, const CriteresRecherche &criteres)
{
    return parcourir<BlocOctets::Avx2>(texte, criteres);
}
#endif

} // namespace

const Cas &RechercheArchive::cas(const CriteresRecherche &c)
{
    for (const Cas &k : kCas) {
        if (k.epaisseur == !c.epaisseur.isEmpty() && k.transfert == !c.transfert.isEmpty() && k.gaz == !c.gaz.isEmpty())
            return k;
    }
    Q_UNREACHABLE();
}

TexteArchive::Champs ResultatArchive::champs(Langue langue) const
{
    TexteArchive::Champs c = TexteArchive::champs(element);
    for (int i = 0; i < TexteArchive::NombreChampsLus; ++i)
        c[std::size_t(i)] = ConversionsArchive::pourAffichage(i, std::move(c[std::size_t(i)]), langue);
    return c;
}

QList<ResultatArchive> RechercheArchive::rechercher(QByteArrayView texte, const CriteresRecherche &criteres,
                                                    Instructions instructions)
{
#if defined(TREVOLUX_BLOCS_AVX2)
    if (instructions == Instructions::DuProcesseur && BlocOctets::supporteAvx2())
        return parcourirAvx2(texte, criteres);
#else
    Q_UNUSED(instructions);
#endif
    return parcourir<BlocOctets::Commun>(texte, criteres);
}

Resultat<Recherche> RechercheArchive::rechercherBase(const QString &chemin, const CriteresRecherche &criteres,
                                                     QByteArray memoire)
{
    return gererMemoireRefusee(chemin, [&]() -> Resultat<Recherche> {
        Recherche recherche;
        {
            // Held only while it is read.
            BaseTenue base(chemin, std::move(memoire));
            if (!base.texte().ok())
                return base.texte().erreur;
            recherche.texte = base.prendreTexte();
        }
        // A QByteArray that moves keeps its bytes where they are: the matches stay on them.
        recherche.trouves = rechercher(recherche.texte, criteres);
        return recherche;
    });
}

std::optional<QString> RechercheArchive::texteBanniere(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("RECHERCHE EN COURS...");
    if (langue == Langue::En)
        return QStringLiteral("SEARCHING...");
    return std::nullopt;
}
