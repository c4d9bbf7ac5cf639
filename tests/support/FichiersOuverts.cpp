/*
 * Lists the open files of this process that lie under a folder, by reading each descriptor's link
 * target and keeping those that begin with the folder's canonical path plus a slash.
 */
#include "FichiersOuverts.h"

#include <QDir>
#include <QFileInfo>

QStringList ouvertsDans(const QString &dossier)
{
    QStringList ouverts;
    const QString racine = QFileInfo(dossier).canonicalFilePath() + QLatin1Char('/');
    for (const QFileInfo &d : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        if (const QString cible = d.symLinkTarget(); cible.startsWith(racine))
            ouverts.append(cible);
    }
    return ouverts;
}
