// A batch run in a process of its own, which the system kills (SIGKILL) right before a chosen
// rename: the folder is then as a user finds it after the program was killed midway.
//   EnfantRemplacement <gas> <sheet>...       replaces the gas in the sheets
// TREVOLUX_ARRET: the process dies at the first rename to a name that matches this pattern.
// TREVOLUX_SANS_LIENS: set, the volume has no links, so the backup is written.
#include "batch/RemplacementFichiers.h"
#include "platform/LienFichier.h"
#include "sheet/NomsChamps.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <csignal>

#include <dlfcn.h>

// Every rename of the process comes here: Qt's, the standard library's and the program's own.
extern "C" int rename(const char *ancien, const char *nouveau)
{
    static const QRegularExpression arret(qEnvironmentVariable("TREVOLUX_ARRET"));
    if (!arret.pattern().isEmpty() && QString::fromLocal8Bit(nouveau).contains(arret))
        std::raise(SIGKILL);
    using Renommer = int (*)(const char *, const char *);
    static const auto systeme = reinterpret_cast<Renommer>(dlsym(RTLD_NEXT, "rename"));
    return systeme(ancien, nouveau);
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
    RemplacerFichiers(arguments, choix);
    return 0;
}
