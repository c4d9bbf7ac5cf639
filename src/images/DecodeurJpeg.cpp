#include "DecodeurJpeg.h"

#include "OctetsImage.h"
#include "SensExif.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include <jpeglib.h>
// After jpeglib.h, which they need: the marker reader's state, which the library leaves open to
// the readers of segments, tells the bytes it passed over between segments.
#include <jerror.h>
#include <jpegint.h>

namespace {

// A scan's data are read this many bytes at a time; the segments around the scans, a few
// kilobytes at a time: a segment the library passes over is then sought past, not read.
constexpr qint64 Piece = qint64(64) << 10;
constexpr qint64 PieceSegments = qint64(4) << 10;

// The most bytes one block of 8 × 8 coefficients takes in a scan: each coefficient a Huffman code
// of 16 bits at most and up to 16 bits of its value, every byte doubled where it is 0xFF, and a
// restart marker. Coded arithmetically, a coefficient takes at most 32 decisions of 16 bits each.
constexpr qint64 OctetsBlocHuffman = 2 * 64 * (16 + 16) / 8 + 2;
constexpr qint64 OctetsBlocArithmetique = 2 * 64 * 32 * 16 / 8 + 2;

// The most bytes of no segment the library passes over in a row, looking for the next marker: a
// few stand between segments or before the end marker of some files; many are a download cut
// short and filled with zeros, or a file's sparse tail, which the segments' own bound (the file's
// size) would have the library read to its end.
constexpr unsigned EtrangersMax = 1u << 20;

// What the source gives once the bytes, or those the picture may take, are read: an end marker,
// after which the library fills whatever it still misses, and says so.
const JOCTET FinFactice[2] = {0xFF, JPEG_EOI};

} // namespace

struct DecodeurJpeg::Etat
{
    explicit Etat(OctetsImage &o)
        : octets(o)
    {}

    struct Erreurs
    {
        jpeg_error_mgr pub;
        std::jmp_buf saut;
    };

    // Runs `f`, calls into the library holding no object that has a destructor: false when the
    // library refused, its error code kept.
    template <typename F>
    bool proteger(F f)
    {
        if (setjmp(erreurs.saut)) {
            codeErreur = erreurs.pub.msg_code;
            memoireRefusee = memoireRefusee || codeErreur == JERR_OUT_OF_MEMORY;
            return false;
        }
        f();
        return true;
    }

    qint64 consommes() const { return position - qint64(source.bytes_in_buffer); }
    qint64 blocs() const;
    void noterScan();
    bool composantesCompletes() const;
    std::optional<QSize> pointsParMetre() const;
    void lireLignes(QImage &image);

    OctetsImage &octets;
    QByteArray tampon; // the pieces read from a file, the library's own
    jpeg_decompress_struct info{};
    Erreurs erreurs{};
    jpeg_source_mgr source{};
    qint64 position = 0;   // of the next byte the source reads
    qint64 finDonnees = 0; // the most the data of the scan being read may reach
    bool coupee = false;
    bool auBout = false;
    bool memoireRefusee = false;
    int codeErreur = 0;
    int scans = 0;
    unsigned composantesVues = 0;    // a bit for each component a scan held
    std::optional<QSize> resolution; // in dots a metre
    QByteArray exif;                 // the first Exif segment's data, its identifier included
    Entete entete;
};

namespace {

DecodeurJpeg::Etat &etat(j_common_ptr info)
{
    return *static_cast<DecodeurJpeg::Etat *>(info->client_data);
}

DecodeurJpeg::Etat &etat(j_decompress_ptr info)
{
    return *static_cast<DecodeurJpeg::Etat *>(info->client_data);
}

// The library's errors end its call: back where it was called (proteger).
[[noreturn]] void erreurFatale(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<DecodeurJpeg::Etat::Erreurs *>(info->err)->saut, 1);
}

