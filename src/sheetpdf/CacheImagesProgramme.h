#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QString>

// The pictures of the program folder that sheet pages show (position, travel angle, joint, wire
// impact, safety-bead emblem, "no photo") are the same few files for every page of a run: each is
// read and JPEG-encoded once, then served again while its file keeps its size and modification
// time. A file modified in the last two seconds is read every time and kept by none: it may be
// rewritten within the same timestamp, and would then look unchanged. Kept without a lock: pages
// are laid out on the main thread, and the tasks that encode a page's own pictures never use it.
class CacheImagesProgramme
{
public:
    // The picture of the file; null when the file is missing or is no picture it can read.
    QImage image(const QString &chemin);

    // The page's JPEG bytes of a picture that image() gave and still holds; empty for any other.
    QByteArray jpeg(const QImage &image) const;

private:
    struct Entree
    {
        qint64 taille = 0;
        QDateTime modification;
        QImage image;
        QByteArray jpeg;
    };
    // By path on disk; a map, which throws where the system refuses the memory of an entry, as
    // the page's other work does, where Qt's hash tables end the program.
    QMap<QString, Entree> m_entrees;
};

// The cache of the running program.
CacheImagesProgramme &cacheImagesProgramme();
