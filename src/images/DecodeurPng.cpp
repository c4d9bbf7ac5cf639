#include "DecodeurPng.h"

#include "LecturePngBits.h"
#include "OctetsImage.h"

#include <QSysInfo>
#include <QtEndian>
#include <QtNumeric>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

constexpr bool PetitBoutiste = QSysInfo::ByteOrder == QSysInfo::LittleEndian;

// Chunks the picture's pixels do not depend on, which the library is told to pass over rather than
// decode (texts, colour profiles, histograms...): the image library keeps them beside the picture,
// the program never.
constexpr std::array<png_byte, 15 * 5> Inutiles{
    't',  'E',  'X',  't', '\0', 'z',  'T',  'X',  't', '\0', 'i',  'T',  'X',  't', '\0', 'i',  'C',  'C',  'P',
    '\0', 's',  'P',  'L', 'T',  '\0', 'h',  'I',  'S', 'T',  '\0', 't',  'I',  'M', 'E',  '\0', 'e',  'X',  'I',
    'f',  '\0', 's',  'C', 'A',  'L',  '\0', 'p',  'C', 'A',  'L',  '\0', 's',  'B', 'I',  'T',  '\0', 'b',  'K',
    'G',  'D',  '\0', 'g', 'A',  'M',  'A',  '\0', 'c', 'H',  'R',  'M',  '\0', 's', 'R',  'G',  'B',  '\0',
};

// The ways the image library turns a PNG into a picture, by its colour type, depth and transparency.
enum class Cas {
    Bits,       // grey of one bit: two colours, white first
    Gris16,     // grey of 16 bits
    Gris8,      // grey of 8 bits
    GrisIndexe, // grey of fewer bits, or of 8 with a transparent grey: a table of greys
    Palette,    // a palette of 256 colours at most: its table, one bit or one byte a pixel
    Couleurs16, // 16 bits a channel, grey with transparency included
    Couleurs8,  // anything else: 8 bits a channel
};

} // namespace

struct DecodeurPng::Etat
{
    explicit Etat(OctetsImage &o)
        : octets(o)
    {}

    // Runs `f`, calls into the library holding no object that has a destructor: false when the
    // library refused.
    template <typename F>
    bool proteger(F f)
    {
        if (setjmp(png_jmpbuf(png)))
            return false;
        f();
        return true;
    }

    qint64 donneesMax() const;
    void suivre(uchar *lus, qint64 n);
    void enTete(uchar *donne);
    void passer(uchar *donne, qint64 gardes, qint64 longueur);
    size_t donnerRemplacant(uchar *data, size_t longueur);
    bool lignesDonnees() const;
    bool suiteBornee();
    Cas cas() const;
    bool transparence() const { return png_get_valid(png, info, PNG_INFO_tRNS) != 0; }
    void transformer(Cas c);
    void colorer(Cas c, QImage &image) const;
    std::optional<LecturePngBits::Debut> debutBits(Cas c) const;
    bool decoder(QImage &image, bool bits);

    OctetsImage &octets;
    QByteArray tampon; // the pieces read from a file, the library's own
    png_structp png = nullptr;
    png_infop info = nullptr;
    qint64 position = 0;
    bool memoireRefusee = false;
    // The chunk being read, as the library reads it: its signature first, then each chunk's
    // header, data and checksum.
    enum class Partie { Signature, EnTete, Donnees, Crc };
    Partie partie = Partie::Signature;
    qint64 reste = 8;
    std::array<uchar, 8> entete{};
    int enteteLus = 0;
    qint64 donneesImage = 0;
    // What the library is given in place of the data and checksum of a chunk passed over, and how
    // much of it it has taken.
    std::array<uchar, 5> remplacant{};
    size_t remplacantTaille = 0;
    size_t remplacantPris = 0;
    bool lecturePixels = false; // the library reads the rows
    bool lignesLues = false;    // it had every row when it asked for more image data
};

