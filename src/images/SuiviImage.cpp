/*
 * Chooses a follower from a picture's first bytes: each table entry is tried in order as a prefix,
 * and the first match builds its follower. Failing those, text opening like C source gets the text
 * follower.
 */
#include "SuiviImage.h"

#include "SuiviGif.h"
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
const std::array<Signature, 1> Signatures{{
    {QByteArrayView("GIF8"), &faire<SuiviGif>},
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
