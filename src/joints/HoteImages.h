#pragma once

#include "EtatImages.h"

#include <QString>

class ImageRedim;

// What the picture commands need of the main window besides what every command has of it: its
// picture places, the validated state that keeps the photos, and what a photo put in or taken out
// changes in the window. The main window implements it; its fields and their rules stay the
// window's.
class HoteImages
{
public:
    virtual ~HoteImages() = default;

    // The picture control of a sheet place.
    virtual ImageRedim *placeImage(EtatImages::Place place) = 0;
    // The file of the picture a command put into a place, which the window keeps with its paths.
    virtual void poserCheminImage(EtatImages::Place place, const QString &chemin) = 0;
    // Whether the sheet is validated ("Cordon conforme"): its photos stay as they are.
    virtual bool ficheValidee() const = 0;
    // A photo put in or taken out by a command: the place's zoom and delete commands follow, the
    // assembly photo is the user's own or no longer, and the sheet has changed.
    virtual void imageChangee(EtatImages::Place place, bool presente) = 0;
};
