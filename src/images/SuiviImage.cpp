#include "SuiviImage.h"

#include "SuiviGif.h"
#include "SuiviJpeg.h"
#include "SuiviPng.h"
#include "SuiviTexte.h"

#include <array>

namespace {

template <typename Suivi>
std::unique_ptr<SuiviImage> faire()
{
    return std::make_unique<Suivi>();
}

struct Signature
{
    QByteArrayView debut;
    std::unique_ptr<SuiviImage> (*suivi)();
};

// As the decoders tell their formats.
const std::array<Signature, 3> Signatures{{
    {QByteArrayView("\xFF\xD8", 2), &faire<SuiviJpeg>},
    {QByteArrayView("GIF8"), &faire<SuiviGif>},
    {QByteArrayView("\x89PNG\r\n\x1a\n", 8), &faire<SuiviPng>},
}};

} // namespace

std::unique_ptr<SuiviImage> SuiviImage::pour(QByteArrayView debut)
{
    for (const Signature &s : Signatures) {
        if (debut.startsWith(s.debut))
            return s.suivi();
    }
    if (SuiviTexte::commeTexte(debut))
        return std::make_unique<SuiviTexte>();
    return nullptr;
}
