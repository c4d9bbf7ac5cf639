/*
 * Builds synthetic pictures and the raw bytes that picture tools add to them: JPEG segments (Exif,
 * XMP, ICC, Photoshop, comments), GIF comment extensions and BMP encodings. Pixels come from
 * photoBruitee, which affiche reuses; the segment builders return SegmentJpeg values, while
 * debutDuScan, avantLaFin and entreLesScans place bytes inside an existing JPEG. Sizes are checked
 * against DonneesSegmentMax, and a request that cannot fit ends the run with qFatal rather than
 * returning a short segment.
 */
#include "ImagesDesOutils.h"

#include "OctetsHostiles.h"
#include "TiffExif.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <iterator>

namespace {

// The most data a segment holds: its length counts itself, in two bytes.
constexpr qsizetype DonneesSegmentMax = 65533;

// The identifier of the extended XMP, which the main packet names: an MD5 in hexadecimal.
const QByteArray GuidXmp("5B1A2E6F4C3D8E9A7B6C5D4E3F2A1B0C");

// Gives each pixel and channel a fixed pseudo-random value, so every run produces the same noise
// without any shared state.
quint32 hache(int x, int y, int c)
{
    quint32 h = quint32(x) * 73856093u ^ quint32(y) * 19349663u ^ quint32(c + 1) * 83492791u;
    // The shifts and the multiply spread the high bits into the low ones, because the caller keeps
    // only the remainder modulo 49.
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// A text of `longueur` bytes, this one repeated.
QByteArray texteDe(qsizetype longueur, const QByteArray &texte)
{
    // Repeats the text one more time than needed and cuts it, so longueur 10 with a 23-byte text
    // takes the first 10 bytes of one copy.
    return texte.repeated(longueur / texte.size() + 1).first(longueur);
}

// Data of the structure start on an even offset.
quint32 pair(qsizetype taille)
{
    // Rounds up to even: 17 becomes 18, and 10 stays 10.
    return quint32(taille + 1) & ~1u;
}

// Pads with one zero byte so the bytes match the offsets that pair computed.
void aligner(QByteArray &octets)
{
    if (octets.size() % 2)
        octets += '\0';
}

} // namespace

QImage photoBruitee(QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    // Clamped to 1 so a one-pixel side does not divide by zero; a 256-wide picture reaches 255 at
    // its last column.
    const int w = std::max(taille.width() - 1, 1);
    const int h = std::max(taille.height() - 1, 1);
    for (int y = 0; y < taille.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            const auto canal = [x, y](int c, int base) {
                // Adds an offset from -24 to 24 to the gradient's value, kept within 0 to 255.
                return std::clamp(base + int(hache(x, y, c) % 49) - 24, 0, 255);
            };
            ligne[x] = qRgb(canal(0, x * 255 / w), canal(1, y * 255 / h), canal(2, (x + y) * 255 / (w + h)));
        }
    }
    return image;
}

QImage affiche(QSize taille)
{
    static const QRgb Bandes[] = {qRgb(200, 30, 30), qRgb(240, 200, 20), qRgb(20, 120, 200), qRgb(250, 250, 250),
                                  qRgb(30, 30, 30)};
    QImage image = photoBruitee(taille);
    for (int y = 0; y < taille.height(); ++y) {
        // Only columns left of width / 2 are overwritten; bands 37 wide and 23 tall cycle through
        // the five colours in diagonal steps.
        for (int x = 0; x < taille.width() / 2; ++x)
            image.setPixel(x, y, Bandes[(x / 37 + y / 23) % std::size(Bandes)]);
    }
    return image;
}