namespace {

DecodeurPng::Etat &etat(png_structp png)
{
    return *static_cast<DecodeurPng::Etat *>(png_get_io_ptr(png));
}

[[noreturn]] void erreur(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void avertissement(png_structp, png_const_charp) {}

png_voidp allouer(png_structp png, png_alloc_size_t n)
{
    void *p = std::malloc(n);
    if (!p)
        static_cast<DecodeurPng::Etat *>(png_get_mem_ptr(png))->memoireRefusee = true;
    return p;
}

void liberer(png_structp, png_voidp p)
{
    std::free(p);
}

// Exactly the bytes the library asks for, or its read fails: a chunk passed over as it is given
// it, the file's bytes otherwise, but for more image data once it has every row, which it would
// only inflate. Called from inside the library, which no exception may pass through: memory
// refused for a piece fails the read, noted.
void lire(png_structp png, png_bytep data, size_t longueur)
{
    DecodeurPng::Etat &e = etat(png);
    const size_t remplaces = e.donnerRemplacant(data, longueur);
    data += remplaces;
    longueur -= remplaces;
    if (longueur == 0)
        return;
    if (e.lignesDonnees()) {
        e.lignesLues = true;
        png_error(png, "Rows read");
    }
    QByteArrayView lus;
    try {
        lus = e.octets.lire(e.position, qint64(longueur), e.tampon);
    } catch (const std::bad_alloc &) {
        e.memoireRefusee = true;
    }
    if (size_t(lus.size()) < longueur)
        png_error(png, "Read Error");
    std::memcpy(data, lus.data(), longueur);
    e.position += qint64(longueur);
    e.suivre(data, qint64(longueur));
}

} // namespace

// The most bytes the image data may take: deflate's own bound for the rows' raw bytes (each row of
// each interlace pass with its filter byte), a sixty-fourth more for encoders of small stored
// blocks, and ten bytes a row for those that flush after each row (an empty stored block, and the
// row stored on its own). A header may announce rows of more raw bytes than a qint64 counts, read
// before its size is judged: the bound then stops at more than any file holds, low enough that
// the chunks' accounts against it stay in a qint64.
qint64 DecodeurPng::Etat::donneesMax() const
{
    constexpr qint64 SansBorne = qint64(1) << 60;
    const png_uint_32 largeur = png_get_image_width(png, info);
    const png_uint_32 hauteur = png_get_image_height(png, info);
    const qint64 bits = qint64(png_get_bit_depth(png, info)) * png_get_channels(png, info);
    const bool entrelacee = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    qint64 bruts = 0;
    qint64 lignes = 0;
    for (int passe = 0; passe < (entrelacee ? 7 : 1); ++passe) {
        const qint64 colonnes = entrelacee ? PNG_PASS_COLS(qint64(largeur), passe) : largeur;
        const qint64 rangees = entrelacee ? PNG_PASS_ROWS(qint64(hauteur), passe) : hauteur;
        if (colonnes == 0)
            continue;
        qint64 passeBrute = 0;
        if (qMulOverflow(rangees, 1 + (colonnes * bits + 7) / 8, &passeBrute) || passeBrute > SansBorne - bruts)
            return SansBorne;
        bruts += passeBrute;
        lignes += rangees;
    }
    return qint64(compressBound(uLong(bruts))) + bruts / 64 + 10 * lignes;
}

// The bytes the library has just read, in its own memory, followed through the chunks they make.
void DecodeurPng::Etat::suivre(uchar *lus, qint64 n)
{
    while (n > 0) {
        if (partie == Partie::EnTete) {
            const int pris = int(std::min<qint64>(n, 8 - enteteLus));
            std::memcpy(entete.data() + enteteLus, lus, size_t(pris));
            enteteLus += pris;
            lus += pris;
            n -= pris;
            // A header the library read on its own, as it reads each: what it is given of it may be
            // changed.
            if (enteteLus == 8)
                enTete(pris == 8 && n == 0 ? lus - 8 : nullptr);
            continue;
        }
        const qint64 pris = std::min(n, reste);
        lus += pris;
        n -= pris;
        reste -= pris;
        if (reste > 0)
            continue;
        if (partie == Partie::Donnees) {
            partie = Partie::Crc;
            reste = 4;
        } else {
            partie = Partie::EnTete;
            enteteLus = 0;
        }
    }
}

namespace {

// The most of a chunk's data the library reads for the picture: all of the header's, the image
// data's, the palette's, the transparency's and the resolution's. Past what the format allows a
// palette (768 bytes), a transparency (256) or a resolution (9), the library takes such a chunk for
// invalid whatever it holds, and is given as few bytes as keep that verdict: one byte (a length no
// palette has), or none. Nothing of any other chunk: no decoder of the pixels reads texts,
// profiles, histograms or times, which the library passes over, or refuses where they are
// critical, from their type alone.
qint64 donneesLues(const uchar *type, qint64 longueur)
{
    struct Lu
    {
        char type[5];
        qint64 plus;   // the longest the library reads
        qint64 auDela; // what it is given past that
    };
    constexpr qint64 Tout = std::numeric_limits<qint64>::max();
    static constexpr std::array<Lu, 6> Lus{{
        {"IHDR", Tout, 0},
        {"IDAT", Tout, 0},
        {"IEND", Tout, 0},
        {"PLTE", 768, 1},
        {"tRNS", 256, 0},
        {"pHYs", 9, 0},
    }};
    for (const Lu &l : Lus) {
        if (std::memcmp(type, l.type, 4) == 0)
            return longueur <= l.plus ? longueur : l.auDela;
    }
    return 0;
}

} // namespace

// A chunk's header: the image data within deflate's bound for the rows; any other chunk within the
// bytes left, which it could not be read past: refused before its data are read otherwise. A chunk
// whose data the library does not read for the picture (donneesLues) is passed over where its
// header is in the library's memory (`donne`).
void DecodeurPng::Etat::enTete(uchar *donne)
{
    const qint64 longueur = qFromBigEndian<quint32>(entete.data());
    const bool image = std::memcmp(entete.data() + 4, "IDAT", 4) == 0;
    if (image) {
        donneesImage += longueur;
        if (donneesImage > donneesMax())
            png_error(png, "Too much image data");
    } else if (longueur + 4 > octets.taille() - position) {
        png_error(png, "Chunk past the end");
    }
    const qint64 gardes = donneesLues(entete.data() + 4, longueur);
    if (donne && gardes < longueur) {
        passer(donne, gardes, longueur);
        return;
    }
    partie = longueur > 0 ? Partie::Donnees : Partie::Crc;
    reste = longueur > 0 ? longueur : 4;
}

// The chunk whose header the library has just read, passed over: its header says `gardes` bytes,
// which the library is given as zeros with their checksum, as for a chunk that held no more; the
// file's data and checksum are sought past, never read.
void DecodeurPng::Etat::passer(uchar *donne, qint64 gardes, qint64 longueur)
{
    qToBigEndian(quint32(gardes), donne);
    remplacant.fill(0);
    const uLong crc = crc32(crc32(0, entete.data() + 4, 4), remplacant.data(), uInt(gardes));
    qToBigEndian(quint32(crc), remplacant.data() + gardes);
    remplacantTaille = size_t(gardes) + 4;
    remplacantPris = 0;
    position += longueur + 4;
    enteteLus = 0;
}

// What the library asks for first of a chunk passed over: the bytes it is given in its place.
size_t DecodeurPng::Etat::donnerRemplacant(uchar *data, size_t longueur)
{
    const size_t n = std::min(longueur, remplacantTaille - remplacantPris);
    std::memcpy(data, remplacant.data() + remplacantPris, n);
    remplacantPris += n;
    return n;
}

// Whether the library, asking for more, has every row: it reads on only to inflate what is left of
// the image data (the end of their stream, or more data the rows do not need, gigabytes once
// inflated). The checksum of the chunk its last rows came from is read.
bool DecodeurPng::Etat::lignesDonnees() const
{
    if (!lecturePixels || partie == Partie::Crc)
        return false;
    if (png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7)
        return png_get_current_pass_number(png) >= 7;
    return png_get_current_row_number(png) >= png_get_image_height(png, info);
}

// The image data after the rows, never inflated: passed over chunk by chunk up to the first other
// chunk or the bytes' end, each header read and its data sought past, within the image data's
// bound. The library itself takes data past the rows with a warning.
bool DecodeurPng::Etat::suiteBornee()
{
    qint64 ici = position - (partie == Partie::EnTete ? enteteLus : 0);
    if (partie == Partie::Donnees)
        ici += reste + 4;
    else if (partie == Partie::Crc)
        ici += reste;
    QByteArray lus;
    for (;;) {
        const QByteArrayView chunk = octets.lire(ici, 8, lus);
        if (chunk.size() < 8 || std::memcmp(chunk.data() + 4, "IDAT", 4) != 0)
            return true;
        const qint64 longueur = qFromBigEndian<quint32>(chunk.data());
        donneesImage += longueur;
        if (donneesImage > donneesMax())
            return false;
        ici += 8 + longueur + 4;
    }
}

Cas DecodeurPng::Etat::cas() const
{
    const int couleur = png_get_color_type(png, info);
    const int profondeur = png_get_bit_depth(png, info);
    png_colorp palette = nullptr;
    int couleurs = 0;
    if (couleur == PNG_COLOR_TYPE_GRAY) {
        if (profondeur == 1 && png_get_channels(png, info) == 1)
            return Cas::Bits;
        if (profondeur == 16)
            return transparence() ? Cas::Couleurs16 : Cas::Gris16;
        return profondeur == 8 && !transparence() ? Cas::Gris8 : Cas::GrisIndexe;
    }
    if (couleur == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &couleurs) && couleurs <= 256)
        return Cas::Palette;
    return profondeur == 16 ? Cas::Couleurs16 : Cas::Couleurs8;
}