// Its warnings are its account of the picture: the data of a scan ending before its blocks (which
// it fills), or running into another marker than the restart it expects, mean rows not from the
// file; so do bytes its blocks did not take before an end marker the file does not hold, the one
// the source gives once the bytes end (a download cut short and filled with zeros to its length,
// whose zeros decode as blocks). Bytes between segments, a file ending after its data, and bytes
// before the file's own end marker (many webcams write a few after their last row) cost nothing.
void avertissement(j_common_ptr info, int niveau)
{
    if (niveau >= 0)
        return;
    ++info->err->num_warnings;
    DecodeurJpeg::Etat &e = etat(info);
    const int code = info->err->msg_code;
    const bool avantLaFinFactice = code == JWRN_EXTRANEOUS_DATA && info->err->msg_parm.i[1] == JPEG_EOI && e.auBout;
    if (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || avantLaFinFactice)
        e.coupee = true;
}

void silence(j_common_ptr) {}

void debutSource(j_decompress_ptr) {}

void finSource(j_decompress_ptr) {}

// Whether the library reads a scan's data now, rather than the markers and segments around them:
// its input then goes to the coefficients' controller.
bool donneesDeScan(j_decompress_ptr info)
{
    return info->coef && info->inputctl->consume_input == info->coef->consume_data;
}

// The next piece of the bytes, no further than the picture may take: a scan's data within what
// its blocks take, the segments within the bytes, wherever they stand. Called from inside the
// library, which no exception may pass through: memory refused for a piece ends the bytes, noted.
boolean remplir(j_decompress_ptr info)
{
    DecodeurJpeg::Etat &e = etat(info);
    QByteArrayView lus;
    const bool donnees = donneesDeScan(info);
    const qint64 n =
        donnees ? std::min(Piece, e.finDonnees - e.position) : std::min(PieceSegments, e.octets.taille() - e.position);
    if (n > 0 && info->marker->discarded_bytes <= EtrangersMax) {
        try {
            lus = e.octets.lire(e.position, n, e.tampon);
        } catch (const std::bad_alloc &) {
            e.memoireRefusee = true;
        }
    }
    if (lus.isEmpty()) {
        e.auBout = true;
        WARNMS(info, JWRN_JPEG_EOF);
        info->src->next_input_byte = FinFactice;
        info->src->bytes_in_buffer = sizeof FinFactice;
        return TRUE;
    }
    e.position += lus.size();
    info->src->next_input_byte = reinterpret_cast<const JOCTET *>(lus.data());
    info->src->bytes_in_buffer = size_t(lus.size());
    return TRUE;
}

// Segments passed over are not read: the next piece starts after them.
void sauter(j_decompress_ptr info, long n)
{
    if (n <= 0)
        return;
    jpeg_source_mgr &source = *info->src;
    if (size_t(n) <= source.bytes_in_buffer) {
        source.next_input_byte += n;
        source.bytes_in_buffer -= size_t(n);
        return;
    }
    etat(info).position += qint64(n) - qint64(source.bytes_in_buffer);
    source.bytes_in_buffer = 0;
}

// The next byte, as the library's own readers take it: the source never suspends, and gives its
// end marker once the bytes end.
JOCTET octet(j_decompress_ptr info)
{
    jpeg_source_mgr &source = *info->src;
    if (source.bytes_in_buffer == 0)
        source.fill_input_buffer(info);
    --source.bytes_in_buffer;
    return *source.next_input_byte++;
}

// The next `n` bytes into `data`, a piece at a time.
void copier(j_decompress_ptr info, char *data, qint64 n)
{
    jpeg_source_mgr &source = *info->src;
    while (n > 0) {
        if (source.bytes_in_buffer == 0)
            source.fill_input_buffer(info);
        const qint64 pris = std::min<qint64>(n, qint64(source.bytes_in_buffer));
        std::memcpy(data, source.next_input_byte, size_t(pris));
        data += pris;
        n -= pris;
        source.next_input_byte += pris;
        source.bytes_in_buffer -= size_t(pris);
    }
}

// The bytes of a segment after its length word; fewer than none for a length word that counts less
// than itself, which the library takes for a segment of no bytes.
qint64 longueurSegment(j_decompress_ptr info)
{
    const qint64 haut = octet(info);
    return (haut << 8) + octet(info) - 2;
}

void passer(j_decompress_ptr info, qint64 n)
{
    if (n > 0)
        info->src->skip_input_data(info, long(n));
}

// Memory refused for the list of units is noted, never thrown through the library.
void noterUnite(DecodeurJpeg::Etat &e, int unite)
{
    try {
        e.entete.unitesApp0.append(unite);
    } catch (const std::bad_alloc &) {
        e.memoireRefusee = true;
    }
}

