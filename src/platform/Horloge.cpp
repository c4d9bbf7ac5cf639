#include "Horloge.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>

namespace {
double g_echelle = 1.0;
}

namespace Horloge {

void definirEchelle(double echelle)
{
    g_echelle = echelle < 0 ? 0 : echelle;
}

int duree(int millisecondes)
{
    return int(std::lround(millisecondes * g_echelle));
}

void attendre(int millisecondes)
{
    const int ms = duree(millisecondes);
    QCoreApplication::processEvents();
    if (ms <= 0)
        return;
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace Horloge
