// Time to save and to open a sheet file with its three pictures: the data block, the working
// folder, the container and the BMP members, as Save and Open do them without the window.
#include "PhotoBruitee.h"

#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Tours = 25;

QImage photo(int largeur, int hauteur)
{
    return photoBruitee(largeur, hauteur, 42);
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
    f.images = {photo(photos.width(), photos.height()), photo(photos.width(), photos.height()), photo(300, 190)};
    return f;
}

struct Mesure
{
    double mediane;
    double minimum;
};

Mesure mesurer(const std::function<bool()> &travail)
{
    std::vector<double> ms;
    for (int i = 0; i < Tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        if (!travail())
            qFatal("the sheet file work failed");
        ms.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir programme;
    QDir(programme.path()).mkpath(QStringLiteral("TEMP"));
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme.path()));
    const QString chemin = programme.filePath(QStringLiteral("Trevolux_42.trvx"));

    std::printf("%-28s %10s %14s %14s\n", "photos", "file (kB)", "save (ms)", "open (ms)");
    for (const QSize taille : {QSize(727, 545), QSize(2048, 1536)}) {
        const FicheParametres f = fiche(taille);
        ErreurFiche erreur;
        const Mesure enregistrer = mesurer([&] { return EnregistrerFiche(chemin, f, &erreur); });
        const Mesure ouvrir = mesurer([&] { return OuvrirFiche(chemin, &erreur).has_value(); });
        std::printf("%4d x %-4d (two, + logo)    %10.0f %6.1f (min %4.1f) %6.1f (min %4.1f)\n", taille.width(),
                    taille.height(), double(QFileInfo(chemin).size()) / 1024, enregistrer.mediane,
                    enregistrer.minimum, ouvrir.mediane, ouvrir.minimum);
    }
    std::printf("median and fastest of %d runs each\n", Tours);
    return 0;
}