// An APP0 segment, as the library reads one, but without keeping it: its unit byte noted, and a
// JFIF header taken as the library takes it (the last one before the frame stands). Read by the
// program because the library keeps the segments it is asked to save in a list it walks to the
// end for each new one, which makes a file of many empty segments cost the square of their count.
boolean segmentApp0(j_decompress_ptr info)
{
    constexpr qint64 Jfif = 14; // the identifier, version, unit, densities and thumbnail's size
    const qint64 longueur = longueurSegment(info);
    std::array<JOCTET, Jfif> d{};
    const qint64 lus = std::clamp<qint64>(longueur, 0, Jfif);
    copier(info, reinterpret_cast<char *>(d.data()), lus);
    if (lus > 7)
        noterUnite(etat(info), d[7]);
    if (lus == Jfif && std::memcmp(d.data(), "JFIF", 5) == 0) {
        info->saw_JFIF_marker = TRUE;
        info->JFIF_major_version = d[5];
        info->JFIF_minor_version = d[6];
        info->density_unit = d[7];
        info->X_density = UINT16((d[8] << 8) + d[9]);
        info->Y_density = UINT16((d[10] << 8) + d[11]);
    }
    passer(info, longueur - lus);
    return TRUE;
}

// An APP1 segment: the first one of Exif kept whole (64 kB at most), where the camera notes how
// the photo is to be turned; any other passed over. Memory refused for it is noted, never thrown
// through the library.
boolean segmentApp1(j_decompress_ptr info)
{
    constexpr qint64 Identifiant = 6;
    DecodeurJpeg::Etat &e = etat(info);
    const qint64 longueur = longueurSegment(info);
    if (!e.exif.isEmpty() || longueur < Identifiant) {
        passer(info, longueur);
        return TRUE;
    }
    std::array<char, Identifiant> debut{};
    copier(info, debut.data(), Identifiant);
    if (std::memcmp(debut.data(), "Exif\0\0", Identifiant) != 0) {
        passer(info, longueur - Identifiant);
        return TRUE;
    }
    try {
        e.exif.resize(qsizetype(longueur));
    } catch (const std::bad_alloc &) {
        e.memoireRefusee = true;
        passer(info, longueur - Identifiant);
        return TRUE;
    }
    std::memcpy(e.exif.data(), debut.data(), Identifiant);
    copier(info, e.exif.data() + Identifiant, longueur - Identifiant);
    return TRUE;
}

DecodeurJpeg::Refus refusDe(int code)
{
    switch (code) {
    case JERR_SOS_NO_SOF:
    case JERR_SOF_UNSUPPORTED:
        return DecodeurJpeg::Refus::SansTrame;
    case JERR_BAD_PRECISION:
        return DecodeurJpeg::Refus::Precision;
    case JERR_EMPTY_IMAGE:
        return DecodeurJpeg::Refus::TailleNulle;
    case JERR_IMAGE_TOO_BIG:
        return DecodeurJpeg::Refus::HorsLimite;
    default:
        return DecodeurJpeg::Refus::Autre;
    }
}

} // namespace

// The blocks of the frame in all its components, as many as its units of the largest sampling
// factors hold: no scan holds more.
qint64 DecodeurJpeg::Etat::blocs() const
{
    const qint64 hMax = 8 * std::max(info.max_h_samp_factor, 1);
    const qint64 vMax = 8 * std::max(info.max_v_samp_factor, 1);
    const qint64 unites =
        (qint64(info.image_width) + hMax - 1) / hMax * ((qint64(info.image_height) + vMax - 1) / vMax);
    qint64 parUnite = 0;
    for (int c = 0; c < info.num_components; ++c)
        parUnite += qint64(info.comp_info[c].h_samp_factor) * info.comp_info[c].v_samp_factor;
    return unites * parUnite;
}

// A scan begins: its components are noted, and its data bounded by what its blocks take at their
// worst.
void DecodeurJpeg::Etat::noterScan()
{
    ++scans;
    for (int i = 0; i < info.comps_in_scan; ++i)
        composantesVues |= 1u << info.cur_comp_info[i]->component_index;
    const qint64 parBloc = info.arith_code ? OctetsBlocArithmetique : OctetsBlocHuffman;
    finDonnees = consommes() + blocs() * parBloc;
}

