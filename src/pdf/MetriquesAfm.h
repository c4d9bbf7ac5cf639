#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Advance widths of a standard Type 1 font, in thousandths of the font size, indexed by the byte
// that stands for each character in the PDF file.
using LargeursPolice = std::array<quint16, 256>;

// A sum of such widths, in points at the font size.
inline double enPoints(qint64 milliemes, int taille)
{
    return double(milliemes) * taille / 1000;
}

// How the writer declares a font: the text fonts in WinAnsiEncoding, the two symbol families in
// the encoding they are built with.
enum class CodagePolice { WinAnsi, Propre };

CodagePolice codagePolice(QStringView nomPostScript);

// An AFM file is some tens of kilobytes; none larger than this is read.
constexpr qint64 kTailleMaxiAfm = qint64(4) << 20;

// Reads the character metrics of an AFM file, with LF or CR LF line ends. A WinAnsi font takes
// each byte's width from the glyph its name gives (the published files give "é", "°", "²" or "€"
// no code of their own, only a name); a font of its own encoding takes them by code. Bytes
// without a glyph measure 0. Nothing when the file has no complete character-metrics section or
// a character line without a readable width; the reason, in the user's words, in *erreur.
std::optional<LargeursPolice> lireMetriquesAfm(QByteArrayView afm, CodagePolice codage, QString *erreur = nullptr);
