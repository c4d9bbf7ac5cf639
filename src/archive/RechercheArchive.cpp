#include "RechercheArchive.h"

#include "BaseArchive.h"
#include "ConversionsArchive.h"

#include "platform/Cp1252.h"
#include "sheetmodel/NombreTexte.h"

#include <array>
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

// A criterion as the records hold their texts. One that Windows-1252 cannot write matches no
// record: its '?' must not stand for a character.
struct Texte
{
    QByteArray octets;
    bool codable = true;

    explicit Texte(const QString &texte)
        : octets(Cp1252::encode(texte, &codable))
    {}
    bool egal(QByteArrayView champ) const { return codable && champ == octets; }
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

    bool accepte(TexteArchive::Decoupage &f) const
    {
        const QByteArrayView diametre = f.champ(ChampArchive::Diametre);
        if (m_cas.diametreNombre ? NombreTexte::lirePoint(diametre) != m_nombreDiametre : !m_diametre.egal(diametre))
            return false;
        if (m_cas.transfert && !m_transfert.egal(f.champ(ChampArchive::Transfert)))
            return false;
        if (m_cas.gaz && !m_gaz.egal(f.champ(ChampArchive::Gaz)))
            return false;
        return !m_cas.epaisseur || NombreTexte::lirePoint(f.champ(ChampArchive::Epaisseur1)) == m_epaisseur
            || NombreTexte::lirePoint(f.champ(ChampArchive::Epaisseur2)) == m_epaisseur;
    }

private:
    const Cas &m_cas;
    Texte m_diametre;
    Texte m_transfert;
    Texte m_gaz;
    double m_nombreDiametre;
    double m_epaisseur;
};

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

QList<ResultatArchive> RechercheArchive::rechercher(QByteArrayView texte, const CriteresRecherche &criteres)
{
    const Filtre filtre(criteres);
    QList<ResultatArchive> resultats;
    TexteArchive::Lecteur lecteur(texte);
    QByteArrayView ligne;
    for (qsizetype n = 0; lecteur.suivante(&ligne); ++n) {
        if (ligne.isEmpty())
            continue;
        const QByteArrayView element = TexteArchive::element(ligne);
        TexteArchive::Decoupage decoupage(element);
        if (filtre.accepte(decoupage))
            resultats.append({n, element.toByteArray()});
    }
    return resultats;
}

Resultat<QList<ResultatArchive>>
RechercheArchive::rechercherBase(const QString &chemin, const CriteresRecherche &criteres, QByteArray *memoire)
{
    QByteArray texte;
    {
        // Held only while it is read.
        BaseTenue base(chemin, memoire ? std::exchange(*memoire, {}) : QByteArray());
        if (!base.texte().ok())
            return base.texte().erreur;
        texte = base.prendreTexte();
    }
    QList<ResultatArchive> resultats = rechercher(texte, criteres);
    if (memoire)
        *memoire = std::move(texte);
    return resultats;
}

std::optional<QString> RechercheArchive::texteBanniere(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("RECHERCHE EN COURS...");
    if (langue == Langue::En)
        return QStringLiteral("SEARCHING...");
    return std::nullopt;
}
