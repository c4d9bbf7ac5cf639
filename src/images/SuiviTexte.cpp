/*
 * Ends a text picture at its first 0x00 or 0xFF byte, and takes bytes for text when their first
 * non-blank one is '#' or '/'.
 */
#include "SuiviTexte.h"

#include <algorithm>
#include <cctype>

qint64 SuiviTexte::suivre(QByteArrayView octets, qint64 position)
{
    const auto fin = std::find_if(octets.begin(), octets.end(), [](char o) { return o == '\0' || o == '\xFF'; });
    // A zero at index 5 of bytes given at 100 ends them at 105.
    return fin == octets.end() ? -1 : position + (fin - octets.begin());
}

bool SuiviTexte::commeTexte(QByteArrayView debut)
{
    const auto premier = std::find_if(debut.begin(), debut.end(), [](char o) { return !std::isspace(uchar(o)); });
    return premier != debut.end() && (*premier == '#' || *premier == '/');
}