QByteArray exifTiff(int orientation, const QByteArray &noteFabricant, const QByteArray &vignette)
{
    using namespace TiffExif;
    const QByteArray fabricant = QByteArray("Fabricant") + '\0';
    const QByteArray modele = QByteArray("Appareil photo 1") + '\0';
    // All offsets are computed before any byte is written, directory by directory, each string and
    // the note rounded to even; the check before the return confirms the layout matches them.
    constexpr quint32 Ifd0 = 8;
    const quint32 oFabricant = Ifd0 + tailleRepertoire(4);
    const quint32 oModele = oFabricant + pair(fabricant.size());
    const quint32 oExif = oModele + pair(modele.size());
    const quint32 oNote = oExif + tailleRepertoire(2);
    const quint32 ifd1 = oNote + pair(noteFabricant.size());
    const quint32 oVignette = ifd1 + tailleRepertoire(3);
    Ecriture tiff(false);
    tiff.entete(Ifd0);
    tiff.repertoire({{0x010F, Ascii, quint32(fabricant.size()), oFabricant},
                     {0x0110, Ascii, quint32(modele.size()), oModele},
                     TiffExif::orientation(quint16(orientation)),
                     {0x8769, Long, 1, oExif}},
                    ifd1);
    tiff.octets += fabricant;
    aligner(tiff.octets);
    tiff.octets += modele;
    aligner(tiff.octets);
    // Four bytes fit in the entry itself, so they are stored as the value read little-endian,
    // which writes them back in their own order.
    tiff.repertoire({{0x9000, Indefini, 4, qFromLittleEndian<quint32>("0231")},
                     {0x927C, Indefini, quint32(noteFabricant.size()), oNote}},
                    0);
    tiff.octets += noteFabricant;
    aligner(tiff.octets);
    tiff.repertoire({{0x0103, Court, 1, 6}, // the thumbnail is a JPEG
                     {0x0201, Long, 1, oVignette},
                     {0x0202, Long, 1, quint32(vignette.size())}},
                    0);
    // Ends the run if tailleRepertoire and the written bytes disagree, since every pointer in the
    // block would then be wrong.
    if (tiff.octets.size() != qsizetype(oVignette))
        qFatal("the Exif block's offsets are not where its parts are");
    return tiff.octets + vignette;
}

