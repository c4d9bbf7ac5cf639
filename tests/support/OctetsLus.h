#pragma once

#include <QtGlobal>

// The bytes this process has read so far through the system's reads (read, pread...), as the
// system counts them: what a reading took of a file, whatever buffers it went through. -1 where
// the system does not tell.
qint64 octetsLusParLeProcessus();
