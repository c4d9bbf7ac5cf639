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
    // Qt keeps the input it does not deliver, in the order it came, for the next loop that takes it.
    constexpr QEventLoop::ProcessEventsFlags sansSaisie = QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(sansSaisie);
    const int ms = duree(millisecondes);
    if (ms <= 0)
        return;
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec(sansSaisie);
}

} // namespace Horloge
