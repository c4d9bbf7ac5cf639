#pragma once

#include <QColor>

// A Windows colour value, &H00BBGGRR: red in the low byte.
inline QColor couleurWindows(long bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
