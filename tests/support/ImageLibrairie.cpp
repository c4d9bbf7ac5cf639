/*
 * Writes test pictures through libjpeg and libpng directly, in codings and chunk layouts that Qt's
 * writers do not produce. For a JPEG, `rangees` flattens the picture into tightly packed rows, and
 * `compresserJpeg` compresses them into a memory buffer. A caller's lambda adjusts the settings
 * after the library's defaults and before compression starts. For a PNG, each row's samples come
 * from `echantillonsPng` or `Sorte::pixel` and are bit-packed by `emballer` at the header's depth.
 * `ecrire` then writes the header, lets a callback add palette, transparency or metadata chunks,
 * and collects the output in a QByteArray through `ecrirePng`. `pngDeSorte` builds the expected
 * QImage from the very samples it packs, so a test can compare a decoder's result against it.
 */
#include "ImageLibrairie.h"

#include <QRgba64>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// The picture's rows in grey, a byte a pixel, or in red, green and blue, three bytes a pixel.
std::vector<unsigned char> rangees(const QImage &image, bool gris)
{
    // Converting first fixes the layout at 1 or 3 bytes a pixel. Qt pads each scanline to a
    // multiple of 4 bytes, so only `ligne` bytes are copied from each row to drop that padding.
    // For example, an RGB picture 5 pixels wide copies 15 of its 16 bytes per row.
    const QImage source = image.convertToFormat(gris ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const qsizetype ligne = (gris ? 1 : 3) * qsizetype(source.width());
    std::vector<unsigned char> octets;
    for (int y = 0; y < source.height(); ++y)
        octets.insert(octets.end(), source.constScanLine(y), source.constScanLine(y) + ligne);
    return octets;
}

// The JPEG the library writes of the picture, in grey or in colour, with its defaults as `regler`
// changes them, and these segments after its start.
template <typename Regler>
QByteArray compresserJpeg(const QImage &image, bool gris, Regler regler, const QList<SegmentJpeg> &segments = {})
{
    // Rows are tightly packed, so row y starts at y × components × width, the same stride that is
    // computed again below for each scanline.
    std::vector<unsigned char> pixels = rangees(image, gris);
    jpeg_compress_struct info{};
    jpeg_error_mgr erreurs{};
    info.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&info);
    unsigned char *sortie = nullptr;
    unsigned long taille = 0;
    // The library allocates and grows `sortie` itself. It is copied into the QByteArray and then
    // released with std::free once compression is finished.
    jpeg_mem_dest(&info, &sortie, &taille);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = gris ? 1 : 3;
    info.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on `in_color_space`, so that must be set first. `regler` runs after the
    // defaults so that its settings override them, and before jpeg_start_compress, which fixes
    // them.
    jpeg_set_defaults(&info);
    regler(info);
    // Extra markers may only be written between start and the first scanline. With TRUE all tables
    // are emitted, and the JFIF header (when enabled) is written by the start itself, so the
    // segments land right after it.
    jpeg_start_compress(&info, TRUE);
    for (const SegmentJpeg &s : segments)
        jpeg_write_marker(&info, s.marqueur, reinterpret_cast<const JOCTET *>(s.donnees.constData()),
                          unsigned(s.donnees.size()));
    const size_t ligne = size_t(info.input_components) * info.image_width;
    // One row is passed per call, and the library advances `next_scanline` by the number of rows
    // it accepts.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rangee = pixels.data() + size_t(info.next_scanline) * ligne;
        jpeg_write_scanlines(&info, &rangee, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char *>(sortie), qsizetype(taille));
    std::free(sortie);
    return jpeg;
}

void ecrirePng(png_structp png, png_bytep donnees, size_t longueur)
{
    // This is libpng's write callback: its I/O pointer is the QByteArray that `ecrire` registers,
    // and every chunk's bytes are appended to it.
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(donnees), qsizetype(longueur));
}

// There is nothing to flush because the output goes to memory only.
void viderPng(png_structp) {}