// Every component came from a scan; in a progressive picture, every coefficient of each to its
// last bit.
bool DecodeurJpeg::Etat::composantesCompletes() const
{
    if (composantesVues != (1u << info.num_components) - 1)
        return false;
    if (!info.progressive_mode || !info.coef_bits)
        return true;
    for (int c = 0; c < info.num_components; ++c) {
        if (std::any_of(info.coef_bits[c], info.coef_bits[c] + DCTSIZE2, [](int bits) { return bits != 0; }))
            return false;
    }
    return true;
}

// The resolution its JFIF header gives, in dots a metre; nothing without one or without a unit.
std::optional<QSize> DecodeurJpeg::Etat::pointsParMetre() const
{
    if (!info.saw_JFIF_marker || (info.density_unit != 1 && info.density_unit != 2))
        return std::nullopt;
    const double parMetre = info.density_unit == 1 ? 100. / 2.54 : 100.;
    return QSize(int(parMetre * info.X_density), int(parMetre * info.Y_density));
}

// The rows into the picture's own memory, until the last or until the library says data are
// missing; four components turned into red, green and blue as the image library turns them.
void DecodeurJpeg::Etat::lireLignes(QImage &image)
{
    uchar *const pixels = image.bits();
    const qsizetype octetsLigne = image.bytesPerLine();
    while (info.output_scanline < info.output_height && !coupee) {
        uchar *const ligne = pixels + octetsLigne * info.output_scanline;
        JSAMPROW rangee = ligne;
        if (!proteger([this, &rangee] { jpeg_read_scanlines(&info, &rangee, 1); }))
            return;
        if (info.out_color_space != JCS_CMYK)
            continue;
        auto *rgb = reinterpret_cast<QRgb *>(ligne);
        for (JDIMENSION x = 0; x < info.output_width; ++x) {
            const uchar *cmjn = ligne + 4 * x;
            const int k = cmjn[3];
            rgb[x] = qRgb(k * cmjn[0] / 255, k * cmjn[1] / 255, k * cmjn[2] / 255);
        }
    }
}

DecodeurJpeg::DecodeurJpeg(OctetsImage &octets)
    : m(std::make_unique<Etat>(octets))
{
    m->info.err = jpeg_std_error(&m->erreurs.pub);
    m->erreurs.pub.error_exit = erreurFatale;
    m->erreurs.pub.emit_message = avertissement;
    m->erreurs.pub.output_message = silence;
    m->info.client_data = m.get();
    // The library's own memory is its first request: refused, the error ends it here.
    if (!m->proteger([this] { jpeg_create_decompress(&m->info); })) {
        jpeg_destroy_decompress(&m->info);
        throw std::bad_alloc();
    }
    m->source.init_source = debutSource;
    m->source.fill_input_buffer = remplir;
    m->source.skip_input_data = sauter;
    m->source.resync_to_restart = jpeg_resync_to_restart;
    m->source.term_source = finSource;
    m->info.src = &m->source;
    jpeg_set_marker_processor(&m->info, JPEG_APP0, segmentApp0);
    jpeg_set_marker_processor(&m->info, JPEG_APP0 + 1, segmentApp1);
}

DecodeurJpeg::~DecodeurJpeg()
{
    jpeg_destroy_decompress(&m->info);
}

bool DecodeurJpeg::lireEntete()
{
    const bool lue = m->proteger([this] { jpeg_read_header(&m->info, TRUE); });
    m->entete.taille = QSize(int(m->info.image_width), int(m->info.image_height));
    m->entete.composantes = m->info.num_components;
    // The header's own: the decoder reads on to the end marker, where another JFIF header would
    // overwrite it.
    m->resolution = m->pointsParMetre();
    if (lue)
        m->noterScan();
    return lue;
}

const DecodeurJpeg::Entete &DecodeurJpeg::entete() const
{
    return m->entete;
}

DecodeurJpeg::Refus DecodeurJpeg::refus() const
{
    return m->codeErreur == 0 ? Refus::Aucun : refusDe(m->codeErreur);
}

