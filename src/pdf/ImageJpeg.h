#pragma once

#include <QByteArray>
#include <QString>

// A JPEG file as the PDF writer embeds it: its bytes unchanged, and what its header says.
struct JPEGImage
{
    qint32 l_Width = 0;
    qint32 l_Height = 0;
    QByteArray str_ColorSpace; // DeviceGray, DeviceRGB or DeviceCMYK
    qint16 i_BitsPerComponent = 8;
    QByteArray str_Filter = "DCTDecode";
    QByteArray a_Data;
    QString str_DensityUnit; // from the JFIF header; empty when there is none
    qint64 l_FileSize = 0;
};

// The size the header walk asks of a file before it looks at it.
constexpr qint64 kTailleMiniJpeg = 250;

// The largest JPEG file the writer reads whole: a page holds photos of a few megabytes.
constexpr qint64 kTailleMaxiJpeg = qint64(64) << 20;

// Reads the header of a JPEG file held in memory up to its first scan, as the JPEG library reads
// it (DecodeurJpeg), and fills the size, colour space and density unit of *image. False when the
// file cannot be embedded; the reason, in the words the user is shown, in *raison. Never reads
// outside `octets`.
bool lireEnteteJpeg(QByteArrayView octets, JPEGImage &image, QString &raison);
