#pragma once

#include <QStringList>

#include <vector>

// What a benchmark measures in a fresh process of its own: the start of a program, and the peak
// memory of one piece of work (the kernel keeps one peak per process).

// Now in nanoseconds on the steady clock, which every process of the machine shares: a parent
// passes its start to a child, which gives back the time since.
qint64 instantNs();

// The peak resident memory of this process so far (VmHWM), in kB; 0 where it is not known.
double memoireCreteKo();

// Runs a program with the arguments, and gives back the numbers of the last line it printed. A
// child that fails ends the benchmark.
std::vector<double> executerProgramme(const QString &programme, const QStringList &arguments);

// The same with this benchmark's own program.
std::vector<double> executerEnfant(const QStringList &arguments);
