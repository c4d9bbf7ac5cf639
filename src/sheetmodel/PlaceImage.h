#pragma once

#include <QByteArray>
#include <QImage>

#include <utility>

// One picture place of a sheet: the assembly photo, the macro-cut photo or the header logo. It is
// the one account of that picture: the frame, the zoom, the printed pages, Save, the copy and the
// rules that ask before replacing a photo all read it, and nothing else keeps any part of it.
struct PlaceImage
{
    PlaceImage() = default;
    // A picture the program put in the place itself, or the user from a file or the clipboard.
    explicit PlaceImage(QImage montree)
        : image(std::move(montree))
    {}

    // The picture as shown and printed, turned as its camera noted; null when there is none to
    // show. A logo the program could not read shows the default logo here.
    QImage image;
    // The member as the sheet file held it, while nobody has changed the place since the sheet was
    // read: Save writes these bytes back as they came, whatever their format, so that a picture is
    // never converted (nor its orientation lost) by saving the sheet again. Empty once the place
    // has changed, and for a place the program filled itself.
    QByteArray membre;
    // The user's own picture: one the sheet file held (readable or not) or the user put in, not a
    // sketch of the position or the default logo the program put there. A rule that would replace
    // the assembly photo asks first when it is the user's.
    bool utilisateur = false;
    // The member could not be read (damaged, cut short, too large): it is kept, unread, for the
    // saves, until the place gets another picture or none.
    bool illisible = false;

    // Whether the sheet has a picture in this place, to show or kept unread.
    bool presente() const { return !image.isNull() || !membre.isEmpty(); }

    bool operator==(const PlaceImage &) const = default;
};
