/*
 * Compares two readings of the same bytes: the verdict first, then, for a reading taken, the
 * picture itself. For a one-bit PNG, two decoders are built over separate buffers of the same
 * bytes and each reads its header. One then decodes the rows itself, the other through the
 * library, and their outcomes must agree.
 */
#include "LecturesComparees.h"

#include "images/DecodeurPng.h"
#include "images/OctetsImage.h"

#include <optional>

namespace {

template <typename T>
bool memesVerdicts(const Resultat<T> &a, const Resultat<T> &b)
{
    // Where both are taken the error is not looked at; where both are refused only their causes
    // must match.
    return a.ok() == b.ok() && (a.ok() || a.erreur.cause() == b.erreur.cause());
}

// The rows of a PNG of one bit a pixel, decoded by `decodeur`, whose header is read: nothing where
// it refuses them.
std::optional<QImage> rangees(DecodeurPng &decodeur, bool parLaBibliotheque)
{
    QImage image(decodeur.taille(), decodeur.format());
    const bool lue = parLaBibliotheque ? decodeur.decoderParLaBibliotheque(image) : decodeur.decoder(image);
    return lue ? std::optional(image) : std::nullopt;
}

} // namespace

namespace LecturesComparees {

bool memesImages(const QImage &a, const QImage &b)
{
    return a.format() == b.format() && a.size() == b.size() && a.colorTable() == b.colorTable()
        && a.dotsPerMeterX() == b.dotsPerMeterX() && a.dotsPerMeterY() == b.dotsPerMeterY() && a == b;
}

bool memes(const Resultat<QImage> &a, const Resultat<QImage> &b)
{
    // The pictures are reached only for a taken reading, and memesVerdicts has then made both
    // taken.
    return memesVerdicts(a, b) && (!a.ok() || memesImages(*a.valeur, *b.valeur));
}

bool memes(const Resultat<LectureImage::ImageLue> &a, const Resultat<LectureImage::ImageLue> &b)
{
    return memesVerdicts(a, b)
        && (!a.ok() || (a.valeur->taille == b.valeur->taille && memesImages(a.valeur->image, b.valeur->image)));
}

bool pngBitsCommeLaBibliotheque(QByteArrayView octets)
{
    if (!octets.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return true;
    OctetsImage source(octets);
    DecodeurPng decodeur(source);
    if (!decodeur.lireEntete() || decodeur.format() != QImage::Format_Mono)
        return true;
    // Of a size the reading decodes, and its bytes can give: any other is refused before its rows.
    const QSize taille = decodeur.taille();
    // The product is taken in 64 bits so that a width times a height past the range of int cannot
    // wrap.
    if (taille.isEmpty() || !LectureImage::tailleDecodee(taille)
        || qint64(taille.width()) * taille.height() > octets.size() * LectureImage::PixelsParOctetMax)
        return true;
    OctetsImage memesOctets(octets);
    DecodeurPng bibliotheque(memesOctets);
    // The first decoder took this header from the same bytes, so a second that refuses it is a
    // difference.
    if (!bibliotheque.lireEntete())
        return false;
    const std::optional<QImage> lue = rangees(decodeur, false);
    const std::optional<QImage> attendue = rangees(bibliotheque, true);
    return lue.has_value() == attendue.has_value() && (!lue || memesImages(*lue, *attendue));
}

} // namespace LecturesComparees
