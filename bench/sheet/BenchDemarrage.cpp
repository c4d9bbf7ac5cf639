// Start-up as users wait for it, from the start of the process to the main window shown (the
// splash runs on over it and is not waited for), against its floor: a bare QMainWindow with 72
// editable combo boxes, 72 labels and 6 option buttons, shown the same way by a program of its own
// that links nothing of the product (PlancherDemarrage). Each start is a process of its own,
// product and floor in turns; the peak memory of each at that moment is compared too. The program
// folder is a copy of the build's (pictures, fonts, help) with its own settings file, and one start
// made before the measures creates the pick lists and the settings, so that the starts measured
// are the ones users make every day. Each start and its floor's run on one processor, the processors
// this run may use taken in turn: on a virtual machine some processors run a start a third slower
// than others, a spell at a time, and a product and a floor that fell on different ones compared
// the processors, not the programs.
//   build-rel/bench/sheet/BenchDemarrage [-platform offscreen|xcb]
#include "AffichageMesure.h"
#include "Alternance.h"
#include "CopieDossier.h"
#include "Mesures.h"
#include "ProcessusBanc.h"
#include "platform/ReglagesRegistre.h"
#include "platform/TravailFond.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int Tours = 11;

// The program folder under `racine`: what the build lays out, and the folders the program fills.
void preparerProgramme(const QString &racine)
{
    const QString programme = racine + QStringLiteral("/programme");
    for (const char *d : {"Images", "Fonts", "Doc"})
        copierDossier(QStringLiteral(TREVOLUX_PROGRAM_DIR "/") + QLatin1String(d),
                      programme + QLatin1Char('/') + QLatin1String(d));
    for (const char *d : {"Menu", "TEMP", "Base"})
        QDir().mkpath(programme + QLatin1Char('/') + QLatin1String(d));
}

// In a child process: one start of the product over the program folder of `racine`, then the time
// since `depart` and the peak memory.
int enfant(qint64 depart, const QString &racine, int argc, char **argv)
{
    QApplication application(argc, argv);
    // As the program starts (src/app/main.cpp): the first thread of Qt's pool once the application
    // is made, the others at the first pass of the event loop, which the measure runs until the
    // window is shown.
    if (TravailFond::preparerPremierFil())
        return 1;
    QTimer::singleShot(0, &application, &TravailFond::preparerFils);
    qputenv("TREVOLUX_HOME", QFile::encodeName(racine + QStringLiteral("/programme")));
    ReglagesRegistre::utiliserFichier(racine + QStringLiteral("/reglages.ini"));
    {
        Form1 fenetre;
        mesurerAffichage(fenetre, depart);
    }
    ReglagesRegistre::utiliserFichier({});
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && qstrcmp(argv[1], "--enfant") == 0)
        return enfant(QByteArray(argv[2]).toLongLong(), QString::fromLocal8Bit(argv[3]), argc, argv);

    QCoreApplication application(argc, argv);
    // The children take the platform this run was given, or the default one.
    QStringList plateforme;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype i = arguments.indexOf(QStringLiteral("-platform")); i >= 0 && i + 1 < arguments.size())
        plateforme = {QStringLiteral("-platform"), arguments[i + 1]};
    QTemporaryDir racine;
    preparerProgramme(racine.path());
    const auto demarrerProduit = [&] {
        return executerEnfant(QStringList{QStringLiteral("--enfant"), QString::number(instantNs()), racine.path()}
                              + plateforme);
    };
    const auto demarrerPlancher = [&] {
        return executerProgramme(QStringLiteral(TREVOLUX_PLANCHER_DEMARRAGE),
                                 QStringList{QString::number(instantNs())} + plateforme);
    };
    demarrerProduit(); // the first start

    const std::vector<int> processeurs = processeursPermis();
    std::vector<double> tempsProduit, tempsPlancher, memoireProduit, memoirePlancher;
    for (int i = 0; i < Tours; ++i) {
        const int processeur = processeurs[std::size_t(i) % processeurs.size()];
        epingler(processeur);
        const std::vector<double> produit = demarrerProduit();
        const std::vector<double> plancher = demarrerPlancher();
        std::printf("start %d, processor %d: product %.2f ms, floor %.2f ms\n", i + 1, processeur, produit.at(0),
                    plancher.at(0));
        tempsProduit.push_back(produit.at(0));
        memoireProduit.push_back(produit.at(1));
        tempsPlancher.push_back(plancher.at(0));
        memoirePlancher.push_back(plancher.at(1));
    }
    std::printf("Start-up to the main window shown, %s, medians of %d starts each\n",
                plateforme.isEmpty() ? "default platform" : qPrintable(plateforme.join(QLatin1Char(' '))), Tours);
    imprimerComparaison("process start to window shown", {mediane(tempsProduit), mediane(tempsPlancher)}, 1.6);
    imprimerComparaison("peak memory at that moment", {mediane(memoireProduit), mediane(memoirePlancher)}, 1.3, "kB");
    return 0;
}
