#include "ImageLibrairie.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// The picture's rows in red, green and blue, three bytes a pixel.
std::vector<unsigned char> rangeesRvb(const QImage &image)
{
    const QImage rvb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> octets;
    for (int y = 0; y < rvb.height(); ++y)
        octets.insert(octets.end(), rvb.constScanLine(y), rvb.constScanLine(y) + 3 * rvb.width());
    return octets;
}

void ecrirePng(png_structp png, png_bytep donnees, size_t longueur)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(donnees), qsizetype(longueur));
}

void viderPng(png_structp) {}

} // namespace

QByteArray jpegAvecRedemarrages(const QImage &image)
{
    std::vector<unsigned char> rangees = rangeesRvb(image);
    jpeg_compress_struct info{};
    jpeg_error_mgr erreurs{};
    info.err = jpeg_std_error(&erreurs);
    jpeg_create_compress(&info);
    unsigned char *sortie = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&info, &sortie, &taille);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.restart_in_rows = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne = rangees.data() + size_t(info.next_scanline) * 3 * info.image_width;
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char *>(sortie), qsizetype(taille));
    std::free(sortie);
    return jpeg;
}

QByteArray pngEntrelace(const QImage &image)
{
    std::vector<unsigned char> rangees = rangeesRvb(image);
    std::vector<png_bytep> lignes(size_t(image.height()));
    for (size_t y = 0; y < lignes.size(); ++y)
        lignes[y] = rangees.data() + y * 3 * size_t(image.width());
    QByteArray octets;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &octets, ecrirePng, viderPng);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, lignes.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return octets;
}
