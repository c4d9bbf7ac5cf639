#include "ExportCsv.h"

#include "MotsExport.h"

#include "archive/BaseArchive.h"
#include "archive/BlocOctets.h"
#include "archive/EnregistrementArchive.h"
#include "archive/TexteArchive.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"
#include "platform/MemoireRefusee.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// The column titles. The English set differs only where a second text is given.
struct Titre
{
    const char16_t *francais;
    const char16_t *anglais = nullptr;
};
// clang-format off
constexpr Titre kTitres[ExportCsv::NombreColonnes] = {
    {u"Type de GAZ"},      {u"Débit GAZ (l/min)"}, {u"Diamètre Fil"},     {u"Matière Fil"},
    {u"Stick-Out"},        {u"Assemblage"},        {u"Transfert"},        {u"Angle d'avance"},
    {u"Angle de soudage"}, {u"Epaisseur 1"},       {u"Epaisseur 2"},      {u"Matière Pièce 1"},
    {u"Vitesse de Fil m/min"}, {u"Intensité (A)"}, {u"Correction d'arc"}, {u"Unité"},
    {u"Tension (V)"},      {u"Vitesse CDO"},       {u"Unité"},            {u"Self"},
    {u"Burnback (s)"},     {u"Pré-gaz (s)"},       {u"Post-gaz (s)"},     {u"Intensité ARCON"},
    {u"Unité"},            {u"Temps ARCON (s)"},   {u"Rampe ARCON (s)", u"Slope ARCON (s)"},
    {u"Intensité ARCOF"},  {u"Unité"},             {u"Temps ARCOF (s)"},  {u"Rampe ARCOF (s)", u"Slope ARCOF (s)"},
    {u"Spécifique 1"},     {u"Data 1"},            {u"Spécifique 2"},     {u"Data 2"},
    {u"Spécifique 3"},     {u"Data 3"},            {u"Spécifique 4"},     {u"Data 4"},
    {u"Spécifique 5"},     {u"Data 5"},            {u"Spécifique 6"},     {u"Data 6"},
    {u"Position de soudage"}, {u"Matière Pièce 2"}, {u"Type de joint"},   {u"Impact Fil 1"},
    {u"Impact Fil 2"},     {u"Norme utilisée"},    {u"Orientation du Joint"}, {u"Cordon S/R"},
    {u"Sens de soudage"},
};
// clang-format on

constexpr QByteArrayView FinLigne("\r\n");

// Fields f0 to f49 are written as stored; f50 to f53 are spare.
constexpr int ChampsRecopies = ChampArchive::OrientationJoint + 1;

// Bytes moved by one store while a line is made, and how far past a record's end its bytes may
// be read: its last block, or the last store of its last field.
constexpr qsizetype Copie = 16;
constexpr qsizetype Debord = BlocOctets::Taille;

// What stands between two fields: the separator between double quotes. A short one is stored as
// one block of Copie bytes, which the room a line asks for covers.
class EntreChamps
{
public:
    explicit EntreChamps(QByteArrayView separateur)
        : m_long('"' + separateur.toByteArray() + '"')
        , m_taille(m_long.size())
    {
        std::memcpy(m_court.data(), m_long.constData(), std::size_t(std::min(m_taille, Copie)));
    }

    char *poser(char *p) const
    {
        if (m_taille <= Copie)
            std::memcpy(p, m_court.data(), Copie);
        else
            std::memcpy(p, m_long.constData(), std::size_t(m_taille));
        return p + m_taille;
    }

private:
    QByteArray m_long;
    qsizetype m_taille;
    std::array<char, Copie> m_court{};
};

// The lines of a piece of the file, appended to a buffer that grows to the piece's size and keeps
// its memory for the next piece.
class LignesCsv
{
public:
    LignesCsv(QByteArray &tampon, QByteArrayView separateur)
        : m_separateur(separateur)
        , m_entre(separateur)
        , m_tampon(tampon)
    {
        m_tampon.resize(m_tampon.capacity());
    }

    ~LignesCsv() { m_tampon.truncate(m_rempli); }

    void entete(Langue langue)
    {
        const bool francais = langue == Langue::Fr;
        const bool anglais = langue == Langue::En;
        QStringList titres;
        for (const Titre &t : kTitres) {
            const char16_t *titre = francais ? t.francais : anglais ? (t.anglais ? t.anglais : t.francais) : u"";
            titres << QStringLiteral("\"%1\"").arg(QStringView(titre));
        }
        const QByteArray ligne = Cp1252::encode(titres.join(Cp1252::decode(m_separateur))) + "\r\n";
        std::memcpy(reserver(ligne.size()), ligne.constData(), std::size_t(ligne.size()));
        m_rempli += ligne.size();
    }

