#include "ImageJpeg.h"

#include "images/DecodeurJpeg.h"
#include "images/OctetsImage.h"

namespace {

int octet(QByteArrayView o, qsizetype p)
{
    return static_cast<unsigned char>(o[p]);
}

int JPEGWord(QByteArrayView o, qsizetype p)
{
    return octet(o, p) * 256 + octet(o, p + 1);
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

// The density units of the JFIF header, by their byte.
const QString Unites[] = {QStringLiteral("Dots"), QStringLiteral("Dots/inch (DPI)"), QStringLiteral("Dots/cm")};

// Why the JPEG library refused the header, in the words the user is shown.
QString refusDuLecteur(const DecodeurJpeg &lecteur)
{
    if (!lecteur.auBout()) {
        switch (lecteur.refus()) {
        case DecodeurJpeg::Refus::SansTrame:
            return QStringLiteral("En-tête d'image JPEG introuvable.");
        case DecodeurJpeg::Refus::TailleNulle:
            return QStringLiteral("Image JPEG sans largeur ou sans hauteur.");
        default:
            break;
        }
    }
    return QStringLiteral("Fichier image JPEG tronqué.");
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
    // The header as the JPEG library reads it, up to the first scan: its frame, and each APP0
    // segment's unit, in their order.
    OctetsImage octets(o);
    DecodeurJpeg lecteur(octets);
    // Samples of 12 bits are embedded as they are: the header is read, only their decoding is not.
    const bool lu = lecteur.lireEntete() || lecteur.refus() == DecodeurJpeg::Refus::Precision;
    const DecodeurJpeg::Entete &entete = lecteur.entete();
    for (const int unite : entete.unitesApp0) {
        if (unite > 2) {
            raison = QStringLiteral("Erreur de résolution d'image , l'Opcode est %1\r\n"
                                    "Les Opcodes valides sont  0, 1, 2.")
                         .arg(unite);
            return false;
        }
        image.str_DensityUnit = Unites[unite];
    }
    // A frame header read before the bytes ran out tells its components, even where the library
    // refuses the rest.
    const bool trameLue = entete.composantes > 0 && (lu || !lecteur.auBout());
    if (trameLue) {
        image.str_ColorSpace = espaceCouleur(entete.composantes);
        if (image.str_ColorSpace.isEmpty()) {
            raison = QStringLiteral("Nombre de composantes de couleur non supporté : %1.").arg(entete.composantes);
            return false;
        }
    }
    if (!lu) {
        raison = refusDuLecteur(lecteur);
        return false;
    }
    image.l_Width = entete.taille.width();
    image.l_Height = entete.taille.height();
    image.l_FileSize = taille;
    image.i_BitsPerComponent = 8;
    image.str_Filter = QByteArrayLiteral("DCTDecode");
    return true;
}
