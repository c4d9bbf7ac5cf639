#pragma once

#include <QStringList>

#include <vector>

// What a benchmark measures in a fresh process of its own: the start of a program, and the peak
// memory of one piece of work (the kernel keeps one peak per process).

// The peak resident memory of this process so far (VmHWM), in kB; 0 where it is not known.
double memoireCreteKo();

// Runs this benchmark's own program again with the arguments, and gives back the numbers of the
// last line it printed. A child that fails ends the benchmark.
std::vector<double> executerEnfant(const QStringList &arguments);
