#pragma once

#include <QByteArray>
#include <QList>

// Exif data written by hand, in either byte order: the TIFF structure of an Exif segment (its
// header, directories and entries), for the tests and the fuzz seeds that need Exif of every
// layout, sound or not.
namespace TiffExif {

// Types of the entries of a directory.
constexpr quint16 Octet = 1, Ascii = 2, Court = 3, Long = 4, Indefini = 7, CourtSigne = 8;

constexpr quint16 EtiquetteOrientation = 0x0112;

// A directory entry: its tag, type, count and value (or the offset of its values), the value
// written in the first two bytes of its field for a SHORT, in all four otherwise.
struct Entree
{
    quint16 etiquette;
    quint16 type;
    quint32 nombre;
    quint32 valeur;
};

// The orientation tag as cameras write it: a single SHORT.
Entree orientation(quint16 valeur);

// A camera's first directory (IFD0): the maker, the model, these entries, the Exif directory's
// offset, each value's offset pointing nowhere in particular.
QList<Entree> appareil(const QList<Entree> &entrees = {});

// The thumbnail's directory (IFD1): a JPEG, its offset and length, then these entries.
QList<Entree> vignette(const QList<Entree> &entrees = {});

// Numbers written one after the other in a byte order, into `octets`.
class Ecriture
{
public:
    explicit Ecriture(bool grandBoutiste);

    // "MM" or "II", 42, and the first directory's offset.
    void entete(quint32 premierRepertoire);
    void mot(quint16 valeur);
    void long32(quint32 valeur);
    void entree(const Entree &e);
    // A directory: the count of its entries, the entries, the next directory's offset (0: none).
    void repertoire(const QList<Entree> &entrees, quint32 suivant);

    QByteArray octets;

private:
    bool m_grand;
};

// The bytes a directory of `entrees` entries takes, its count and next directory's offset included.
constexpr quint32 tailleRepertoire(qsizetype entrees)
{
    return quint32(2 + 12 * entrees + 4);
}

// An Exif segment's data, its identifier "Exif\0\0" first: the TIFF header, then these
// directories one after the other, the first (IFD0) right after the header, each pointing to the
// next, the last to none.
QByteArray segment(bool grandBoutiste, const QList<QList<Entree>> &repertoires);

} // namespace TiffExif
