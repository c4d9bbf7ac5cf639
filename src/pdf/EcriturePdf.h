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

// A byte buffer that grows ahead of what is written into it, so that the millions of small pieces
// of a long document are copied without a call each: a page's content, or the whole file.
class TamponPdf
{
public:
    TamponPdf() = default;
    TamponPdf(const TamponPdf &) = delete;
    TamponPdf &operator=(const TamponPdf &) = delete;

    qsizetype size() const { return m_fin - m_debut; }
    bool isEmpty() const { return m_fin == m_debut; }
    QByteArrayView octets() const { return {m_debut, size()}; }
    // Empties the buffer and keeps its room for what comes next.
    void vider() { m_fin = m_debut; }
    // The bytes written, without a copy; the buffer is left empty and without room.
    QByteArray prendre();

    // Room for n more bytes at the end; `avancer` then says where what was written there ends.
    char *place(qsizetype n)
    {
        if (m_limite - m_fin < n)
            agrandir(n);
        return m_fin;
    }
    void avancer(char *fin) { m_fin = fin; }

    void ajouter(QByteArrayView s)
    {
        std::memcpy(place(s.size()), s.data(), size_t(s.size()));
        m_fin += s.size();
    }
    // A text written in the code: its length is known when compiling, so that most pieces are
    // copied without a call.
    template <std::size_t N>
    void ajouter(const char (&litteral)[N])
    {
        std::memcpy(place(N - 1), litteral, N - 1);
        m_fin += N - 1;
    }
    // A text chosen when running.
    template <typename T>
        requires std::same_as<T, const char *>
    void ajouter(T s)
    {
        ajouter(QByteArrayView(s, qsizetype(std::strlen(s))));
    }
    void ajouter(const QByteArray &s) { ajouter(QByteArrayView(s)); }
    void ajouter(char c)
    {
        *place(1) = c;
        ++m_fin;
    }
    void ajouter(Nb n) { m_fin = FormatNumber(place(kLongueurNombre), n.valeur, n.decimales); }
    void ajouter(NbCourt n) { m_fin = FormatCourt(place(kLongueurNombre), n.valeur); }
    template <std::integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    void ajouter(T n)
    {
        m_fin = ecrireEntier(place(24), qint64(n));
    }
    // The bytes of a literal string.
    void ajouterEchappe(QByteArrayView octets)
    {
        char *p = place(2 * octets.size());
        for (const char c : octets)
            p = echapper(p, c);
        m_fin = p;
    }
    // The pieces, one after the other.
    template <typename... Pieces>
    void ajouterPieces(const Pieces &...pieces)
    {
        (ajouter(pieces), ...);
    }
    // The pieces and CR LF.
    template <typename... Pieces>
    void ligne(const Pieces &...pieces)
    {
        ajouterPieces(pieces..., "\r\n");
    }

private:
    void agrandir(qsizetype n);

    QByteArray m_octets; // the room: the bytes written are its first size()
    char *m_debut = nullptr;
    char *m_fin = nullptr;
    char *m_limite = nullptr;
};

// Appends the pieces to the buffer.
template <typename... Pieces>
void Append(TamponPdf &tampon, const Pieces &...pieces)
{
    tampon.ajouterPieces(pieces...);
}

// Appends the pieces and CR LF: one line of an object or of a page's content.
template <typename... Pieces>
void AppendLine(TamponPdf &tampon, const Pieces &...pieces)
{
    tampon.ligne(pieces...);
}

// The title of the writer's messages follows their context: "Nom de Font - Plumet 4.1".
inline constexpr char kVersionPlumet[] = "Plumet 4.1";
