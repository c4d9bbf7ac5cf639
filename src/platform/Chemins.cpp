#include "Chemins.h"

#include <QDir>
#include <QFileInfo>

QString cheminNatif(const QString &chemin)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(chemin);
#else
    QString natif = chemin;
    return natif.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
}

QString resoudreSansCasse(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    if (natif.isEmpty() || QFileInfo::exists(natif))
        return natif;
    const QFileInfo info(natif);
    const QString parent = resoudreSansCasse(info.path());
    if (parent == info.path() && !QFileInfo(parent).isDir())
        return natif;
    const QStringList noms = QDir(parent).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &nom : noms) {
        if (nom.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return QDir(parent).filePath(nom);
    }
    return QDir(parent).filePath(info.fileName());
}

qsizetype dernierSeparateur(QStringView chemin)
{
    return std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u'/'));
}

bool memeFichier(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(cheminNatif(a)).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(cheminNatif(b)).canonicalFilePath();
}
