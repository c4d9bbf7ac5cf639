#pragma once

#include "images/LectureImage.h"
#include "platform/Erreur.h"

#include <QByteArrayView>
#include <QImage>

// A picture read two ways that must give the same: from a file and from memory, whose bytes reach
// the decoders through different buffers (OctetsImage); the rows of a PNG of one bit a pixel read
// without the PNG library and by the library alone. The targets stop the run on any difference.
namespace LecturesComparees {

// The same picture: format, size, colour table, resolution and pixels.
bool memesImages(const QImage &a, const QImage &b);

// The same verdict, taken or refused for the same cause (the messages name the file or the
// member), and the same picture, which stands for the same size.
bool memes(const Resultat<QImage> &a, const Resultat<QImage> &b);
bool memes(const Resultat<LectureImage::ImageLue> &a, const Resultat<LectureImage::ImageLue> &b);

// For a PNG of one bit a pixel whose header the PNG library reads, of a size its reading takes:
// whether its rows read where they may be without the library (DecodeurPng::decoder) give what the
// library alone gives (decoderParLaBibliotheque), the same verdict and the same picture. True for
// any other bytes.
bool pngBitsCommeLaBibliotheque(QByteArrayView octets);

} // namespace LecturesComparees
