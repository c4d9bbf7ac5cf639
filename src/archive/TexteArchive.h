#pragma once

#include "BlocOctets.h"

#include "platform/AllocateurGrandesPages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

// The fields of a record the readers name; the others are read by their number.
namespace ChampArchive {
inline constexpr int Gaz = 0;
inline constexpr int Diametre = 2;
inline constexpr int Position = 5;
inline constexpr int Transfert = 6;
inline constexpr int AngleAvance = 7;
inline constexpr int AngleSoudage = 8;
inline constexpr int Epaisseur1 = 9;
inline constexpr int Epaisseur2 = 10;
inline constexpr int VitesseFil = 12;
inline constexpr int CorrectionArc = 14;
inline constexpr int UniteCorrectionArc = 15;
inline constexpr int VitesseSoudage = 17;
inline constexpr int UniteVitesseSoudage = 18;
inline constexpr int IntensiteArcOn = 23;
inline constexpr int UniteArcOn = 24;
inline constexpr int IntensiteArcOff = 27;
inline constexpr int UniteArcOff = 28;
inline constexpr int Pente = 43;
inline constexpr int TypeJoint = 45;
inline constexpr int OrientationJoint = 49;
inline constexpr int CordonSecurite = 54;
inline constexpr int Sens = 55;

// Named for the exports, which write nearly every field.
inline constexpr int DebitGaz = 1;
inline constexpr int MatiereFil = 3;
inline constexpr int StickOut = 4;
inline constexpr int Matiere1 = 11;
inline constexpr int Intensite = 13;
inline constexpr int Tension = 16;
inline constexpr int Self = 19;
inline constexpr int Burnback = 20;
inline constexpr int PreGaz = 21;
inline constexpr int PostGaz = 22;
inline constexpr int TempsArcOn = 25;
inline constexpr int RampeArcOn = 26;
inline constexpr int TempsArcOff = 29;
inline constexpr int RampeArcOff = 30;
inline constexpr int NomSpecifique1 = 31; // then its value, and so on to the sixth pair (f42)
inline constexpr int Matiere2 = 44;
inline constexpr int ImpactFil1 = 46;
inline constexpr int ImpactFil2 = 47;
inline constexpr int Norme = 48;
} // namespace ChampArchive

// The expanded text of an archive database, in Windows-1252: one record per line, lines ended by
// CR LF only. Each record's own CR sits inside its quotes, so a lone CR never ends a line. An old
// database may also hold lines that are not records ("Version 7 ...").
namespace TexteArchive {

// The line feeds of the text's last bytes from `bloc` on, fewer than a block.
std::uint64_t sautsDeLaFin(QByteArrayView texte, qsizetype bloc);

// The lines of a text in order, one at a time, without their CR LF. A last line without CR LF
// still counts; the end of a text ending in CR LF is no line. `Blocs`: the instructions its blocks
// are looked at with (BlocOctets).
template <class Blocs = BlocOctets::Commun>
class LecteurDe
{
public:
    explicit LecteurDe(QByteArrayView texte)
        : m_texte(texte)
    {}

