#pragma once

#include "EntreePage.h"

#include "platform/Erreur.h"

#include <QImage>

#include <array>

// The nine pictures a sheet page can carry, in the order they are drawn.
enum class ImagePage { Logo, Macro, PasPhoto, Assemblage, Position, LogoCordon, Avance, Joint, Impact };
inline constexpr int NombreImagesPage = 9;

// Each picture the page shows, a null picture where it shows none.
using ImagesPage = std::array<QImage, NombreImagesPage>;

// clang-format off
inline QImage &image(ImagesPage &images, ImagePage quelle) { return images[std::size_t(quelle)]; }
inline const QImage &image(const ImagesPage &images, ImagePage quelle) { return images[std::size_t(quelle)]; }
// clang-format on

struct ChargementImages
{
    ImagesPage images;
    // The sheet asks for a joint picture (it has a work angle) that the picture set lacks: the
    // sheet's position, joint type or orientation names none, or its file is missing.
    bool jointIntrouvable = false;
};

// The pictures the page of this sheet shows: the sheet's own (logo, photos) and those of the
// program folder chosen from its fields (position, safety bead, travel angle, joint, wire impact,
// the "no photo" placeholder). A blank sheet (no parameter number) shows at most the logo and the
// safety-bead emblem. A picture that is missing or cannot be read stays null: its box stays empty.
// Memory the system refuses for them throws std::bad_alloc: a page is never made without a
// picture for want of memory.
ChargementImages chargerImagesPage(const EntreePage &entree);
// The same for the PDF `cible`: memory refused is its refusal (Erreur::memoireRefusee).
Resultat<ChargementImages> chargerImagesPage(const EntreePage &entree, const QString &cible);
