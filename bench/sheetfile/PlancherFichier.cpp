#include "PlancherFichier.h"

#include <QFile>
#include <QSaveFile>

void copierFichier(const QString &source, const QString &destination)
{
    QFile lu(source);
    if (!lu.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(source));
    const QByteArray octets = lu.readAll();
    QSaveFile ecrit(destination);
    if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets) != octets.size() || !ecrit.commit())
        qFatal("cannot write %s", qPrintable(destination));
}