    bool suivante(QByteArrayView *ligne)
    {
        if (m_debut >= m_texte.size())
            return false;
        const qsizetype fin = finSuivante();
        if (fin < 0) {
            *ligne = m_texte.sliced(m_debut);
            m_debut = m_texte.size();
            return true;
        }
        *ligne = m_texte.sliced(m_debut, fin - 1 - m_debut);
        m_debut = fin + 1;
        return true;
    }

private:
    // The line feed that ends the line from m_debut on, one with a CR before it; -1 when the text
    // ends first. The text's line feeds are found sixty-four bytes at a time, block after block: a
    // line of the archive is a few blocks long, and a look byte by byte, or a call to memchr a
    // line, cost several times one pass over the blocks.
    qsizetype finSuivante()
    {
        const char *const octets = m_texte.data();
        const qsizetype taille = m_texte.size();
        for (;;) {
            while (m_sauts != 0) {
                const qsizetype saut = m_bloc + std::countr_zero(m_sauts);
                m_sauts &= m_sauts - 1;
                // A line feed first in the text, or first in its line, has no CR of its line
                // before it.
                if (saut > m_debut && octets[saut - 1] == '\r')
                    return saut;
            }
            // Most blocks hold no line feed: they are gone over in a loop of their own, told
            // for less than their bits.
            const qsizetype dernier = taille - BlocOctets::Taille; // the last whole block's start
            qsizetype bloc = m_bloc + BlocOctets::Taille;
            while (bloc <= dernier && !Blocs::contient(octets + bloc, '\n')) {
                // Asked for well ahead: a large text comes from memory, and the work on each line
                // keeps the processor from reading as far ahead by itself.
                __builtin_prefetch(octets + bloc + 32 * BlocOctets::Taille);
                bloc += BlocOctets::Taille;
            }
            m_bloc = bloc;
            if (bloc <= dernier) {
                m_sauts = Blocs::egaux(octets + bloc, '\n');
            } else if (bloc < taille) {
                m_sauts = sautsDeLaFin(m_texte, m_bloc);
            } else {
                return -1;
            }
        }
    }
    QByteArrayView m_texte;
    qsizetype m_debut = 0;                  // where the next line begins
    qsizetype m_bloc = -BlocOctets::Taille; // where the block whose line feeds are in m_sauts begins
    std::uint64_t m_sauts = 0;              // its line feeds not gone through yet, one bit a byte
};
using Lecteur = LecteurDe<>;

// Views of a text's lines, a database's in large pages.
using Lignes = TableauGrandesPages<QByteArrayView>;

// An empty list with room for the lines of a database's text: a record's line is some two hundred
// bytes, so a line every 128 bytes seldom lets the list grow, copying it into fresh memory, and
// the room it does not use is never touched.
Lignes placePourLignes(QByteArrayView texte);

// All the lines of a text, as Lecteur gives them.
Lignes lignes(QByteArrayView texte);

// The record a line holds, as the product's item reader takes it: for a line that opens with a
// double quote, what lies between it and the next double quote (the record's CR included; to the
// end of the line when no quote closes it); any other line whole.
QByteArrayView element(QByteArrayView ligne);

// The mark of an empty field.
inline const QString ChampVide = QStringLiteral("#");

// The fields of a record as the browser reads them: ";" moves to the next field, CR ends the
// record, what lies past the last field is dropped, fields the record lacks are empty. Records of
// the archive writer fill f0 to f55 and leave f56 empty. Every reader of the databases (search,
// exports, maintenance) cuts records with this one parser.
inline constexpr int NombreChampsLus = 57;
using Champs = std::array<QString, NombreChampsLus>;

// A record cut into its fields as far as they are asked for and no further, each byte once: a
// search compares a few leading fields of every record and never cuts the rest.
class Decoupage
{
public:
    explicit Decoupage(QByteArrayView element)
        : m_element(element)
    {}

    // The record a line holds (element(ligne)), cut without looking for its end first: past a
    // line's opening double quote, the next one ends the record. A search that looks at a few
    // leading fields of every line then never reads the rest.
    static Decoupage deLigne(QByteArrayView ligne)
    {
        if (!ligne.startsWith('"'))
            return Decoupage(ligne);
        Decoupage d(ligne.sliced(1));
        d.m_finElement = '"';
        return d;
    }

    QByteArrayView champ(int i)
    {
        if (i >= m_coupes)
            couper(i);
        return m_element.sliced(m_debut[std::size_t(i)], m_longueur[std::size_t(i)]);
    }

    // Cuts every field in one pass over the record, its marks found sixty-four bytes at a time:
    // for a reader that looks at all of them (the widths of the browser's lists).
    void couperTout();

private:
    void couper(int jusqua);

