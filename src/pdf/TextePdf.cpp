/*
 * Produces the escaped bytes of PDF literal strings and names. chaineTexte writes one byte per
 * character when every character passes memeOctet. Otherwise it writes the mark FE FF, then each
 * UTF-16 unit high byte first, and every byte passes through echapperOctet. nomPdf encodes the
 * name to Cp1252 and writes each byte that is not a name character as "#" plus two hex digits.
 */
#include "TextePdf.h"

#include "platform/Cp1252.h"

#include <algorithm>

namespace {

// The characters whose PDFDocEncoding byte is their Latin-1 byte.
bool memeOctet(char16_t c)
{
    // Tab, line feed, carriage return, 0x20 to 0x7E, and 0xA1 to 0xFF except 0xAD.
    return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFF && c != 0xAD);
}

void echapperOctet(QByteArray &sortie, char octet)
{
    // A raw backslash or parenthesis would end or break the literal string. Every byte not listed,
    // including FE and FF, is written as it is.
    switch (octet) {
    // clang-format off
    case '\\': sortie.append("\\\\"); break;
    case '(': sortie.append("\\("); break;
    case ')': sortie.append("\\)"); break;
    case '\r': sortie.append("\\r"); break;
    case '\n': sortie.append("\\n"); break;
    default: sortie.append(octet);
        // clang-format on
    }
}

bool caractereDeNom(unsigned char c)
{
    static constexpr QByteArrayView delimiteurs("()<>[]{}/%#");
    return c > 0x20 && c < 0x7F && !delimiteurs.contains(char(c));
}

} // namespace

QByteArray chaineTexte(const QString &texte)
{
    QByteArray sortie;
    // A single character outside memeOctet switches the whole string to the two-byte form.
    const bool unOctet = std::all_of(texte.cbegin(), texte.cend(), [](QChar c) { return memeOctet(c.unicode()); });
    if (unOctet) {
        for (QChar c : texte)
            echapperOctet(sortie, char(c.unicode()));
        return sortie;
    }
    echapperOctet(sortie, char(0xFE));
    echapperOctet(sortie, char(0xFF));
    for (QChar c : texte) {
        // For example, U+20AC gives the bytes 20 then AC.
        echapperOctet(sortie, char(c.unicode() >> 8));
        echapperOctet(sortie, char(c.unicode() & 0xFF));
    }
    return sortie;
}

QByteArray nomPdf(const QString &nom)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray sortie;
    for (char octet : Cp1252::encode(nom)) {
        const auto c = static_cast<unsigned char>(octet);
        if (caractereDeNom(c)) {
            sortie.append(octet);
        } else {
            sortie.append('#');
            // High nibble first: the byte 0xE9 becomes "#E9", and a space becomes "#20".
            sortie.append(kHex[c >> 4]);
            sortie.append(kHex[c & 0xF]);
        }
    }
    return sortie;
}
