// A program of its own for the test of copies of the program changing the settings at the same
// time: writes `nombre` values under its own group, one write each, then ends.
//   EcrivainReglages <settings file> <group> <nombre>

#include "platform/ReglagesRegistre.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    ReglagesRegistre::utiliserFichier(arguments[1]);
    const int nombre = arguments[3].toInt();
    for (int i = 0; i < nombre; ++i)
        ReglagesRegistre::ecrire(arguments[2] + QLatin1Char('/') + QString::number(i), QString::number(i));
    return 0;
}
