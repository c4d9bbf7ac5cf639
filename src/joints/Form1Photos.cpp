#include "sheet/Form1.h"

#include "joints/CollageImage.h"
#include "joints/CommandesImages.h"
#include "joints/Frm_Zoom.h"
#include "joints/ImageRedim.h"
#include "platform/Dialogues.h"
#include "platform/ReglagesRegistre.h"
#include "settings/LogoCordon.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>

// The sheet's three pictures (assembly photo, macro-cut photo, logo): the commands that put a
// picture in or take it out, the buttons and menu items that follow whether a photo is there, and
// the popups over the sheet. A validated sheet keeps its photos: inserting from a file and
// deleting are refused without a word, while pasting and every logo command stay open.

namespace {

// One place of the sheet: its picture control, its load mode and its path slot.
struct PlaceImage
{
    ImageRedim *controle;
    QString mode;
    std::size_t slot;
};

PlaceImage placeImage(const Form1 &f, EtatImages::Place place)
{
    switch (place) {
    case EtatImages::Assemblage:
        return {f.ImageRedim4, ModeImage::Assemblage, 4};
    case EtatImages::Macro:
        return {f.ImageRedim1, ModeImage::Macro, 1};
    case EtatImages::Logo:
        break;
    }
    return {f.ImageRedim2, ModeImage::LogoG, 2};
}

// Why a picture command did not do its work, as a warning; nothing when it did.
bool avertir(const Erreur &erreur, Langue langue)
{
    if (erreur)
        dialogues().message(erreur.message(langue), Boutons::OK, Icone::Exclamation);
    return erreur.estErreur();
}

// The picture file chosen in the dialog once the command accepts it; empty when the dialog is
// cancelled or the file is no picture, which the user is told.
template <typename Accepter>
QString choisirImage(const DialogueFichier &demande, Accepter accepter, Langue langue)
{
    const QString chemin = dialogues().fichier(demande);
    if (chemin.isEmpty() || avertir(accepter(chemin), langue))
        return {};
    return chemin;
}

CommandesImages::Popup popupDe(EtatImages::Place place)
{
    switch (place) {
    case EtatImages::Assemblage:
        return CommandesImages::Popup::Assemblage;
    case EtatImages::Macro:
        return CommandesImages::Popup::Macro;
    case EtatImages::Logo:
        break;
    }
    return CommandesImages::Popup::Logo;
}

// "Version 1.0.0": the three numbers of the program's version, a missing one as 0.
QString texteVersion()
{
    QStringList parties = QStringLiteral(TREVOLUX_VERSION).split(u'.');
    while (parties.size() < 3)
        parties.append(QStringLiteral("0"));
    return QStringLiteral("Version %1.%2.%3").arg(parties[0], parties[1], parties[2]);
}

// The mouse over the labels around the pictures: a press of the right button opens the place's
// popup at once, and the title shows the version whenever the mouse passes over it.
class SourisImages final : public QObject
{
public:
    SourisImages(QObject *parent, std::function<void(QObject *)> popup, QWidget *titre)
        : QObject(parent), m_popup(std::move(popup)), m_titre(titre)
    {
    }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_popup(objet);
        else if (event->type() == QEvent::MouseMove && objet == m_titre)
            m_titre->setToolTip(texteVersion());
        return false;
    }

private:
    std::function<void(QObject *)> m_popup;
    QWidget *m_titre;
};

} // namespace

