#include "Form1.h"

#include "joints/AngleAvance.h"
#include "joints/DefautsPosition.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/Horloge.h"
#include "sheet/CibleDefautsForm1.h"
#include "sheet/NumeroParametre.h"
#include "sheet/ReglesChangement.h"
#include "sheetmodel/ConversionVitesse.h"
#include "sheetmodel/CorrectionArc.h"
#include "sheetmodel/SensSoudage.h"
#include "sheetmodel/TitreFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

// The field rules of the sheet: what choosing a value or releasing a key in a welding field sets
// off in the other fields, the position defaults, the direction rule and the travel-speed units.

namespace {

// Lists of hundreds of values are filled again only when the box does not already hold them.
void remplirListe(BoiteCombo *b, const QStringList &elements)
{
    const int n = b->nombreElements();
    if (n == elements.size() && (n == 0 || (b->element(0) == elements.first() && b->element(n - 1) == elements.last())))
        return;
    b->vider();
    b->ajouterElements(elements);
}

} // namespace

int Form1::indexChoisi(int index) const
{
    // A unit or a position written by a sheet file or by an undo counts as chosen.
    const BoiteCombo *b = ComboMAG[std::size_t(index)];
    const int choix = b->indexListe();
    if (choix >= 0 || b->texte().isEmpty())
        return choix;
    return int(b->elements().indexOf(b->texte()));
}

void Form1::ChangementComboMAG(int index, int codeTouche)
{
    if (ficheValidee())
        return;
    const ReglesChangement::Regle &regle = ReglesChangement::regle(index);
    if (regle.touchesSansEffet.contains(codeTouche))
        return;
    for (ReglesChangement::Etape etape : regle.etapes)
        executerEtape(etape, index);
}

void Form1::executerEtape(ReglesChangement::Etape etape, int index)
{
    using E = ReglesChangement::Etape;
    switch (etape) {
    case E::ChargListeMarque:
        ChargListeMarque(index);
        break;
    case E::CalculEnergie:
        CalculEnergie();
        break;
    case E::CalculSection:
        CalculSection();
        break;
    case E::CalculFil:
        CalculFil();
        break;
    case E::CalculGaz:
        CalculGaz();
        break;
    case E::TitreNumero:
        if (const auto titre = TitreFiche::titre(str_Language, ComboMAG[ChampMAG::NumeroParam]->texte()))
            Lbl_TypeFiche->setText(*titre);
        // Another number is another sheet: the next save asks for its file.
        str_CheminTravail[SlotTravail::FicheEnCours].clear();
        break;
    case E::RegleChangementPosition:
        RegleChangementPosition();
        break;
    case E::ChargImageAvance:
        ChargImageAvance();
        break;
    case E::RegleUniteArc:
        RegleUniteArc();
        break;
    case E::ViderSiUniteVide:
        if (ComboMAG[std::size_t(index)]->texte().isEmpty())
            ComboMAG[std::size_t(index - 1)]->setTexte({});
        break;
    case E::ConversionVitesse:
        ConversionVitesse(indexChoisi(ChampMAG::UniteVitesseSoudage));
        break;
    case E::ChargImageAngleSoud:
        ChargImageAngleSoud();
        break;
    case E::AngleDefautPA:
        AngleDefautPA();
        break;
    case E::InfoBulleTypeJoint:
        ComboMAG[ChampMAG::TypeJoint]->setToolTip(ComboMAG[ChampMAG::TypeJoint]->texte());
        break;
    case E::ChoixImageOrientJoint:
        ChoixImageOrientJoint();
        break;
    case E::Decocher:
        Check_CordonOK->setChecked(false);
        break;
    }
}

