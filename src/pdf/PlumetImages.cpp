#include "Plumet.h"

#include "EcriturePdf.h"

#include "platform/LectureFichier.h"

namespace {

// The endings the writer takes for JPEG files, letter case included; the width query alone also
// takes them in capitals.
bool extensionAdmise(const QString &nom, bool majusculesAdmises)
{
    if (nom.endsWith(QLatin1String("jpg")) || nom.endsWith(QLatin1String("jpeg")))
        return true;
    return majusculesAdmises && (nom.endsWith(QLatin1String("JPG")) || nom.endsWith(QLatin1String("JPEG")));
}

} // namespace

// What a file's bytes and bytes held in memory both go through before they are embedded.
bool Plumet::accepterJpeg(QByteArray octets, JPEGImage &image, QString &raison)
{
    if (octets.size() < kTailleMiniJpeg) {
        raison = QStringLiteral("Fichier image non JPEG.");
        return false;
    }
    image.a_Data = std::move(octets);
    return lireEnteteJpeg(image.a_Data, image, raison);
}

void Plumet::signalerImage(const QString &raison) const
{
    signaler(QStringLiteral("Fichier Image - "),
             raison + QStringLiteral("\r\nImpossible d'inclure l'image dans le fichier PDF."));
}

// Reads the whole file once: the writer keeps its own copy, so the caller may delete the file as
// soon as the picture is placed.
bool Plumet::lireImage(const QString &pFileName, bool majusculesAdmises, JPEGImage &image) const
{
    QString raison;
    if (!pFileName.contains(QLatin1Char('.'))) {
        raison = QStringLiteral("Le fichier image %1 ne possède pas d'extension.").arg(pFileName);
    } else if (!extensionAdmise(pFileName, majusculesAdmises)) {
        raison = QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.");
    } else {
        Resultat<QByteArray> octets = lireFichier(pFileName, kTailleMaxiJpeg);
        if (octets.erreur.cause() == Erreur::Cause::FichierEndommage)
            raison = QStringLiteral("Fichier image trop grand.");
        else if (accepterJpeg(octets.valeur.value_or(QByteArray()), image, raison))
            return true;
    }
    signalerImage(raison);
    return false;
}

double Plumet::PDFImageWidth(const QString &pFileName)
{
    JPEGImage image;
    return lireImage(pFileName, true, image) ? image.l_Width : 0;
}

double Plumet::PDFImageHeight(const QString &pFileName)
{
    JPEGImage image;
    return lireImage(pFileName, false, image) ? image.l_Height : 0;
}

// The file is read again for every page, as it may have changed; bytes equal to the ones last read
// from it are shared with them.
void Plumet::PDFImage(const QString &pFileName, double x, double y, double w, double h, const QString &URLLink)
{
    JPEGImage image;
    if (!lireImage(pFileName, false, image))
        return;
    QByteArray &dernier = m_jpegsLus[pFileName];
    if (dernier == image.a_Data)
        image.a_Data = dernier;
    else
        dernier = image.a_Data;
    placerImage(std::move(image), x, y, w, h, URLLink);
}

void Plumet::PDFImageJpeg(const QByteArray &octets, double x, double y, double w, double h, const QString &URLLink)
{
    JPEGImage image;
    QString raison;
    if (accepterJpeg(octets, image, raison))
        placerImage(std::move(image), x, y, w, h, URLLink);
    else
        signalerImage(raison);
}

void Plumet::placerImage(JPEGImage image, double x, double y, double w, double h, const QString &URLLink)
{
    const double k = d_Unit;
    const double largeurPixels = image.l_Width;
    const double hauteurPixels = image.l_Height;
    if (w == 0 && h == 0) {
        w = largeurPixels / k; // one point per pixel
        h = hauteurPixels / k;
    }
    if (w == 0)
        w = h * largeurPixels / hauteurPixels;
    if (h == 0)
        h = w * hauteurPixels / largeurPixels;
    const int n = ++v_ImageCount;
    a_Images.resize(n - 1);
    a_Images.append(std::move(image));
    AppendLine(str_Content, "q");
    AppendLine(str_Content, Nb{k * w}, " 0 0 ", Nb{k * h}, ' ', Nb{k * x}, ' ', Nb{hauteurPage() - k * (y + h)},
               " cm /ImgJPEG", n, " Do Q");
    d_ImageWidth = w;
    d_ImageHeight = h;
    AttachLink(URLLink, true, x, y);
    d_X = x + w;
    d_Y = y + h;
}

void Plumet::WriteImageObject(int n)
{
    JPEGImage &image = a_Images[n - 1];
    commencerObjet(nouvelObjet());
    AppendLine(o_Output, "<</Type /XObject");
    AppendLine(o_Output, "/Subtype /Image");
    AppendLine(o_Output, "/Filter [/DCTDecode ]");
    AppendLine(o_Output, "/Width ", image.l_Width);
    AppendLine(o_Output, "/Height ", image.l_Height);
    AppendLine(o_Output, "/ColorSpace /", image.str_ColorSpace);
    AppendLine(o_Output, "/BitsPerComponent ", image.i_BitsPerComponent);
    AppendLine(o_Output, "/Length ", image.a_Data.size());
    AppendLine(o_Output, "/Name /ImgJPEG", n, ">>");
    AppendLine(o_Output, "stream");
    ajouterMorceau(image.a_Data);
    AppendLine(o_Output);
    AppendLine(o_Output, "endstream");
    finirObjet();
}
