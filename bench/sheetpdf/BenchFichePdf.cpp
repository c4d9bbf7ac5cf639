// Writing a sheet's PDF page, alone and in a run over 200 sheet files, next to only opening those
// 200 sheets in the window: printing the pages should add less to a run than opening the sheets
// costs. Each sheet has two 727 x 545 photos and a logo, as a sheet with photos keeps them.
//   build/bench/sheetpdf/BenchFichePdf [-platform offscreen]

#include "Alternance.h"
#include "Mesures.h"
#include "PhotoBruitee.h"

#include "platform/DialoguesScriptes.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"
#include "sheet/NomsChamps.h"
#include "sheetfile/FichierFiche.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int NombreFiches = 200;
constexpr int ToursPage = 25;
constexpr int ToursLot = 5;

FicheParametres fiche(int numero)
{
    FicheParametres f;
    const QStringList entete = {"03", "11", "2008", "J. Martin", "15", "06", "2022", "P. Durand", "Usine de Lyon",
                                "Cellule R12", "Support moteur"};
    for (int i = 0; i < entete.size(); ++i)
        f.combo[std::size_t(i)] = entete[i];
    for (std::size_t i = 0; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QStringLiteral("%1.5").arg(i);
    f.comboMAG[ChampMAG::NumeroParam] = QString::number(numero);
    f.comboMAG[ChampMAG::Position] = QStringLiteral("PB Position à Plat Angle Interieur ");
    f.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles Angle intérieur en bord horizontal");
    f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("0°");
    f.comboMAG[ChampMAG::UniteVitesseSoudage] = QStringLiteral("mm/s");
    f.optionPhase[1] = f.optionSens[1] = f.optSR[0] = true;
    f.couleur = QStringLiteral("bleu");
    f.images = {photoBruitee(727, 545, 1), photoBruitee(727, 545, 2), photoBruitee(300, 190, 3)};
    return f;
}

double medianeMs(int tours, const std::function<void()> &travail)
{
    std::vector<double> ms;
    for (int i = 0; i < tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        travail();
        ms.push_back(millisecondes(chrono));
    }
    return mediane(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir racine;
    const QString programme = racine.filePath(QStringLiteral("programme"));
    for (const char *d : {"Menu", "TEMP", "Base", "Doc"})
        QDir().mkpath(programme + u'/' + QLatin1String(d));
    namespace fs = std::filesystem;
    for (const char *d : {"Fonts", "Images"})
        fs::copy(fs::path(TREVOLUX_PROGRAM_DIR) / d, fs::path(programme.toStdString()) / d, fs::copy_options::recursive);
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme));
    ReglagesRegistre::utiliserFichier(racine.filePath(QStringLiteral("reglages.ini")));
    Horloge::definirEchelle(0);
    DialoguesScriptes dialogues; // the run's summary is answered, not shown

    const QString dossier = racine.filePath(QStringLiteral("fiches"));
    QDir().mkpath(dossier);
    QStringList fiches;
    for (int i = 0; i < NombreFiches; ++i) {
        fiches << dossier + QStringLiteral("/Fiche %1.trvx").arg(i);
        if (!EnregistrerFiche(fiches.last(), fiche(i)))
            qFatal("cannot write the sheets");
    }

    Form1 f;
    if (!f.lisOpen(fiches.first()))
        qFatal("cannot read a sheet");
    const QString pdf = racine.filePath(QStringLiteral("page.pdf"));
    const double page = medianeMs(ToursPage, [&f, &pdf] {
        const EntreePage entree = f.entreePage();
        if (ecrireFichePdf(pdf, entree, chargerImagesPage(entree).images))
            qFatal("the page was not written");
    });
    // The two runs alternate, after a first pass that brings the files into the system's cache,
    // so that neither is favoured by the order.
    const auto ouvrir = [&f, &fiches] {
        for (const QString &chemin : std::as_const(fiches)) {
            f.lisOpen(chemin);
            QCoreApplication::processEvents(); // as after each Open command
        }
    };
    ouvrir();
    std::vector<double> ouvertures;
    std::vector<double> lots;
    for (int i = 0; i < ToursLot; ++i) {
        ouvertures.push_back(medianeMs(1, ouvrir));
        lots.push_back(medianeMs(1, [&f, &fiches] { f.ConvertirFichesPDF(fiches); }));
    }
    const double ouverture = mediane(ouvertures);
    const double lot = mediane(lots);
    if (!dialogues.dernierTexte().startsWith(QStringLiteral("Fiches PDF créées : %1").arg(NombreFiches)))
        qFatal("the run did not write every page: %s", qPrintable(dialogues.dernierTexte()));

    const double pages = lot - ouverture;
    std::printf("one page (pictures loaded and encoded, document written): %7.1f ms  (median of %d)\n", page,
                ToursPage);
    std::printf("opening %d sheets in the window:                      %7.1f ms  (median of %d)\n", NombreFiches,
                ouverture, ToursLot);
    std::printf("batch PDF of the same %d sheets:                      %7.1f ms  (median of %d)\n", NombreFiches,
                lot, ToursLot);
    imprimerComparaison("added to a run by writing the pages, against opening the sheets", {pages, ouverture}, 1);
    return 0;
}
