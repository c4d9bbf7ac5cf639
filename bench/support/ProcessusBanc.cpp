#include "ProcessusBanc.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <chrono>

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
    if (!enfant.waitForFinished(120000) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0)
        qFatal("the child %s failed", qPrintable(arguments.join(QLatin1Char(' '))));
    const QList<QByteArray> lignes = enfant.readAllStandardOutput().trimmed().split('\n');
    std::vector<double> nombres;
    for (const QByteArray &mot : lignes.last().simplified().split(' '))
        nombres.push_back(mot.toDouble());
    return nombres;
}

std::vector<double> executerEnfant(const QStringList &arguments)
{
    return executerProgramme(QCoreApplication::applicationFilePath(), arguments);
}
