/*
 * Copies a folder tree, subfolders by recursion and files with QFile::copy, which leaves an
 * existing target file in place; failures are ignored.
 */
#include "CopieDossier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void copierDossier(const QString &source, const QString &destination)
{
    QDir().mkpath(destination);
    for (const QFileInfo &f : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString cible = destination + QLatin1Char('/') + f.fileName();
        if (f.isDir())
            copierDossier(f.filePath(), cible);
        else
            QFile::copy(f.filePath(), cible);
    }
}
