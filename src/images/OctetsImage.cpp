#include "OctetsImage.h"

#include "platform/Chemins.h"
#include "platform/OuvertureOrdinaire.h"
#include "platform/RaisonSysteme.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Without the device's buffer, which would read ahead of every piece asked for: each read of the
// file is one read of the system, of the bytes asked for, so that a reader that passes over bytes
// seeks past them and reads none of them.
constexpr QIODevice::OpenMode Ouverture = QIODevice::ReadOnly | QIODevice::Unbuffered;

} // namespace

OctetsImage::OctetsImage(QByteArrayView octets)
    : m_memoire(octets)
    , m_taille(octets.size())
{}

OctetsImage::OctetsImage(OctetsImage &&) noexcept = default;
OctetsImage &OctetsImage::operator=(OctetsImage &&) noexcept = default;
OctetsImage::~OctetsImage() = default;

Resultat<OctetsImage> OctetsImage::ouvrir(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    OctetsImage octets;
    octets.m_fichier = std::make_unique<QFile>(natif);
#ifdef Q_OS_UNIX
    // Opened without waiting and kept only as a regular file: a named pipe would hold the program.
    Resultat<FichierOrdinaire> ouvert = FichierOrdinaire::ouvrir(natif);
    if (!ouvert.ok())
        return ouvert.erreur;
    octets.m_taille = ouvert.valeur->taille();
    const int fd = ouvert.valeur->ceder();
    if (!octets.m_fichier->open(fd, Ouverture, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Erreur::lecture(natif, raisonSysteme(0, octets.m_fichier->error()));
    }
#else
    const QFileInfo info(natif);
    if (!info.exists())
        return Erreur::fichierAbsent(natif);
    if (!info.isFile())
        return erreurPasUnFichier(natif);
    errno = 0;
    if (!octets.m_fichier->open(Ouverture))
        return Erreur::lecture(natif, raisonSysteme(errno, octets.m_fichier->error()));
    octets.m_taille = octets.m_fichier->size();
#endif
    return octets;
}

void OctetsImage::restreindre(qint64 debut, qint64 longueur)
{
    const qint64 reste = std::max<qint64>(m_taille - debut, 0);
    m_debut += std::min(debut, m_taille);
    m_taille = std::clamp<qint64>(longueur, 0, reste);
}

QByteArrayView OctetsImage::lire(qint64 position, qint64 longueur, QByteArray &tampon)
{
    const qint64 n = std::clamp<qint64>(std::min(longueur, m_taille - position), 0, m_taille);
    if (!m_fichier)
        return m_memoire.sliced(qsizetype(m_debut + std::min(position, m_taille)), qsizetype(n));
    const qint64 ici = m_debut + position;
    if (n == 0 || (m_fichier->pos() != ici && !m_fichier->seek(ici)))
        return {};
    if (tampon.size() < n)
        tampon = QByteArray(qsizetype(n), Qt::Uninitialized);
    const qint64 lus = m_fichier->read(tampon.data(), n);
    return QByteArrayView(tampon.constData(), qsizetype(std::max<qint64>(lus, 0)));
}
