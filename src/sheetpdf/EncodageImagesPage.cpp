#include "EncodageImagesPage.h"

#include "CacheImagesProgramme.h"
#include "JpegPage.h"

#include <QList>
#include <QtConcurrent/QtConcurrentMap>

JpegsPage encoderImagesPage(const ImagesPage &images)
{
    JpegsPage jpegs;
    QList<std::size_t> aEncoder;
    for (std::size_t i = 0; i < images.size(); ++i) {
        jpegs[i] = cacheImagesProgramme().jpeg(images[i]);
        if (jpegs[i].isEmpty() && !images[i].isNull())
            aEncoder.append(i);
    }
    QtConcurrent::blockingMap(aEncoder, [&jpegs, &images](std::size_t i) { jpegs[i] = jpegPage(images[i]); });
    return jpegs;
}
