#pragma once

#include "joints/EtatImages.h"

#include <QImage>
#include <QString>

#include <array>

// The hidden store of the main window, never shown: the undo stack and the sheet's three pictures
// as they will be saved. It lives as long as the main window.
struct Frm_Donnees
{
    static constexpr int TailleAnnulation = 10;

    // Undo stack, slot 0 the most recent: the value to put back and the field it belongs to
    // ("Combo(3)", "ComboMAG(24)", "TB_Resistivite"); a slot without a name is free.
    std::array<QString, TailleAnnulation> TB_Cancel;
    std::array<QString, TailleAnnulation> TB_CancelControl;

    // Assembly photo, macro-cut photo, header logo (FicheParametres::Image order): the pictures
    // the picture controls keep for the sheet, so this is their store under the window's name.
    std::array<QImage, 3> &ImageSave = EtatImages::programme().ImageSave;
};
