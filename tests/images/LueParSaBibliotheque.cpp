#include "LueParSaBibliotheque.h"

#include <QBuffer>
#include <QImageReader>
#include <QRgba64>
#include <QSysInfo>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

struct ErreursJpeg
{
    jpeg_error_mgr pub;
    std::jmp_buf saut;
};

// The JPEG library's errors end its call, back where it was made.
[[noreturn]] void sortirJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErreursJpeg *>(info->err)->saut, 1);
}

// Its warnings are not the reference's to judge: the picture is what it gives.
void taireJpeg(j_common_ptr) {}

// The JPEG library's decoder, let go however its calls end.
struct JpegSeul
{
    JpegSeul()
    {
        info.err = jpeg_std_error(&erreurs.pub);
        erreurs.pub.error_exit = sortirJpeg;
        erreurs.pub.output_message = taireJpeg;
    }
    ~JpegSeul() { jpeg_destroy_decompress(&info); }
    JpegSeul(const JpegSeul &) = delete;
    JpegSeul &operator=(const JpegSeul &) = delete;

    // Runs `f`, which holds nothing that has a destructor: false when the library refused.
    template <typename F>
    bool proteger(F f)
    {
        if (setjmp(erreurs.saut))
            return false;
        f();
        return true;
    }

    jpeg_decompress_struct info{};
    ErreursJpeg erreurs{};
};

QImage jpegSeul(const QByteArray &octets)
{
    JpegSeul decodeur;
    jpeg_decompress_struct &info = decodeur.info;
    const bool entete = decodeur.proteger([&info, &octets] {
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(octets.constData()),
                     static_cast<unsigned long>(octets.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
        jpeg_start_decompress(&info);
    });
    if (!entete)
        return {};
    QImage image(int(info.output_width), int(info.output_height),
                 info.output_components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const bool lue = decodeur.proteger([&info, &image] {
        while (info.output_scanline < info.output_height) {
            JSAMPROW ligne = image.scanLine(int(info.output_scanline));
            jpeg_read_scanlines(&info, &ligne, 1);
        }
        jpeg_finish_decompress(&info);
    });
    return lue ? image : QImage();
}

// The bytes the PNG library reads, from memory.
struct SourcePng
{
    const QByteArray &octets;
    qsizetype position = 0;
};

void lirePng(png_structp png, png_bytep donnees, size_t longueur)
{
    SourcePng &source = *static_cast<SourcePng *>(png_get_io_ptr(png));
    if (qsizetype(longueur) > source.octets.size() - source.position)
        png_error(png, "the bytes end");
    std::memcpy(donnees, source.octets.constData() + source.position, longueur);
    source.position += qsizetype(longueur);
}

[[noreturn]] void sortirPng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void tairePng(png_structp, png_const_charp) {}

// The PNG library's decoder, let go however its calls end.
struct PngSeul
{
    PngSeul() = default;
    ~PngSeul() { png_destroy_read_struct(&png, &info, nullptr); }
    PngSeul(const PngSeul &) = delete;
    PngSeul &operator=(const PngSeul &) = delete;

    template <typename F>
    bool proteger(F f)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        f();
        return true;
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, sortirPng, tairePng);
    png_infop info = png_create_info_struct(png);
};

QImage pngSeul(const QByteArray &octets)
{
    PngSeul decodeur;
    SourcePng source{octets};
    png_structp png = decodeur.png;
    png_infop info = decodeur.info;
    png_set_read_fn(png, &source, lirePng);
    const bool entete = decodeur.proteger([png, info] {
        png_read_info(png, info);
        png_set_expand(png);
        png_set_expand_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xffff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        if (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            png_set_swap(png);
        png_read_update_info(png, info);
    });
    const png_uint_32 largeur = png_get_image_width(png, info);
    if (!entete || png_get_rowbytes(png, info) != sizeof(QRgba64) * largeur)
        return {};
    QImage image(int(largeur), int(png_get_image_height(png, info)), QImage::Format_RGBA64);
    std::vector<png_bytep> lignes;
    for (int y = 0; y < image.height(); ++y)
        lignes.push_back(image.scanLine(y));
    const bool lue = decodeur.proteger([png, &lignes] {
        png_read_image(png, lignes.data());
        png_read_end(png, nullptr);
    });
    return lue ? image : QImage();
}

QImage parLeLecteur(QByteArray octets)
{
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setAutoTransform(false);
    return lecteur.read();
}

// Where the pixel shown at (x, y) stands in the picture's rows: its coordinates swapped (a
// quarter turn, or a swap across a diagonal), then counted from the right or the bottom.
struct Sens
{
    bool quart;
    bool depuisLaDroite;
    bool depuisLeBas;
};

// clang-format off
constexpr std::array<Sens, 9> SensExif{{
    {false, false, false}, // none
    {false, false, false}, // 1: as it stands
    {false, true,  false}, // 2: mirrored left to right
    {false, true,  true }, // 3: half a turn
    {false, false, true }, // 4: mirrored top to bottom
    {true,  false, false}, // 5: rows and columns swapped
    {true,  false, true }, // 6: a quarter clockwise
    {true,  true,  true }, // 7: swapped across the other diagonal
    {true,  true,  false}, // 8: a quarter anticlockwise
}};
// clang-format on

} // namespace

QImage lueParSaBibliotheque(const QByteArray &octets)
{
    if (octets.startsWith(QByteArrayView("\xFF\xD8", 2)))
        return jpegSeul(octets);
    if (octets.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8)))
        return pngSeul(octets);
    return parLeLecteur(octets);
}

QImage montreeSelonExif(const QImage &image, int orientation)
{
    const Sens sens = SensExif.at(std::size_t(orientation));
    if (orientation <= 1)
        return image;
    const QImage source = image.convertToFormat(QImage::Format_RGBA64);
    const int largeur = source.width();
    const int hauteur = source.height();
    QImage montree(sens.quart ? source.size().transposed() : source.size(), QImage::Format_RGBA64);
    for (int y = 0; y < montree.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgba64 *>(montree.scanLine(y));
        for (int x = 0; x < montree.width(); ++x) {
            const int colonne = sens.quart ? y : x;
            const int rangee = sens.quart ? x : y;
            const auto *rangeeSource = reinterpret_cast<const QRgba64 *>(
                source.constScanLine(sens.depuisLeBas ? hauteur - 1 - rangee : rangee));
            ligne[x] = rangeeSource[sens.depuisLaDroite ? largeur - 1 - colonne : colonne];
        }
    }
    return montree;
}
