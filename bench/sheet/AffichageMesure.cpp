/*
 * Times one start from a given instant to its window shown; the start-up benchmark's child and its
 * floor program both call it.
 */
#include "AffichageMesure.h"

#include "ProcessusBanc.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <cstdio>

void mesurerAffichage(QWidget &fenetre, qint64 departNs)
{
    fenetre.showMaximized();
    // windowHandle() is null until the native window exists, so it is tested before isExposed().
    while (!fenetre.windowHandle() || !fenetre.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents();
    const double ms = double(instantNs() - departNs) / 1e6;
    std::printf("%.2f %.0f\n", ms, memoireCreteKo());
    std::fflush(stdout);
}
