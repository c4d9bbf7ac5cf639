#pragma once

#include <QString>

// The files and folders of `source` copied into `destination`, made as needed: the benchmarks'
// program folders take the pictures the build lays out.
void copierDossier(const QString &source, const QString &destination);
