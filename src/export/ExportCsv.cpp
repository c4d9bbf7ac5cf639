#include "ExportCsv.h"

#include "MotsExport.h"

#include "archive/BaseArchive.h"
#include "archive/MotOctets.h"
#include "archive/TexteArchive.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"

#include <QBuffer>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// The lines of a piece of the file, appended to a buffer that grows to the piece's size and keeps
// its memory for the next piece.
class LignesCsv
{
public:
    LignesCsv(QByteArray &tampon, QByteArrayView separateur)
        : m_separateur(separateur)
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

    // A record's line: fields f0 to f49 copied in one pass, each ";" between them becoming the
    // separator; then the safety bead and the direction as words.
    void ligne(QByteArrayView enregistrement)
    {
        char *p = reserver(2 * enregistrement.size() + ExportCsv::NombreColonnes * (2 + m_separateur.size()) + 32);
        *p++ = '"';
        const char *c = enregistrement.data();
        p = champsRecopies(p, c, c + enregistrement.size());
        // The rest of the record: the spare fields, then the safety bead and the direction, its
        // last two fields.
        const QByteArrayView reste = enregistrement.sliced(c - enregistrement.data());
        const qsizetype avantSens = reste.lastIndexOf(';');
        const qsizetype avantCordon = reste.first(avantSens).lastIndexOf(';');
        p = separateur(p);
        p = champ(p, MotsExport::cordonCsv(reste.sliced(avantCordon + 1, avantSens - avantCordon - 1)));
        p = separateur(p);
        p = champ(p, MotsExport::sens(reste.sliced(avantSens + 1)));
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
    char *separateur(char *p) const
    {
        *p++ = '"';
        for (const char s : m_separateur)
            *p++ = s;
        *p++ = '"';
        return p;
    }

    // Fields f0 to f49 of a record from c on, each ";" between them becoming the separator and an
    // inner double quote doubled; c is left past the ";" that ends f49 (a record has 56 fields).
    // The fields are a few bytes long, so the text goes a word at a time (the last one filled up
    // with zeros): the word is stored whole, then each ";" or double quote it holds is written
    // over its place and the word's rest stored again after it. Only the bytes of the fields move
    // p on: a line may store a word past its end, which the room it asks for covers.
    char *champsRecopies(char *p, const char *&c, const char *fin) const
    {
        int champs = 1;
        for (; c < fin; c += MotOctets::Taille) {
            const std::uint64_t mot = MotOctets::lire(c, fin);
            MotOctets::ecrire(p, mot);
            qsizetype ecrits = 0; // bytes of the word written
            for (std::uint64_t marques = MotOctets::egaux(mot, ';') | MotOctets::egaux(mot, '"'); marques;
                 marques &= marques - 1) {
                const qsizetype i = MotOctets::premier(marques);
                p += i - ecrits;
                if (c[i] == ';' && ++champs > ChampsRecopies) {
                    c += i + 1;
                    return p;
                }
                p = remplacer(p, c[i]);
                ecrits = i + 1;
                MotOctets::ecrire(p, mot >> (8 * i) >> 8);
            }
            p += MotOctets::Taille - ecrits;
        }
        return p;
    }

    // What stands in the line for a byte of a field: the separator between double quotes for
    // a ";", a doubled double quote, or the byte itself.
    char *remplacer(char *p, char octet) const
    {
        if (octet == ';')
            return separateur(p);
        if (octet == '"')
            *p++ = '"';
        *p++ = octet;
        return p;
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
    QByteArray &m_tampon;
    qsizetype m_rempli = 0;
};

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
            while (lecteur.suivante(&ligne)) {
                if (const auto enregistrement = TexteArchive::enregistrement(ligne))
                    lignes.ligne(*enregistrement);
            }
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
    // Held only while it is read.
    const Resultat<QByteArray> texte = BaseTenue(cheminBase).texte();
    if (!texte.ok())
        return texte.erreur;
    const auto ecrivain = [&](QIODevice &fichier) { return ecrireCsv(fichier, *texte.valeur, separateur, langue); };
    QString raison;
    if (!ecrireFichierAtomique(cible, ecrivain, &raison))
        return Erreur::ecriture(cible, raison);
    return {};
}
