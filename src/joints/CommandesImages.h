#pragma once

#include "EtatImages.h"
#include "images/LectureImage.h"
#include "platform/Langue.h"

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// What the sheet's picture commands do that needs no window: the picture dialogs and the files
// they accept, the default logo file, the questions the commands ask and the state of the insert
// menu. The windows show the dialogs, the questions and the failures; every text follows the
// interface language (Fr or En).
namespace CommandesImages {

// A picture file read whatever its extension says (JPEG, BMP, GIF, icon...); none when it cannot
// be read.
std::optional<QImage> lireImage(const QString &chemin);

// The open-file dialog of a photo place (assembly or macro cut), in the folder of the photo last
// chosen for that place. One dialog serves the three insert commands: in a language other than
// Fr and En it keeps the title and filter it last had.
DialogueFichier dialoguePhoto(EtatImages::Place place, Langue langue);

// A photo file as a sheet's photo place takes it: decoded once, no larger than its drawing on
// the work canvas, which is all the sheet keeps of it; with the size of the file's picture, which
// places it there. Memory refused throws std::bad_alloc (LectureImage).
Resultat<LectureImage::ImageLue> lirePhoto(const QString &chemin);

// The file chosen in that dialog, read as above: once it has proved a readable picture, and
// `prendre` (the place that shows and keeps it) has taken it, it is remembered for the next
// dialog of that place, also in later runs; otherwise why it cannot be inserted, naming it.
// Memory the system refuses at any step, `prendre`'s included, is said so (the message of every
// command that meets it, Erreur::memoireRefusee), with nothing remembered.
Resultat<LectureImage::ImageLue> accepterPhoto(EtatImages::Place place, const QString &chemin,
                                               const std::function<void(const LectureImage::ImageLue &)> &prendre = {});

// The open-file dialog of the logo, where the last picture dialog of this run left off.
DialogueFichier dialogueLogo(Langue langue);

// The same for the chosen logo, read as the logo place shows it, whose folder is then where the
// next picture dialog opens; memory refused is said as for a photo.
Erreur accepterLogo(const QString &chemin, const std::function<void(const QImage &)> &prendre = {});

// The default logo of new sheets: Images\LogoDef.jpg in the program folder.
QString cheminLogoDefaut();

// Makes a picture file the default logo, byte for byte. The copy goes through a temporary file
// that then takes the place of the old logo, so a failure leaves the old logo whole and says so;
// choosing the default logo itself leaves it as it is; memory refused for the copy is said.
Erreur remplacerLogoDefaut(const QString &source);

// The maker's own logo, 108 by 55 pixels.
QImage logoFabricant();

// Makes the maker's logo the default logo (a JPEG at full quality), with the same care as above.
Erreur installerLogoFabricant();

// The question before a picture is deleted (Yes / No); none in a language other than Fr and
// En, in which case nothing is deleted.
std::optional<Message> questionSuppression(EtatImages::Place place, Langue langue);

// Whether the logo just inserted becomes the default logo.
Message questionLogoParDefaut(Langue langue);

// Whether the maker's logo becomes the default logo.
Message questionLogoFabricant(Langue langue);

// Whether the clipboard holds a picture to paste; yes where the system refuses the memory of
// looking, so that the paste says so.
bool pressePapiersAImage();

// The clipboard's picture, reduced as pictures from files are: another program's picture is
// decoded from its bytes by the program's reader, not whole by the platform's. Nothing where
// pressePapiersAImage() says there is no picture; a picture of a size no camera makes is refused,
// its size given; one that cannot be decoded, too. A paste reads the clipboard once, here. Memory
// refused throws std::bad_alloc (LectureImage).
std::optional<Resultat<QImage>> imagePressePapiers();

// What a paste the system refused memory says.
Erreur collageSansMemoire();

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
