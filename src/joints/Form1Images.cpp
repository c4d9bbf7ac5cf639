#include "sheet/Form1.h"

#include "joints/AngleAvance.h"
#include "joints/ConversionClin.h"
#include "joints/DefautsPA.h"
#include "joints/ImageJoint.h"
#include "joints/ImageRedim.h"
#include "joints/Orientation.h"
#include "joints/TypesJoint.h"
#include "platform/DossierProgramme.h"
#include "sheet/BoiteCombo.h"
#include "sheet/BoutonOption.h"

// The joint geometry of the sheet: the core answers from the position, joint type and orientation
// fields, and these procedures only apply the answers to the controls. The joint-type list and
// every comparison stay French whatever the interface language.

namespace {

QString clePosition(const Form1 &f)
{
    return Joint::clePosition(f.ComboMAG[15]->texte());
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
    const QStringList *types = Joint::typesJoint(clePosition(*this));
    if (!types)
        return;
    ComboMAG[56]->vider();
    ComboMAG[56]->ajouterElements(*types);
}

void Form1::ListIndexComboMag56_Fr()
{
    const int index = Joint::indexTypeJoint(clePosition(*this), ComboMAG[56]->texte());
    if (index >= 0)
        ComboMAG[56]->setIndexListe(index);
}

void Form1::ChargImageAngleSoud()
{
    const Joint::RemplissageOrientation r = Joint::remplissageOrientation(clePosition(*this), ComboMAG[56]->indexListe());
    if (!r.choisirImage)
        return;
    ChoixImageOrientJoint();
    if (!r.liste)
        return;
    BoiteCombo *orientation = ComboMAG[60];
    orientation->vider();
    orientation->ajouterElements(*r.liste);
    orientation->setTexte(str_ValeurFichier[60]);
}

void Form1::ChoixImageOrientJoint()
{
    // Without a picture group the sketch shown before is shown again.
    if (const auto image = Joint::choixImageJoint(clePosition(*this), ComboMAG[56]->indexListe(), ComboMAG[60]->texte())) {
        str_CheminImage[6] = cheminProgramme(image->fichier);
        str_ValeurFichier[60] = image->orientation;
    }
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim6, str_CheminImage[6]);
}

void Form1::ChargImageAvance()
{
    const Joint::Sens sens = Joint::sensPourAngle(Joint::nombreEnTete(ComboMAG[18]->texte()));
    Option_Sens[std::size_t(sens)]->setValeur(true);
    // The direction's rule may have written its own angle: the sketch follows the field as it is now.
    Angle = Joint::numeroImageAvance(Joint::nombreEnTete(ComboMAG[18]->texte()));
    str_CheminImage[5] = cheminProgramme(Joint::fichierImageAvance(Angle));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim5, str_CheminImage[5]);
}

void Form1::AngleDefautPA()
{
    if (!Joint::defautsPAApplicables(clePosition(*this), ComboMAG[18]->texte(), ComboMAG[19]->texte(),
                                     ComboMAG[54]->texte(), b_PhotoRemplacee))
        return;
    if (const auto defauts = Joint::defautsPA(ComboMAG[56]->indexListe())) {
        ComboMAG[18]->setTexte(defauts->angleAvance);
        ComboMAG[19]->setTexte(defauts->angleSoudage);
        ComboMAG[54]->setIndexListe(defauts->indexPente);
    }
    Option_Sens[std::size_t(Joint::Sens::Pousse)]->setValeur(true);
}

void Form1::CorrectionClin(QString &position, QString &typeJoint, QString &orientation, QString &angleSoudage)
{
    // The reader passes its own slot of the joint type: the answer is worked out before any slot
    // is written.
    const auto conversion = Joint::conversionClin(position, typeJoint, orientation, angleSoudage);
    if (!conversion)
        return;
    ComboMAG[15]->setTexte(conversion->position);
    ListeTypeJoint();
    str_ValeurFichier[56] = conversion->typeJoint;
    if (conversion->orientation) {
        str_ValeurFichier[60] = *conversion->orientation;
        ComboMAG[60]->setTexte(*conversion->orientation);
    }
    if (conversion->angleSoudage) {
        str_ValeurFichier[19] = *conversion->angleSoudage;
        ComboMAG[19]->setTexte(*conversion->angleSoudage);
    }
}

// The sketches of a sheet with no angle and no joint yet: start-up and New.
void Form1::CroquisParDefaut()
{
    str_CheminImage[5] = cheminProgramme(QStringLiteral("Images\\Angle0.jpg"));
    str_MemMenu = QStringLiteral("SansCadre");
    LoadImage(ImageRedim5, str_CheminImage[5]);
    str_CheminImage[6] = cheminProgramme(QStringLiteral("Images\\AS_PB00P00.jpg"));
    str_MemMenu = QStringLiteral("SansCadre");
    LoadImage(ImageRedim6, str_CheminImage[6]);
}
