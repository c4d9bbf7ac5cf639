/*
 * Measurements a benchmark takes outside the work itself: a steady-clock instant, the peak
 * resident memory from /proc, the numbers a child prints last, and the processors it may use or is
 * pinned to. A child that times out, crashes or exits non-zero ends the whole run through qFatal.
 */
#include "ProcessusBanc.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>

#include <sched.h>

qint64 instantNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double memoireCreteKo()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &ligne : status.readAll().split('\n')) {
        // A line "VmHWM:   1234 kB" gives 1234: the tag's six bytes are skipped, then the first
        // word is read.
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

std::vector<double> executerProgramme(const QString &programme, const QStringList &arguments)
{
    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    enfant.start(programme, arguments);
    // Two minutes at most; a child still running then counts as failed.
    if (!enfant.waitForFinished(120000) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0)
        qFatal("the child %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
    const QList<QByteArray> lignes = enfant.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> nombres;
    // Repeated spaces collapse, so "1.5  2" gives {1.5, 2}; a word that is not a number gives 0.
    for (const QByteArray &mot : lignes.last().simplified().split(' '))
        nombres.push_back(mot.toDouble());
    return nombres;
}

std::vector<double> executerEnfant(const QStringList &arguments)
{
    return executerProgramme(QCoreApplication::applicationFilePath(), arguments);
}

std::vector<int> processeursPermis()
{
    cpu_set_t permis;
    if (sched_getaffinity(0, sizeof permis, &permis) != 0)
        qFatal("the processors of this process are not known");
    std::vector<int> processeurs;
    // Every index is tested, so an allowed set of 2 and 5 gives {2, 5}.
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &permis))
            processeurs.push_back(c);
    }
    return processeurs;
}

void epingler(int processeur)
{
    cpu_set_t un;
    CPU_ZERO(&un);
    CPU_SET(processeur, &un);
    if (sched_setaffinity(0, sizeof un, &un) != 0)
        qFatal("processor %d refused", processeur);
}