    // The line of a record, made only when the text's line is one, as TexteArchive::enregistrement
    // says: fields f0 to f49 copied as they are found, then the safety bead and the direction as
    // words. The record is checked in the same pass over its bytes; a line that is none leaves
    // nothing. Its bytes may be read up to Debord bytes past its end.
    void ligne(QByteArrayView ligne)
    {
        const std::optional<QByteArrayView> champs = TexteArchive::entreGuillemets(ligne);
        if (!champs)
            return;
        const QByteArrayView enregistrement = *champs;
        char *p = reserver(2 * enregistrement.size() + ExportCsv::NombreColonnes * (2 + m_separateur.size()) + Debord);
        *p++ = '"';
        qsizetype suite = 0;
        p = champsRecopies(p, enregistrement, suite);
        if (!p)
            return;
        // The rest of the record: the spare fields, then the safety bead and the direction, its
        // last two fields.
        const std::optional<DerniersChamps> derniers = derniersChamps(enregistrement, suite);
        if (!derniers)
            return;
        p = separateur(p);
        p = champ(
            p, MotsExport::cordonCsv(enregistrement.sliced(derniers->cordon, derniers->sens - 1 - derniers->cordon)));
        p = separateur(p);
        p = champ(p, MotsExport::sens(enregistrement.sliced(derniers->sens)));
        *p++ = '"';
        *p++ = '\r';
        *p++ = '\n';
        m_rempli = p - m_tampon.data();
    }

private:
    // Room for n more bytes; the buffer at least doubles when it grows.
    char *reserver(qsizetype n)
    {
        if (m_rempli + n > m_tampon.size())
            m_tampon.resize(std::max(2 * m_tampon.size(), m_rempli + n));
        return m_tampon.data() + m_rempli;
    }

    // Closes a field, writes the separator and opens the next field.
    char *separateur(char *p) const { return m_entre.poser(p); }

    // Fields f0 to f49 of a record, each ";" between them becoming the separator and an inner
    // double quote doubled; `suite` is left past the ";" that ends f49. Nothing when the record
    // holds a CR or a LF, or ends sooner. The marks (";", double quotes, CR, LF) are found a block
    // at a time, and the bytes between two marks copied Copie at a time: a field is rarely longer.
    // Only the bytes of the fields move p on: a line may store up to Copie bytes past its end,
    // which the room it asks for covers.
    char *champsRecopies(char *p, QByteArrayView enregistrement, qsizetype &suite) const
    {
        // A copy of its own: the bytes stored through p might be any object's, so a member would be
        // read again after each of them.
        const EntreChamps entre = m_entre;
        const char *const octets = enregistrement.data();
        const qsizetype taille = enregistrement.size();
        int champs = 1;
        qsizetype copie = 0; // bytes of the record already in the line
        for (qsizetype bloc = 0; bloc < taille; bloc += BlocOctets::Taille) {
            const std::uint64_t separateurs = dansLeBloc(BlocOctets::egaux(octets + bloc, ';'), taille - bloc);
            const std::uint64_t autres = dansLeBloc(BlocOctets::egaux(octets + bloc, '"', '\r', '\n'), taille - bloc);
            const int nombre = std::popcount(separateurs);
            // Most blocks hold only separators, none of them the last one copied: no byte to tell
            // apart, no count to check.
            if (autres == 0 && champs + nombre <= ChampsRecopies) {
                for (std::uint64_t marques = separateurs; marques; marques &= marques - 1) {
                    const qsizetype i = bloc + std::countr_zero(marques);
                    p = entre.poser(recopier(p, octets + copie, i - copie));
                    copie = i + 1;
                }
                champs += nombre;
                continue;
            }
            for (std::uint64_t marques = separateurs | autres; marques; marques &= marques - 1) {
                const qsizetype i = bloc + std::countr_zero(marques);
                p = recopier(p, octets + copie, i - copie);
                copie = i + 1;
                if (octets[i] == ';') {
                    if (++champs > ChampsRecopies) {
                        suite = copie;
                        return p;
                    }
                    p = entre.poser(p);
                } else if (octets[i] == '"') {
                    *p++ = '"';
                    *p++ = '"';
                } else {
                    return nullptr;
                }
            }
        }
        return nullptr;
    }

    // Where the safety bead and the direction begin in a record.
    struct DerniersChamps
    {
        qsizetype cordon = 0;
        qsizetype sens = 0;
    };

