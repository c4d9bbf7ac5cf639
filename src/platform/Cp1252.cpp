/*
 * Converts between Windows-1252 bytes and Qt text, one character per byte. Decoding looks each
 * byte up: bytes 0x80 to 0x9F through kHaut, every other byte as its own code point. Encoding goes
 * through octet, which reads kLatin1 for characters below U+0100 and searches kHaut for the rest.
 * kHaut is the one table behind decoding, encoding and estControle, so changing an entry changes
 * all three.
 */
#include "Cp1252.h"

namespace {

// 0x80 to 0x9F; the other bytes are their own code points.
// clang-format off
constexpr std::array<char16_t, 32> kHaut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

char16_t versUnicode(unsigned char octet)
{
    // The range test keeps the index between 0 and 31: byte 0x85, for instance, reads kHaut[5].
    return (octet >= 0x80 && octet <= 0x9F) ? kHaut[octet - 0x80] : char16_t(octet);
}

// Of the C1 controls, only the five undefined bytes are characters of the encoding.
constexpr std::array<char, 256> latin1()
{
    std::array<char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const bool controleC1 = c >= 0x80 && c <= 0x9F;
        // A C1 value keeps its own byte only when kHaut maps that byte back to it; otherwise the
        // byte would decode to a different character, so it gets '?'.
        table[c] = !controleC1 || kHaut[c - 0x80] == c ? char(c) : '?';
    }
    return table;
}

} // namespace

namespace Cp1252 {

namespace detail {

// Built at compile time; octet in the header reads it for every character below U+0100.
constexpr std::array<char, 256> kLatin1 = latin1();

// Reached only for characters from U+0100 up: the index of the first matching entry, plus 0x80, is
// the byte.
char horsLatin1(char16_t c)
{
    for (std::size_t i = 0; i < kHaut.size(); ++i) {
        if (kHaut[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

} // namespace detail

QString decode(QByteArrayView octets)
{
    // Each byte yields exactly one UTF-16 unit, so the text is sized once and every slot is
    // written.
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    for (qsizetype i = 0; i < octets.size(); ++i)
        sortie[i] = QChar(versUnicode(static_cast<unsigned char>(octets[i])));
    return texte;
}

QByteArray encode(QStringView texte, bool *ok)
{
    QByteArray octets(texte.size(), Qt::Uninitialized);
    char *sortie = octets.data();
    for (const QChar c : texte)
        *sortie++ = octet(c);
    // The check is a second pass, made only when the caller asks for it.
    if (ok)
        *ok = peutCoder(texte);
    return octets;
}

bool peutCoder(QChar c)
{
    // '?' also marks failure, so a real '?' must be accepted on its own.
    return octet(c) != '?' || c == QLatin1Char('?');
}

bool estControle(QChar c)
{
    const char16_t u = c.unicode();
    const bool controleC1 = u >= 0x80 && u <= 0x9F;
    // A C1 value that kHaut maps to itself stands for an undefined byte, and counts as text.
    return c.category() == QChar::Other_Control && !(controleC1 && kHaut[u - 0x80] == u);
}

QString sansControle(QString texte)
{
    for (QChar &c : texte) {
        if (estControle(c))
            c = QLatin1Char(' ');
    }
    return texte;
}

// Stops at the first character that cannot be encoded; empty text gives true.
bool peutCoder(QStringView texte)
{
    for (QChar c : texte) {
        if (!peutCoder(c))
            return false;
    }
    return true;
}

} // namespace Cp1252