// The library's transformations into the picture's memory, as the image library asks for them.
void DecodeurPng::Etat::transformer(Cas c)
{
    png_set_interlace_handling(png);
    const int couleur = png_get_color_type(png, info);
    switch (c) {
    case Cas::Bits:
        png_set_invert_mono(png);
        break;
    case Cas::Gris16:
        if (PetitBoutiste)
            png_set_swap(png);
        break;
    case Cas::Gris8:
        png_set_expand(png);
        break;
    case Cas::GrisIndexe:
        if (png_get_bit_depth(png, info) < 8)
            png_set_packing(png);
        break;
    case Cas::Palette:
        if (png_get_bit_depth(png, info) != 1)
            png_set_packing(png);
        if (PetitBoutiste)
            png_set_bgr(png);
        break;
    case Cas::Couleurs16:
        // A colour key becomes the alpha of every pixel, grey or colour: its four channels are
        // what the picture's memory holds.
        if (transparence())
            png_set_tRNS_to_alpha(png);
        else if (!(couleur & PNG_COLOR_MASK_ALPHA))
            png_set_filler(png, 0xffff, PNG_FILLER_AFTER);
        if (!(couleur & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(png);
        if (PetitBoutiste)
            png_set_swap(png);
        break;
    case Cas::Couleurs8:
        png_set_expand(png);
        if (couleur == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        if (!(couleur & PNG_COLOR_MASK_ALPHA) && !transparence())
            png_set_filler(png, 0xff, PetitBoutiste ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
        if (!PetitBoutiste)
            png_set_swap_alpha(png);
        else
            png_set_bgr(png);
        break;
    }
    png_read_update_info(png, info);
}

namespace {

// A table of `n` colours, black. Grown rather than made at its size: a list made at its size
// checks no memory, and a refused one would be written through a null pointer, where growing it
// throws std::bad_alloc, which the reading says as memory refused.
QList<QRgb> tableCouleurs(int n)
{
    QList<QRgb> table;
    table.resize(n);
    return table;
}

} // namespace

// The colour table the image library gives a picture of a table.
void DecodeurPng::Etat::colorer(Cas c, QImage &image) const
{
    png_bytep alphas = nullptr;
    int transparents = 0;
    png_color_16p gris = nullptr;
    png_get_tRNS(png, info, &alphas, &transparents, &gris);
    if (c == Cas::Bits) {
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        if (gris && gris->gray == 0)
            image.setColor(1, qRgba(0, 0, 0, 0));
        else if (gris && gris->gray == 1)
            image.setColor(0, qRgba(255, 255, 255, 0));
    } else if (c == Cas::GrisIndexe) {
        const int profondeur = png_get_bit_depth(png, info);
        const int nombre = profondeur < 8 ? 1 << profondeur : 256;
        QList<QRgb> table = tableCouleurs(nombre);
        for (int i = 0; i < nombre; ++i) {
            const int g = i * 255 / (nombre - 1);
            table[i] = qRgba(g, g, g, 255);
        }
        if (gris && gris->gray < nombre)
            table[gris->gray] = 0;
        image.setColorTable(table);
    } else if (c == Cas::Palette) {
        png_colorp palette = nullptr;
        int couleurs = 0;
        png_get_PLTE(png, info, &palette, &couleurs);
        QList<QRgb> table = tableCouleurs(image.format() == QImage::Format_Mono ? 2 : couleurs);
        for (int i = 0; i < couleurs && i < table.size(); ++i) {
            const int alpha = alphas && i < transparents ? alphas[i] : 255;
            table[i] = qRgba(palette[i].red, palette[i].green, palette[i].blue, alpha);
        }
        image.setColorTable(table);
    }
}

// Where the rows of a picture of one bit a pixel, not interlaced, are read from without the
// library: right after the header of the first image data chunk, which the library has just read.
std::optional<LecturePngBits::Debut> DecodeurPng::Etat::debutBits(Cas c) const
{
    const bool bits = c == Cas::Bits || (c == Cas::Palette && png_get_bit_depth(png, info) == 1);
    const qint64 longueur = qFromBigEndian<quint32>(entete.data());
    const bool auDebut = std::memcmp(entete.data() + 4, "IDAT", 4) == 0
        && (partie == Partie::Donnees ? reste == longueur : partie == Partie::Crc && longueur == 0);
    if (!bits || !auDebut || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
        return std::nullopt;
    // The longest image data chunk the library takes: at least its limit of a chunk's memory, and
    // at least a byte a pixel and a byte a row (its own bound is a little more).
    const qint64 largeur = png_get_image_width(png, info);
    const qint64 hauteur = png_get_image_height(png, info);
    const qint64 memoire = png_get_chunk_malloc_max(png);
    const qint64 chunkMax = std::max(memoire > 0 ? std::min<qint64>(memoire, PNG_UINT_31_MAX) : PNG_UINT_31_MAX,
                                     std::min<qint64>(hauteur * (largeur + 1), PNG_UINT_31_MAX));
    return LecturePngBits::Debut{position, longueur, donneesMax(), chunkMax, c == Cas::Bits};
}

// Every row into `image`; `bits`: those of one bit a pixel read without the library where it
// would take them whole.
bool DecodeurPng::Etat::decoder(QImage &image, bool bits)
{
    const Cas c = cas();
    // The table from the file's own depth, before the transformations make every index a byte.
    colorer(c, image);
    if (!proteger([this, c] { transformer(c); }))
        return false;
    const std::optional<LecturePngBits::Debut> debut = bits ? debutBits(c) : std::nullopt;
    if (!debut || !LecturePngBits::lire(octets, *debut, image)) {
        std::vector<png_bytep> lignes(size_t(image.height()));
        uchar *const pixels = image.bits();
        for (size_t y = 0; y < lignes.size(); ++y)
            lignes[y] = pixels + qsizetype(y) * image.bytesPerLine();
        // The image data are inflated as far as the rows, and nothing is read after them but what
        // is left of the image data's chunks, passed over: the end chunk is not the picture's.
        lecturePixels = true;
        const bool lues = proteger([this, &lignes] { png_read_image(png, lignes.data()); });
        if (!lues && !(lignesLues && suiteBornee()))
            return false;
        // As the image library does: a pixel naming a colour past the palette names its first.
        if (c == Cas::Palette && image.format() == QImage::Format_Indexed8) {
            const int couleurs = image.colorCount();
            for (png_bytep ligne : lignes)
                std::replace_if(
                    ligne, ligne + image.width(), [couleurs](uchar i) { return i >= couleurs; }, uchar(0));
        }
    }
    image.setDotsPerMeterX(int(png_get_x_pixels_per_meter(png, info)));
    image.setDotsPerMeterY(int(png_get_y_pixels_per_meter(png, info)));
    return true;
}

DecodeurPng::DecodeurPng(OctetsImage &octets)
    : m(std::make_unique<Etat>(octets))
{
    m->png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, m.get(), erreur, avertissement, m.get(), allouer, liberer);
    if (!m->png)
        throw std::bad_alloc();
    m->info = png_create_info_struct(m->png);
    if (!m->info) {
        png_destroy_read_struct(&m->png, nullptr, nullptr);
        throw std::bad_alloc();
    }
    // Under the error handler, as every call that may allocate: the list of chunks passed over is
    // the library's memory, and an allocation refused without a handler makes it abort the program.
    const bool pret = m->proteger([this] {
        png_set_read_fn(m->png, m.get(), lire);
        // The sizes are the reader's to judge, which tells a picture too large from a damaged one.
        png_set_user_limits(m->png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        // As the image library reads them: some encoders let their data refer further back than
        // the window their header announces.
        png_set_option(m->png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
        png_set_keep_unknown_chunks(m->png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(m->png, PNG_HANDLE_CHUNK_NEVER, Inutiles.data(), int(Inutiles.size() / 5));
    });
    if (!pret) {
        png_destroy_read_struct(&m->png, &m->info, nullptr);
        throw std::bad_alloc();
    }
}

DecodeurPng::~DecodeurPng()
{
    png_destroy_read_struct(&m->png, &m->info, nullptr);
}

bool DecodeurPng::lireEntete()
{
    return m->proteger([this] { png_read_info(m->png, m->info); });
}

QSize DecodeurPng::taille() const
{
    const png_uint_32 largeur = png_get_image_width(m->png, m->info);
    const png_uint_32 hauteur = png_get_image_height(m->png, m->info);
    if (largeur == 0 || hauteur == 0)
        return {};
    return QSize(int(std::min<png_uint_32>(largeur, PNG_UINT_31_MAX)),
                 int(std::min<png_uint_32>(hauteur, PNG_UINT_31_MAX)));
}

QImage::Format DecodeurPng::format() const
{
    const int couleur = png_get_color_type(m->png, m->info);
    switch (m->cas()) {
    case Cas::Bits:
        return QImage::Format_Mono;
    case Cas::Gris16:
        return QImage::Format_Grayscale16;
    case Cas::Gris8:
        return QImage::Format_Grayscale8;
    case Cas::GrisIndexe:
        return QImage::Format_Indexed8;
    case Cas::Palette:
        return png_get_bit_depth(m->png, m->info) == 1 ? QImage::Format_Mono : QImage::Format_Indexed8;
    case Cas::Couleurs16:
        return (couleur & PNG_COLOR_MASK_ALPHA) || m->transparence() ? QImage::Format_RGBA64 : QImage::Format_RGBX64;
    case Cas::Couleurs8:
        return (couleur & PNG_COLOR_MASK_ALPHA) || m->transparence() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    }
    return QImage::Format_Invalid;
}

bool DecodeurPng::decoder(QImage &image)
{
    return m->decoder(image, true);
}

bool DecodeurPng::decoderParLaBibliotheque(QImage &image)
{
    return m->decoder(image, false);
}

bool DecodeurPng::memoireRefusee() const
{
    return m->memoireRefusee;
}
