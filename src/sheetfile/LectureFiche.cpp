#include "LectureFiche.h"

#include "ConteneurFiche.h"
#include "DossierTemp.h"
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

#include <QImageReader>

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

// Whether a picture member shows as its bytes decode: not one whose file asks to be turned (a
// JPEG with an orientation), which is shown as picture files are, turned. A plain bitmap, what a
// sheet nearly always holds, is known from its header as it is unpacked, without asking each
// decoder of the library.
bool montreeTelleQuelle(const QString &fichier)
{
    QImageReader lecteur(cheminNatif(fichier));
    lecteur.setDecideFormatFromContent(true);
    return lecteur.transformation() == QImageIOHandler::TransformationNone;
}

} // namespace

FicheLue appliquerReglesLecture(LectureBloc lecture, QString &couleurReglages, const std::array<QImage, 3> &tournees)
{
    FicheLue lue;
    FicheParametres &f = lecture.fiche;
    regleSens(lecture);
    reglesJoint(lecture);
    f.comboMAG[ChampMAG::VitesseSoudage].replace(QLatin1Char('.'), QLatin1Char(','));
    f.approbateur = f.approbateur.value_or(QString());
    const QString mot = lecture.couleurDesReglages ? MotCouleurReglages(couleurReglages) : f.couleur;
    f.couleur = CouleurFiche::mot(CouleurFiche::valeur(mot));
    for (std::size_t i = 0; i < f.images.size(); ++i) {
        lue.imagesDuFichier[i] = !f.images[i].isNull();
        lue.montrees[i] = tournees[i].isNull() ? f.images[i] : tournees[i];
    }
    if (!lue.imagesDuFichier[FicheParametres::Logo])
        f.images[FicheParametres::Logo] =
            LectureImage::depuisFichier(cheminProgramme(LogoDefaut), true).valeur.value_or(QImage());
    const QImage &logo = lue.imagesDuFichier[FicheParametres::Logo] ? lue.montrees[FicheParametres::Logo]
                                                                    : f.images[FicheParametres::Logo];
    lue.tailleLogo = Cadrage::ajuster(BoiteLogo, logo.size()).logo;
    lue.lecture = std::move(lecture);
    return lue;
}

namespace {

std::optional<FicheLue> lireFiche(const QString &chemin, QString &couleurReglages, QStringList &membres,
                                  ErreurFiche *erreur)
{
    std::optional<LectureBloc> lecture = DeballerFiche(chemin, &membres, erreur);
    if (!lecture)
        return std::nullopt;
    std::array<QImage, 3> tournees;
    for (int i = 0; i < int(tournees.size()); ++i) {
        const QString membre = DossierTemp() + QLatin1Char('/') + MembreFiche::image(i);
        if (membres.contains(MembreFiche::image(i)) && !lecture->fiche.images[std::size_t(i)].isNull()
            && !lecture->imagesSimples[std::size_t(i)] && !montreeTelleQuelle(membre))
            tournees[std::size_t(i)] = LectureImage::depuisFichier(membre, true).valeur.value_or(QImage());
    }
    SupprimerMembres(membres);
    membres.clear();
    return appliquerReglesLecture(std::move(*lecture), couleurReglages, tournees);
}

} // namespace

std::optional<FicheLue> LireFiche(const QString &chemin, QString &couleurReglages, ErreurFiche *erreur)
{
    // The settings colour the reading takes changes only with a sheet read.
    QString couleur = couleurReglages;
    QStringList membres;
    std::optional<FicheLue> lue = gererMemoireRefusee([&] { return lireFiche(chemin, couleur, membres, erreur); },
                                                      [&] { return refuserSansMemoire(chemin, &membres, erreur); });
    if (lue)
        couleurReglages = couleur;
    return lue;
}
