#pragma once

#include "NombresPdf.h"

#include <QByteArray>

#include <algorithm>
#include <concepts>
#include <cstring>

// What the PDF writer's objects and page contents are made of: lines of text pieces, each ended
// by CR LF, written into a byte buffer without passing through QString.

// A measure written by FormatNumber, with two decimals unless told otherwise.
struct Nb
{
    double valeur;
    int decimales = 2;
};

// A measure in shortest form (media boxes, link rectangles).
struct NbCourt
{
    double valeur;
};

// One byte of a literal string at `sortie`: "\", "(" and ")" each after a "\". Gives back the end
// of what it wrote.
inline char *echapper(char *sortie, char c)
{
    if (c == '\\' || c == '(' || c == ')')
        *sortie++ = '\\';
    *sortie++ = c;
    return sortie;
}

// The pieces a line is made of: for each kind, the most bytes it may take and how it is written at
// `sortie` (giving back the end of what it wrote).
namespace PiecesPdf {

inline qsizetype place(QByteArrayView s)
{
    return s.size();
}
// Most pieces (colour and style operators, names, digits) are a few bytes: copied here byte by
// byte, as the library's copy costs more than such a copy itself.
inline char *ecrire(char *sortie, QByteArrayView s)
{
    if (s.size() > 64) {
        std::memcpy(sortie, s.data(), size_t(s.size()));
        return sortie + s.size();
    }
    for (const char c : s)
        *sortie++ = c;
    return sortie;
}
// clang-format off
inline qsizetype place(const QByteArray &s) { return s.size(); }
inline char *ecrire(char *sortie, const QByteArray &s) { return ecrire(sortie, QByteArrayView(s)); }
// clang-format on
// A text written in the code: its length is known when compiling, so that it is copied without a
// call.
template <std::size_t N>
constexpr qsizetype place(const char (&)[N])
{
    return N - 1;
}
template <std::size_t N>
char *ecrire(char *sortie, const char (&litteral)[N])
{
    std::memcpy(sortie, litteral, N - 1);
    return sortie + N - 1;
}
// A text chosen when running.
template <typename T>
requires std::same_as<T, const char *> qsizetype place(T s)
{
    return qsizetype(std::strlen(s));
}
template <typename T>
requires std::same_as<T, const char *>
char *ecrire(char *sortie, T s)
{
    return ecrire(sortie, QByteArrayView(s, qsizetype(std::strlen(s))));
}
inline qsizetype place(char)
{
    return 1;
}
inline char *ecrire(char *sortie, char c)
{
    *sortie = c;
    return sortie + 1;
}
// clang-format off
inline qsizetype place(Nb) { return kLongueurNombre; }
inline char *ecrire(char *sortie, Nb n) { return FormatNumber(sortie, n.valeur, n.decimales); }
inline qsizetype place(NbCourt) { return kLongueurNombre; }
inline char *ecrire(char *sortie, NbCourt n) { return FormatCourt(sortie, n.valeur); }
// clang-format on
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) qsizetype place(T)
{
    return 24;
}
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) char *ecrire(char *sortie, T n)
{
    return ecrireEntier(sortie, qint64(n));
}

} // namespace PiecesPdf

// A byte buffer that grows ahead of what is written into it: a line makes room for all its pieces
// at once and they are written one after the other through a pointer of its own, so that the
// millions of small pieces of a long document cost a copy each and little more. It holds a page's
// content or the whole file.
class TamponPdf
{
public:
    TamponPdf() = default;
    TamponPdf(const TamponPdf &) = delete;
    TamponPdf &operator=(const TamponPdf &) = delete;

    qsizetype size() const { return m_fin - m_debut; }
    QByteArrayView octets() const { return {m_debut, size()}; }
    // Empties the buffer and keeps its room for what comes next.
    void vider() { m_fin = m_debut; }
    // The bytes written, without a copy; the buffer is left empty and without room.
    QByteArray prendre();
    // Room for n more bytes, made now and no more.
    void reserver(qsizetype n);

    // Room for n more bytes at the end; `avancer` then says where what was written there ends.
    char *place(qsizetype n)
    {
        if (m_limite - m_fin < n)
            agrandir(n);
        return m_fin;
    }
    void avancer(char *fin) { m_fin = fin; }

    // The pieces, one after the other.
    template <typename... Pieces>
    void ajouterPieces(const Pieces &...pieces)
    {
        char *p = place((PiecesPdf::place(pieces) + ...));
        ((p = PiecesPdf::ecrire(p, pieces)), ...);
        m_fin = p;
    }
    template <typename Piece>
    void ajouter(const Piece &piece)
    {
        ajouterPieces(piece);
    }
    // The pieces and CR LF.
    template <typename... Pieces>
    void ligne(const Pieces &...pieces)
    {
        ajouterPieces(pieces..., "\r\n");
    }
    // The bytes of a literal string.
    void ajouterEchappe(QByteArrayView octets)
    {
        char *p = place(2 * octets.size());
        for (const char c : octets)
            p = echapper(p, c);
        m_fin = p;
    }

private:
    void agrandir(qsizetype n);
    void etendre(qsizetype taille);

    QByteArray m_octets; // the room: the bytes written are its first size()
    char *m_debut = nullptr;
    char *m_fin = nullptr;
    char *m_limite = nullptr;
};

// Appends the pieces and CR LF: one line of an object or of a page's content.
template <typename... Pieces>
void AppendLine(TamponPdf &tampon, const Pieces &...pieces)
{
    tampon.ligne(pieces...);
}

// The title of the writer's messages follows their context: "Nom de Font - Plumet 4.1".
inline constexpr char kVersionPlumet[] = "Plumet 4.1";