QImage::Format DecodeurJpeg::format() const
{
    switch (m->info.num_components) {
    case 1:
        return QImage::Format_Grayscale8;
    case 3:
    case 4:
        return QImage::Format_RGB32;
    default:
        return QImage::Format_Invalid;
    }
}

QSize DecodeurJpeg::tailleDecodee(QSize voulue)
{
    // As the image library chose it: the largest of 8, 4 and 2 that the size divides into at
    // least as many times, in both directions.
    const unsigned fois = voulue.isEmpty()
        ? 1
        : std::min(m->info.image_width / unsigned(voulue.width()), m->info.image_height / unsigned(voulue.height()));
    unsigned diviseur = 8;
    while (diviseur > fois && diviseur > 1)
        diviseur /= 2;
    m->info.scale_num = 1;
    m->info.scale_denom = diviseur;
    m->info.out_color_space = m->info.num_components == 1 ? JCS_GRAYSCALE
        : m->info.num_components == 4                     ? JCS_CMYK
                                                          : JCS_EXT_BGRX;
    if (!m->proteger([this] { jpeg_calc_output_dimensions(&m->info); }))
        return {};
    return QSize(int(m->info.output_width), int(m->info.output_height));
}

qint64 DecodeurJpeg::memoireInterne() const
{
    if (!m->info.progressive_mode && m->info.comps_in_scan == m->info.num_components)
        return 0;
    qint64 octets = 0;
    for (int c = 0; c < m->info.num_components; ++c) {
        const jpeg_component_info &composante = m->info.comp_info[c];
        const auto arrondi = [](qint64 n, qint64 multiple) { return (n + multiple - 1) / multiple * multiple; };
        octets += arrondi(composante.width_in_blocks, composante.h_samp_factor)
            * arrondi(composante.height_in_blocks, composante.v_samp_factor) * qint64(sizeof(JBLOCK));
    }
    return octets;
}

DecodeurJpeg::Issue DecodeurJpeg::decoder(QImage &image)
{
    Etat &e = *m;
    // A picture of several scans is taken whole before its rows, each scan's bytes bounded in turn.
    const bool plusieurs = e.info.progressive_mode || e.info.comps_in_scan < e.info.num_components;
    e.info.buffered_image = plusieurs ? TRUE : FALSE;
    if (!e.proteger([&e] { jpeg_start_decompress(&e.info); }))
        return Issue::Illisible;
    int etape = JPEG_SUSPENDED;
    while (plusieurs && etape != JPEG_REACHED_EOI && !e.coupee) {
        if (!e.proteger([&e, &etape] { etape = jpeg_consume_input(&e.info); }))
            return Issue::Illisible;
        if (etape == JPEG_REACHED_SOS) {
            e.noterScan();
            if (e.scans > ScansMax)
                return Issue::Illisible;
        }
    }
    if (plusieurs && !e.coupee && !e.proteger([&e] { jpeg_start_output(&e.info, e.info.input_scan_number); }))
        return Issue::Illisible;
    e.lireLignes(image);
    const bool lignes = e.info.output_scanline == e.info.output_height;
    const bool erreur = e.codeErreur != 0;
    // What the frame and its scans said, taken before the end of decoding: it reads on past the
    // last scan, where a frame header the library then refuses overwrites the frame's count of
    // components, and frees the coefficients' account.
    const bool composantes = lignes && !erreur && e.composantesCompletes();
    // The last scan's data end at the end marker, or at the file's end: read up to it, within what
    // the scan may take, and nothing after it; a structure the library refuses there takes nothing
    // from the rows.
    if (composantes && !plusieurs && !e.coupee)
        e.proteger([&e] { jpeg_finish_decompress(&e.info); });
    jpeg_abort_decompress(&e.info);
    if (erreur && !e.coupee)
        return Issue::Illisible;
    if (e.coupee || !composantes)
        return Issue::Coupee;
    if (e.resolution) {
        image.setDotsPerMeterX(e.resolution->width());
        image.setDotsPerMeterY(e.resolution->height());
    }
    return Issue::Entiere;
}

bool DecodeurJpeg::auBout() const
{
    return m->auBout;
}

QImageIOHandler::Transformations DecodeurJpeg::sens() const
{
    return SensExif::depuisSegment(m->exif);
}

bool DecodeurJpeg::memoireRefusee() const
{
    return m->memoireRefusee;
}
