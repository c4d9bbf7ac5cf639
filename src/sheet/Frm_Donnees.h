#pragma once

#include "joints/EtatImages.h"
#include "sheet/PileAnnulation.h"

#include <QImage>
#include <QString>

#include <array>

// The hidden store of the main window, never shown: the undo stack and the sheet's three pictures
// as they will be saved. It lives as long as the main window.
struct Frm_Donnees
{
    // Undo stack (TB_Cancel and TB_CancelControl), slot 0 the most recent.
    PileAnnulation Annulation;

    // Assembly photo, macro-cut photo, header logo (FicheParametres::Image order): the pictures
    // the picture controls keep for the sheet, so this is their store under the window's name.
    std::array<QImage, 3> &ImageSave = EtatImages::programme().ImageSave;
};
