#pragma once

#include "ImagesPage.h"

#include <QByteArray>

#include <array>

// The page's pictures as the JPEG bytes the writer embeds, indexed as ImagesPage; empty where the
// page shows none.
using JpegsPage = std::array<QByteArray, NombreImagesPage>;

inline const QByteArray &jpeg(const JpegsPage &jpegs, ImagePage quelle)
{
    return jpegs[std::size_t(quelle)];
}

// The program folder's pictures come encoded from their cache; the sheet's own (logo, photos,
// each a fresh picture) are encoded side by side (TravailFond), each task writing its own slot.
JpegsPage encoderImagesPage(const ImagesPage &images);
