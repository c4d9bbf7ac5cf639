#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// What the benchmarks that alternate their runs share: a run's time and the median of the runs.
inline double millisecondes(const QElapsedTimer &chrono)
{
    return double(chrono.nsecsElapsed()) / 1e6;
}

inline double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
