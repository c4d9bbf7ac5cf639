#pragma once

#include "joints/EtatImages.h"
#include "sheet/PileAnnulation.h"
#include "sheetfile/ConteneurFiche.h"

#include <QList>
#include <QString>

#include <array>

// The hidden store of the main window, never shown: the undo stack, the sheet's three pictures
// as they will be saved and the other members its saves take along. It lives as long as the main
// window.
struct Frm_Donnees
{
    // Undo stack (TB_Cancel and TB_CancelControl), slot 0 the most recent.
    PileAnnulation Annulation;

    // Assembly photo, macro-cut photo, header logo (FicheParametres::Image order): the sheet's
    // picture places, which the picture controls keep, so this is their store under the window's
    // name.
    std::array<PlaceImage, 3> &ImageSave = EtatImages::programme().ImageSave;

    // The members of the file the sheet was read from that join each of its saves as they came
    // (MembresJoints), where the product left them in its working folder: none for a sheet that
    // was not read from a file, never another sheet's.
    QList<MembreConteneur> Joints;
};
