#pragma once

#include <QStringList>

#include <vector>

// What a benchmark measures in a fresh process of its own: the start of a program, and the peak
// memory of one piece of work (the kernel keeps one peak per process); and the processor such a
// process runs on.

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

// The processors this process may run on, as taskset or the system gave them.
std::vector<int> processeursPermis();

// Keeps the calling thread, and every process it starts from now on with all their threads, on
// that processor. On a virtual machine some processors run a third slower than others, a spell at
// a time: a product and a floor that fell on different ones compare the processors, not the
// programs, so each pair runs on one, the processors taken in turn.
void epingler(int processeur);
