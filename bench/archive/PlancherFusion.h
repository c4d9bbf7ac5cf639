#pragma once

#include <QString>

// The least a merge of two databases can cost on this machine, on as many threads as the merge
// takes: two tasks side by side in each half (TravailFond), so that on one processor both run on
// the calling thread, as the merge's do. First each file is read and inflated (PlancherBase), cut
// into its lines at its line feeds (the C library's memchr) and each line hashed (Qt's hash of
// bytes, the program's own), the chosen file on the calling thread. Then the larger text's lines
// are placed in a table and the smaller's looked up in it, counted as the merge counts them, and
// each run of those it does not hold deflated where it lies in the smaller's text, while the
// larger's text is deflated where it lies in one call (isa-l; its blocks end on a byte); the two
// parts are joined into one zlib stream and the database replaced with it, written atomically and
// synced. Lines are
// compared whole: every line of the benchmark's databases is a record, whose only double quotes
// are its first and last bytes, so that whole lines are equal where the merge's keys (a line
// without its double quotes) are. The records are not checked: the hashing is the one look at
// every byte a merge cannot do without. Any failure ends the benchmark.
namespace PlancherFusion {

// The merge of the chosen database into the one at `base`, written to `destination`.
void fusionner(const QString &base, const QString &choisi, const QString &destination);

} // namespace PlancherFusion
