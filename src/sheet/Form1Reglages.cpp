#include "sheet/Form1.h"

#include "platform/Dialogues.h"
#include "platform/ReglagesRegistre.h"
#include "settings/ChoixLangue.h"
#include "settings/ConfigurationPrix.h"
#include "settings/Frm_Options.h"
#include "sheet/HoteOptionsForm1.h"

#include <QAction>
#include <QApplication>

namespace {

// The translated windows by their names: the main window itself, then the windows it made (the
// settings window and the dialogs of the other commands, hidden between uses), then a window made
// without a parent. A window that does not exist yet has nothing to set.
TrouveurFenetre fenetresTraduites(Form1 *form1)
{
    return [form1](QStringView nom) -> QObject * {
        if (form1->objectName() == nom)
            return form1;
        const QString n = nom.toString();
        for (QWidget *w : form1->findChildren<QWidget *>(n)) {
            if (w->isWindow())
                return w;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget() && w->objectName() == nom)
                return w;
        }
        return nullptr;
    };
}

} // namespace

void Form1::connecterReglages()
{
    connect(mnu(QStringLiteral("mnuCouleurFiche")), &QAction::triggered, this, [this] { fenetreOptions().ouvrir(); });
    ReglagesRegistre::signalerEchecs([this](const Erreur &erreur) { signalerEchecReglages(erreur); });
}

// A setting that cannot be stored never stops the work: the store keeps it and writes it with the
// next settings that reach the file, or at quit. Every later change would fail the same way and be
// kept the same way: the user hears of it once per run, as of the pick lists, and later failures
// go to the log.
void Form1::signalerEchecReglages(const Erreur &erreur)
{
    signalerUneFois(m_avisReglages,
                    QStringLiteral("Les réglages ne peuvent pas être enregistrés pour l'instant : le programme les "
                                   "garde et les enregistrera dès qu'il pourra écrire leur fichier, sinon en "
                                   "quittant."),
                    QStringLiteral("The settings cannot be saved for now: the program keeps them and will save them "
                                   "as soon as it can write their file, or else when it quits."),
                    erreur.message(str_Language));
}

// The last chance of what the run could not write: the user must know that the next start will
// not have it, however often it was said before.
void Form1::enregistrerReglagesGardes()
{
    const Erreur erreur = ReglagesRegistre::ecrireGardees();
    if (!erreur)
        return;
    const QString texte = str_Language == Langue::En
        ? QStringLiteral("The settings of this session cannot be saved: the program will not find them at its "
                         "next start.")
        : QStringLiteral("Les réglages de cette session ne peuvent pas être enregistrés : le programme ne les "
                         "retrouvera pas à son prochain démarrage.");
    dialogues().message(texte + QLatin1Char('\n') + erreur.message(str_Language), Boutons::OK, Icone::Exclamation);
}

// The window is long to build and rarely opened: it is made on first use, and takes then what
// start-up gave it (the archive folder, the prices read, the colour) and the language's texts.
::Frm_Options &Form1::fenetreOptions()
{
    if (!m_frmOptions) {
        m_hoteOptions = std::make_unique<HoteOptionsForm1>(*this);
        m_frmOptions = std::make_unique<::Frm_Options>(*m_hoteOptions, this);
        m_frmOptions->hide();
        m_frmOptions->afficherAdresseArchive(m_departOptions.adresseArchive);
        if (m_departOptions.prix)
            m_frmOptions->afficherPrixLus(*m_departOptions.prix);
        if (m_departOptions.couleur)
            m_frmOptions->cocherCouleur(*m_departOptions.couleur);
        traduireNouvelleFenetre(m_frmOptions.get());
    }
    return *m_frmOptions;
}

void Form1::ChoixLangue()
{
    ::ChoixLangue(str_Language, fenetresTraduites(this));
    if (langueConnue(str_Language)) {
        m_derniereLangue = str_Language;
        m_passeFrancaise = m_passeFrancaise || str_Language == Langue::Fr;
    }
}

// A row with no English text keeps what the last French switch wrote; every other row, what the
// last switch wrote. Replaying a French switch, when one was made, then the last one gives a new
// window what it would have had from the start.
void Form1::traduireNouvelleFenetre(QObject *fenetre)
{
    const TrouveurFenetre seule = fenetresNommees({fenetre});
    if (m_passeFrancaise && m_derniereLangue != Langue::Fr)
        ::ChoixLangue(Langue::Fr, seule);
    ::ChoixLangue(m_derniereLangue, seule);
}

void Form1::LireConfigurationPrix()
{
    if (m_frmOptions) {
        m_frmOptions->LireConfigurationPrix();
        return;
    }
    const Resultat<ConfigurationPrix> lus = LirePrixOuErreur(str_NomFichierPrix);
    if (!lus.ok())
        signaler(lus.erreur, str_Language);
    const ConfigurationPrix prix = lus.valeur.value_or(ConfigurationPrix{});
    validerPrix(prixValides, prix);
    m_departOptions.prix = prix;
}

void Form1::OptionsAdresseArchive()
{
    if (m_frmOptions)
        m_frmOptions->afficherAdresseArchive(str_AdresseArchive);
    else
        m_departOptions.adresseArchive = str_AdresseArchive;
}

void Form1::OptionsCouleur()
{
    if (m_frmOptions)
        m_frmOptions->cocherCouleur(str_Couleur);
    else
        m_departOptions.couleur = str_Couleur;
}

bool Form1::afficherSurFicheOptions() const
{
    // Before the window is made, its box holds what the price file gave at start-up: ticked for 1.
    if (m_frmOptions)
        return m_frmOptions->afficherSurFiche();
    return m_departOptions.prix && m_departOptions.prix->afficher == 1;
}

QString Form1::adresseArchiveOptions() const
{
    return m_frmOptions ? m_frmOptions->adresseArchiveSaisie() : m_departOptions.adresseArchive;
}

void Form1::Caption_Frm_SaveEnCours()
{
    if (langueConnue(str_Language))
        ::Caption_Frm_SaveEnCours(str_Language, fenetresTraduites(this));
}
