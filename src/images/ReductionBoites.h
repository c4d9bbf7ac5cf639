#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>

#include <array>
#include <vector>

// A picture made smaller by the means of blocks: each pixel of the smaller picture is the mean of
// the block of the larger one's pixels it stands for, the blocks as even as whole pixels allow, so
// that every pixel counts once. The larger picture is given a row at a time and is never needed
// whole in any other form than its own: a bitmap read in bands from its file, a scanned page in
// the memory of its bits, one a pixel.
class ReductionBoites
{
public:
    // How the rows given hold their pixels.
    enum class Pixels {
        Bgr24,   // blue, green, red: a bitmap's rows
        Bgra32,  // blue, green, red, alpha: Format_RGB32 and Format_ARGB32_Premultiplied in memory
        Bits,    // one bit a pixel, the first pixel the most significant bit (Format_Mono)
        BitsLsb, // the first pixel the least significant bit (Format_MonoLSB)
    };

    // `couleurs`: for bits, the colours of 0 and 1, premultiplied where they are transparent.
    ReductionBoites(QSize source, QSize cible, Pixels pixels, std::array<QRgb, 2> couleurs = {});

    // The rows of the larger picture that make row y of the smaller: from debutBloc(y) to
    // debutBloc(y + 1), the last one excluded.
    int debutBloc(int y) const;

    // One row of the block being made, in any order.
    void ajouter(const uchar *ligne);

    // The means of the rows added since the last call, one pixel a block, into the smaller
    // picture's row `cible` (32 bits a pixel, opaque for Bgr24); the next block starts empty.
    void terminer(QRgb *cible);

    // The picture made smaller (to `cible`, bounded by its own size), whatever its format, in
    // Format_RGB32, or Format_ARGB32_Premultiplied where it has alpha; its resolution kept. A
    // format other than the ones above is turned into 32 bits a band of rows at a time. A picture
    // of one bit a pixel holds both its colours in its table, as every reading gives it
    // (TableCouleurs). The smaller picture is made in the memory of pictures let go
    // (MemoireImages); memory refused throws std::bad_alloc.
    static QImage reduire(const QImage &image, QSize cible);

private:
    void ajouterBits(const uchar *ligne, bool lsb);
    void viderCompteurs();

    int m_hauteur;
    int m_hauteurCible;
    Pixels m_pixels;
    std::array<QRgb, 2> m_couleurs;
    std::vector<int> m_colonnes; // where each block of columns starts, the last one's end after it
    // Blue, green, red and alpha of each block summed over its rows; for bits, the bits counted.
    std::vector<quint64> m_sommes;
    int m_lignes = 0;
    // For bits: the bits counted in each column of the rows added since the sums last took them,
    // a byte a column; those of the darker colour, inverted where that is 0.
    std::vector<quint64> m_compteurs;
    // Whether a group of sixty-four columns (eight bytes of a row) counted a bit since the sums
    // last took the counters: only those are summed and cleared.
    std::vector<uchar> m_touches;
    std::vector<int> m_blocs; // the block of columns each column belongs to
    int m_lignesCompteurs = 0;
    bool m_inverserBits = false;
};