void Form1::connecterImages()
{
    for (ImageRedim *place : {ImageRedim4, ImageRedim1, ImageRedim2})
        place->definirPlaceFiche(true);
    str_MemMenu = ModeImage::SansCadre;
    Ima_LogoSR->montrerImageLue(LogoCordon::emblemeFenetre());

    const auto menu = [this](const char *nom, void (Form1::*commande)()) {
        connect(mnu(QString::fromLatin1(nom)), &QAction::triggered, this, commande);
    };
    menu("mnuImageAssemblage", &Form1::mnuImageAssemblage_Click);
    menu("mnuImageMacro", &Form1::mnuImageMacro_Click);
    menu("mnuCollerImageAssemblage", &Form1::mnuCollerImageAssemblage_Click);
    menu("mnuCollerImageCoupeMacro", &Form1::mnuCollerImageCoupeMacro_Click);
    menu("mnuSupprimeAssemblage", &Form1::mnuSupprimeAssemblage_Click);
    menu("mnuSupprimeMacro", &Form1::mnuSupprimeMacro_Click);
    menu("mnuSupprimeLogo", &Form1::mnuSupprimeLogo_Click);
    menu("mnuInsertLogo", &Form1::mnuInsertLogo_Click);
    menu("mnuLogoDefaut", &Form1::mnuLogoDefaut_Click);
    connect(sousMenu(QStringLiteral("mnuInsertion")), &QMenu::aboutToShow, this, &Form1::mnuInsertion_Click);
    connect(Cmd_SupprimePhotoAssemblage, &QPushButton::clicked, this, &Form1::mnuSupprimeAssemblage_Click);
    connect(Cmd_SupprimePhotoCoupeMacro, &QPushButton::clicked, this, &Form1::mnuSupprimeMacro_Click);
    connect(Cmd_ZoomAssemblage, &QPushButton::clicked, this, &Form1::Cmd_ZoomAssemblage_Click);
    connect(Cmd_ZoomMacro, &QPushButton::clicked, this, &Form1::Cmd_ZoomMacro_Click);

    const std::array<std::pair<Etiquette *, EtatImages::Place>, 3> popups = {{
        {Label5_PhotoAssemblage, EtatImages::Assemblage},
        {Label6_CoupeMacro, EtatImages::Macro},
        {Lbl_TypeFiche, EtatImages::Logo},
    }};
    auto *souris = new SourisImages(
        this,
        [this, popups](QObject *label) {
            for (const auto &[etiquette, place] : popups) {
                if (etiquette == label)
                    popupImage(place);
            }
        },
        Lbl_TypeFiche);
    for (const auto &[etiquette, place] : popups) {
        const EtatImages::Place p = place;
        etiquette->installEventFilter(souris);
        connect(etiquette, &Etiquette::doubleClic, this, [this, p] { popupImage(p); });
    }
    Lbl_TypeFiche->setMouseTracking(true);
}

void Form1::AfficherCommandesPhoto(EtatImages::Place place, bool presente)
{
    if (place == EtatImages::Logo)
        return;
    const bool assemblage = place == EtatImages::Assemblage;
    (assemblage ? Cmd_ZoomAssemblage : Cmd_ZoomMacro)->setVisible(presente);
    (assemblage ? Cmd_SupprimePhotoAssemblage : Cmd_SupprimePhotoCoupeMacro)->setVisible(presente);
    mnu(assemblage ? QStringLiteral("mnuSupprimeAssemblage") : QStringLiteral("mnuSupprimeMacro"))->setEnabled(presente);
}

void Form1::mnuInsertion_Click()
{
    // Each paste item follows the clipboard, within what its insert item allows at the moment.
    const bool image = CommandesImages::pressePapiersAImage();
    mnu(QStringLiteral("mnuCollerImageCoupeMacro"))->setEnabled(image && mnu(QStringLiteral("mnuImageMacro"))->isEnabled());
    mnu(QStringLiteral("mnuCollerImageAssemblage"))
        ->setEnabled(image && mnu(QStringLiteral("mnuImageAssemblage"))->isEnabled());
}

void Form1::popupImage(EtatImages::Place place)
{
    if (place != EtatImages::Logo && Check_CordonOK->isChecked())
        return;
    const CommandesImages::EtatsInsertion e =
        CommandesImages::etatsPopup(popupDe(place), CommandesImages::pressePapiersAImage());
    mnu(QStringLiteral("mnuInsertLogo"))->setEnabled(e.mnuInsertLogo);
    mnu(QStringLiteral("mnuImageAssemblage"))->setEnabled(e.mnuImageAssemblage);
    mnu(QStringLiteral("mnuCollerImageAssemblage"))->setEnabled(e.mnuCollerImageAssemblage);
    mnu(QStringLiteral("mnuImageMacro"))->setEnabled(e.mnuImageMacro);
    mnu(QStringLiteral("mnuCollerImageCoupeMacro"))->setEnabled(e.mnuCollerImageCoupeMacro);
    mnu(QStringLiteral("mnuLogoDefaut"))->setEnabled(e.mnuLogoDefaut);
    sousMenu(QStringLiteral("mnuInsertion"))->exec(QCursor::pos());
    // Outside a popup the insert items are always open; the paste items wait for the next opening.
    for (const char *nom : {"mnuLogoDefaut", "mnuInsertLogo", "mnuImageMacro", "mnuImageAssemblage"})
        mnu(QString::fromLatin1(nom))->setEnabled(true);
}

void Form1::insererPhoto(EtatImages::Place place)
{
    if (Check_CordonOK->isChecked())
        return;
    const bool assemblage = place == EtatImages::Assemblage;
    (assemblage ? str_CheminPhotoAssemblage : str_CheminPhotoMacro) =
        ReglagesRegistre::lire(assemblage ? CleRegistre::PhotoAss : CleRegistre::PhotoMac);
    // A cancelled dialog or a file that is no picture changes nothing: the user has been told.
    const QString chemin = choisirImage(
        CommandesImages::dialoguePhoto(place, str_Language),
        [place](const QString &choisi) { return CommandesImages::accepterPhoto(place, choisi); }, str_Language);
    if (chemin.isEmpty())
        return;
    const PlaceImage p = placeImage(*this, place);
    str_CheminImage[p.slot] = chemin;
    str_MemMenu = p.mode;
    LoadImage(p.controle, chemin);
    if (assemblage)
        b_ImageUtilisateur[SlotImage::Assemblage] = true;
    AfficherCommandesPhoto(place, true);
    Mem_ChangeDonnee = true;
}

