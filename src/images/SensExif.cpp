#include "SensExif.h"

#include <QtEndian>

#include <array>
#include <optional>

namespace {

using T = QImageIOHandler::Transformation;

// The identifier "Exif\0\0" before the directories, whose offsets count from its end.
constexpr qsizetype Identifiant = 6;
constexpr qsizetype Entree = 12;
constexpr int RepertoiresMax = 10;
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

// The data after the identifier, in their byte order.
class Donnees
{
public:
    Donnees(QByteArrayView octets, bool grandBoutiste)
        : m_octets(octets)
        , m_grand(grandBoutiste)
    {}

    std::optional<quint16> mot(qsizetype position) const
    {
        if (position < 0 || position + 2 > m_octets.size())
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(m_octets.data()) + position;
        return m_grand ? qFromBigEndian<quint16>(p) : qFromLittleEndian<quint16>(p);
    }

    std::optional<quint32> long32(qsizetype position) const
    {
        if (position < 0 || position + 4 > m_octets.size())
            return std::nullopt;
        const uchar *p = reinterpret_cast<const uchar *>(m_octets.data()) + position;
        return m_grand ? qFromBigEndian<quint32>(p) : qFromLittleEndian<quint32>(p);
    }

    qsizetype taille() const { return m_octets.size(); }

private:
    QByteArrayView m_octets;
    bool m_grand;
};

// The orientation value the directory at `position` holds: 0 where it has none, -1 where its tag
// is not a value the format allows, or its bytes end before its entries and the next offset.
int valeurDuRepertoire(const Donnees &d, qsizetype position, qsizetype &suivant)
{
    const std::optional<quint16> entrees = d.mot(position);
    if (!entrees)
        return -1;
    qsizetype entree = position + 2;
    for (int i = 0; i < *entrees; ++i, entree += Entree) {
        const std::optional<quint16> etiquette = d.mot(entree);
        const std::optional<quint16> type = d.mot(entree + 2);
        const std::optional<quint32> nombre = d.long32(entree + 4);
        const std::optional<quint16> valeur = d.mot(entree + 8);
        if (!etiquette || !type || !nombre || !valeur)
            return -1;
        if (*etiquette == Orientation)
            return *type == Court && *nombre == 1 && *valeur >= 1 && *valeur <= 8 ? *valeur : -1;
    }
    const std::optional<quint32> prochain = d.long32(entree);
    if (!prochain)
        return -1;
    suivant = qsizetype(*prochain);
    return 0;
}

int valeur(QByteArrayView segment)
{
    if (!segment.startsWith(QByteArrayView("Exif\0\0", Identifiant)))
        return -1;
    const QByteArrayView tiff = segment.sliced(Identifiant);
    const bool intel = tiff.startsWith("II");
    if (!intel && !tiff.startsWith("MM"))
        return -1;
    const Donnees d(tiff, !intel);
    const std::optional<quint32> premier = d.long32(4);
    if (d.mot(2) != quint16(0x2A) || !premier)
        return -1;
    // Forward only: a directory before the end of the one read (or of the header) is refused.
    qsizetype fin = 8;
    qsizetype position = qsizetype(*premier);
    for (int n = 0; n < RepertoiresMax; ++n) {
        if (position < fin || position >= d.taille())
            return -1;
        qsizetype suivant = 0;
        const int v = valeurDuRepertoire(d, position, suivant);
        if (v != 0)
            return v;
        if (suivant == 0)
            return -1;
        fin = position + 2 + Entree * qsizetype(d.mot(position).value_or(0)) + 4;
        position = suivant;
    }
    return -1;
}

} // namespace

namespace SensExif {

QImageIOHandler::Transformations depuisSegment(QByteArrayView segment)
{
    const int v = valeur(segment);
    return v > 0 ? QImageIOHandler::Transformations(Sens[std::size_t(v - 1)]) : QImageIOHandler::Transformations();
}

} // namespace SensExif
