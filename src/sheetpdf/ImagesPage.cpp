#include "ImagesPage.h"

#include "CacheImagesProgramme.h"

#include "joints/AngleAvance.h"
#include "joints/ImagePageJoint.h"
#include "joints/NomsImages.h"
#include "joints/TypesJoint.h"
#include "platform/DossierProgramme.h"
#include "platform/MemoireRefusee.h"
#include "settings/ImagesOptions.h"
#include "settings/LogoCordon.h"
#include "sheetmodel/NomsChamps.h"

#include <QFileInfo>

namespace {

// A picture file of the program folder (named the product's way); null when it is missing or
// cannot be read.
QImage imageProgramme(const QString &relatif)
{
    return relatif.isEmpty() ? QImage() : cacheImagesProgramme().image(cheminProgramme(relatif));
}

// The custom emblem of the settings, the program folder's, then the sheet window's: the first that
// can be read. A page made without the window takes the built-in emblem the window would show.
QImage logoCordon(const EntreePage &entree)
{
    QImage logo = cacheImagesProgramme().image(LogoCordon::chemin());
    if (logo.isNull())
        logo = imageProgramme(Joint::ImageLogoSR);
    if (logo.isNull())
        logo = entree.logoCordonFenetre;
    return logo.isNull() ? ImagesOptions::emblemeCordon() : logo;
}

} // namespace

ChargementImages chargerImagesPage(const EntreePage &entree)
{
    ChargementImages c;
    const FicheParametres &f = entree.fiche;
    const auto &mag = f.comboMAG;
    image(c.images, ImagePage::Logo) = f.images[FicheParametres::Logo].image;
    if (f.optSR[0])
        image(c.images, ImagePage::LogoCordon) = logoCordon(entree);
    if (mag[ChampMAG::NumeroParam].isEmpty())
        return c;

    image(c.images, ImagePage::Macro) = f.images[FicheParametres::Macro].image;
    if (f.images[FicheParametres::Macro].image.isNull() && !f.cordonConforme)
        image(c.images, ImagePage::PasPhoto) = imageProgramme(Joint::ImagePasPhoto);
    image(c.images, ImagePage::Assemblage) = f.images[FicheParametres::Assemblage].image;
    const QString cle = Joint::clePosition(mag[ChampMAG::Position]);
    if (!mag[ChampMAG::Position].isEmpty())
        image(c.images, ImagePage::Position) = imageProgramme(Joint::fichierImagePosition(cle));
    if (!mag[ChampMAG::AngleAvance].isEmpty()) {
        const int bande = Joint::numeroImageAvancePage(Joint::nombreEnTete(mag[ChampMAG::AngleAvance]));
        image(c.images, ImagePage::Avance) = imageProgramme(Joint::fichierImageAvance(bande));
    }
    if (!mag[ChampMAG::AngleSoudage].isEmpty()) {
        const std::optional<QString> joint = Joint::fichierImagePageJoint(
            cle, Joint::indexTypeJoint(cle, mag[ChampMAG::TypeJoint]), mag[ChampMAG::OrientationJoint]);
        // Its name is looked up once: a sketch missing from the set costs a walk of the picture folder.
        const QString chemin = joint ? cheminProgramme(*joint) : QString();
        c.jointIntrouvable = !joint || !QFileInfo(chemin).isFile();
        if (joint)
            image(c.images, ImagePage::Joint) = cacheImagesProgramme().image(chemin);
    }
    image(c.images, ImagePage::Impact) = imageProgramme(Joint::ImageImpactFil);
    return c;
}

Resultat<ChargementImages> chargerImagesPage(const EntreePage &entree, const QString &cible)
{
    return gererMemoireRefusee(cible, [&entree]() -> Resultat<ChargementImages> { return chargerImagesPage(entree); });
}
