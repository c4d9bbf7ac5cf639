/*
 * Builds Exif segments byte by byte. Ecriture appends 16- and 32-bit numbers in the chosen byte
 * order to its public octets. entree and repertoire lay 12-byte entries and whole directories out
 * on top of that. segment chains the directories after the 8-byte TIFF header, working out each
 * next offset from the bytes already written.
 */
#include "TiffExif.h"

#include <QtEndian>

namespace TiffExif {

Entree orientation(quint16 valeur)
{
    return {EtiquetteOrientation, Court, 1, valeur};
}

QList<Entree> appareil(const QList<Entree> &entrees)
{
    return QList<Entree>{{0x010F, Ascii, 10, 0x100}, {0x0110, Ascii, 17, 0x10A}} + entrees
        + QList<Entree>{{0x8769, Long, 1, 0x11C}};
}

QList<Entree> vignette(const QList<Entree> &entrees)
{
    return QList<Entree>{{0x0103, Court, 1, 6}, {0x0201, Long, 1, 0x200}, {0x0202, Long, 1, 0x80}} + entrees;
}

Ecriture::Ecriture(bool grandBoutiste)
    : m_grand(grandBoutiste)
{}

void Ecriture::entete(quint32 premierRepertoire)
{
    octets += m_grand ? "MM" : "II";
    mot(42);
    long32(premierRepertoire);
}

void Ecriture::mot(quint16 valeur)
{
    char o[2];
    m_grand ? qToBigEndian(valeur, o) : qToLittleEndian(valeur, o);
    octets.append(o, 2);
}

void Ecriture::long32(quint32 valeur)
{
    char o[4];
    m_grand ? qToBigEndian(valeur, o) : qToLittleEndian(valeur, o);
    octets.append(o, 4);
}

void Ecriture::entree(const Entree &e)
{
    mot(e.etiquette);
    mot(e.type);
    long32(e.nombre);
    // A SHORT takes the first two bytes of the four-byte value field and pads with zero, so the
    // value sits where a SHORT reader looks in either byte order.
    if (e.type == Court) {
        mot(quint16(e.valeur));
        mot(0);
    } else {
        long32(e.valeur);
    }
}

void Ecriture::repertoire(const QList<Entree> &entrees, quint32 suivant)
{
    // The count is cut to 16 bits, as the field holds.
    mot(quint16(entrees.size()));
    for (const Entree &e : entrees)
        entree(e);
    long32(suivant);
}

QByteArray segment(bool grandBoutiste, const QList<QList<Entree>> &repertoires)
{
    constexpr quint32 EnteteTiff = 8;
    Ecriture tiff(grandBoutiste);
    tiff.entete(EnteteTiff);
    for (qsizetype i = 0; i < repertoires.size(); ++i) {
        // Offsets count from the TIFF header, which is why the "Exif\0\0" identifier is put in
        // front only at the end. Example: IFD0 at 8 with 3 entries takes 2+36+4 = 42 bytes, so
        // IFD1 starts at 50; the last directory gets 0.
        const quint32 fin = quint32(tiff.octets.size()) + tailleRepertoire(repertoires[i].size());
        tiff.repertoire(repertoires[i], i + 1 < repertoires.size() ? fin : 0);
    }
    return QByteArray("Exif\0\0", 6) + tiff.octets;
}

} // namespace TiffExif
