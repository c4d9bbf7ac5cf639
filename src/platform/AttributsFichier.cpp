/*
 * On Windows the file's attributes are set directly. Elsewhere, making a file normal restores its
 * owner's write permission, and hiding it does nothing. enLectureSeule checks the owner's write
 * permission on every system.
 */
#include "AttributsFichier.h"

#include "Chemins.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>

namespace {

void definirAttributs(const QString &chemin, DWORD attributs)
{
    const QString natif = QDir::toNativeSeparators(chemin);
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(natif.utf16()), attributs);
}

} // namespace

void rendreNormal(const QString &chemin)
{
    // FILE_ATTRIBUTE_NORMAL replaces all the attributes, so read-only and hidden are both cleared.
    definirAttributs(chemin, FILE_ATTRIBUTE_NORMAL);
}

void cacher(const QString &chemin)
{
    // The hidden attribute alone replaces the others, read-only included.
    definirAttributs(chemin, FILE_ATTRIBUTE_HIDDEN);
}
#else
#include <QFile>

void rendreNormal(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    // Only a file: a folder or a device keeps its permissions.
    if (!QFileInfo(natif).isFile())
        return;
    QFile fichier(natif);
    const QFileDevice::Permissions droits = fichier.permissions();
    // Only WriteOwner is added; the other permission bits are kept.
    if (!(droits & QFileDevice::WriteOwner))
        fichier.setPermissions(droits | QFileDevice::WriteOwner);
}

void cacher(const QString &) {}
#endif

bool enLectureSeule(const QString &chemin)
{
    return enLectureSeule(QFileInfo(cheminNatif(chemin)));
}

bool enLectureSeule(const QFileInfo &fichier)
{
    // A file that does not exist is not read-only.
    return fichier.exists() && !fichier.permissions().testFlag(QFileDevice::WriteOwner);
}
