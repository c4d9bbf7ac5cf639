#pragma once

#include "NombresPdf.h"

#include <QByteArray>

#include <algorithm>
#include <concepts>
#include <cstring>

// What the PDF writer's objects and page contents are made of: lines of text pieces, each ended
// by CR LF, appended to a byte buffer without passing through QString.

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

// Gathers the pieces of a line on the stack and hands them to the buffer in one append: most
// pieces are a few characters, and the buffer takes millions of them in a long document.
class Morceaux
{
public:
    explicit Morceaux(QByteArray &tampon) : m_tampon(tampon) {}
    Morceaux(const Morceaux &) = delete;
    Morceaux &operator=(const Morceaux &) = delete;
    ~Morceaux() { vider(); }

    void ajouter(QByteArrayView s)
    {
        if (s.size() > reste()) {
            vider();
            if (s.size() > kTaille) {
                m_tampon.append(s);
                return;
            }
        }
        std::memcpy(m_fin, s.data(), size_t(s.size()));
        m_fin += s.size();
    }
    // A text written in the code: its length is known when compiling, so that most pieces are
    // copied without a call.
    template <std::size_t N>
    void ajouter(const char (&litteral)[N])
    {
        static_assert(N - 1 <= kTaille);
        place(N - 1);
        std::memcpy(m_fin, litteral, N - 1);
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
        place(1);
        *m_fin++ = c;
    }
    void ajouter(Nb n)
    {
        place(kLongueurNombre);
        m_fin = FormatNumber(m_fin, n.valeur, n.decimales);
    }
    void ajouter(NbCourt n)
    {
        place(kLongueurNombre);
        m_fin = FormatCourt(m_fin, n.valeur);
    }
    template <std::integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    void ajouter(T n)
    {
        place(24);
        m_fin = ecrireEntier(m_fin, qint64(n));
    }
    // The bytes of a literal string: "\", "(" and ")" each after a "\". The runs between them go
    // in whole.
    void ajouterEchappe(QByteArrayView octets)
    {
        const auto special = [](char c) { return c == '\\' || c == '(' || c == ')'; };
        for (;;) {
            const auto suivant = std::find_if(octets.begin(), octets.end(), special);
            const qsizetype longueur = suivant - octets.begin();
            ajouter(octets.first(longueur));
            if (suivant == octets.end())
                return;
            place(2);
            *m_fin++ = '\\';
            *m_fin++ = *suivant;
            octets = octets.sliced(longueur + 1);
        }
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
    static constexpr qsizetype kTaille = 1024;

    qsizetype reste() const { return kTaille - (m_fin - m_ligne); }
    void place(qsizetype n)
    {
        if (reste() < n)
            vider();
    }
    void vider()
    {
        m_tampon.append(m_ligne, m_fin - m_ligne);
        m_fin = m_ligne;
    }

    QByteArray &m_tampon;
    char m_ligne[kTaille];
    char *m_fin = m_ligne;
};

// Appends the pieces to the buffer.
template <typename... Pieces>
void Append(QByteArray &tampon, const Pieces &...pieces)
{
    Morceaux m(tampon);
    (m.ajouter(pieces), ...);
}

// Appends the pieces and CR LF: one line of an object or of a page's content.
template <typename... Pieces>
void AppendLine(QByteArray &tampon, const Pieces &...pieces)
{
    Append(tampon, pieces..., "\r\n");
}

// The title of the writer's messages follows their context: "Nom de Font - Plumet 4.1".
inline constexpr char kVersionPlumet[] = "Plumet 4.1";
