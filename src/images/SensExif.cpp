#include "SensExif.h"

#include <QtEndian>

#include <array>
#include <optional>

namespace {

using T = QImageIOHandler::Transformation;

// The identifier "Exif\0\0" before the TIFF header, from whose start the offsets count.
constexpr qsizetype Identifiant = 6;
// The TIFF header: the byte order, 42, the first directory's offset.
constexpr qsizetype EnteteTiff = 8;
// A directory entry: its tag, type, count, then its value or its value's offset.
constexpr qsizetype Entree = 12;
constexpr quint16 Orientation = 0x0112;
constexpr quint16 Court = 3;

// The transformation of each orientation value, 1 to 8.
constexpr std::array<QImageIOHandler::Transformations::Int, 8> Sens{
    T::TransformationNone,
    T::TransformationMirror,
    T::TransformationRotate180,
    T::TransformationFlip,
    T::TransformationFlipAndRotate90,
    T::TransformationRotate90,
    T::TransformationMirrorAndRotate90,
    T::TransformationRotate270,
};

// The data after the identifier, in their byte order: every read lies within them or gives none.
class Donnees
{
public:
    Donnees(QByteArrayView octets, bool grandBoutiste)
        : m_octets(octets)
        , m_grand(grandBoutiste)
    {}

    std::optional<quint16> mot(qsizetype position) const
    {
        if (!dedans(position, 2))
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(m_octets.data()) + position;
        return m_grand ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }

    std::optional<quint32> long32(qsizetype position) const
    {
        if (!dedans(position, 4))
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(m_octets.data()) + position;
        return m_grand ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

    bool dedans(qsizetype position, qsizetype longueur) const
    {
        return position >= 0 && position <= m_octets.size() - longueur;
    }

private:
    QByteArrayView m_octets;
    bool m_grand;
};

// The orientation value of the first directory (IFD0), which starts at `position`: 0 where it
// has none, or its tag is not a value the format allows, or its bytes end before the tag's whole
// entry. Only the tag's own entry is judged: an entry after it may be cut, or hold anything.
int valeurDuPremierRepertoire(const Donnees &d, qsizetype position)
{
    const std::optional<quint16> entrees = d.mot(position);
    if (!entrees)
        return 0;
    qsizetype entree = position + 2;
    for (int i = 0; i < *entrees && d.dedans(entree, Entree); ++i, entree += Entree) {
        if (d.mot(entree) != Orientation)
            continue;
        const std::optional<quint16> valeur = d.mot(entree + 8);
        return d.mot(entree + 2) == Court && d.long32(entree + 4) == 1u && valeur >= 1 && valeur <= 8 ? *valeur : 0;
    }
    return 0;
}

int valeur(QByteArrayView segment)
{
    if (!segment.startsWith(QByteArrayView("Exif\0\0", Identifiant)))
        return 0;
    const QByteArrayView tiff = segment.sliced(Identifiant);
    const bool intel = tiff.startsWith("II");
    if (!intel && !tiff.startsWith("MM"))
        return 0;
    const Donnees d(tiff, !intel);
    const std::optional<quint32> premier = d.long32(4);
    if (d.mot(2) != quint16(0x2A) || !premier)
        return 0;
    // The first directory lies after the header: one that points into it is none.
    if (*premier < quint32(EnteteTiff))
        return 0;
    return valeurDuPremierRepertoire(d, qsizetype(*premier));
}

} // namespace

namespace SensExif {

QImageIOHandler::Transformations depuisSegment(QByteArrayView segment)
{
    const int v = valeur(segment);
    return v > 0 ? QImageIOHandler::Transformations(Sens[std::size_t(v - 1)]) : QImageIOHandler::Transformations();
}

} // namespace SensExif
