/*
 * Reads a one-bit PNG page and shrinks it to a small RGB32 picture without any image library. The
 * file is read whole. lirePng walks its chunks, checks each CRC, keeps the size and the two
 * colours, and joins the IDAT data. pageReduite then inflates that zlib stream in one call into a
 * buffer sized exactly to the rows. It hands ReductionBoites the source rows of each output row in
 * turn. Any page outside what is handled ends the process through refuser.
 */
#include "PlancherPage.h"

#include "images/ReductionBoites.h"
#include "platform/GrandesPages.h"
#include "platform/LectureFichier.h"

#include <QtEndian>

#include <array>

#include <libdeflate.h>

namespace {

// Being noreturn lets lirePng end on a call to it at its last line without a return statement.
[[noreturn]] void refuser(const char *raison)
{
    qFatal("the floor cannot read the page: %s", raison);
}

// PNG stores lengths, sizes and CRCs big-endian; the caller must have four readable bytes at p.
quint32 mot(const char *p)
{
    return qFromBigEndian<quint32>(p);
}

// What the floor takes of a PNG: its size, the colours of 0 and 1, its image data joined.
struct Png
{
    QSize taille;
    // Grey one-bit maps 0 to black and 1 to white; a PLTE chunk of at least two entries replaces
    // these.
    std::array<QRgb, 2> couleurs{qRgb(0, 0, 0), qRgb(255, 255, 255)}; // grey's
    QByteArray flux;
};

void entete(Png &png, const char *donnees, quint32 longueur)
{
    constexpr int Gris = 0;
    constexpr int Palette = 3;
    // IHDR's 13 bytes are width (4), height (4), depth, colour type, compression, filter, then
    // interlace at byte 12.
    if (longueur != 13)
        refuser("its header is not one");
    png.taille = QSize(int(mot(donnees)), int(mot(donnees + 4)));
    const int profondeur = donnees[8];
    const int couleur = donnees[9];
    if (profondeur != 1 || (couleur != Gris && couleur != Palette) || donnees[12] != 0)
        refuser("it is not one bit a pixel, or it is interlaced");
}

Png lirePng(const QByteArray &octets)
{
    if (!octets.startsWith("\x89PNG\r\n\x1a\n"))
        refuser("it is no PNG");
    Png png;
    png.flux.reserve(octets.size());
    // Each chunk is framed by 12 bytes (length, type, CRC), so a chunk can start only if those 12
    // remain.
    for (qsizetype p = 8; p + 12 <= octets.size();) {
        const quint32 longueur = mot(octets.constData() + p);
        // Compared as 64 bits so that a length near 2^32 cannot wrap the sum and pass the file's
        // end.
        if (longueur > quint64(octets.size() - p - 12))
            refuser("a chunk passes the file's end");
        const char *type = octets.constData() + p + 4;
        const char *donnees = type + 4;
        // The CRC covers the type and the data but not the length, hence the span of longueur + 4
        // from type.
        if (libdeflate_crc32(0, type, longueur + 4) != mot(donnees + longueur))
            refuser("a chunk's CRC differs");
        const QByteArrayView nom(type, 4);
        if (nom == "IHDR")
            entete(png, donnees, longueur);
        else if (nom == "PLTE" && longueur >= 6)
            png.couleurs = {qRgb(uchar(donnees[0]), uchar(donnees[1]), uchar(donnees[2])),
                            qRgb(uchar(donnees[3]), uchar(donnees[4]), uchar(donnees[5]))};
        else if (nom == "IDAT")
            png.flux.append(donnees, longueur);
        else if (nom == "IEND")
            return png;
        // Skips the 12 bytes of framing and the data to the next chunk.
        p += 12 + qsizetype(longueur);
    }
    // Reached when the bytes run out before an IEND chunk.
    refuser("it has no end");
}

} // namespace

LectureImage::ImageLue pageReduite(const QString &chemin, const LectureImage::TailleVoulue &voulue)
{
    // Static, so it is allocated once and reused by every turn.
    static libdeflate_decompressor *const inflation = libdeflate_alloc_decompressor();
    const Resultat<QByteArray> lu = lireFichier(chemin, LectureImage::OctetsEntiersMax);
    if (!inflation || !lu.ok())
        refuser("it was not read");
    const Png png = lirePng(*lu.valeur);
    // Each row is its filter's byte, then its bits.
    const qsizetype pas = 1 + (qsizetype(png.taille.width()) + 7) / 8;
    QByteArray lignes = tamponGrandesPages(pas * png.taille.height());
    std::size_t inflees = 0;
    // Success alone is not enough: the stream must fill the buffer exactly, or the rows would not
    // match the header's size.
    if (libdeflate_zlib_decompress(inflation, png.flux.constData(), std::size_t(png.flux.size()), lignes.data(),
                                   std::size_t(lignes.size()), &inflees)
            != LIBDEFLATE_SUCCESS
        || inflees != std::size_t(lignes.size()))
        refuser("its image data does not inflate to its rows");
    const QSize cible = voulue(png.taille);
    QImage petite(cible, QImage::Format_RGB32);
    ReductionBoites reduction(png.taille, cible, ReductionBoites::Pixels::Bits, png.couleurs);
    for (int y = 0; y < cible.height(); ++y) {
        // Output row y gathers the source rows from debutBloc(y) up to, not including, debutBloc(y
        // + 1).
        for (int rangee = reduction.debutBloc(y); rangee < reduction.debutBloc(y + 1); ++rangee) {
            const auto *ligne = reinterpret_cast<const uchar *>(lignes.constData() + rangee * pas);
            // Filter 0 means the bytes are the pixels as they are; any other filter would have to
            // be undone first.
            if (ligne[0] != 0)
                refuser("a row is filtered");
            reduction.ajouter(ligne + 1);
        }
        reduction.terminer(reinterpret_cast<QRgb *>(petite.scanLine(y)));
    }
    // The page's own size goes back with the picture, so the caller can place it on its canvas.
    return {petite, png.taille};
}