    QByteArrayView m_element;
    char m_finElement = '\r'; // a byte that ends the record where it stands, as CR does
    std::array<qsizetype, NombreChampsLus> m_debut;
    std::array<qsizetype, NombreChampsLus> m_longueur;
    int m_coupes = 0;         // fields cut so far
    qsizetype m_position = 0; // where the next field begins
    bool m_fini = false;      // the record has ended: the fields left are empty
    // The bytes last looked at, from m_bloc on, m_pas of them, and the marks among them not
    // gone through yet, one bit a byte: the next field is cut from them without looking again.
    qsizetype m_bloc = 0;
    qsizetype m_pas = 0;
    std::uint64_t m_marques = 0;
};

// Field i of the record a line holds, cut by Decoupage::deLigne: a field farther than a search
// looks for at once. Not inlined, so that the search keeps its own state in registers.
QByteArrayView champLoin(QByteArrayView ligne, int i);

// Field i of the record a line holds, for DebutEnregistrement when no mark follows the field's
// start at `debut` (past the opening quote) in the record's first sixty-four bytes: in a quoted
// line that holds the next sixty-four, the field ends at their first mark, as a thickness lies
// across the two. Any other field is cut by champLoin.
QByteArrayView champAuDela(QByteArrayView ligne, int i, qsizetype debut);

// The leading fields of the record a line holds, cut as Decoupage::deLigne cuts them, from the
// first sixty-four bytes of a quoted record, looked at in one go: a search compares a few leading
// fields of every line, which lie there, and never reads the rest. A field that begins there and
// ends in the next sixty-four bytes is cut from those (champAuDela); one farther, a line that is
// not quoted (no record of the archive writer) or one too short to hold the bytes looked at is cut
// by Decoupage::deLigne: no byte past the line is looked at, where a line ended by a line feed
// alone would show the next line's. `Blocs` as for LecteurDe.
template <class Blocs = BlocOctets::Commun>
class DebutEnregistrementDe
{
public:
    explicit DebutEnregistrementDe(QByteArrayView ligne)
        : m_ligne(ligne)
        , m_element(ligne.data() + 1)
    {
        if (ligne.size() > BlocOctets::Taille && ligne.front() == '"') {
            m_fins = Blocs::egaux(m_element, '\r', '"');
            // The marks up to the record's end, that one included.
            m_marques = (Blocs::egaux(m_element, ';') | m_fins) & (m_fins ^ (m_fins - 1));
        }
    }

    // Small enough to be inlined where a search asks for a field by its constant number: the
    // marks before the field are dropped one instruction each, and the two that remain lowest
    // bound it.
    QByteArrayView champ(int i)
    {
        std::uint64_t marques = m_marques;
        for (int k = 1; k < i; ++k)
            marques &= marques - 1;
        qsizetype debut = 0;
        if (i > 0) {
            const std::uint64_t avant = marques & (~marques + 1);
            if (avant & m_fins)
                return QByteArrayView(m_element + std::countr_zero(avant), qsizetype(0)); // past the end
            if (avant == 0)
                return m_fins != 0 ? QByteArrayView(m_element + std::countr_zero(m_fins), qsizetype(0))
                                   : champLoin(m_ligne, i);
            debut = std::countr_zero(avant) + 1;
            marques ^= avant;
        }
        if (marques == 0)
            return champAuDela(m_ligne, i, debut);
        return QByteArrayView(m_element + debut, std::countr_zero(marques) - debut);
    }

private:
    QByteArrayView m_ligne;
    const char *m_element;       // past the line's opening double quote
    std::uint64_t m_fins = 0;    // the bytes among the first 64 that would end the record
    std::uint64_t m_marques = 0; // the ";" among them before the record's end, and that end
};
using DebutEnregistrement = DebutEnregistrementDe<>;

// The fields decoded.
Champs champs(QByteArrayView element);

// The fields of a line shaped as a record: a double quote, 56 fields joined by ";", the record's CR
// and a closing double quote. Gives what lies between the quotes, without the CR; nothing for any
// other line (the "Version" line of an old database, a damaged or cut line). A field may hold a
// double quote here: the CSV export doubles it, the workbook export leaves it out.
std::optional<QByteArrayView> enregistrement(QByteArrayView ligne);

// The same without counting the fields: what lies between the double quotes of a line that opens
// with one and ends with the record's CR and a closing double quote, without the CR. For a reader
// that counts the fields in a pass of its own.
std::optional<QByteArrayView> entreGuillemets(QByteArrayView ligne);

// Whether a line holds one whole record as the archive writes it and nothing else: a double
// quote, 56 fields joined by ";", CR, a double quote. The commands that take records from a file
// they did not write keep only such lines.
bool estEnregistrement(QByteArrayView ligne);

// The text with the line appended. A text whose last line lacks its CR LF gets one first, so the
// new record never runs into the line before it. Nothing is copied when the text has room for
// PlaceAjout bytes more than the line.
QByteArray ajouterLigne(QByteArray texte, QByteArrayView ligne);
inline constexpr qsizetype PlaceAjout = 2;

} // namespace TexteArchive
