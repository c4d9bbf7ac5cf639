#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <memory>

// The bytes of a picture from outside as its readers look at them: already in memory (a sheet's
// member, the clipboard's picture), or in a file, read a piece at a time and never whole, so that
// the size of a file weighs on nothing but the time it takes: only the picture decoded from it
// takes memory, within the caps of the picture's reading.
class OctetsImage
{
public:
    // The bytes where they are, not copied.
    explicit OctetsImage(QByteArrayView octets);

    // A regular file, kept open: a missing file (FichierAbsent), anything but a regular file or
    // one that cannot be opened (FichierIllisible), naming it.
    static Resultat<OctetsImage> ouvrir(const QString &chemin);

    OctetsImage(OctetsImage &&) noexcept;
    OctetsImage &operator=(OctetsImage &&) noexcept;
    ~OctetsImage();

    qint64 taille() const { return m_taille; }

    // The bytes narrowed to the `longueur` from `debut`, which then read from 0: a picture inside
    // another file's (an icon's PNG).
    void restreindre(qint64 debut, qint64 longueur);

    // The `longueur` bytes from `position`, fewer where the bytes end (or a file can be read no
    // further). In memory they are the bytes themselves; from a file, they are read into
    // `tampon`, the caller's own, grown to the longest piece it asks for, in one read of the
    // system of no more than those bytes: a reader that passes over bytes seeks past them and
    // reads none of them. Each reading of the same bytes keeps its pieces in a buffer of its own,
    // so that none replaces the bytes another still reads (the JPEG library keeps reading from
    // its last piece while the reading's other steps read theirs). The image reader reads them
    // through AppareilImage.
    QByteArrayView lire(qint64 position, qint64 longueur, QByteArray &tampon);

private:
    OctetsImage() = default;

    QByteArrayView m_memoire;
    qint64 m_debut = 0; // of the bytes read, in the memory or the file
    qint64 m_taille = 0;
    std::unique_ptr<QFile> m_fichier;
};
