#pragma once

#include <QString>

// The floor of the sheet-file benchmarks, for saving and opening alike: the same bytes read once
// and written once, flushed, as a copy of the sheet file through an atomic replacement.
void copierFichier(const QString &source, const QString &destination);
