#pragma once

#include <QStringList>

// The files of the folder this process holds open (Linux: /proc/self/fd). The settings file's
// writer keeps a replaced file open until its sync, and its space comes back only when it closes.
QStringList ouvertsDans(const QString &dossier);