SegmentJpeg segmentExif(int orientation, const QImage &photo, QSize vignette, qsizetype longueur)
{
    const QByteArray jpeg = jpegAvecSegments(photo.scaled(vignette, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                             ScansJpeg::Sequentiels, {}, false, 95);
    const QByteArray entete("Exif\0\0", 6);
    // An even note, the byte it may leave over padding the segment.
    const qsizetype note = (longueur - entete.size() - exifTiff(orientation, {}, jpeg).size()) & ~qsizetype(1);
    // Below 1024 bytes of note, or above what a segment holds, the requested length is refused.
    if (note < 1024 || longueur > DonneesSegmentMax)
        qFatal("an Exif segment of %lld bytes cannot hold its thumbnail and a maker note", qint64(longueur));
    QByteArray donnees = entete + exifTiff(orientation, octetsAuHasard(note, quint32(orientation)), jpeg);
    // Zero bytes bring the data to exactly longueur.
    donnees += QByteArray(longueur - donnees.size(), '\0');
    return {0xE1, donnees};
}

SegmentJpeg segmentXmp(qsizetype longueur)
{
    const QByteArray espace("http://ns.adobe.com/xap/1.0/\0", 29);
    const QByteArray paquet =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "  <rdf:Description rdf:about=\"\" xmlns:xmpNote=\"http://ns.adobe.com/xmp/note/\" xmpNote:HasExtendedXMP=\""
        + GuidXmp + "\"/>\n </rdf:RDF>\n</x:xmpmeta>\n";
    const QByteArray fin("<?xpacket end=\"w\"?>");
    // The spaces fill what is left after the namespace, the packet and its end; a negative count
    // means the packet alone is too long.
    const qsizetype blancs = longueur - espace.size() - paquet.size() - fin.size();
    if (blancs < 0 || longueur > DonneesSegmentMax)
        qFatal("an XMP segment of %lld bytes cannot hold its packet", qint64(longueur));
    return {0xE1, espace + paquet + texteDe(blancs, QByteArray(99, ' ') + '\n') + fin};
}

QList<SegmentJpeg> segmentsXmpEtendu(qint64 octets)
{
    const QByteArray espace("http://ns.adobe.com/xmp/extension/\0", 35);
    // Each chunk loses its namespace, the 32-character identifier and two 4-byte numbers: 65533 -
    // 35 - 32 - 8 leaves 65458 bytes.
    const qsizetype portion = DonneesSegmentMax - espace.size() - GuidXmp.size() - 8;
    // Base64 of n bytes gives 4 characters for each 3, so octets * 3 / 4 + 3 bytes always yield at
    // least octets characters: 100 asked gives 78 bytes, 104 characters, cut to 100. Zero gives no
    // segment.
    const QByteArray contenu = octetsAuHasard(qsizetype(octets * 3 / 4 + 3), 5).toBase64().first(qsizetype(octets));
    QList<SegmentJpeg> segments;
    for (qsizetype debut = 0; debut < contenu.size(); debut += portion) {
        QByteArray tailles(8, '\0');
        // Each chunk carries the full length, then its own offset, both big-endian.
        qToBigEndian(quint32(contenu.size()), tailles.data());
        qToBigEndian(quint32(debut), tailles.data() + 4);
        segments.append({0xE1, espace + GuidXmp + tailles + contenu.mid(debut, portion)});
    }
    return segments;
}

QByteArray profilIcc(qsizetype longueur)
{
    QByteArray profil = QColorSpace(QColorSpace::SRgb).iccProfile();
    // The profile grows only when asked for more than its size, and its first four bytes, its
    // declared size, are rewritten big-endian to match.
    if (longueur > profil.size()) {
        profil += octetsAuHasard(longueur - profil.size(), 7);
        qToBigEndian(quint32(profil.size()), profil.data());
    }
    return profil;
}

QList<SegmentJpeg> segmentsIcc(const QByteArray &profil)
{
    const QByteArray entete("ICC_PROFILE\0", 12);
    // Each segment loses its 12-byte header and the two numbering bytes, leaving 65519 bytes of
    // profile; an empty profile gives no segment.
    const qsizetype morceau = DonneesSegmentMax - entete.size() - 2;
    const qsizetype nombre = (profil.size() + morceau - 1) / morceau;
    QList<SegmentJpeg> segments;
    for (qsizetype i = 0; i < nombre; ++i)
        segments.append({0xE2, entete + char(i + 1) + char(nombre) + profil.mid(i * morceau, morceau)});
    return segments;
}

SegmentJpeg segmentPhotoshop()
{
    QByteArray iptc;
    const auto champ = [&iptc](int numero, const QByteArray &valeur) {
        // Each field is 0x1C, record 2, its number, and its size in two big-endian bytes.
        iptc += QByteArray("\x1C\x02", 2) + char(numero) + char(valeur.size() >> 8) + char(valeur.size() & 0xFF);
        iptc += valeur;
    };
    champ(0, QByteArray("\x00\x04", 2)); // the record's version
    champ(120, "Assemblage, vue de face");
    for (const char *motCle : {"soudage", "assemblage", "MAG"})
        champ(25, motCle);
    // A resource of IPTC data, its name empty and padded to two bytes.
    QByteArray ressource = QByteArray("8BIM\x04\x04", 6) + QByteArray(2, '\0');
    QByteArray taille(4, '\0');
    qToBigEndian(quint32(iptc.size()), taille.data());
    ressource += taille + iptc;
    aligner(ressource);
    return {0xED, QByteArray("Photoshop 3.0\0", 14) + ressource};
}

QList<SegmentJpeg> commentaires(qint64 octets)
{
    // A segment's marker and its length field take four bytes, so each comment segment spans at
    // most 65537 bytes.
    constexpr qint64 EnTete = 4;
    if (octets < EnTete)
        qFatal("no segment takes %lld bytes", octets);
    QList<SegmentJpeg> segments;
    for (qint64 reste = octets; reste > 0;) {
        qint64 segment = std::min(reste, EnTete + DonneesSegmentMax);
        // A remainder of 1 to 3 bytes cannot form a segment, so this one gives up 4. For 65539,
        // the first takes 65533 and the second 6, with 2 bytes of text.
        if (reste - segment > 0 && reste - segment < EnTete)
            segment -= EnTete;
        segments.append({0xFE, texteDe(qsizetype(segment - EnTete), "Photo de l'assemblage. ")});
        reste -= segment;
    }
    return segments;
}

QList<SegmentJpeg> segmentsVides(int nombre)
{
    static const int Marqueurs[] = {0xE0, 0xE1, 0xFE};
    QList<SegmentJpeg> segments;
    segments.reserve(nombre);
    for (int i = 0; i < nombre; ++i)
        segments.append(SegmentJpeg{Marqueurs[i % std::size(Marqueurs)], {}});
    return segments;
}

qsizetype debutDuScan(const QByteArray &jpeg)
{
    // Starts after the two start bytes and stops at the first byte that is not 0xFF or when fewer
    // than four bytes remain, returning -1.
    for (qsizetype p = 2; p + 4 <= jpeg.size() && uchar(jpeg[p]) == 0xFF;) {
        if (uchar(jpeg[p + 1]) == 0xDA)
            return p;
        // The length counts its own two bytes but not the marker's, so the next segment starts 2 +
        // length further.
        p += 2 + qFromBigEndian<quint16>(jpeg.constData() + p + 2);
    }
    return -1;
}

QByteArray avantLaFin(const QByteArray &jpeg, const QByteArray &octets)
{
    const QByteArray fin("\xFF\xD9", 2);
    if (!jpeg.endsWith(fin))
        qFatal("a JPEG without its end marker");
    // Removes the end marker, appends the bytes, then puts it back.
    return jpeg.chopped(2) + octets + fin;
}

QByteArray entreLesScans(const QByteArray &jpeg, const QList<SegmentJpeg> &segments)
{
    // A scan's data never hold a marker's bytes: 0xFF is followed there by 0 or a restart number.
    const QByteArrayView debutScan("\xFF\xDA", 2);
    // The search restarts two bytes past the first scan marker so it finds the second.
    const qsizetype second = jpeg.indexOf(debutScan, jpeg.indexOf(debutScan) + 2);
    if (second < 0)
        qFatal("a JPEG of a single scan");
    QByteArray octets;
    for (const SegmentJpeg &s : segments) {
        QByteArray entete("\xFF\0\0\0", 4);
        entete[1] = char(s.marqueur);
        // The length counts itself, hence the size plus 2.
        qToBigEndian(quint16(s.donnees.size() + 2), entete.data() + 2);
        octets += entete + s.donnees;
    }
    // Insertion goes just before the second scan's marker, after everything the encoder put
    // between the scans.
    return QByteArray(jpeg).insert(second, octets);
}

QByteArray gifCommente(const QByteArray &gif, qsizetype longueur)
{
    const uchar champs = uchar(gif[10]);
    // Byte 10 is the screen descriptor's flags: with a global table of 7 as its size, it takes 3
    // << 8, that is 768 bytes.
    const qsizetype table = champs & 0x80 ? 3 << ((champs & 7) + 1) : 0;
    const QByteArray texte = texteDe(longueur, "Photo de l'assemblage. ");
    QByteArray extension("\x21\xFE", 2);
    // Sub-blocks of at most 255 bytes, each after its length, end with a zero byte: 600 bytes give
    // 255, 255 and 90.
    for (qsizetype i = 0; i < texte.size(); i += 255) {
        const QByteArray bloc = texte.mid(i, 255);
        extension += char(bloc.size()) + bloc;
    }
    extension += '\0';
    // The extension goes after the 6-byte header, the 7-byte screen descriptor and any global
    // table.
    return QByteArray(gif).insert(13 + table, extension);
}

QByteArray bmpRle8(const QImage &indexee)
{
    const int largeur = indexee.width();
    QByteArray codes;
    // Bitmap rows run from the bottom up.
    for (int y = indexee.height() - 1; y >= 0; --y) {
        const uchar *ligne = indexee.constScanLine(y);
        for (int x = 0; x < largeur;) {
            int n = 1;
            while (x + n < largeur && n < 255 && ligne[x + n] == ligne[x])
                ++n;
            if (n >= 2) {
                codes += char(n) + QByteArray(1, char(ligne[x]));
                x += n;
                continue;
            }
            // The pixels as they stand, up to where one repeats; fewer than three make runs of one.
            int m = 1;
            // The literal stretch stops before two equal pixels so they can start a run. For 5 5 5
            // 7 8 9 9, the codes are a run of three 5s, single runs for 7 and 8, then a run of two
            // 9s.
            while (x + m < largeur && m < 255 && !(x + m + 1 < largeur && ligne[x + m] == ligne[x + m + 1]))
                ++m;
            // After a zero byte, the counts 0, 1 and 2 are escapes, so a literal stretch needs at
            // least three pixels.
            if (m < 3) {
                for (int k = 0; k < m; ++k)
                    codes += '\x01' + QByteArray(1, char(ligne[x + k]));
            } else {
                codes += '\0' + QByteArray(1, char(m)) + QByteArray(reinterpret_cast<const char *>(ligne + x), m);
                // A literal stretch is padded to an even length.
                if (m % 2)
                    codes += '\0';
            }
            x += m;
        }
        // The end of each row, the last one's the end of the bitmap.
        codes += y > 0 ? QByteArray("\x00\x00", 2) : QByteArray("\x00\x01", 2);
    }
    return bmpBrut(indexee.size(), 8, 1, indexee.colorTable(), codes);
}

QByteArray bmp32(const QImage &image)
{
    // Converting first makes each pixel one QRgb whatever the source format.
    const QImage rvb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray pixels;
    pixels.reserve(qsizetype(4) * rvb.width() * rvb.height());
    for (int y = rvb.height() - 1; y >= 0; --y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(rvb.constScanLine(y));
        for (int x = 0; x < rvb.width(); ++x) {
            for (const int octet : {qBlue(ligne[x]), qGreen(ligne[x]), qRed(ligne[x]), 0})
                pixels += char(octet);
        }
    }
    return bmpBrut(rvb.size(), 32, 0, {}, pixels);
}
