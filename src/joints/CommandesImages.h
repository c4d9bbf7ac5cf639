#pragma once

#include "EtatImages.h"

#include <QImage>
#include <QString>

#include <optional>

// What the sheet's picture commands do that needs no window: choosing a picture file, the default
// logo file, the questions they ask and the state of the insert menu. Every message follows the
// interface language ("Fr" or "En").
namespace CommandesImages {

// A picture file read whatever its extension says (JPEG, BMP, GIF, icon...); none when it cannot
// be read.
std::optional<QImage> lireImage(const QString &chemin);

// The open-file dialog of a photo place (assembly or macro cut), in the folder of the photo last
// chosen for that place. The chosen file once it has proved a readable picture, and then
// remembered for the next dialog, also in later runs. Empty when the dialog is cancelled or the
// file cannot be read, which the user is told; nothing is remembered then.
QString choisirPhoto(EtatImages::Place place, const QString &langue);

// The open-file dialog of the logo, where the last picture dialog of this run left off; the
// chosen file once it has proved readable, empty otherwise.
QString choisirLogo(const QString &langue);

// The default logo of new sheets: Images\LogoDef.jpg in the program folder.
QString cheminLogoDefaut();

// Makes a picture file the default logo, byte for byte. The copy goes through a temporary file
// that then takes the place of the old logo, so a failure leaves the old logo whole and tells the
// user so; choosing the default logo itself leaves it as it is. True when the default logo is now
// the chosen file.
bool remplacerLogoDefaut(const QString &source, const QString &langue);

// The maker's own logo, 108 by 55 pixels.
QImage logoFabricant();

// Makes the maker's logo the default logo (a JPEG at full quality), with the same care as above.
bool installerLogoFabricant(const QString &langue);

// The question before a picture is deleted; the answer (6 Yes, 7 No), or 0 without a question in
// a language other than "Fr" and "En", in which case nothing is deleted.
int confirmerSuppression(EtatImages::Place place, const QString &langue);

// Whether the logo just inserted becomes the default logo.
bool confirmerLogoParDefaut(const QString &langue);

// Whether the maker's logo becomes the default logo.
bool confirmerLogoFabricant(const QString &langue);

// Whether the clipboard holds a picture to paste.
bool pressePapiersAImage();

// The items of the insert submenu while it is shown as the popup of a picture place.
enum class Popup { Assemblage, Macro, Logo };
struct EtatsInsertion
{
    bool mnuInsertLogo = true;
    bool mnuImageAssemblage = true;
    bool mnuCollerImageAssemblage = false;
    bool mnuImageMacro = true;
    bool mnuCollerImageCoupeMacro = false;
    bool mnuLogoDefaut = true;
};
EtatsInsertion etatsPopup(Popup popup, bool imageAColler);

} // namespace CommandesImages
