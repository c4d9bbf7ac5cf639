#include "ProgrammeExterne.h"

#include <QProcess>

#include <thread>

QByteArray executer(const QString &chemin, const QStringList &arguments, int *code, QByteArray *erreurs, int delaiMs)
{
    QByteArray sortie;
    std::thread([&] {
        QProcess p;
        p.start(chemin, arguments);
        const bool fini = p.waitForFinished(delaiMs) && p.exitStatus() == QProcess::NormalExit;
        if (code)
            *code = fini ? p.exitCode() : -1;
        if (erreurs)
            *erreurs = p.readAllStandardError();
        sortie = p.readAllStandardOutput();
    }).join();
    return sortie;
}
