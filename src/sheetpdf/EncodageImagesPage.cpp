/*
 * Takes each picture's JPEG from the cache; only pictures that are not null and not cached are
 * encoded, and in parallel.
 */
#include "EncodageImagesPage.h"

#include "CacheImagesProgramme.h"
#include "JpegPage.h"

#include "platform/TravailFond.h"

#include <QList>

#include <functional>

JpegsPage encoderImagesPage(const ImagesPage &images)
{
    JpegsPage jpegs;
    QList<std::function<void()>> encodages;
    for (std::size_t i = 0; i < images.size(); ++i) {
        jpegs[i] = cacheImagesProgramme().jpeg(images[i]);
        // Each task writes only its own index i.
        if (jpegs[i].isEmpty() && !images[i].isNull())
            encodages.append([&jpegs, &images, i] { jpegs[i] = jpegPage(images[i]); });
    }
    TravailFond::ensemble(encodages);
    return jpegs;
}
