#pragma once

#include <QString>

#include <functional>

// The openings of files as the system gets them: the test program's own open and open64 stand in
// front of the system's (linked into the tests that name this, and into no other) and pass every
// call on. While a watch is set, the first opening by the thread that set it of a path that begins
// with the watched one runs the watch's action first, with that path; the watch then ends. One
// watch at a time.
namespace GuetOuverture {

void guetter(const QString &debut, std::function<void(const QString &chemin)> action);
void arreter();

} // namespace GuetOuverture
