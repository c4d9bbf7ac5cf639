#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ErreurFiche;

// One named file inside a sheet file.
struct MembreConteneur
{
    QString nom;
    QByteArray donnees;

    bool operator==(const MembreConteneur &) const = default;
};

// A member seen inside the bytes that hold it; valid as long as they are.
struct VueMembre
{
    QString nom;
    QByteArrayView donnees;
};

// The members a sheet file holds: the data block and up to three pictures.
namespace MembreFiche {
inline const QString Donnees = QStringLiteral("Donnees.Tmp");
// Pic0.Tmp assembly photo, Pic1.Tmp macro-cut photo, Pic2.Tmp header logo (FicheParametres::Image).
QString image(int index);
} // namespace MembreFiche

// The sheet file *.trvx as bytes: a member count, then per member its name length, its name
// (Windows-1252), its data length and its data; every integer 32 bits, little-endian; nothing
// else, and nothing after the last member. This is the in-memory form: the working-folder
// operations (Concatene, Deconcatene) and the comparison, copy and batch code build on it.
namespace ConteneurFiche {

inline constexpr int MembresMax = 32767;
// A sheet file is a data block and three reduced pictures; a file larger than this is not one.
inline constexpr qint64 TailleMax = qint64(512) << 20;

// The members as views of their bytes, valid as long as the members are.
QList<VueMembre> vuesDe(const QList<MembreConteneur> &membres);

// A member name the working folder can hold as a file of its own: a bare file name, not empty,
// no folder or drive part ("/", "\", ":"), neither "." nor "..", not the working folder's own mark
// (DossierExecution::Marque, in any case), no control character, at most 255 bytes as a file name
// (NomFichierMax: "é" takes two), all of its characters in Windows-1252. Dots inside a name are the
// name's ("Notes..Tmp"). The container itself sets no limit on a name: a longer one is read and
// passed over like any other the folder cannot hold.
inline constexpr qsizetype NomFichierMax = 255;
bool nomValide(const QString &nom);

// Whether the members make a container: refused, with the reason in *erreur, for a refused name,
// an empty member, or more members or bytes than the layout holds.
bool verifier(const QList<MembreConteneur> &membres, ErreurFiche *erreur = nullptr);

// The container of members as the pieces that follow one another in it: the count, then per
// member its framing (the lengths and the name, held here) and a view of its bytes, which stay
// where they are: megabytes of pictures are never copied to make a container.
class MorceauxConteneur
{
public:
    // Nothing for members verifier refuses, with the reason in *erreur.
    static std::optional<MorceauxConteneur> depuis(const QList<VueMembre> &membres, ErreurFiche *erreur = nullptr);

    const QList<QByteArrayView> &morceaux() const { return m_morceaux; }

private:
    MorceauxConteneur() = default;

    QByteArray m_cadre;
    QList<QByteArrayView> m_morceaux;
};

// Writes the container of the members, in their order, to the device piece by piece. Nothing is
// written for members verifier refuses; false with the reason for those and for a failing device.
bool ecrire(QIODevice &sortie, const QList<MembreConteneur> &membres, ErreurFiche *erreur = nullptr);

// The container of the members as bytes; nothing for members verifier refuses.
std::optional<QByteArray> assembler(const QList<MembreConteneur> &membres, ErreurFiche *erreur = nullptr);

// The members of a container as views into its bytes, without copying them. Zero bytes are an
// empty container. Every count and length is checked against the bytes: a damaged or foreign
// file gives nothing and the reason; so does one with bytes after its last member, which no writer
// leaves. A member whose name the working folder cannot hold (nomValide: "sub/x.Tmp",
// "..\x.Tmp", a name of 300 characters) is passed over, its name put into *ecartes: the sheet's
// other members are read all the same. A later member of the same name replaces an earlier one,
// at its place.
std::optional<QList<VueMembre>> vues(QByteArrayView octets, ErreurFiche *erreur = nullptr,
                                     QStringList *ecartes = nullptr);

// The bytes a look at a file's beginning needs to tell whether it is a sheet file: a first member
// named as the program names its members.
inline constexpr qint64 DebutLu = 4 + 4 + 255 + 4;

// Whether a file of `taille` bytes that begins with `debut` (at least its first DebutLu bytes)
// begins as a sheet file: a member count the file can hold, then a first member with a name
// whose data fits in the file (a name longer than `debut` shows, by its length alone). Enough to
// tell a sheet file from a text, a PDF or a database without reading it whole; an empty container
// is no sheet.
bool commenceCommeFiche(QByteArrayView debut, qint64 taille);

// The same members as copies of their bytes, those passed over left out.
std::optional<QList<MembreConteneur>> desassembler(QByteArrayView octets, ErreurFiche *erreur = nullptr,
                                                   QStringList *ecartes = nullptr);

} // namespace ConteneurFiche
