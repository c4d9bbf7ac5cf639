#include "ConcatenationArchive.h"

#include "FichierCompresse.h"
#include "NonApparies.h"
#include "TexteArchive.h"

#include "platform/AllocateurGrandesPages.h"
#include "platform/Chemins.h"
#include "platform/Cp1252.h"
#include "platform/MemoireRefusee.h"
#include "platform/RaisonSysteme.h"
#include "platform/TravailFond.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <optional>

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

// The lines of one text with their keys, made on the thread that read the text: the two texts'
// keys are made side by side.
class LignesCles
{
public:
    // `enregistrements`: the lines are records, whose only double quotes are their first and last
    // bytes.
    LignesCles(TexteArchive::Lignes lignes, bool enregistrements)
        : m_lignes(std::move(lignes))
    {
        m_cles.reserve(m_lignes.size());
        for (QByteArrayView ligne : std::as_const(m_lignes))
            m_cles.emplace_back(enregistrements ? ligne.sliced(1, ligne.size() - 2) : sansGuillemets(ligne));
    }

    qsizetype size() const { return qsizetype(m_lignes.size()); }
    QByteArrayView ligne(qsizetype i) const { return m_lignes[i]; }
    const CleLigne &cle(qsizetype i) const { return m_cles[i]; }
    // Each line's key, without its double quotes.
    std::span<const CleLigne> cles() const { return m_cles; }

private:
    // A record line has its quotes only at its ends, and its text is a view of it; any other
    // line is copied without its quotes, the copy kept as long as the keys.
    QByteArrayView sansGuillemets(QByteArrayView ligne)
    {
        QByteArrayView coeur = ligne;
        if (coeur.startsWith('"'))
            coeur = coeur.sliced(1);
        if (coeur.endsWith('"'))
            coeur.chop(1);
        if (!coeur.contains('"'))
            return coeur;
        return m_copies.emplace_back(coeur.toByteArray().replace("\"", ""));
    }

    TexteArchive::Lignes m_lignes;
    TableauGrandesPages<CleLigne> m_cles;
    std::deque<QByteArray> m_copies;
};

// The whole records of the chosen text, every one of the browser's position, and whether they are
// all its lines.
struct Enregistrements
{
    TexteArchive::Lignes lignes;
    bool texteEntier = false;
};

Resultat<Enregistrements> enregistrementsChoisis(QByteArrayView choisie, const BaseArchive::Position &position,
                                                 const QString &chemin)
{
    Enregistrements enregistrements{TexteArchive::placePourLignes(choisie)};
    QByteArrayView prefixeAdmis; // records of one database all begin f5 alike: decoded once
    qsizetype lignes = 0;
    TexteArchive::Lecteur lecteur(choisie);
    QByteArrayView ligne;
    for (; lecteur.suivante(&ligne); ++lignes) {
        if (!TexteArchive::estEnregistrement(ligne))
            continue;
        // The position cut as a search cuts the leading fields, without looking for the record's
        // end first.
        const QByteArrayView champPosition = TexteArchive::DebutEnregistrement(ligne).champ(ChampArchive::Position);
        const QByteArrayView prefixe = champPosition.first(std::min(LongueurPrefixe, champPosition.size()));
        if (prefixe != prefixeAdmis || prefixeAdmis.isNull()) {
            const QString code = CodePosition(Cp1252::decode(prefixe));
            if (code != position.code)
                return incompatibles(code, position);
            prefixeAdmis = prefixe;
        }
        enregistrements.lignes.push_back(ligne);
    }
    if (enregistrements.lignes.empty())
        return pasUneBase(chemin);
    enregistrements.texteEntier = qsizetype(enregistrements.lignes.size()) == lignes;
    return enregistrements;
}

