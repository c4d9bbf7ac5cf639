// Time to save and to open a sheet file with its three pictures (the data block, the working
// folder, the container and the BMP members, as Save and Open do them without the window) against
// their floors: for saving, the working files written, unflushed, and the file's bytes written
// atomically and flushed; for opening, the file read and its working files written, unflushed
// (see PlancherFichier.h).
//   build-rel/bench/sheetfile/BenchFichierFiche
#include "Alternance.h"
#include "PhotoBruitBleu.h"
#include "PlancherFichier.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Tours = 15;

QImage photo(int largeur, int hauteur)
{
    return photoBruitBleu(largeur, hauteur, 42);
}

FicheParametres fiche(QSize photos)
{
    FicheParametres f;
    for (std::size_t i = 0; i < f.combo.size(); ++i)
        f.combo[i] = QStringLiteral("En-tête %1").arg(i);
    for (std::size_t i = 0; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QStringLiteral("Valeur %1 à 90°").arg(i);
    f.optionPhase[2] = f.optionSens[1] = f.optSR[1] = true;
    f.verificateur = QStringLiteral("LEROY");
    f.approbateur = QStringLiteral("BERNARD");
    f.couleur = QStringLiteral("vert");
    f.images = {PlaceImage{photo(photos.width(), photos.height())}, PlaceImage{photo(photos.width(), photos.height())},
                PlaceImage{photo(300, 190)}};
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir programme;
    QDir(programme.path()).mkpath(QStringLiteral("TEMP"));
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme.path()));
    const QString chemin = programme.filePath(QStringLiteral("Trevolux_42.trvx"));
    const QString copie = programme.filePath(QStringLiteral("Copie.trvx"));
    const QString temp = programme.filePath(QStringLiteral("TEMP"));

    std::printf("Sheet files with two photos and a logo, medians of %d turns each\n", Tours);
    for (const QSize taille : {QSize(727, 545), QSize(2048, 1536)}) {
        const FicheParametres f = fiche(taille);
        ErreurFiche erreur;
        if (!EnregistrerFiche(chemin, f, &erreur))
            qFatal("the sheet could not be saved");
        const QByteArray titre = QByteArray::number(taille.width()) + " x " + QByteArray::number(taille.height()) + ", "
            + QByteArray::number(double(QFileInfo(chemin).size()) / 1e6, 'f', 1) + " MB";
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            qFatal("the sheet could not be read back");
        const Comparaison enregistrer = alterner(
            Tours,
            [&] {
                if (!EnregistrerFiche(chemin, f, &erreur))
                    qFatal("the sheet could not be saved");
            },
            PlancherEnregistrement(fichier.readAll(), temp, copie));
        imprimerComparaison(("save " + titre).constData(), enregistrer, 1.8);
        const Comparaison ouvrir = alterner(
            Tours,
            [&] {
                if (!OuvrirFiche(chemin, &erreur))
                    qFatal("the sheet could not be read");
            },
            PlancherOuverture(chemin, temp));
        imprimerComparaison(("open " + titre).constData(), ouvrir, 1.8);
    }
    return 0;
}
