#pragma once

#include "NombresPdf.h"

#include <QByteArray>

#include <concepts>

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

namespace morceaux_pdf {

inline void ajouter(QByteArray &t, const char *s) { t.append(s); }
inline void ajouter(QByteArray &t, const QByteArray &s) { t.append(s); }
inline void ajouter(QByteArray &t, QByteArrayView s) { t.append(s); }
inline void ajouter(QByteArray &t, char c) { t.append(c); }
inline void ajouter(QByteArray &t, Nb n) { FormatNumber(t, n.valeur, n.decimales); }
inline void ajouter(QByteArray &t, NbCourt n) { FormatCourt(t, n.valeur); }

template <std::integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>)
void ajouter(QByteArray &t, T n)
{
    ajouterEntier(t, qint64(n));
}

} // namespace morceaux_pdf

// Appends the pieces to the buffer.
template <typename... Morceaux>
void Append(QByteArray &tampon, const Morceaux &...morceaux)
{
    (morceaux_pdf::ajouter(tampon, morceaux), ...);
}

// Appends the pieces and CR LF: one line of an object or of a page's content.
template <typename... Morceaux>
void AppendLine(QByteArray &tampon, const Morceaux &...morceaux)
{
    Append(tampon, morceaux...);
    tampon.append("\r\n", 2);
}

// The title of the writer's messages follows their context: "Nom de Font - Plumet 4.1".
inline constexpr char kVersionPlumet[] = "Plumet 4.1";
