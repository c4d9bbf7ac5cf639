#include "PlancherFichier.h"

#include "ConversionBmp.h"
#include "images/LectureImage.h"
#include "platform/LectureFichier.h"
#include "sheetfile/ConteneurFiche.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cstring>

namespace {

// Read as the platform reads whole files: one read into memory asked for in large pages, where a
// plain QFile::readAll faults in every small page of a fresh buffer (on a virtual machine, more
// than the product's whole opening of a 19 MB sheet).
QByteArray lire(const QString &chemin)
{
    Resultat<QByteArray> lu = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (!lu.ok())
        qFatal("cannot read %s", qPrintable(chemin));
    return std::move(*lu.valeur);
}

// Whether a member is one of the sheet's pictures.
bool estImage(const QString &nom)
{
    for (int i = 0; i < 3; ++i) {
        if (nom == MembreFiche::image(i))
            return true;
    }
    return false;
}

// A picture member as the floor reads it: a plain bitmap by the least conversion of its rows, into
// the memory of `image`; any other picture by the image library's own reading, its format told by
// its bytes.
void decoder(QByteArrayView octets, const FichiersTravail::Membre &m, QImage &image)
{
    const QByteArrayView membre = octets.sliced(m.debut, m.taille);
    if (!ConversionBmp::convertir(membre, image))
        image = QImage::fromData(membre);
}

// The same picture to the byte: format, size, resolution and every row's pixels. QImage's own
// comparison leaves out the resolution and the top byte of a Format_RGB32 pixel, which must be
// opaque.
bool memeImage(const QImage &a, const QImage &b)
{
    if (a.format() != b.format() || a.size() != b.size() || a.dotsPerMeterX() != b.dotsPerMeterX()
        || a.dotsPerMeterY() != b.dotsPerMeterY())
        return false;
    const std::size_t ligne = std::size_t(a.width()) * std::size_t(a.depth()) / 8;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), ligne) != 0)
            return false;
    }
    return true;
}

} // namespace

FichiersTravail::FichiersTravail(QByteArrayView octets, const QString &dossier)
{
    const auto vues = ConteneurFiche::vues(octets);
    if (!vues)
        qFatal("the bytes are no sheet file");
    for (const VueMembre &v : *vues)
        m_membres.append(
            {v.nom, dossier + QLatin1Char('/') + v.nom, v.donnees.data() - octets.data(), v.donnees.size()});
}

void FichiersTravail::ecrire(QByteArrayView octets) const
{
    for (const Membre &m : m_membres) {
        QFile ecrit(m.chemin);
        if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets.data() + m.debut, m.taille) != m.taille)
            qFatal("cannot write %s", qPrintable(m.chemin));
    }
}

void FichiersTravail::supprimer() const
{
    for (const Membre &m : m_membres)
        QFile::remove(m.chemin);
}

PlancherOuverture::PlancherOuverture(const QString &fichier, const QString &dossier, Photos photos)
    : m_fichier(fichier)
    , m_travail(lire(fichier), dossier)
{
    if (photos == Photos::Laissees)
        return;
    const QByteArray octets = lire(fichier);
    for (const FichiersTravail::Membre &m : m_travail.membres()) {
        if (!estImage(m.nom))
            continue;
        const Resultat<QImage> lue =
            LectureImage::depuisOctets(QByteArrayView(octets).sliced(m.debut, m.taille), m.nom);
        QImage image;
        decoder(octets, m, image);
        if (!lue.ok() || !memeImage(image, *lue.valeur))
            qFatal("the floor does not give the program's picture of %s", qPrintable(m.nom));
        m_photos.append(m);
    }
}

void PlancherOuverture::operator()() const
{
    ouvrir(nullptr);
}

void PlancherOuverture::operator()(QList<QImage> &images) const
{
    ouvrir(&images);
}

void PlancherOuverture::ouvrir(QList<QImage> *images) const
{
    const QByteArray octets = lire(m_fichier);
    m_travail.ecrire(octets);
    if (images) {
        images->resize(m_photos.size());
        for (qsizetype i = 0; i < m_photos.size(); ++i) {
            decoder(octets, m_photos[i], (*images)[i]);
            if ((*images)[i].isNull())
                qFatal("cannot decode %s", qPrintable(m_photos[i].nom));
        }
    }
    m_travail.supprimer();
}

void ecrireCommeEnregistrement(const QByteArray &octets, const FichiersTravail &travail, const QString &destination)
{
    travail.ecrire(octets);
    QSaveFile ecrit(destination);
    if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets) != octets.size() || !ecrit.commit())
        qFatal("cannot write %s", qPrintable(destination));
    travail.supprimer();
}

PlancherEnregistrement::PlancherEnregistrement(const QByteArray &octets, const QString &dossier,
                                               const QString &destination)
    : m_octets(octets)
    , m_travail(octets, dossier)
    , m_destination(destination)
{}
