// A batch run in a process of its own, which the system kills (SIGKILL) right before a chosen
// rename: the folder is then as a user finds it after the program was killed midway.
//   EnfantRemplacement <gas> <sheet>...       replaces the gas in the sheets; exits with the
//                                             number of sheets that failed
// TREVOLUX_ARRET: the process dies at the first rename to a name that matches this pattern.
// TREVOLUX_PAUSE: at the first rename to a name that matches this pattern, the process writes
// "pause" on its output and waits for the end of its input before it renames: a run that lives
// on, its scratch file there.
// TREVOLUX_SANS_LIENS: set, the volume has no links, so the backup is written.
// TREVOLUX_ALTERE: a text; every write holding it reaches the file with that text's first byte
// changed, as a failing disk or driver stores it, while the write reports success.
#include "batch/RemplacementFichiers.h"
#include "platform/LienFichier.h"
#include "sheetmodel/NomsChamps.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace {

void attendreFinEntree()
{
    std::printf("pause\n");
    std::fflush(stdout);
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) > 0) {
    }
}

} // namespace

// Every rename of the process comes here: Qt's, the standard library's and the program's own.
extern "C" int rename(const char *ancien, const char *nouveau)
{
    static const QRegularExpression arret(qEnvironmentVariable("TREVOLUX_ARRET"));
    static const QRegularExpression pause(qEnvironmentVariable("TREVOLUX_PAUSE"));
    static bool enPause = false;
    const QString nom = QString::fromLocal8Bit(nouveau);
    if (!arret.pattern().isEmpty() && nom.contains(arret))
        std::raise(SIGKILL);
    if (!pause.pattern().isEmpty() && !enPause && nom.contains(pause)) {
        enPause = true;
        attendreFinEntree();
    }
    using Renommer = int (*)(const char *, const char *);
    static const auto systeme = reinterpret_cast<Renommer>(dlsym(RTLD_NEXT, "rename"));
    return systeme(ancien, nouveau);
}

// Every write of the process comes here: Qt's and the standard library's.
extern "C" ssize_t write(int fd, const void *donnees, size_t taille)
{
    static const QByteArray altere = qgetenv("TREVOLUX_ALTERE");
    using Ecrire = ssize_t (*)(int, const void *, size_t);
    static const auto systeme = reinterpret_cast<Ecrire>(dlsym(RTLD_NEXT, "write"));
    const QByteArrayView octets(static_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype ou = altere.isEmpty() ? -1 : octets.indexOf(altere);
    if (ou < 0)
        return systeme(fd, donnees, taille);
    QByteArray change = octets.toByteArray();
    change[ou] = char(change[ou] ^ 0x20);
    return systeme(fd, change.constData(), taille);
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2)
        return 2;
    simulerLiensImpossibles(qEnvironmentVariableIsSet("TREVOLUX_SANS_LIENS"));
    ChoixRemplacement choix;
    choix.cocheComboMAG[ChampMAG::Gaz] = true;
    choix.comboMAG[ChampMAG::Gaz] = arguments.takeFirst();
    const QList<IssueFichier> issues = RemplacerFichiers(arguments, choix);
    return int(std::count_if(issues.begin(), issues.end(),
                             [](const IssueFichier &i) { return i.etat == IssueFichier::Etat::Echec; }));
}
