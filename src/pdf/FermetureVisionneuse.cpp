/*
 * On Windows, posts a close message to the viewer window titled after the file, without waiting;
 * elsewhere does nothing.
 */
#include "FermetureVisionneuse.h"

#ifdef Q_OS_WIN
#include <windows.h>

void demanderFermetureVisionneuse(const QString &nomFichier)
{
    const std::wstring titre = (nomFichier + QStringLiteral(" - Adobe Reader")).toStdWString();
    if (HWND fenetre = FindWindowW(L"AcrobatSDIWindow", titre.c_str()))
        PostMessageW(fenetre, WM_CLOSE, 0, 0);
}

#else

void demanderFermetureVisionneuse(const QString &) {}

#endif
