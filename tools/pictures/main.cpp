// Draws every picture the program loads from its program folder and writes it there as JPEG.
// Usage: trevolux_pictures <program folder> <stamp file>
#include "Dessins.h"

#include "joints/ImagesProgramme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSet>

#include <cstdio>

namespace {

// Pictures a former build drew and the program no longer loads must not linger.
void retirerAnciennes(const QString &dossier, const QSet<QString> &attendues)
{
    QDirIterator it(dossier + QStringLiteral("/Images"), {QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (!attendues.contains(fichier.mid(dossier.size() + 1).toLower()))
            QFile::remove(fichier);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: trevolux_pictures <program folder> <stamp file>\n");
        return 2;
    }
    const QString dossier = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    const QList<ImagesProgramme::Image> images = ImagesProgramme::catalogue();

    QSet<QString> attendues;
    for (const auto &image : images)
        attendues.insert(image.fichier.toLower());
    retirerAnciennes(dossier, attendues);

    for (const auto &image : images) {
        const QString chemin = dossier + QLatin1Char('/') + image.fichier;
        QDir().mkpath(QFileInfo(chemin).path());
        QImageWriter ecrivain(chemin, "jpeg");
        ecrivain.setQuality(90);
        if (!ecrivain.write(dessiner(image))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(chemin), qPrintable(ecrivain.errorString()));
            return 1;
        }
    }
    QFile tampon(QString::fromLocal8Bit(argv[2]));
    if (!tampon.open(QIODevice::WriteOnly) || tampon.write(QByteArray::number(images.size()) + '\n') < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
