#pragma once

#include <QImage>
#include <QRandomGenerator>

// A picture that packs about as badly as a photo does: gradients in red and green, noise in blue.
// The same seed gives the same picture.
inline QImage photoBruitBleu(int largeur, int hauteur, quint32 graine)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    QRandomGenerator alea(graine);
    for (int y = 0; y < hauteur; ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < largeur; ++x)
            ligne[x] = qRgb(x % 256, y % 256, int(alea.bounded(256)));
    }
    return image;
}
