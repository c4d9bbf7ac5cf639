/*
 * Reads the process's `rchar` counter from Linux's /proc/self/io, returning -1 when the file or
 * the line is missing.
 */
#include "OctetsLus.h"

#include <QByteArray>
#include <QFile>

qint64 octetsLusParLeProcessus()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray cle("rchar: ");
    for (const QByteArray &ligne : io.readAll().split('\n')) {
        if (ligne.startsWith(cle))
            return ligne.sliced(cle.size()).toLongLong();
    }
    return -1;
}
