#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs a program of the test machine to its end: its standard output, its exit code in *code (-1
// when it did not end by itself in time) and its error output in *erreurs.
//
// The program is started and waited for on a thread of its own. Qt starts a program from a child
// that shares the caller's memory until the program replaces it; under the thread sanitizer that
// child rewrites the sanitizer's record of the thread that started it, which from then on misses
// that thread's hand-overs to other threads and reports races where there are none. A thread used
// for nothing else keeps that record away from the test's own.
QByteArray executer(const QString &chemin, const QStringList &arguments, int *code = nullptr,
                    QByteArray *erreurs = nullptr, int delaiMs = 30000);
