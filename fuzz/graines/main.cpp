// Writes the seeds of the fuzz targets whose inputs are binary, so that none is kept in the
// sources: JPEG files for the header walk, archive containers made from the text seeds of the
// record parser (plus an empty database), and sheet files (empty, a data block, a block and a
// photo).
//   fuzz_graines <jpeg folder> <archive folder> <archive text seed folder> <sheet folder>
#include "archive/FichierCompresse.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

bool jpeg(const QString &chemin, QImage::Format format)
{
    QImage image(8, 8, format);
    image.fill(Qt::darkCyan);
    return image.save(chemin, "JPG", 90);
}

bool conteneur(const QString &chemin, const QByteArray &texte)
{
    const auto octets = FichierCompresse::compresser(texte);
    return octets && ecrire(chemin, *octets);
}

bool fiche(const QString &chemin, const QList<MembreConteneur> &membres)
{
    const auto octets = ConteneurFiche::assembler(membres);
    return octets && ecrire(chemin, *octets);
}

bool fiches(const QDir &dossier)
{
    const MembreConteneur bloc{MembreFiche::Donnees, BlocDonnees::ecrire(BlocDonnees::ficheVidee())};
    QImage photo(4, 3, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const MembreConteneur image{MembreFiche::image(0), ImageMembre::versBmp(photo)};
    return fiche(dossier.filePath(QStringLiteral("vide.trvx")), {})
           && fiche(dossier.filePath(QStringLiteral("bloc.trvx")), {bloc})
           && fiche(dossier.filePath(QStringLiteral("fiche.trvx")), {bloc, image});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QDir jpegs(arguments[1]), conteneurs(arguments[2]), textes(arguments[3]), feuilles(arguments[4]);
    for (const QDir &d : {jpegs, conteneurs, feuilles})
        QDir().mkpath(d.path());
    bool ok = fiches(feuilles) && jpeg(jpegs.filePath(QStringLiteral("gris.jpg")), QImage::Format_Grayscale8)
              && jpeg(jpegs.filePath(QStringLiteral("rvb.jpg")), QImage::Format_RGB32)
              && conteneur(conteneurs.filePath(QStringLiteral("texte-vide.trvd")), {});
    for (const QString &nom : textes.entryList(QDir::Files)) {
        QFile texte(textes.filePath(nom));
        ok = ok && texte.open(QIODevice::ReadOnly)
             && conteneur(conteneurs.filePath(nom + QStringLiteral(".trvd")), texte.readAll());
    }
    return ok ? 0 : 1;
}
