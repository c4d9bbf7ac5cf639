#include "ImageJpeg.h"

namespace {

int octet(QByteArrayView o, qsizetype p)
{
    return static_cast<unsigned char>(o[p]);
}

int JPEGWord(QByteArrayView o, qsizetype p)
{
    return octet(o, p) * 256 + octet(o, p + 1);
}

bool estEnteteDeTrame(int marqueur)
{
    // Start-of-frame markers; C4 (Huffman tables) and C8 to CF (arithmetic coding and reserved)
    // are not among them.
    return (marqueur >= 0xC0 && marqueur <= 0xC3) || (marqueur >= 0xC5 && marqueur <= 0xC7);
}

QByteArray espaceCouleur(int composantes)
{
    switch (composantes) {
    // clang-format off
    case 1: return QByteArrayLiteral("DeviceGray");
    case 3: return QByteArrayLiteral("DeviceRGB");
    case 4: return QByteArrayLiteral("DeviceCMYK");
    default: return {};
        // clang-format on
    }
}

} // namespace

bool lireEnteteJpeg(QByteArrayView o, JPEGImage &image, QString &raison)
{
    const qsizetype taille = o.size();
    if (taille < kTailleMiniJpeg) {
        raison = QStringLiteral("Fichier image non JPEG.");
        return false;
    }
    if (JPEGWord(o, 0) != 0xFFD8 || JPEGWord(o, taille - 2) != 0xFFD9) {
        raison = QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.");
        return false;
    }
    const QString tronque = QStringLiteral("Fichier image JPEG tronqué.");
    bool trame = false;
    bool balayage = false;
    int composantes = 0;
    // Segments follow each other up to the first scan, whose compressed data are not segments;
    // the frame header always comes before it. Every field is checked against the end.
    qsizetype p = 2;
    while (p < taille - 2) {
        if (p + 4 > taille) {
            raison = tronque;
            return false;
        }
        while (JPEGWord(o, p) == 0xFFFF && p + 5 < taille)
            ++p; // fill bytes before a marker
        const int marqueur = JPEGWord(o, p);
        const int longueur = JPEGWord(o, p + 2);
        if (marqueur == 0xFFDA) {
            balayage = true;
            break;
        }
        if (marqueur == 0xFFE0) {
            if (p + 11 >= taille) {
                raison = tronque;
                return false;
            }
            static const QString unites[] = {QStringLiteral("Dots"), QStringLiteral("Dots/inch (DPI)"),
                                             QStringLiteral("Dots/cm")};
            const int unite = octet(o, p + 11);
            if (unite > 2) {
                raison = QStringLiteral("Erreur de résolution d'image , l'Opcode est %1\r\n"
                                        "Les Opcodes valides sont  0, 1, 2.")
                             .arg(unite);
                return false;
            }
            image.str_DensityUnit = unites[unite];
        } else if (marqueur >> 8 == 0xFF && estEnteteDeTrame(marqueur & 0xFF)) {
            if (p + 9 >= taille) {
                raison = tronque;
                return false;
            }
            image.l_Height = JPEGWord(o, p + 5);
            image.l_Width = JPEGWord(o, p + 7);
            composantes = octet(o, p + 9);
            trame = true;
        }
        p += 2 + longueur;
    }
    if (!balayage && p != taille - 2) {
        raison = tronque; // the segments run past the end
        return false;
    }
    if (!trame) {
        raison = QStringLiteral("En-tête d'image JPEG introuvable.");
        return false;
    }
    image.str_ColorSpace = espaceCouleur(composantes);
    if (image.str_ColorSpace.isEmpty()) {
        raison = QStringLiteral("Nombre de composantes de couleur non supporté : %1.").arg(composantes);
        return false;
    }
    if (!balayage) {
        raison = tronque;
        return false;
    }
    if (image.l_Width == 0 || image.l_Height == 0) {
        raison = QStringLiteral("Image JPEG sans largeur ou sans hauteur.");
        return false;
    }
    image.l_FileSize = taille;
    image.i_BitsPerComponent = 8;
    image.str_Filter = QByteArrayLiteral("DCTDecode");
    return true;
}
