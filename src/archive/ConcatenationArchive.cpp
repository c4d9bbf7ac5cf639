#include "ConcatenationArchive.h"

#include "FichierCompresse.h"
#include "TexteArchive.h"

#include "platform/Chemins.h"
#include "platform/Cp1252.h"
#include "platform/RaisonSysteme.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <deque>

namespace {

constexpr QByteArrayView FinLigne("\r\n");
// The position code lies in the first two characters of f5.
constexpr qsizetype LongueurPrefixe = 2;

Erreur memeBase()
{
    return {Erreur::Cause::Refus, QStringLiteral("Concaténation impossible"),
            QStringLiteral("Concatenation impossible")};
}

Erreur pasUneBase(const QString &chemin)
{
    return {Erreur::Cause::Refus,
            QStringLiteral("Concaténation impossible\r\nLe fichier %1 n'est pas une base de données d'archive."),
            QStringLiteral("Concatenation impossible\r\nThe file %1 is not an archive database."),
            QDir::toNativeSeparators(chemin)};
}

// The browser's caption after its opening words ("Base de données ", "Database ") is the
// position's name.
Erreur incompatibles(const QString &code, const BaseArchive::Position &position)
{
    return {Erreur::Cause::Refus,
            QStringLiteral("Concaténation impossible\r\nBase de données ") + code + QStringLiteral("\r\navec la base ")
                + position.legendeFr.mid(16) + QStringLiteral(" incompatibles !"),
            QStringLiteral("Concatenation impossible\r\nDatabase ") + code + QStringLiteral("\r\nwith base ")
                + position.legendeEn.mid(9) + QStringLiteral(" incompatible !")};
}

// A line's text without double quotes, with its hash: records share long beginnings, so the
// table compares hashes before it compares texts.
struct Cle
{
    QByteArrayView texte;
    size_t empreinte;

    explicit Cle(QByteArrayView t)
        : texte(t)
        , empreinte(qHash(t))
    {}
    friend bool operator==(const Cle &a, const Cle &b) { return a.empreinte == b.empreinte && a.texte == b.texte; }
    friend size_t qHash(const Cle &c, size_t) { return c.empreinte; }
};

// The lines of the larger text, by their text without double quotes, each with the number of times
// it is held and not yet matched by a line of the smaller text.
class Contenu
{
public:
    explicit Contenu(qsizetype lignes) { m_cles.reserve(lignes); }

    void ajouter(QByteArrayView ligne) { ++m_cles[Cle(sansGuillemets(ligne, true))]; }

    // Whether the larger text holds one more line like this one, which it then counts as matched.
    bool apparier(QByteArrayView ligne)
    {
        const auto it = m_cles.find(Cle(sansGuillemets(ligne, false)));
        if (it == m_cles.end() || *it == 0)
            return false;
        --*it;
        return true;
    }

private:
    // A record line has its quotes only at its ends, and its text is a view of it; any other
    // line is copied without its quotes.
    QByteArrayView sansGuillemets(QByteArrayView ligne, bool garder)
    {
        QByteArrayView coeur = ligne;
        if (coeur.startsWith('"'))
            coeur = coeur.sliced(1);
        if (coeur.endsWith('"'))
            coeur.chop(1);
        if (!coeur.contains('"'))
            return coeur;
        QByteArray copie = coeur.toByteArray().replace("\"", "");
        if (!garder) {
            m_temporaire = std::move(copie);
            return m_temporaire;
        }
        return m_copies.emplace_back(std::move(copie));
    }