// A sample of pixel (x, y), channel c, spread over every value of its depth.
int echantillon(int x, int y, int c, int profondeur)
{
    // The hash mixes position and channel, so the same (x, y, c) always yields the same sample,
    // and the file and the expected picture agree. The final modulo keeps the sample within the
    // depth: 0 or 1 at 1 bit, 0 to 65535 at 16 bits.
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(c + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return int(h % (1u << profondeur));
}

// The samples of one row as the format packs them: several a byte, most significant first, below
// 8 bits; two bytes each, most significant first, at 16.
void emballer(std::vector<unsigned char> &ligne, const std::vector<int> &echantillons, int profondeur)
{
    // The size is rounded up to whole bytes and zero-filled so that samples can be OR-ed in. For
    // example, 13 samples at 2 bits make 26 bits, which need 4 bytes.
    ligne.assign((echantillons.size() * size_t(profondeur) + 7) / 8, 0);
    for (size_t i = 0; i < echantillons.size(); ++i) {
        const int v = echantillons[i];
        if (profondeur == 16) {
            ligne[2 * i] = (unsigned char)(v >> 8);
            ligne[2 * i + 1] = (unsigned char)v;
        } else {
            const size_t bit = i * size_t(profondeur);
            // At depths 1, 2 and 4 a sample never straddles two bytes. For example, at 2 bits
            // sample 1 sits at bit 2, is shifted left by 8−2−2 = 4, and lands in bits 5–4 of byte
            // 0. At 8 bits the shift is 0.
            ligne[bit / 8] |= (unsigned char)(v << (8 - profondeur - int(bit % 8)));
        }
    }
}

// The picture in the format its samples are taken from for a PNG of that colour type: 16 bits a
// channel, or its indices.
QImage sourcePng(const QImage &image, int couleur)
{
    // A palette picture is left unconverted so that pixelIndex reads its own indices and its
    // colour table stays intact.
    if (couleur == PNG_COLOR_TYPE_PALETTE)
        return image;
    return image.convertToFormat(couleur == PNG_COLOR_TYPE_GRAY ? QImage::Format_Grayscale16 : QImage::Format_RGBA64);
}

// The samples of row y of that picture, scaled to the depth: its grey, its colour and alpha, or
// its indices.
std::vector<int> echantillonsPng(const QImage &source, int y, int couleur, int profondeur)
{
    // Sixteen-bit values keep their top bits. At depth 8 the shift is 8, so 0xABCD becomes 0xAB.
    // At depth 16 nothing is dropped.
    const int decalage = 16 - profondeur;
    std::vector<int> s;
    for (int x = 0; x < source.width(); ++x) {
        if (couleur == PNG_COLOR_TYPE_PALETTE) {
            s.push_back(source.pixelIndex(x, y));
        } else if (couleur == PNG_COLOR_TYPE_GRAY) {
            s.push_back(reinterpret_cast<const quint16 *>(source.constScanLine(y))[x] >> decalage);
        } else {
            const QRgba64 p = reinterpret_cast<const QRgba64 *>(source.constScanLine(y))[x];
            // Colour types carry red, green and blue, and alpha is appended only for colour with
            // alpha, so a row interleaves 3 or 4 samples a pixel.
            s.insert(s.end(), {p.red() >> decalage, p.green() >> decalage, p.blue() >> decalage});
            if (couleur == PNG_COLOR_TYPE_RGB_ALPHA)
                s.push_back(p.alpha() >> decalage);
        }
    }
    return s;
}

// A kind of PNG: its header's colour type and depth, its palette and transparency, and what its
// samples stand for.
struct Sorte
{
    // `max` is the largest sample, for example 15 at 4 bits. `canaux` is 1 for a palette or grey,
    // 2 for grey with alpha, 3 for RGB and 4 for RGBA. Below 8 bits the palette fills every index
    // (16 entries at 4 bits); at 8 bits it has 200 entries, fewer than the 256 indices can name.
    Sorte(int type, int bits, bool avecTransparence)
        : couleur(type)
        , profondeur(bits)
        , max((1 << bits) - 1)
        , palette(type == PNG_COLOR_TYPE_PALETTE)
        , alpha(type & PNG_COLOR_MASK_ALPHA)
        , canaux(palette ? 1 : (type & PNG_COLOR_MASK_COLOR ? 3 : 1) + (alpha ? 1 : 0))
        , transparence(avecTransparence)
        , entrees(palette ? (bits < 8 ? 1 << bits : 200) : 0)
    {
        // Palette colours are hashed with y = 0, so the same kind always gets the same table.
        for (int i = 0; i < entrees; ++i)
            couleurs.push_back({png_byte(echantillon(i, 0, 0, 8)), png_byte(echantillon(i, 0, 1, 8)),
                                png_byte(echantillon(i, 0, 2, 8))});
        // Only the first half of the entries get an alpha: with 16 entries, 8 values i × 255 / 8,
        // that is 0, 31, 63 … 223. The remaining entries stay opaque.
        for (int i = 0; i < entrees / 2; ++i)
            alphas.push_back(png_byte(i * 255 / (entrees / 2)));
        // The key's samples are hashed at (13, 11), just outside the 13 × 11 picture. Any pixel
        // whose samples happen to equal the key is treated as transparent by both `rgba` and a
        // decoder, so a coincidence still agrees.
        for (int c = 0; c < canaux; ++c)
            cle.push_back(echantillon(LargeurSorte, HauteurSorte, c, profondeur));
    }

    // The samples of pixel (x, y): the key's in a fifth of the pixels where there is one.
    std::vector<int> pixel(int x, int y) const
    {
        // The pattern (x + 2y) % 5 == 0 places the key at x = 0, 5, 10 on row 0 and at x = 3, 8 on
        // row 1, about a fifth of each row.
        if (avecCle() && (x + 2 * y) % 5 == 0)
            return cle;
        std::vector<int> s;
        for (int c = 0; c < canaux; ++c)
            s.push_back(palette ? echantillon(x, y, c, profondeur) % entrees : echantillon(x, y, c, profondeur));
        return s;
    }

    // What those samples stand for, 16 bits a channel, not premultiplied.
    QRgba64 rgba(const std::vector<int> &s) const
    {
        // Scaling goes from the depth's range to 16 bits: at 4 bits, 15 becomes 65535 and 8
        // becomes 8 × 65535 / 15 = 34952.
        const auto sur16 = [this](int v) { return quint16(qint64(v) * 65535 / max); };
        if (palette) {
            const png_color &p = couleurs[size_t(s[0])];
            // Entries beyond the alpha list stay opaque, because a tRNS shorter than the palette
            // leaves the rest at full alpha. Multiplying 8-bit values by 257 maps 255 to 65535.
            const bool transparent = transparence && size_t(s[0]) < alphas.size();
            return qRgba64(quint16(p.red * 257), quint16(p.green * 257), quint16(p.blue * 257),
                           quint16(transparent ? alphas[size_t(s[0])] * 257 : 65535));
        }
        // Matching the key is checked before the alpha sample, so a keyed pixel gets alpha 0
        // whatever its channels hold.
        const quint16 a = avecCle() && s == cle ? 0 : alpha ? sur16(s.back()) : 65535;
        const bool gris = !(couleur & PNG_COLOR_MASK_COLOR);
        // Grey kinds repeat s[0] into red, green and blue.
        return qRgba64(sur16(s[0]), sur16(s[gris ? 0 : 1]), sur16(s[gris ? 0 : 2]), a);
    }

    // Only grey and colour kinds use a colour key; palette transparency goes through `alphas`
    // instead.
    bool avecCle() const { return transparence && !palette; }

    static constexpr int LargeurSorte = 13;
    static constexpr int HauteurSorte = 11;
    int couleur;
    int profondeur;
    int max;
    bool palette;
    bool alpha;
    int canaux;
    bool transparence;
    int entrees; // of the palette, within what its indices can name
    std::vector<png_color> couleurs;
    std::vector<png_byte> alphas; // half the palette's entries
    std::vector<int> cle;         // the samples of one pixel
};

// The PNG the library writes of these rows, packed as its header says (size, depth, colour type,
// interlacing); `completer` sets the chunks the kind needs besides (a palette, a transparency).
template <typename Completer>
QByteArray ecrire(QSize taille, int profondeur, int couleur, bool entrelacee, std::vector<png_bytep> &lignes,
                  Completer completer)
{
    QByteArray octets;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in any later libpng call jumps back here; the structures are destroyed and an empty
    // array becomes the result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    // Output is routed to `octets` through `ecrirePng` instead of a FILE.
    png_set_write_fn(png, &octets, ecrirePng, viderPng);
    png_set_IHDR(png, info, png_uint_32(taille.width()), png_uint_32(taille.height()), profondeur, couleur,
                 entrelacee ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The callback runs after IHDR, so PLTE and tRNS are checked against the colour type. It runs
    // before png_write_png, which writes every chunk that has been set.
    completer(png, info);
    png_set_rows(png, info, lignes.data());
    // With the identity transform libpng writes the rows as they stand. They must already be
    // packed at the header's depth, 16-bit samples most significant byte first, which is what
    // `emballer` does.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return octets;
}

// The PNG of these packed rows, of that kind.
QByteArray ecrireSorte(const Sorte &sorte, std::vector<std::vector<unsigned char>> &rangees, bool entrelacee)
{
    // The pointers point into `rangees`, which is not resized afterwards, so they stay valid for
    // the whole write.
    std::vector<png_bytep> lignes;
    for (std::vector<unsigned char> &r : rangees)
        lignes.push_back(r.data());
    const QSize taille(Sorte::LargeurSorte, Sorte::HauteurSorte);
    return ecrire(taille, sorte.profondeur, sorte.couleur, entrelacee, lignes,
                  [&sorte](png_structp png, png_infop info) {
                      if (sorte.palette)
                          png_set_PLTE(png, info, sorte.couleurs.data(), sorte.entrees);
                      if (sorte.palette && sorte.transparence)
                          png_set_tRNS(png, info, sorte.alphas.data(), int(sorte.alphas.size()), nullptr);
                      if (!sorte.avecCle())
                          return;
                      const std::vector<int> &c = sorte.cle;
                      png_color_16 cle{};
                      cle.gray = cle.red = png_uint_16(c[0]);
                      // Clamping the index to c.size() − 1 means a grey key (one channel) repeats
                      // c[0] into green and blue. libpng reads only `gray` for grey types and red,
                      // green, blue for RGB.
                      cle.green = png_uint_16(c[std::min<size_t>(1, c.size() - 1)]);
                      cle.blue = png_uint_16(c[std::min<size_t>(2, c.size() - 1)]);
                      // A count of 0 with a colour value makes tRNS a colour key rather than
                      // palette alphas.
                      png_set_tRNS(png, info, nullptr, 0, &cle);
                  });
}

} // namespace

QByteArray jpegLibrairie(const QImage &image, CodageJpeg codage)
{
    return compresserJpeg(image, false, [codage](jpeg_compress_struct &info) {
        // A value of 1 puts a restart marker after each row of MCUs, and 0 puts none.
        info.restart_in_rows = codage == CodageJpeg::Redemarrages ? 1 : 0;
        info.arith_code = codage == CodageJpeg::Arithmetique ? TRUE : FALSE;
    });
}

QByteArray jpegAvecSegments(const QImage &image, ScansJpeg scans, const QList<SegmentJpeg> &segments, bool jfif,
                            int qualite)
{
    const auto regler = [scans, jfif, qualite](jpeg_compress_struct &info) {
        // Forcing baseline keeps quantisation entries at or below 255. jpeg_simple_progression
        // depends on the colour space set before `regler` runs.
        jpeg_set_quality(&info, qualite, TRUE);
        info.write_JFIF_header = jfif ? TRUE : FALSE;
        info.restart_in_rows = scans == ScansJpeg::Redemarrages ? 1 : 0;
        if (scans == ScansJpeg::Progressifs)
            jpeg_simple_progression(&info);
    };
    // Grey output is chosen only for Format_Grayscale8; any other format is converted to RGB.
    return compresserJpeg(image, image.format() == QImage::Format_Grayscale8, regler, segments);
}

QByteArray pngEntrelace(const QImage &image)
{
    return pngAvecChunks(image, PNG_COLOR_TYPE_RGB, 8, true);
}

QByteArray pngAvecChunks(const QImage &image, int couleur, int profondeur, bool entrelacee, const ChunksPng &chunks)
{
    const QImage source = sourcePng(image, couleur);
    // The outer vector is sized up front, and each row is packed before its pointer is taken and
    // not touched afterwards, so the pointers in `lignes` stay valid.
    std::vector<std::vector<unsigned char>> rangees(size_t(source.height()));
    std::vector<png_bytep> lignes;
    for (int y = 0; y < source.height(); ++y) {
        emballer(rangees[size_t(y)], echantillonsPng(source, y, couleur, profondeur), profondeur);
        lignes.push_back(rangees[size_t(y)].data());
    }
    std::vector<png_color> palette;
    // The colour table is empty for non-indexed pictures and is used only for the palette colour
    // type.
    for (const QRgb c : source.colorTable())
        palette.push_back({png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
    // libpng takes non-const pointers for the language fields, which only iTXt uses. This local
    // array lives until `ecrire` returns.
    char vide[] = "";
    std::vector<png_text> textes;
    for (const ChunksPng::Texte &t : chunks.textes) {
        png_text texte{};
        texte.compression = t.compression;
        // Key and text point into `chunks`, which outlives the write, so no copies are needed.
        texte.key = const_cast<char *>(t.cle.constData());
        texte.text = const_cast<char *>(t.texte.constData());
        texte.lang = vide;
        texte.lang_key = vide;
        textes.push_back(texte);
    }
    return ecrire(source.size(), profondeur, couleur, entrelacee, lignes, [&](png_structp png, png_infop info) {
        if (couleur == PNG_COLOR_TYPE_PALETTE)
            png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (!textes.empty())
            png_set_text(png, info, textes.data(), int(textes.size()));
        // Each chunk is set only when its data is non-empty.
        if (!chunks.profil.isEmpty())
            png_set_iCCP(png, info, "ICC profile", PNG_COMPRESSION_TYPE_BASE,
                         reinterpret_cast<png_const_bytep>(chunks.profil.constData()),
                         png_uint_32(chunks.profil.size()));
        // An eXIf chunk is set only when the Exif block is non-empty; libpng takes its size and a
        // non-const pointer to the bytes.
        if (!chunks.exif.isEmpty())
            png_set_eXIf_1(png, info, png_uint_32(chunks.exif.size()),
                           reinterpret_cast<png_bytep>(const_cast<char *>(chunks.exif.constData())));
    });
}

PngDeSorte pngDeSorte(int couleur, int profondeur, bool transparence, bool entrelacee)
{
    const Sorte sorte(couleur, profondeur, transparence);
    // The expected picture is a 13 × 11 RGBA64 image filled pixel by pixel alongside the packed
    // rows.
    PngDeSorte png{{}, QImage(Sorte::LargeurSorte, Sorte::HauteurSorte, QImage::Format_RGBA64)};
    std::vector<std::vector<unsigned char>> rangees;
    for (int y = 0; y < Sorte::HauteurSorte; ++y) {
        std::vector<int> echantillons;
        auto *pixels = reinterpret_cast<QRgba64 *>(png.pixels.scanLine(y));
        for (int x = 0; x < Sorte::LargeurSorte; ++x) {
            // The same samples feed both the packed row and the expected pixel, so the two cannot
            // disagree.
            const std::vector<int> s = sorte.pixel(x, y);
            echantillons.insert(echantillons.end(), s.begin(), s.end());
            pixels[x] = sorte.rgba(s);
        }
        rangees.emplace_back();
        // Each row is packed once all 13 pixels' channels have been interleaved.
        emballer(rangees.back(), echantillons, profondeur);
    }
    png.octets = ecrireSorte(sorte, rangees, entrelacee);
    return png;
}
