// Writing a sheet's PDF page alone, and the run over 200 sheet files against its floor: reading the
// same files (OuvrirFiche) and writing the same pages with the document writer, without the run's
// reading rules, derived values and target checks. Each sheet has two 727 x 545 photos and a
// logo, as a sheet with photos keeps them.
//   build/bench/sheetpdf/BenchFichePdf [-platform offscreen]

#include "Alternance.h"
#include "Mesures.h"
#include "PhotoBruitBleu.h"

#include "archive/CibleExport.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/LectureFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"
#include "sheetpdf/LotPdf.h"
#include "sheetpdf/NomsPdf.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

// The number of sheets written and converted; the run's turn fails unless it reports exactly this
// many written pages, so every sheet must give a PDF.
constexpr int NombreFiches = 200;
// The single page is cheap, so it gets 25 timed turns; each batch turn converts all 200 sheets, so
// the comparison gets only 5 turns of each side.
constexpr int ToursPage = 25;
constexpr int ToursLot = 5;
// The goal for the ratio of run to floor: with a floor of 1000 ms, the run may take up to 1150 ms
// before the line reports NOT MET.
constexpr double Objectif = 1.15;

// Every sheet has the same header, text and pictures; only the sheet number differs, so the 200
// files cost the same to read and convert.
FicheParametres fiche(int numero)
{
    FicheParametres f;
    // clang-format off
    const QStringList entete = {"03", "11", "2008", "J. Martin", "15", "06", "2022", "P. Durand", "Usine de Lyon",
                                "Cellule R12", "Support moteur"};
    // clang-format on
    for (int i = 0; i < entete.size(); ++i)
        f.combo[std::size_t(i)] = entete[i];
    // Each MAG field first gets its own placeholder ("0.5", "1.5", ...), so none is empty; the
    // named fields below then overwrite theirs.
    for (std::size_t i = 0; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QStringLiteral("%1.5").arg(i);
    f.comboMAG[ChampMAG::NumeroParam] = QString::number(numero);
    f.comboMAG[ChampMAG::Position] = QStringLiteral("PB Position à Plat Angle Interieur ");
    f.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles Angle intérieur en bord horizontal");
    f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("0°");
    f.comboMAG[ChampMAG::UniteVitesseSoudage] = QStringLiteral("mm/s");
    f.optionPhase[1] = f.optionSens[1] = f.optSR[0] = true;
    f.couleur = QStringLiteral("bleu");
    // Two 727 x 545 photos and a 300 x 190 logo, each made with a different last argument.
    f.images = {PlaceImage{photoBruitBleu(727, 545, 1)}, PlaceImage{photoBruitBleu(727, 545, 2)},
                PlaceImage{photoBruitBleu(300, 190, 3)}};
    return f;
}

// Each turn is timed on its own and only the median is kept, so one slow turn does not move the
// result.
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

// A progress listener that ignores every event, so the run's time holds no reporting work.
class SansSuivi : public SuiviLotPdf
{
    void ficheLue(const QString &, const FicheLue &) override {}
    void debutPdf(const QString &) override {}
    void finPdf(const Erreur &) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    // The PDF writer and the pictures need a GUI application; the usage line passes -platform
    // offscreen to run it without a display.
    QGuiApplication application(argc, argv);
    // Everything the benchmark makes lives under this temporary folder, which is removed when main
    // returns.
    QTemporaryDir racine;
    const QString programme = racine.filePath(QStringLiteral("programme"));
    for (const char *d : {"Menu", "TEMP", "Base", "Doc"})
        QDir().mkpath(programme + u'/' + QLatin1String(d));
    namespace fs = std::filesystem;
    // The built program's Fonts and Images are copied into the temporary program folder; fs::copy
    // throws if they are missing, which ends the benchmark.
    for (const char *d : {"Fonts", "Images"})
        fs::copy(fs::path(TREVOLUX_PROGRAM_DIR) / d, fs::path(programme.toStdString()) / d,
                 fs::copy_options::recursive);
    // The program and its settings point into the temporary folder, so the benchmark reads and
    // writes no real settings.
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme));
    ReglagesRegistre::utiliserFichier(racine.filePath(QStringLiteral("reglages.ini")));
    Horloge::definirEchelle(0);

    const QString dossier = racine.filePath(QStringLiteral("fiches"));
    QDir().mkpath(dossier);
    QStringList fiches;
    for (int i = 0; i < NombreFiches; ++i) {
        fiches << dossier + QStringLiteral("/Fiche %1.trvx").arg(i);
        if (!EnregistrerFiche(fiches.last(), fiche(i)))
            qFatal("cannot write the sheets");
    }

    ReglagesLot reglages;
    reglages.couleur = QStringLiteral("jaune");
    reglages.page.prix = {4.5, 0.0089, 0.0065, QStringLiteral("€"), Langue::Fr};
    reglages.page.afficherCouts = true;
    reglages.page.date = QDate::currentDate();

    // The pages the run writes, made once: the floor writes the same ones, with the pictures it
    // reads from each file.
    std::vector<EntreePage> pages;
    // A fresh copy of the run's colour for each sheet, so whatever LireFiche does with it does not
    // carry over to the next sheet.
    for (const QString &chemin : std::as_const(fiches)) {
        QString couleur = reglages.couleur;
        const std::optional<FicheLue> lue = LireFiche(chemin, couleur);
        if (!lue)
            qFatal("cannot read a sheet");
        pages.push_back(entreePage(lue->lecture.fiche, lue->tailleLogo, reglages.page));
    }

    const QString pdf = racine.filePath(QStringLiteral("page.pdf"));
    // Only the first sheet's page, written to page.pdf and its pictures loaded again on each turn;
    // a true result from ecrireFichePdf counts as failure.
    const double page = medianeMs(ToursPage, [&pages, &pdf] {
        if (ecrireFichePdf(pdf, pages.front(), chargerImagesPage(pages.front()).images))
            qFatal("the page was not written");
    });

    SansSuivi suivi;
    const auto lot = [&] {
        if (convertirLot(fiches, {}, reglages, suivi).ecrits.size() != NombreFiches)
            qFatal("the run did not write every page");
    };
    // The floor opens each file only to take its pictures, puts them into the page made in advance
    // and writes the PDF to the same path the run uses.
    const auto plancher = [&] {
        for (int i = 0; i < NombreFiches; ++i) {
            std::optional<LectureBloc> lecture = OuvrirFiche(fiches[i]);
            if (!lecture)
                qFatal("cannot read a sheet");
            EntreePage &entree = pages[std::size_t(i)];
            entree.fiche.images = lecture->fiche.images;
            if (ecrireFichePdf(NomsPdf::cheminPdf(fiches[i]), entree, chargerImagesPage(entree).images))
                qFatal("the page was not written");
        }
    };
    // An untimed warm-up turn before any measurement.
    lot(); // the files into the system's cache, and every PDF there once
    std::printf("one page (pictures loaded and encoded, document written): %7.1f ms  (median of %d)\n", page,
                ToursPage);
    // ToursLot turns of run and floor in alternation, printed as medians with the ratio against
    // the goal.
    imprimerComparaison("batch PDF of 200 sheets", alterner(ToursLot, lot, plancher), Objectif);
    return 0;
}