// Writes each line of the smaller that the larger does not hold, in its order, counted: a line
// held k times by one and j times by the other is held max(k, j) times.
template <typename Ecrire>
void ecrireNonTenues(const LignesCles &grande, const LignesCles &petite, Ecrire &ecrire)
{
    NonApparies nonApparies(grande.cles());
    for (qsizetype i = 0; i < petite.size(); ++i) {
        nonApparies.annoncer(petite.cles(), std::size_t(i));
        if (!nonApparies.apparier(petite.cle(i)))
            ecrire(petite.ligne(i));
    }
}

// The merge: the larger's lines, then the smaller's that the larger does not hold, each with its
// CR LF. On equal sizes the database shown is the larger.
class Fusion
{
public:
    // `choisieEntiere`: the chosen text's records are all its lines.
    Fusion(QByteArrayView base, const LignesCles &lignesBase, QByteArrayView choisie, const LignesCles &enregistrements,
           bool choisieEntiere)
        : m_baseGrande(base.size() >= choisie.size())
        , m_grande(m_baseGrande ? lignesBase : enregistrements)
        , m_petite(m_baseGrande ? enregistrements : lignesBase)
        , m_texteGrand(m_baseGrande         ? base
                           : choisieEntiere ? choisie
                                            : QByteArrayView())
        // Each line goes in once at most, so the two texts and a CR LF per line are room enough.
        , m_tailleGrande((m_baseGrande ? base : choisie).size() + m_grande.size() * FinLigne.size())
        , m_taillePetite((m_baseGrande ? choisie : base).size() + m_petite.size() * FinLigne.size())
    {}

    // The most each part of the merge can hold: the larger's lines, the smaller's.
    qsizetype tailleGrande() const { return m_tailleGrande; }
    qsizetype taillePetite() const { return m_taillePetite; }

    // Writes the larger's lines through ecrireGrande(bytes), then the smaller's it does not hold
    // through ecrireAjoutees(bytes). The two are written side by side when asked, the smaller's
    // as they are looked up: each has its own writer. The look-ups, the larger task, are the
    // calling thread's, as the chosen file is (concatenerBases).
    template <typename EcrireGrande, typename EcrireAjoutees>
    void ecrire(EcrireGrande ecrireGrande, EcrireAjoutees ecrireAjoutees, bool enParallele) const
    {
        const auto grande = [this, &ecrireGrande] {
            // The larger's lines, each with its CR LF, are its text when they are the whole of it
            // (a CR LF after the last line if it has none): written at once.
            if (!m_texteGrand.isEmpty()) {
                ecrireGrande(m_texteGrand);
                if (!m_texteGrand.endsWith(FinLigne))
                    ecrireGrande(FinLigne);
                return;
            }
            for (qsizetype i = 0; i < m_grande.size(); ++i)
                ligne(ecrireGrande, m_grande.ligne(i));
        };
        const auto ajoutees = [this, &ecrireAjoutees] {
            const auto ajouter = [&ecrireAjoutees](QByteArrayView l) { ligne(ecrireAjoutees, l); };
            ecrireNonTenues(m_grande, m_petite, ajouter);
        };
        if (enParallele) {
            TravailFond::ensemble({ajoutees, grande});
        } else {
            grande();
            ajoutees();
        }
    }

private:
    template <typename Ecrire>
    static void ligne(Ecrire &ecrireOctets, QByteArrayView l)
    {
        ecrireOctets(l);
        ecrireOctets(FinLigne);
    }

    bool m_baseGrande;
    const LignesCles &m_grande;
    const LignesCles &m_petite;
    QByteArrayView m_texteGrand; // the larger's text when its lines are the whole of it
    qsizetype m_tailleGrande;
    qsizetype m_taillePetite;
};

// The chosen file's text and its records with their keys.
struct Choisie
{
    QByteArray texte;
    LignesCles enregistrements;
    bool texteEntier; // the records are all its lines
};