    // The last two fields, the record read on from `debut` (f50): nothing unless exactly five ";"
    // follow, the ones before f51 to f55, and no CR nor LF.
    static std::optional<DerniersChamps> derniersChamps(QByteArrayView enregistrement, qsizetype debut)
    {
        constexpr int Separateurs = EnregistrementArchive::NombreChamps - 1 - ChampsRecopies;
        const char *const octets = enregistrement.data() + debut;
        const qsizetype taille = enregistrement.size() - debut;
        DerniersChamps d;
        int vus = 0;
        for (qsizetype bloc = 0; bloc < taille; bloc += BlocOctets::Taille) {
            for (std::uint64_t marques = dansLeBloc(BlocOctets::egaux(octets + bloc, ';', '\r', '\n'), taille - bloc);
                 marques; marques &= marques - 1) {
                const qsizetype i = bloc + std::countr_zero(marques);
                if (octets[i] != ';' || ++vus > Separateurs)
                    return std::nullopt;
                d.cordon = std::exchange(d.sens, debut + i + 1);
            }
        }
        if (vus != Separateurs)
            return std::nullopt;
        return d;
    }

    // The marks of a block that lie within the `reste` bytes left.
    static std::uint64_t dansLeBloc(std::uint64_t marques, qsizetype reste)
    {
        return reste < BlocOctets::Taille ? marques & ((std::uint64_t(1) << reste) - 1) : marques;
    }

    // n bytes from source, Copie at a time; the last store may pass the n bytes.
    static char *recopier(char *p, const char *source, qsizetype n)
    {
        std::memcpy(p, source, Copie);
        for (qsizetype fait = Copie; fait < n; fait += Copie)
            std::memcpy(p + fait, source + fait, Copie);
        return p + n;
    }

    // The text of a field, an inner double quote doubled.
    static char *champ(char *p, QByteArrayView texte)
    {
        for (const char octet : texte) {
            if (octet == '"')
                *p++ = '"';
            *p++ = octet;
        }
        return p;
    }

    const QByteArrayView m_separateur;
    const EntreChamps m_entre;
    QByteArray &m_tampon;
    qsizetype m_rempli = 0;
};

// A line's record, its bytes read past its end only within the text: the last lines of the text
// are made from a copy with room after it.
void ligneLisible(LignesCsv &lignes, QByteArrayView ligne, const char *finTexte)
{
    if (finTexte - (ligne.data() + ligne.size()) >= Debord) {
        lignes.ligne(ligne);
        return;
    }
    QByteArray copie(ligne.size() + Debord, '\0');
    std::memcpy(copie.data(), ligne.data(), std::size_t(ligne.size()));
    lignes.ligne(QByteArrayView(copie).first(ligne.size()));
}

} // namespace

QString ExportCsv::separateur(const QString &stocke)
{
    return stocke.isEmpty() ? QStringLiteral(",") : stocke;
}

bool ExportCsv::ecrireCsv(QIODevice &sortie, QByteArrayView texte, const QString &separateur, Langue langue,
                          qsizetype tailleMorceau)
{
    bool ecrit = true;
    const auto ecrire = [&sortie, &ecrit](const QByteArray &morceau) {
        ecrit = ecrit && sortie.write(morceau) == morceau.size();
    };
    const QByteArray sep = Cp1252::encode(separateur);
    QByteArray octets;
    LignesCsv(octets, sep).entete(langue);
    ecrire(octets);
    // Pieces end after a CR LF: each piece's lines are the text's lines there.
    for (qsizetype debut = 0; ecrit && debut < texte.size();) {
        const qsizetype finLigne = texte.indexOf(FinLigne, std::min(texte.size(), debut + tailleMorceau));
        const qsizetype fin = finLigne < 0 ? texte.size() : finLigne + FinLigne.size();
        {
            LignesCsv lignes(octets, sep); // over the last piece's bytes, in its memory
            TexteArchive::Lecteur lecteur(texte.sliced(debut, fin - debut));
            QByteArrayView ligne;
            while (lecteur.suivante(&ligne))
                ligneLisible(lignes, ligne, texte.data() + texte.size());
        }
        ecrire(octets);
        debut = fin;
    }
    return ecrit;
}

QByteArray ExportCsv::texteCsv(QByteArrayView texte, const QString &separateur, Langue langue, qsizetype tailleMorceau)
{
    QBuffer fichier;
    fichier.open(QIODevice::WriteOnly);
    ecrireCsv(fichier, texte, separateur, langue, tailleMorceau);
    return fichier.data();
}

Erreur ExportCsv::exporterCsv(const QString &cheminBase, const QString &cible, const QString &separateur, Langue langue)
{
    return gererMemoireRefusee(cheminBase, [&]() -> Erreur {
        // Held only while it is read.
        const Resultat<QByteArray> texte = BaseTenue(cheminBase).texte();
        if (!texte.ok())
            return texte.erreur;
        const auto ecrivain = [&](QIODevice &fichier) { return ecrireCsv(fichier, *texte.valeur, separateur, langue); };
        QString raison;
        if (!ecrireFichierAtomique(cible, ecrivain, &raison))
            return Erreur::ecriture(cible, raison);
        return {};
    });
}
