#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Windows-1252, the encoding of every 8-bit file of the product. Qt converts it only through ICU,
// which is not always there, so the table lives here. The five bytes that Windows-1252 leaves
// undefined map to the C1 controls of the same value, so every byte survives a round trip.
namespace Cp1252 {

QString decode(QByteArrayView octets);

// A character the encoding cannot hold becomes '?' and clears *ok.
QByteArray encode(QStringView texte, bool *ok = nullptr);

bool peutCoder(QChar c);
bool peutCoder(QStringView texte);

// A control character that no text of the program holds: the C0 controls, DEL and the C1
// controls, but for the five that stand for the undefined bytes. Those five are text that another
// installation may have written (a name typed there), and they go back to their bytes.
bool estControle(QChar c);

// The text with each control character (estControle) made a blank, one for one: what a sheet
// shows and saves of a text that came from elsewhere (a pasted tab, a stray byte), so that such a
// character never reaches a field's list file or a line of its own.
QString sansControle(QString texte);

namespace detail {
// The byte of each character up to U+00FF, '?' for those without one.
extern const std::array<char, 256> kLatin1;
char horsLatin1(char16_t c);
} // namespace detail

// The byte of one character, '?' for a character the encoding cannot hold: for writers that encode
// text as they copy it, one character at a time.
inline char octet(QChar c)
{
    const char16_t u = c.unicode();
    return u < detail::kLatin1.size() ? detail::kLatin1[u] : detail::horsLatin1(u);
}

} // namespace Cp1252
