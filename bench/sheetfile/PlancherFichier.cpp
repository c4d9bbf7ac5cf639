#include "PlancherFichier.h"

#include "images/LectureImage.h"
#include "platform/LectureFichier.h"
#include "sheetfile/ConteneurFiche.h"

#include <QFile>
#include <QImage>
#include <QSaveFile>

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

// A picture member read by the image library itself, its format told by its bytes.
QImage decoder(const QByteArray &octets, const FichiersTravail::Membre &m)
{
    return QImage::fromData(QByteArrayView(octets).sliced(m.debut, m.taille));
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
        if (!lue.ok() || decoder(octets, m) != *lue.valeur)
            qFatal("the image library does not give the program's picture of %s", qPrintable(m.nom));
        m_photos.append(m);
    }
}

void PlancherOuverture::operator()() const
{
    const QByteArray octets = lire(m_fichier);
    m_travail.ecrire(octets);
    for (const FichiersTravail::Membre &m : m_photos) {
        if (decoder(octets, m).isNull())
            qFatal("cannot decode %s", qPrintable(m.nom));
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
