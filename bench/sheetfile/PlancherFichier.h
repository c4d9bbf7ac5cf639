#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

// The floors of the sheet-file benchmarks: the least that saving and opening a sheet file cost.
// Both go through the working folder, as the product must: an opening writes each member there
// before it is read, a save each member before it is packed, and both remove them after.

// The working files of a sheet file: where each member lies in the file's bytes, found once,
// before the turns (cutting the container is the product's work), and its file in the working
// folder.
class FichiersTravail
{
public:
    FichiersTravail(QByteArrayView octets, const QString &dossier);

    // Each member written from the file's bytes as a plain file, unflushed: working files, which
    // no one relies on after a crash, and which neither a save nor an opening flushes.
    void ecrire(QByteArrayView octets) const;
    void supprimer() const;

    struct Membre
    {
        QString nom;
        QString chemin;
        qsizetype debut;
        qsizetype taille;
    };
    const QList<Membre> &membres() const { return m_membres; }

private:
    QList<Membre> m_membres;
};

// Opening: the file read whole as the product reads it (lireFichier) and its working files
// written, then removed, as opening leaves the folder. Where the floor is that of a window, which
// cannot show the sheet without its pictures, the picture members are decoded too, not by the
// program's reading (LectureImage), so that what the program's reading adds or saves shows: a plain
// bitmap, the kind a sheet file holds, by the least conversion of its rows (ConversionBmp), any
// other picture by the image library's own reading. The floor's pictures are checked once to be
// the program's, to the byte.
class PlancherOuverture
{
public:
    enum class Photos { Laissees, Decodees };

    PlancherOuverture(const QString &fichier, const QString &dossier, Photos photos = Photos::Laissees);

    // The first floor.
    void operator()() const;
    // With the pictures decoded into `images`, one for each picture member, in the memory they
    // hold from the sheet before where they can, as the program decodes into the memory of the
    // pictures let go.
    void operator()(QList<QImage> &images) const;

private:
    void ouvrir(QList<QImage> *images) const;

    QString m_fichier;
    FichiersTravail m_travail;
    QList<FichiersTravail::Membre> m_photos; // decoded
};

// Saving: the sheet file's working files written, then its bytes written atomically and flushed,
// the one write a save must make, then the working files removed. Nothing is read: a save makes
// its bytes from the sheet it holds.
void ecrireCommeEnregistrement(const QByteArray &octets, const FichiersTravail &travail, const QString &destination);

// The same for bytes whose working files are found here, once, before the turns.
class PlancherEnregistrement
{
public:
    PlancherEnregistrement(const QByteArray &octets, const QString &dossier, const QString &destination);
    void operator()() const { ecrireCommeEnregistrement(m_octets, m_travail, m_destination); }

private:
    QByteArray m_octets;
    FichiersTravail m_travail;
    QString m_destination;
};
