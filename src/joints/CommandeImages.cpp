#include "CommandeImages.h"

#include "CollageImage.h"
#include "CommandesImages.h"
#include "Frm_Zoom.h"
#include "HoteImages.h"
#include "ImageRedim.h"

#include "platform/Dialogues.h"
#include "platform/Horloge.h"
#include "sheetmodel/FenetreFiche.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>

#include <functional>

namespace {

// The load mode of each place's pictures.
const QString &modePlace(EtatImages::Place place)
{
    switch (place) {
    case EtatImages::Assemblage:
        return ModeImage::Assemblage;
    case EtatImages::Macro:
        return ModeImage::Macro;
    case EtatImages::Logo:
        break;
    }
    return ModeImage::LogoG;
}

// Why a picture command did not do its work, as a warning; nothing when it did.
bool avertir(const Erreur &erreur, Langue langue)
{
    if (erreur)
        dialogues().message(erreur.message(langue), Boutons::OK, Icone::Exclamation);
    return erreur.estErreur();
}

// The picture file chosen in the dialog once the command has taken it (`prendre`, which shows it
// and gives why it did not); empty when the dialog is cancelled or the file is not taken, which
// the user is told.
QString choisirImage(const DialogueFichier &demande, const std::function<Erreur(const QString &)> &prendre,
                     Langue langue)
{
    const QString chemin = dialogues().fichier(demande);
    if (chemin.isEmpty())
        return {};
    // The window repaints where the dialog stood before the picture is read.
    Horloge::attendre(Horloge::ApresDialogue);
    if (avertir(prendre(chemin), langue))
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

} // namespace

CommandeImages::CommandeImages(FenetreFiche &fenetre, HoteImages &hote, const Controles &controles, QObject *parent)
    : QObject(parent)
    , m_fenetre(fenetre)
    , m_hote(hote)
    , m_controles(controles)
{
    for (QWidget *etiquette : m_controles.etiquettes)
        etiquette->installEventFilter(this);
    m_controles.etiquettes[EtatImages::Logo]->setMouseTracking(true);
}

bool CommandeImages::eventFilter(QObject *objet, QEvent *event)
{
    const std::array<QWidget *, 3> &etiquettes = m_controles.etiquettes;
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        for (std::size_t place = 0; place < etiquettes.size(); ++place) {
            if (etiquettes[place] == objet)
                popupImage(EtatImages::Place(place));
        }
    } else if (event->type() == QEvent::MouseMove && objet == etiquettes[EtatImages::Logo]) {
        etiquettes[EtatImages::Logo]->setToolTip(texteVersion());
    }
    return false;
}

void CommandeImages::mnuInsertion_Click()
{
    // Each paste item follows the clipboard, within what its insert item allows at the moment.
    const bool image = CommandesImages::pressePapiersAImage();
    m_controles.collerMacro->setEnabled(image && m_controles.imageMacro->isEnabled());
    m_controles.collerAssemblage->setEnabled(image && m_controles.imageAssemblage->isEnabled());
}

void CommandeImages::popupImage(EtatImages::Place place)
{
    if (place != EtatImages::Logo && m_hote.ficheValidee())
        return;
    const CommandesImages::EtatsInsertion e =
        CommandesImages::etatsPopup(popupDe(place), CommandesImages::pressePapiersAImage());
    const Controles &c = m_controles;
    c.insertLogo->setEnabled(e.mnuInsertLogo);
    c.imageAssemblage->setEnabled(e.mnuImageAssemblage);
    c.collerAssemblage->setEnabled(e.mnuCollerImageAssemblage);
    c.imageMacro->setEnabled(e.mnuImageMacro);
    c.collerMacro->setEnabled(e.mnuCollerImageCoupeMacro);
    c.logoDefaut->setEnabled(e.mnuLogoDefaut);
    c.insertion->exec(QCursor::pos());
    // Outside a popup the insert items are always open; the paste items wait for the next opening.
    for (QAction *item : {c.logoDefaut, c.insertLogo, c.imageMacro, c.imageAssemblage})
        item->setEnabled(true);
}

// The place's picture file shown in the place's mode; an empty path empties it.
void CommandeImages::chargerImage(EtatImages::Place place, const QString &chemin)
{
    ImageRedim *controle = m_hote.placeImage(place);
    controle->etat().str_MemMenu = modePlace(place);
    controle->LoadImage(chemin);
}

