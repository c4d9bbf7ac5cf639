// A program of its own for the tests of copies of the program changing the settings together.
//   EcrivainReglages <settings file> <group> <nombre>
// writes `nombre` values under its own group, one write each, then ends.
//   EcrivainReglages <settings file> gardees <change>...
// is a copy that makes its changes while another program keeps the settings' lock: each change
// is "recent:<sheet file>", the sheet entered into the recent files, or "<key>=<value>". It says
// "faits" once they are made (and kept, the lock being held), waits for its input to end, then
// quits as the program does, writing what it kept; the reason on its error output and 1 when it
// cannot.

#include "platform/Horloge.h"
#include "platform/Langue.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichiersRecents.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr auto kRecent = QLatin1String("recent:");

int garder(const QStringList &changements)
{
    // The lock is another program's until the test lets it go: a change is kept at once, as at
    // the tests' clock.
    Horloge::definirEchelle(0);
    for (const QString &changement : changements) {
        if (changement.startsWith(kRecent)) {
            AffectFichierRecent(changement.mid(kRecent.size()));
        } else {
            const qsizetype egal = changement.indexOf(QLatin1Char('='));
            ReglagesRegistre::ecrire(changement.left(egal), changement.mid(egal + 1));
        }
    }
    std::fputs("faits\n", stdout);
    std::fflush(stdout);
    QFile entree;
    if (!entree.open(stdin, QIODevice::ReadOnly))
        return 2;
    entree.readAll();
    if (const Erreur erreur = ReglagesRegistre::ecrireGardees()) {
        std::fputs(qPrintable(erreur.message(Langue::En)), stderr);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3)
        return 2;
    ReglagesRegistre::utiliserFichier(arguments[1]);
    if (arguments[2] == u"gardees")
        return garder(arguments.mid(3));
    if (arguments.size() != 4)
        return 2;
    const int nombre = arguments[3].toInt();
    for (int i = 0; i < nombre; ++i)
        ReglagesRegistre::ecrire(arguments[2] + QLatin1Char('/') + QString::number(i), QString::number(i));
    return 0;
}