void Form1::RegleChangementPosition()
{
    i_message = 0;
    b_PhotoRemplacee = false;
    if (b_ImageUtilisateur) {
        if (const auto q = DefautsPosition::questionPhoto(str_Language)) {
            i_message =
                dialogues().message(q->texte, Boutons::OuiNon, Icone::Question, q->titre, BoutonDefaut::Deuxieme);
            b_PhotoRemplacee = i_message == Reponse::Oui;
        }
    }
    QString typeJoint = ComboMAG[ChampMAG::TypeJoint]->texte();
    ListeTypeJoint();

    const bool remplacerImage = i_message == Reponse::Oui || !b_ImageUtilisateur;
    const bool anglesVides =
        ComboMAG[ChampMAG::AngleAvance]->texte().isEmpty() && ComboMAG[ChampMAG::AngleSoudage]->texte().isEmpty();
    if (anglesVides || remplacerImage) {
        CibleDefautsForm1 cible(*this);
        if (const auto choisi = DefautsPosition::appliquer(cible, b_PhotoRemplacee))
            typeJoint = *choisi;
    }
    ListIndexComboMag56_Fr();
    ChargImageAngleSoud();
    // The joint type survives the change when the new position has it.
    ComboMAG[ChampMAG::TypeJoint]->setTexte(ComboMAG[ChampMAG::TypeJoint]->elements().contains(typeJoint) ? typeJoint
                                                                                                          : QString());

    if (remplacerImage && !ComboMAG[ChampMAG::Position]->texte().isEmpty()) {
        str_MemMenu = ModeImage::Assemblage;
        LoadImage(ImageRedim4, str_CheminImage[SlotImage::Assemblage]);
        b_ImageUtilisateur = false;
        AfficherCommandesPhoto(EtatImages::Assemblage, true);
    }
    // The window shows the new sketch, and repaints where the photo question stood, before the
    // travel-angle picture is read.
    Horloge::attendre(0);
    chargerImageAvance(Joint::nombreEnTete(ComboMAG[ChampMAG::AngleAvance]->texte()));
}

// The travel-angle sketch of the band the angle falls in ("Images\Angle75.jpg").
void Form1::chargerImageAvance(double angle)
{
    str_CheminImage[SlotImage::AngleAvance] =
        cheminProgramme(Joint::fichierImageAvance(Joint::numeroImageAvance(angle)));
    str_MemMenu = ModeImage::SansCadre;
    LoadImage(ImageRedim5, str_CheminImage[SlotImage::AngleAvance]);
}

void Form1::Option_Sens_Click(int index)
{
    const SensSoudage::Resultat r =
        SensSoudage::regle(index, ComboMAG[ChampMAG::AngleAvance]->texte(), indexChoisi(ChampMAG::Position));
    if (r.angleAvance)
        ComboMAG[ChampMAG::AngleAvance]->setTexte(*r.angleAvance);
    chargerImageAvance(r.numeroImage);
}

void Form1::RegleUniteArc()
{
    const int unite = indexChoisi(ChampMAG::UniteCorrectionArc);
    if (const auto legende = CorrectionArc::legende(unite, str_Language))
        if (auto *l = qobject_cast<QLabel *>(m_controles.value(QStringLiteral("Label32_CorrectionArc"))))
            l->setText(*legende);
    BoiteCombo *correction = ComboMAG[ChampMAG::CorrectionArc];
    // A new sheet keeps the value typed before its unit; an opened one starts again from 0.
    const QString texte = correction->texte();
    remplirListe(correction, CorrectionArc::liste(unite));
    correction->setTexte(CorrectionArc::remettreAZero(str_Language, windowTitle()) ? QStringLiteral("0") : texte);
}

void Form1::ConversionVitesse(int unite)
{
    BoiteCombo *vitesse = ComboMAG[ChampMAG::VitesseSoudage];
    const QString ancien = vitesse->texte();
    remplirListe(vitesse, ::ConversionVitesse::liste(unite));
    const QString nouvelleUnite = ComboMAG[ChampMAG::UniteVitesseSoudage]->texte();
    const QString texte = ::ConversionVitesse::convertir(ancien, mem_UniteVitesse, nouvelleUnite);
    mem_UniteVitesse = nouvelleUnite;
    vitesse->setIndexListe(-1);
    vitesse->setTexte(texte);
}

void Form1::ReconstruireListeNumParam()
{
    BoiteCombo *numero = ComboMAG[ChampMAG::NumeroParam];
    const bool sks = NumeroParametre::marqueSks(ComboMAG[ChampMAG::MarqueGenerateur]->texte());
    const QString texte = numero->texte();
    remplirListe(numero, NumeroParametre::liste(sks));
    numero->setToolTip(NumeroParametre::infoBulle(sks));
    numero->setTexte(texte);
}