void CommandeImages::insererPhoto(EtatImages::Place place)
{
    if (m_hote.ficheValidee())
        return;
    const Langue langue = m_fenetre.langue();
    // The photo is decoded once, as the place keeps it; a file that is no picture changes nothing,
    // the user being told.
    ImageRedim *controle = m_hote.placeImage(place);
    const auto prendre = [&](const QString &chemin) {
        return CommandesImages::accepterPhoto(place, chemin,
                                              [&](const LectureImage::ImageLue &photo) {
                                                  controle->etat().str_MemMenu = modePlace(place);
                                                  controle->montrerPhotoLue(photo);
                                              })
            .erreur;
    };
    const QString chemin = choisirImage(CommandesImages::dialoguePhoto(place, langue), prendre, langue);
    if (chemin.isEmpty())
        return;
    m_hote.poserCheminImage(place, chemin);
    m_hote.imageChangee(place, true);
}

void CommandeImages::collerPhoto(EtatImages::Place place)
{
    QString chemin;
    if (!collerImage(*m_hote.placeImage(place), modePlace(place), m_fenetre.langue(), &chemin))
        return;
    m_hote.poserCheminImage(place, chemin);
    m_hote.imageChangee(place, true);
    (place == EtatImages::Assemblage ? m_controles.collerAssemblage : m_controles.collerMacro)->setEnabled(false);
}

void CommandeImages::supprimerImage(EtatImages::Place place)
{
    if (place != EtatImages::Logo && m_hote.ficheValidee())
        return;
    const std::optional<Message> question = CommandesImages::questionSuppression(place, m_fenetre.langue());
    if (!question || dialogues().message(*question) != Reponse::Oui)
        return;
    chargerImage(place, QString());
    m_hote.imageChangee(place, false);
}

void CommandeImages::mnuImageAssemblage_Click()
{
    insererPhoto(EtatImages::Assemblage);
}

void CommandeImages::mnuImageMacro_Click()
{
    insererPhoto(EtatImages::Macro);
}

void CommandeImages::mnuCollerImageAssemblage_Click()
{
    collerPhoto(EtatImages::Assemblage);
}

void CommandeImages::mnuCollerImageCoupeMacro_Click()
{
    collerPhoto(EtatImages::Macro);
}

void CommandeImages::mnuSupprimeAssemblage_Click()
{
    supprimerImage(EtatImages::Assemblage);
}

void CommandeImages::mnuSupprimeMacro_Click()
{
    supprimerImage(EtatImages::Macro);
}

void CommandeImages::mnuSupprimeLogo_Click()
{
    supprimerImage(EtatImages::Logo);
}

void CommandeImages::mnuInsertLogo_Click()
{
    const Langue langue = m_fenetre.langue();
    ImageRedim *controle = m_hote.placeImage(EtatImages::Logo);
    const auto prendre = [&](const QString &chemin) {
        return CommandesImages::accepterLogo(chemin, [&](const QImage &logo) {
            controle->etat().str_MemMenu = modePlace(EtatImages::Logo);
            controle->montrerImageLue(logo);
            controle->etat().ImageSave[EtatImages::Logo].utilisateur = true;
        });
    };
    const QString chemin = choisirImage(CommandesImages::dialogueLogo(langue), prendre, langue);
    if (chemin.isEmpty())
        return;
    m_hote.poserCheminImage(EtatImages::Logo, chemin);
    // The sheet repaints with its new logo before the question.
    Horloge::attendre(0);
    if (dialogues().message(CommandesImages::questionLogoParDefaut(langue)) != Reponse::Oui)
        return;
    avertir(CommandesImages::remplacerLogoDefaut(chemin), langue);
}

void CommandeImages::mnuLogoDefaut_Click()
{
    const Langue langue = m_fenetre.langue();
    if (dialogues().message(CommandesImages::questionLogoFabricant(langue)) != Reponse::Oui)
        return;
    const QString logo = CommandesImages::cheminLogoDefaut();
    m_hote.poserCheminImage(EtatImages::Logo, logo);
    // A failure has been told and leaves the old default logo, which is then shown.
    avertir(CommandesImages::installerLogoFabricant(), langue);
    chargerImage(EtatImages::Logo, logo);
}

void CommandeImages::Cmd_ZoomAssemblage_Click()
{
    Frm_Zoom().ouvrir(::Frm_Zoom::Photo::Assemblage, m_fenetre.langue());
}

void CommandeImages::Cmd_ZoomMacro_Click()
{
    Frm_Zoom().ouvrir(::Frm_Zoom::Photo::Macro, m_fenetre.langue());
}

::Frm_Zoom &CommandeImages::Frm_Zoom()
{
    if (!m_frmZoom) {
        m_frmZoom = new ::Frm_Zoom(m_fenetre.fenetre());
        m_fenetre.traduireNouvelleFenetre(m_frmZoom);
    }
    return *m_frmZoom;
}
