// Start-up as users wait for it: from the process start to the main window shown (the splash
// runs on over it and is not waited for), and the peak memory at that moment. The program runs on
// a temporary program folder and settings file, as on a first start.
//   build/bench/sheet/BenchDemarrage [-platform offscreen]

#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (10 ms steps).
double msDepuisDebutProcessus()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray ligne = stat.readAll();
    // Fields after the command name, which may hold blanks, start after the last ')'.
    const QList<QByteArray> champs = ligne.mid(ligne.lastIndexOf(')') + 2).split(' ');
    const double debut = champs.value(19).toDouble() / double(sysconf(_SC_CLK_TCK)); // field 22
    timespec maintenant{};
    clock_gettime(CLOCK_BOOTTIME, &maintenant);
    return (double(maintenant.tv_sec) + double(maintenant.tv_nsec) / 1e9 - debut) * 1000.0;
}

QByteArray valeurStatus(const char *cle)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &ligne : status.readAll().split('\n')) {
        if (ligne.startsWith(cle))
            return ligne.mid(qstrlen(cle)).trimmed();
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer depuisMain;
    depuisMain.start();
    QApplication application(argc, argv);

    QTemporaryDir racine;
    const QString programme = racine.filePath(QStringLiteral("programme"));
    for (const char *d : {"Images/imagesPDF", "Fonts", "Doc", "Menu", "TEMP", "Base"})
        QDir().mkpath(programme + QLatin1Char('/') + QLatin1String(d));
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme));
    ReglagesRegistre::utiliserFichier(racine.filePath(QStringLiteral("reglages.ini")));

    Form1 fenetre;
    fenetre.showMaximized();
    while (!fenetre.windowHandle() || !fenetre.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();

    std::printf("platform:                 %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("process start to shown:   %.0f ms\n", msDepuisDebutProcessus());
    std::printf("main() to shown:          %lld ms\n", static_cast<long long>(depuisMain.elapsed()));
    std::printf("peak memory (VmHWM):      %s\n", valeurStatus("VmHWM:").constData());
    ReglagesRegistre::utiliserFichier({});
    return 0;
}
