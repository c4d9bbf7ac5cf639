#include "LectureFiche.h"

#include "ErreurFiche.h"
#include "FichierFiche.h"

#include "images/LectureImage.h"
#include "joints/Cadrage.h"
#include "joints/ConversionClin.h"
#include "joints/ImageJoint.h"
#include "joints/Orientation.h"
#include "joints/TypesJoint.h"
#include "platform/Chemins.h"
#include "platform/DossierProgramme.h"
#include "platform/MemoireRefusee.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/SensSoudage.h"
#include "sheetmodel/TableChampsFiche.h"

namespace {

// The header logo's box on the sheet window, in twips: the page's logo follows its fitting.
constexpr QSizeF BoiteLogo{2535, 615};

const QString LogoDefaut = QStringLiteral("Images\\LogoDef.jpg");

// A ticked direction writes the travel angle its rule gives, in the position the list shows:
// version-6 blocks choose the position's entry as they are read, the others none.
void regleSens(LectureBloc &l)
{
    auto &mag = l.fiche.comboMAG;
    const QStringList &positions = TableChampsFiche::comboMAG(ChampMAG::Position).liste.elements;
    const int position = l.selectionnerEntrees() ? int(positions.lastIndexOf(mag[ChampMAG::Position])) : -1;
    for (int sens = 0; sens < int(l.fiche.optionSens.size()); ++sens) {
        if (!l.fiche.optionSens[std::size_t(sens)])
            continue;
        if (const auto angle = SensSoudage::regle(sens, mag[ChampMAG::AngleAvance], position).angleAvance)
            mag[ChampMAG::AngleAvance] = *angle;
    }
}

// Old lap joints take today's position, joint type, orientation and work angle; then the joint
// type's picture group gives the orientation the sheet keeps.
void reglesJoint(LectureBloc &l)
{
    auto &mag = l.fiche.comboMAG;
    auto &valeurs = l.valeurFichier;
    const QString position = mag[ChampMAG::Position];
    if (const auto c = Joint::conversionClin(position.left(2), valeurs[ChampMAG::TypeJoint],
                                             mag[ChampMAG::OrientationJoint], mag[ChampMAG::AngleSoudage])) {
        mag[ChampMAG::Position] = c->position;
        valeurs[ChampMAG::TypeJoint] = c->typeJoint;
        if (c->orientation)
            valeurs[ChampMAG::OrientationJoint] = mag[ChampMAG::OrientationJoint] = *c->orientation;
        if (c->angleSoudage)
            valeurs[ChampMAG::AngleSoudage] = mag[ChampMAG::AngleSoudage] = *c->angleSoudage;
    }
    mag[ChampMAG::TypeJoint] = valeurs[ChampMAG::TypeJoint];
    const QString cle = Joint::clePosition(mag[ChampMAG::Position]);
    const int type = Joint::indexTypeJoint(cle, mag[ChampMAG::TypeJoint]);
    const Joint::RemplissageOrientation r = Joint::remplissageOrientation(cle, type);
    if (!r.choisirImage)
        return;
    if (const auto image = Joint::choixImageJoint(cle, type, mag[ChampMAG::OrientationJoint]))
        valeurs[ChampMAG::OrientationJoint] = image->orientation;
    if (r.liste)
        mag[ChampMAG::OrientationJoint] = valeurs[ChampMAG::OrientationJoint];
}

} // namespace

FicheLue appliquerReglesLecture(LectureBloc lecture, QString &couleurReglages)
{
    FicheLue lue;
    FicheParametres &f = lecture.fiche;
    regleSens(lecture);
    reglesJoint(lecture);
    f.comboMAG[ChampMAG::VitesseSoudage].replace(QLatin1Char('.'), QLatin1Char(','));
    f.approbateur = f.approbateur.value_or(QString());
    const QString mot = lecture.couleurDesReglages ? MotCouleurReglages(couleurReglages) : f.couleur;
    f.couleur = CouleurFiche::mot(CouleurFiche::valeur(mot));
    // The default logo shows where the file gives none to show; a member kept unread stays the
    // place's, for the saves.
    PlaceImage &logo = f.images[FicheParametres::Logo];
    if (logo.image.isNull())
        logo.image = LectureImage::depuisFichier(cheminProgramme(LogoDefaut)).valeur.value_or(QImage());
    lue.tailleLogo = Cadrage::ajuster(BoiteLogo, logo.image.size()).logo;
    lue.lecture = std::move(lecture);
    return lue;
}

std::optional<FicheLue> LireFiche(const QString &chemin, QString &couleurReglages, ErreurFiche *erreur)
{
    // The settings colour the reading takes changes only with a sheet read.
    QString couleur = couleurReglages;
    std::optional<FicheLue> lue = gererMemoireRefusee(
        [&]() -> std::optional<FicheLue> {
            std::optional<LectureBloc> lecture = OuvrirFiche(chemin, erreur);
            if (!lecture)
                return std::nullopt;
            return appliquerReglesLecture(std::move(*lecture), couleur);
        },
        [&]() -> std::optional<FicheLue> {
            if (erreur)
                *erreur = ErreurFiche::memoire(chemin);
            return std::nullopt;
        });
    if (lue)
        couleurReglages = couleur;
    return lue;
}
