/*
 * On Windows, sets a file's attributes by its native path and ignores the call's result; elsewhere
 * both functions are empty.
 */
#include "AttributListe.h"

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
    definirAttributs(chemin, FILE_ATTRIBUTE_NORMAL);
}

void cacher(const QString &chemin)
{
    // The hidden attribute is set alone, replacing any other attribute the file had.
    definirAttributs(chemin, FILE_ATTRIBUTE_HIDDEN);
}
#else
void rendreNormal(const QString &) {}
void cacher(const QString &) {}
#endif
