#include "PlancherFichier.h"

#include "images/LectureImage.h"
#include "platform/LectureFichier.h"
#include "sheetfile/ConteneurFiche.h"

#include <QFile>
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

} // namespace

PlancherOuverture::PlancherOuverture(const QString &fichier, const QString &dossier, Photos photos)
    : m_fichier(fichier)
{
    const QByteArray octets = lire(fichier);
    const auto vues = ConteneurFiche::vues(octets);
    if (!vues)
        qFatal("%s is no sheet file", qPrintable(fichier));
    for (const VueMembre &v : *vues)
        m_membres.append({v.nom, dossier + QLatin1Char('/') + v.nom, v.donnees.data() - octets.data(), v.donnees.size(),
                          photos == Photos::Decodees && estImage(v.nom)});
}

void PlancherOuverture::operator()() const
{
    const QByteArray octets = lire(m_fichier);
    for (const Membre &m : m_membres) {
        QFile ecrit(m.chemin);
        if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets.constData() + m.debut, m.taille) != m.taille)
            qFatal("cannot write %s", qPrintable(m.chemin));
    }
    for (const Membre &m : m_membres) {
        if (m.photo && !LectureImage::depuisOctets(QByteArrayView(octets).sliced(m.debut, m.taille), m.nom).ok())
            qFatal("cannot decode %s", qPrintable(m.nom));
    }
    for (const Membre &m : m_membres)
        QFile::remove(m.chemin);
}

void ecrireCommeEnregistrement(const QByteArray &octets, const QString &destination)
{
    QSaveFile ecrit(destination);
    if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets) != octets.size() || !ecrit.commit())
        qFatal("cannot write %s", qPrintable(destination));
}