void Form1::collerPhoto(EtatImages::Place place)
{
    const PlaceImage p = placeImage(*this, place);
    if (!collerImage(*p.controle, p.mode, str_Language, &str_CheminImage[p.slot]))
        return;
    if (place == EtatImages::Assemblage)
        b_ImageUtilisateur[SlotImage::Assemblage] = true;
    AfficherCommandesPhoto(place, true);
    Mem_ChangeDonnee = true;
    mnu(place == EtatImages::Assemblage ? QStringLiteral("mnuCollerImageAssemblage")
                                        : QStringLiteral("mnuCollerImageCoupeMacro"))
        ->setEnabled(false);
}

void Form1::supprimerImage(EtatImages::Place place)
{
    if (place != EtatImages::Logo && Check_CordonOK->isChecked())
        return;
    i_message = 0;
    if (const std::optional<Message> question = CommandesImages::questionSuppression(place, str_Language))
        i_message = dialogues().message(*question);
    if (i_message != Reponse::Oui)
        return;
    const PlaceImage p = placeImage(*this, place);
    str_MemMenu = p.mode;
    LoadImage(p.controle, QString());
    if (place == EtatImages::Assemblage)
        b_ImageUtilisateur[SlotImage::Assemblage] = false;
    AfficherCommandesPhoto(place, false);
    Mem_ChangeDonnee = true;
}

void Form1::mnuImageAssemblage_Click()
{
    insererPhoto(EtatImages::Assemblage);
}

void Form1::mnuImageMacro_Click()
{
    insererPhoto(EtatImages::Macro);
}

void Form1::mnuCollerImageAssemblage_Click()
{
    collerPhoto(EtatImages::Assemblage);
}

void Form1::mnuCollerImageCoupeMacro_Click()
{
    collerPhoto(EtatImages::Macro);
}

void Form1::mnuSupprimeAssemblage_Click()
{
    supprimerImage(EtatImages::Assemblage);
}

void Form1::mnuSupprimeMacro_Click()
{
    supprimerImage(EtatImages::Macro);
}

void Form1::mnuSupprimeLogo_Click()
{
    supprimerImage(EtatImages::Logo);
}

void Form1::mnuInsertLogo_Click()
{
    i_message = 0;
    const QString chemin =
        choisirImage(CommandesImages::dialogueLogo(str_Language), &CommandesImages::accepterLogo, str_Language);
    if (chemin.isEmpty())
        return;
    QCoreApplication::processEvents();
    str_CheminImage[SlotImage::Logo] = chemin;
    str_MemMenu = ModeImage::LogoG;
    LoadImage(ImageRedim2, chemin);
    // The sheet repaints with its new logo before the question.
    QCoreApplication::processEvents();
    const bool parDefaut = dialogues().message(CommandesImages::questionLogoParDefaut(str_Language)) == Reponse::Oui;
    i_message = parDefaut ? Reponse::Oui : Reponse::Non;
    if (!parDefaut)
        return;
    str_FichierDestination = CommandesImages::cheminLogoDefaut();
    avertir(CommandesImages::remplacerLogoDefaut(chemin), str_Language);
}

void Form1::mnuLogoDefaut_Click()
{
    if (dialogues().message(CommandesImages::questionLogoFabricant(str_Language)) != Reponse::Oui)
        return;
    str_FichierDestination = CommandesImages::cheminLogoDefaut();
    str_CheminImage[SlotImage::Logo] = str_FichierDestination;
    // A failure has been told and leaves the old default logo, which is then shown.
    avertir(CommandesImages::installerLogoFabricant(), str_Language);
    str_MemMenu = ModeImage::LogoG;
    LoadImage(ImageRedim2, str_FichierDestination);
}

void Form1::Cmd_ZoomAssemblage_Click()
{
    Frm_Zoom().ouvrir(::Frm_Zoom::Photo::Assemblage, str_Language);
}

void Form1::Cmd_ZoomMacro_Click()
{
    Frm_Zoom().ouvrir(::Frm_Zoom::Photo::Macro, str_Language);
}

::Frm_Zoom &Form1::Frm_Zoom()
{
    if (!m_frmZoom) {
        m_frmZoom = new ::Frm_Zoom(this);
        traduireNouvelleFenetre(m_frmZoom);
    }
    return *m_frmZoom;
}
