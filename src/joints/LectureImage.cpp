#include "LectureImage.h"

#include "platform/LectureFichier.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace {

Erreur illisible(const QString &nom)
{
    return {Erreur::Cause::FichierIllisible, QStringLiteral("L'image %1 ne peut pas être lue."),
            QStringLiteral("The picture %1 cannot be read."), QDir::toNativeSeparators(nom)};
}

Erreur tropGrande(const QString &nom)
{
    return {Erreur::Cause::FichierEndommage, QStringLiteral("L'image %1 est endommagée ou trop grande."),
            QStringLiteral("The picture %1 is damaged or too large."), QDir::toNativeSeparators(nom)};
}

bool possible(QSize taille, qint64 octets)
{
    const qint64 pixels = qint64(taille.width()) * taille.height();
    return LectureImage::tailleAdmise(taille) && pixels <= octets * LectureImage::PixelsParOctetMax;
}

} // namespace

namespace LectureImage {

bool tailleAdmise(QSize taille)
{
    return taille.width() > 0 && taille.height() > 0 && qint64(taille.width()) * taille.height() <= PixelsMax;
}

Resultat<QImage> depuisOctets(QByteArrayView octets, const QString &nom, bool orientationExif)
{
    QBuffer tampon;
    tampon.setData(QByteArray::fromRawData(octets.data(), octets.size()));
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(orientationExif);
    // The decoder's own limit, in MiB, for a format whose header gives no size.
    lecteur.setAllocationLimit(int(PixelsMax * 4 >> 20) + 1);
    if (!lecteur.canRead())
        return illisible(nom);
    if (const QSize annoncee = lecteur.size(); annoncee.isValid() && !possible(annoncee, octets.size()))
        return tropGrande(nom);
    QImage image = lecteur.read();
    if (image.isNull())
        return illisible(nom);
    if (!possible(image.size(), octets.size()))
        return tropGrande(nom);
    return image;
}

Resultat<QImage> depuisFichier(const QString &chemin, bool orientationExif)
{
    const Resultat<QByteArray> octets = lireFichier(chemin, OctetsMax);
    if (!octets.ok())
        return octets.erreur.cause() == Erreur::Cause::FichierEndommage ? tropGrande(chemin) : illisible(chemin);
    return depuisOctets(*octets.valeur, chemin, orientationExif);
}

} // namespace LectureImage