Resultat<Choisie> lireChoisie(const QString &chemin, const BaseArchive::Position &position)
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
    Resultat<QByteArray> texte = lireBaseArchive(chemin);
    if (!texte.ok())
        return texte.erreur.cause() == Erreur::Cause::TropGrand ? std::move(texte.erreur) : pasUneBase(chemin);
    Resultat<Enregistrements> enregistrements = enregistrementsChoisis(*texte.valeur, position, chemin);
    if (!enregistrements.ok())
        return enregistrements.erreur;
    // The views stay on the text's bytes when it moves.
    return Choisie{std::move(*texte.valeur), LignesCles(std::move(enregistrements.valeur->lignes), true),
                   enregistrements.valeur->texteEntier};
}

} // namespace

Resultat<QByteArray> ConcatenationArchive::concatener(QByteArrayView base, QByteArrayView choisie,
                                                      const BaseArchive::Position &position,
                                                      const QString &cheminChoisi)
{
    Resultat<Enregistrements> enregistrements = enregistrementsChoisis(choisie, position, cheminChoisi);
    if (!enregistrements.ok())
        return enregistrements.erreur;
    const LignesCles lignesBase(TexteArchive::lignes(base), false);
    const LignesCles lignesChoisies(std::move(enregistrements.valeur->lignes), true);
    const Fusion fusion(base, lignesBase, choisie, lignesChoisies, enregistrements.valeur->texteEntier);
    // The lines are copied in place, without the checks of an append.
    QByteArray texte(fusion.tailleGrande() + fusion.taillePetite(), Qt::Uninitialized);
    char *fin = texte.data();
    const auto copier = [&fin](QByteArrayView octets) { fin = std::copy(octets.begin(), octets.end(), fin); };
    fusion.ecrire(copier, copier, false);
    texte.truncate(fin - texte.constData());
    return texte;
}

Erreur ConcatenationArchive::concatenerBases(const QString &cheminBase, const QString &cheminChoisi,
                                             const BaseArchive::Position &position,
                                             const std::function<void()> &avantFusion)
{
    const QString base = cheminNatif(cheminBase);
    const QString choisi = cheminNatif(cheminChoisi);
    if (memeFichier(base, choisi))
        return memeBase();
    // Memory refused at any step, in either task too (TravailFond hands their exceptions over),
    // leaves both files as they were: the database is replaced whole or not at all.
    return gererMemoireRefusee(base, [&]() -> Erreur {
        // The chosen file is read and its records checked and keyed while the database is read
        // and keyed: the two are independent until they are merged, and the refusals still come
        // in their order. The database stays held once read, until it is replaced. The calling
        // thread takes the chosen file, the larger task: a thread of the pool starts later and,
        // on a virtual machine, often runs slower, so the larger task there was the one waited
        // for.
        std::optional<BaseTenue> tenue;
        std::optional<LignesCles> lignesBase;
        std::optional<Resultat<Choisie>> choisie;
        TravailFond::ensemble({[&] { choisie.emplace(lireChoisie(choisi, position)); },
                               [&] {
                                   tenue.emplace(base);
                                   if (tenue->texte().ok())
                                       lignesBase.emplace(TexteArchive::lignes(*tenue->texte().valeur), false);
                               }});
        const Resultat<QByteArray> &texteBase = tenue->texte();
        if (!texteBase.ok())
            return texteBase.erreur;
        if (!choisie->ok())
            return choisie->erreur;

        avantFusion();
        // The merged text is packed as its lines come, never joined: the larger's lines while the
        // smaller's are looked up and packed as the stream's suite.
        const Choisie &c = *choisie->valeur;
        const Fusion fusion(*texteBase.valeur, *lignesBase, c.texte, c.enregistrements, c.texteEntier);
        FichierCompresse::Compression compression(fusion.tailleGrande());
        FichierCompresse::Compression &ajoutees = compression.suite(fusion.taillePetite());
        fusion.ecrire([&compression](QByteArrayView octets) { compression.ajouter(octets); },
                      [&ajoutees](QByteArrayView octets) { ajoutees.ajouter(octets); }, true);
        return tenue->remplacer(compression);
    });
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