    QHash<Cle, qsizetype> m_cles;
    std::deque<QByteArray> m_copies;
    QByteArray m_temporaire;
};

// The whole records of the chosen text, every one of the browser's position.
Resultat<QList<QByteArrayView>> enregistrementsChoisis(QByteArrayView choisie, const BaseArchive::Position &position,
                                                       const QString &chemin)
{
    QList<QByteArrayView> enregistrements;
    QByteArrayView prefixeAdmis; // records of one database all begin f5 alike: decoded once
    for (QByteArrayView ligne : TexteArchive::lignes(choisie)) {
        if (!TexteArchive::estEnregistrement(ligne))
            continue;
        TexteArchive::Decoupage champs(TexteArchive::element(ligne));
        const QByteArrayView champPosition = champs.champ(ChampArchive::Position);
        const QByteArrayView prefixe = champPosition.first(std::min(LongueurPrefixe, champPosition.size()));
        if (prefixe != prefixeAdmis || prefixeAdmis.isNull()) {
            const QString code = CodePosition(Cp1252::decode(prefixe));
            if (code != position.code)
                return incompatibles(code, position);
            prefixeAdmis = prefixe;
        }
        enregistrements.append(ligne);
    }
    if (enregistrements.isEmpty())
        return pasUneBase(chemin);
    return enregistrements;
}

// The larger's lines, then the smaller's that the larger does not hold, counted: a line held k
// times by one and j times by the other is held max(k, j) times.
QByteArray fusionner(const QList<QByteArrayView> &grande, const QList<QByteArrayView> &petite, qsizetype taille)
{
    Contenu contenu(grande.size());
    // Each line goes in once at most, so the two texts and a CR LF per line are room enough; the
    // lines are copied in place, without the checks of an append.
    QByteArray texte(taille + (grande.size() + petite.size()) * FinLigne.size(), Qt::Uninitialized);
    char *fin = texte.data();
    const auto ecrire = [&fin](QByteArrayView ligne) {
        fin = std::copy(ligne.begin(), ligne.end(), fin);
        fin = std::copy(FinLigne.begin(), FinLigne.end(), fin);
    };
    for (QByteArrayView ligne : grande) {
        contenu.ajouter(ligne);
        ecrire(ligne);
    }
    for (QByteArrayView ligne : petite) {
        if (!contenu.apparier(ligne))
            ecrire(ligne);
    }
    texte.truncate(fin - texte.constData());
    return texte;
}

QByteArray fusionner(QByteArrayView base, QByteArrayView choisie, const QList<QByteArrayView> &enregistrements)
{
    const QList<QByteArrayView> lignesBase = TexteArchive::lignes(base);
    const qsizetype taille = base.size() + choisie.size();
    if (base.size() >= choisie.size())
        return fusionner(lignesBase, enregistrements, taille);
    return fusionner(enregistrements, lignesBase, taille);
}

Resultat<QByteArray> lireChoisie(const QString &chemin)
{
    if (!QFileInfo(chemin).isFile())
        return Erreur::fichierAbsent(chemin);
    const VerrouFichier verrou(chemin);
    if (verrou.refuse())
        return Erreur::enUsage(chemin);
    QFile fichier(chemin);
    errno = 0;
    if (!fichier.open(QIODevice::ReadOnly))
        return Erreur::lecture(chemin, raisonSysteme(errno, fichier.error()));
    fichier.close();
    std::optional<QByteArray> texte = FichierCompresse::lire(chemin);
    if (!texte)
        return pasUneBase(chemin);
    return std::move(*texte);
}

} // namespace

Resultat<QByteArray> ConcatenationArchive::concatener(QByteArrayView base, QByteArrayView choisie,
                                                      const BaseArchive::Position &position,
                                                      const QString &cheminChoisi)
{
    const Resultat<QList<QByteArrayView>> enregistrements = enregistrementsChoisis(choisie, position, cheminChoisi);
    if (!enregistrements.ok())
        return enregistrements.erreur;
    return fusionner(base, choisie, *enregistrements.valeur);
}

Erreur ConcatenationArchive::concatenerBases(const QString &cheminBase, const QString &cheminChoisi,
                                             const BaseArchive::Position &position,
                                             const std::function<void()> &avantFusion)
{
    const QString base = cheminNatif(cheminBase);
    const QString choisi = cheminNatif(cheminChoisi);
    if (memeFichier(base, choisi))
        return memeBase();
    const BaseTenue tenue(base);
    const Resultat<QByteArray> &texteBase = tenue.texte();
    if (!texteBase.ok())
        return texteBase.erreur;
    const Resultat<QByteArray> texteChoisi = lireChoisie(choisi);
    if (!texteChoisi.ok())
        return texteChoisi.erreur;
    const Resultat<QList<QByteArrayView>> enregistrements =
        enregistrementsChoisis(*texteChoisi.valeur, position, choisi);
    if (!enregistrements.ok())
        return enregistrements.erreur;

    avantFusion();
    return tenue.remplacer(fusionner(*texteBase.valeur, *texteChoisi.valeur, *enregistrements.valeur));
}

DialogueFichier ConcatenationArchive::dialogue(const QString &dossierDepart)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Ouvrir;
    d.titre = QStringLiteral("Rechercher dans la base de données suivante");
    d.filtre = QStringLiteral("Base de données *.trvd (*.trvd)");
    d.dossierDepart = dossierDepart;
    return d;
}
