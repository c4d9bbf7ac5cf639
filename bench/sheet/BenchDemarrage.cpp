// Start-up as users wait for it, from the start of the process to the main window shown (the
// splash runs on over it and is not waited for), against its floor: a bare QMainWindow with 72
// editable combo boxes, 72 labels and 6 option buttons, shown the same way. Each start is a
// process of its own, product and floor in turns; the peak memory of each at that moment is
// compared too. The program folder is a copy of the build's (pictures, fonts, help) with its own
// settings file, and one start made before the measures creates the pick lists and the settings,
// so that the starts measured are the ones users make every day.
//   build-rel/bench/sheet/BenchDemarrage [-platform offscreen|xcb]
#include "Alternance.h"
#include "Mesures.h"
#include "ProcessusBanc.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int Tours = 11;

qint64 maintenantNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The floor: the controls of the sheet's fields, in a grid over the window, which has the
// product's restored size (without a window manager, as under Xvfb, a window is not maximised and
// keeps it).
std::unique_ptr<QMainWindow> fenetrePlancher()
{
    auto fenetre = std::make_unique<QMainWindow>();
    fenetre->resize(1024, 768);
    auto *feuille = new QWidget(fenetre.get());
    fenetre->setCentralWidget(feuille);
    for (int i = 0; i < 72; ++i) {
        const int x = 10 + (i % 4) * 250;
        const int y = 10 + (i / 4) * 30;
        auto *libelle = new QLabel(QStringLiteral("Champ %1").arg(i), feuille);
        libelle->setGeometry(x, y, 100, 24);
        auto *boite = new QComboBox(feuille);
        boite->setEditable(true);
        boite->setGeometry(x + 105, y, 130, 24);
    }
    for (int i = 0; i < 6; ++i)
        (new QRadioButton(QStringLiteral("Option %1").arg(i), feuille))->setGeometry(10 + i * 120, 560, 110, 24);
    return fenetre;
}

void copierDossier(const QString &source, const QString &destination)
{
    QDir().mkpath(destination);
    for (const QFileInfo &f : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString cible = destination + QLatin1Char('/') + f.fileName();
        if (f.isDir())
            copierDossier(f.filePath(), cible);
        else
            QFile::copy(f.filePath(), cible);
    }
}

// The program folder under `racine`: what the build lays out, and the folders the program fills.
void preparerProgramme(const QString &racine)
{
    const QString programme = racine + QStringLiteral("/programme");
    for (const char *d : {"Images", "Fonts", "Doc"})
        copierDossier(QStringLiteral(TREVOLUX_PROGRAM_DIR "/") + QLatin1String(d), programme + QLatin1Char('/') + QLatin1String(d));
    for (const char *d : {"Menu", "TEMP", "Base"})
        QDir().mkpath(programme + QLatin1Char('/') + QLatin1String(d));
}

// In a child process: one start of the product or of the floor over the program folder of
// `racine`, then the time since `depart` (on the clock every process shares) and the peak memory.
int enfant(const QString &sorte, qint64 depart, const QString &racine, int argc, char **argv)
{
    QApplication application(argc, argv);
    qputenv("TREVOLUX_HOME", QFile::encodeName(racine + QStringLiteral("/programme")));
    ReglagesRegistre::utiliserFichier(racine + QStringLiteral("/reglages.ini"));

    std::unique_ptr<QMainWindow> fenetre = sorte == QLatin1String("produit") ? std::make_unique<Form1>() : fenetrePlancher();
    fenetre->showMaximized();
    while (!fenetre->windowHandle() || !fenetre->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    const double ms = double(maintenantNs() - depart) / 1e6;
    std::printf("%.2f %.0f\n", ms, memoireCreteKo());
    std::fflush(stdout);
    fenetre.reset();
    ReglagesRegistre::utiliserFichier({});
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 5 && qstrcmp(argv[1], "--enfant") == 0)
        return enfant(QString::fromLatin1(argv[2]), QByteArray(argv[3]).toLongLong(), QString::fromLocal8Bit(argv[4]), argc,
                      argv);

    QCoreApplication application(argc, argv);
    // The children take the platform this run was given, or the default one.
    QStringList plateforme;
    const QStringList arguments = QCoreApplication::arguments();
    if (const qsizetype i = arguments.indexOf(QStringLiteral("-platform")); i >= 0 && i + 1 < arguments.size())
        plateforme = {QStringLiteral("-platform"), arguments[i + 1]};
    QTemporaryDir racine;
    preparerProgramme(racine.path());
    const auto demarrer = [&](const QString &sorte) {
        return executerEnfant(QStringList{QStringLiteral("--enfant"), sorte, QString::number(maintenantNs()), racine.path()}
                              + plateforme);
    };
    demarrer(QStringLiteral("produit")); // the first start

    std::vector<double> tempsProduit, tempsPlancher, memoireProduit, memoirePlancher;
    for (int i = 0; i < Tours; ++i) {
        const std::vector<double> produit = demarrer(QStringLiteral("produit"));
        const std::vector<double> plancher = demarrer(QStringLiteral("plancher"));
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
