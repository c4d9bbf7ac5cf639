#include "Form1.h"

#include "joints/AngleAvance.h"
#include "joints/DefautsPosition.h"
#include "joints/ImageJoint.h"
#include "joints/ImageRedim.h"
#include "joints/Orientation.h"
#include "joints/TypesJoint.h"
#include "platform/DossierProgramme.h"
#include "sheet/CibleDefautsForm1.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"

// The joint geometry of the sheet: the core answers from the position, joint type and orientation
// fields, and these procedures only apply the answers to the controls. The joint-type list and
// every comparison stay French whatever the interface language.

namespace {

QString clePosition(const std::array<BoiteCombo *, 61> &champs)
{
    return Joint::clePosition(champs[ChampMAG::Position]->texte());
}

} // namespace

void Form1::LoadImage(ImageRedim *controle, const QString &Filename)
{
    // The control reads the mode from the shared state that str_MemMenu names, and empties it.
    controle->LoadImage(Filename);
}

void Form1::ListeTypeJoint()
{
    // A position without a key keeps the list of the position before it, text included.
    const QStringList *types = Joint::typesJoint(clePosition(ComboMAG));
    if (!types)
        return;
    ComboMAG[ChampMAG::TypeJoint]->vider();
    ComboMAG[ChampMAG::TypeJoint]->ajouterElements(*types);
}

void Form1::ListIndexComboMag56_Fr()
{
    const int index = Joint::indexTypeJoint(clePosition(ComboMAG), ComboMAG[ChampMAG::TypeJoint]->texte());
    if (index >= 0)
        ComboMAG[ChampMAG::TypeJoint]->setIndexListe(index);
}

void Form1::ChargImageAngleSoud()
{
    const Joint::RemplissageOrientation r =
        Joint::remplissageOrientation(clePosition(ComboMAG), ComboMAG[ChampMAG::TypeJoint]->indexListe());
    if (!r.choisirImage)
        return;
    ChoixImageOrientJoint();
    if (!r.liste)
        return;
    BoiteCombo *orientation = ComboMAG[ChampMAG::OrientationJoint];
    orientation->vider();
    orientation->ajouterElements(*r.liste);
    orientation->setTexte(str_ValeurFichier[ChampMAG::OrientationJoint]);
}

void Form1::ChoixImageOrientJoint()
{
    // Without a picture group the sketch shown before is shown again.
    if (const auto image = Joint::choixImageJoint(clePosition(ComboMAG), ComboMAG[ChampMAG::TypeJoint]->indexListe(),
                                                  ComboMAG[ChampMAG::OrientationJoint]->texte())) {
        str_CheminImage[SlotImage::Joint] = cheminProgramme(image->fichier);
        str_ValeurFichier[ChampMAG::OrientationJoint] = image->orientation;
    }
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim6, str_CheminImage[SlotImage::Joint]);
}

void Form1::ChargImageAvance()
{
    const Joint::Sens sens = Joint::sensPourAngle(Joint::nombreEnTete(ComboMAG[ChampMAG::AngleAvance]->texte()));
    Option_Sens[std::size_t(sens)]->setValeur(true);
    // The direction's rule may have written its own angle: the sketch follows the field as it is now.
    Angle = Joint::numeroImageAvance(Joint::nombreEnTete(ComboMAG[ChampMAG::AngleAvance]->texte()));
    str_CheminImage[SlotImage::AngleAvance] = cheminProgramme(Joint::fichierImageAvance(Angle));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim5, str_CheminImage[SlotImage::AngleAvance]);
}

void Form1::AngleDefautPA()
{
    CibleDefautsForm1 cible(*this);
    DefautsPosition::appliquerPA(cible, b_PhotoRemplacee);
}

// The sketches of a sheet with no angle and no joint yet: start-up and New.
void Form1::CroquisParDefaut()
{
    str_CheminImage[SlotImage::AngleAvance] = cheminProgramme(QStringLiteral("Images\\Angle0.jpg"));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim5, str_CheminImage[SlotImage::AngleAvance]);
    str_CheminImage[SlotImage::Joint] = cheminProgramme(QStringLiteral("Images\\AS_PB00P00.jpg"));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim6, str_CheminImage[SlotImage::Joint]);
}
