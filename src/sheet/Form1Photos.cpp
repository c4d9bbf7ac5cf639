/*
 * Links the main window to the sheet's three pictures (assembly, macro cut and logo), which
 * CommandeImages handles. connecterImages builds that command object with the menus and labels it
 * needs and hands it to m_fin. It then routes menu items, buttons and label double clicks to it.
 * The other methods answer it as the HoteImages host: they map a place to its widget or path slot,
 * and show the zoom and delete controls when a photo is present.
 */
#include "Form1.h"

#include "joints/CommandeImages.h"
#include "joints/ImageRedim.h"
#include "settings/LogoCordon.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>

// The window's side of the sheet's three pictures: its picture places, the buttons and delete
// items that follow whether a photo is there, and the picture commands it makes and connects.

void Form1::connecterImages()
{
    // The three places are marked as places of the sheet before any picture reaches them.
    for (ImageRedim *place : {ImageRedim4, ImageRedim1, ImageRedim2})
        place->definirPlaceFiche(true);
    str_MemMenu = ModeImage::SansCadre;
    Ima_LogoSR->montrerImageLue(LogoCordon::emblemeFenetre());

    CommandeImages::Controles controles;
    controles.insertion = sousMenu(QStringLiteral("mnuInsertion"));
    controles.insertLogo = mnu(QStringLiteral("mnuInsertLogo"));
    controles.logoDefaut = mnu(QStringLiteral("mnuLogoDefaut"));
    controles.imageAssemblage = mnu(QStringLiteral("mnuImageAssemblage"));
    controles.collerAssemblage = mnu(QStringLiteral("mnuCollerImageAssemblage"));
    controles.imageMacro = mnu(QStringLiteral("mnuImageMacro"));
    controles.collerMacro = mnu(QStringLiteral("mnuCollerImageCoupeMacro"));
    controles.etiquettes[EtatImages::Assemblage] = Label5_PhotoAssemblage;
    controles.etiquettes[EtatImages::Macro] = Label6_CoupeMacro;
    controles.etiquettes[EtatImages::Logo] = Lbl_TypeFiche;
    HoteImages &hote = *this;
    // m_fin.partie takes the new command object; every connection below targets the pointer it
    // gives back.
    m_commandeImages = m_fin.partie(std::make_unique<CommandeImages>(*this, hote, controles));
    CommandeImages *commande = m_commandeImages.get();

    using C = CommandeImages;
    // Each menu name is looked up with mnu and tied to the slot beside it.
    const std::pair<const char *, void (C::*)()> menus[] = {
        {"mnuImageAssemblage", &C::mnuImageAssemblage_Click},
        {"mnuImageMacro", &C::mnuImageMacro_Click},
        {"mnuCollerImageAssemblage", &C::mnuCollerImageAssemblage_Click},
        {"mnuCollerImageCoupeMacro", &C::mnuCollerImageCoupeMacro_Click},
        {"mnuSupprimeAssemblage", &C::mnuSupprimeAssemblage_Click},
        {"mnuSupprimeMacro", &C::mnuSupprimeMacro_Click},
        {"mnuSupprimeLogo", &C::mnuSupprimeLogo_Click},
        {"mnuInsertLogo", &C::mnuInsertLogo_Click},
        {"mnuLogoDefaut", &C::mnuLogoDefaut_Click},
    };
    for (const auto &[nom, slot] : menus)
        connect(mnu(QString::fromLatin1(nom)), &QAction::triggered, commande, slot);
    // The Insertion submenu's slot runs each time the submenu is about to open, not when an item
    // is clicked.
    connect(controles.insertion, &QMenu::aboutToShow, commande, &C::mnuInsertion_Click);
    // The delete buttons run the same slots as the delete menu items.
    connect(Cmd_SupprimePhotoAssemblage, &QPushButton::clicked, commande, &C::mnuSupprimeAssemblage_Click);
    connect(Cmd_SupprimePhotoCoupeMacro, &QPushButton::clicked, commande, &C::mnuSupprimeMacro_Click);
    connect(Cmd_ZoomAssemblage, &QPushButton::clicked, commande, &C::Cmd_ZoomAssemblage_Click);
    connect(Cmd_ZoomMacro, &QPushButton::clicked, commande, &C::Cmd_ZoomMacro_Click);
    for (const EtatImages::Place place : {EtatImages::Assemblage, EtatImages::Macro, EtatImages::Logo}) {
        // The labels are kept as a generic control type, so they are cast back to Etiquette to
        // reach doubleClic. The lambda captures the place, so one slot serves all three.
        auto *etiquette = static_cast<Etiquette *>(controles.etiquettes[place]);
        connect(etiquette, &Etiquette::doubleClic, commande, [commande, place] { commande->popupImage(place); });
    }
}

void Form1::AfficherCommandesPhoto(EtatImages::Place place, bool presente)
{
    // The logo has no zoom or delete button here, so nothing changes for it.
    if (place == EtatImages::Logo)
        return;
    (place == EtatImages::Assemblage ? Cmd_ZoomAssemblage : Cmd_ZoomMacro)->setVisible(presente);
    afficherSuppressionPhoto(place, presente);
}

void Form1::afficherSuppressionPhoto(EtatImages::Place place, bool possible)
{
    const bool assemblage = place == EtatImages::Assemblage;
    (assemblage ? Cmd_SupprimePhotoAssemblage : Cmd_SupprimePhotoCoupeMacro)->setVisible(possible);
    mnu(assemblage ? QStringLiteral("mnuSupprimeAssemblage") : QStringLiteral("mnuSupprimeMacro"))
        ->setEnabled(possible);
}

ImageRedim *Form1::placeImage(EtatImages::Place place)
{
    // Indexed by the place's value, so the order must follow EtatImages (Assemblage, Macro, Logo),
    // as kSlots does.
    const std::array<ImageRedim *, 3> places = {ImageRedim4, ImageRedim1, ImageRedim2};
    return places[std::size_t(place)];
}

void Form1::poserCheminImage(EtatImages::Place place, const QString &chemin)
{
    // Maps the place to its str_CheminImage slot; for example, Macro picks SlotImage::Macro.
    static constexpr std::array<int, 3> kSlots = {SlotImage::Assemblage, SlotImage::Macro, SlotImage::Logo};
    str_CheminImage[std::size_t(kSlots[std::size_t(place)])] = chemin;
}

bool Form1::ficheValidee() const
{
    // The sheet counts as validated while Check_CordonOK is ticked.
    return Check_CordonOK->isChecked();
}

void Form1::imageChangee(EtatImages::Place place, bool presente)
{
    // What the user put in is the user's own; a place emptied holds nothing of anyone's.
    Frm_Donnees.ImageSave[place].utilisateur = presente;
    // The controls then follow the stored state of the place, and the sheet is marked changed
    // whether a picture came or went.
    montrerCommandesPhoto(place, Frm_Donnees.ImageSave[place]);
    Mem_ChangeDonnee = true;
}
