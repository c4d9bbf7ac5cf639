#pragma once

#include "ConfigurationPrix.h"
#include "platform/Langue.h"

#include <QDialog>

#include <array>

class HoteOptions;
class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

// The settings window: the colour of new sheets, the archive folder, the wire and gas prices with
// the currency, the safety-bead logo, and a menu for the interface language. Each frame has its
// own "OK" and "Annuler", enabled only while the frame holds changes not yet validated. Created
// hidden at start-up, it lives for the whole run: closing only hides it, and other windows read
// its archive folder box and its show-on-sheet box as the current settings.
//
// Controls carry the program's own names (objectName), so the language tables find its menu.
class Frm_Options : public QDialog
{
    Q_OBJECT

public:
    explicit Frm_Options(HoteOptions &hote, QWidget *parent = nullptr);

    // The main window's settings command (mnuCouleurFiche): fills the window and shows it
    // modally; returns once the window is hidden again.
    void ouvrir();
    // What ouvrir does before showing the window: the stored colour, the version, the archive
    // folder, the validated prices, the flags, the language switch, the logo and the currency.
    void preparerOuverture();

    // Start-up: reads the price file into the price frame and the validated prices (no cost is
    // recalculated: no sheet is loaded yet).
    void LireConfigurationPrix();
    // The prices read into the price frame, with nothing left to validate.
    void afficherPrixLus(const ConfigurationPrix &prix);
    // Start-up: the archive folder into its box, and the option of the stored colour ticked,
    // which leaves nothing to validate.
    void afficherAdresseArchive(const QString &dossier);
    void cocherCouleur(const QString &mot);

    // The current settings as other windows read them: the folder box (validated or not) and
    // whether costs go on the PDF sheet.
    QString adresseArchiveSaisie() const;
    bool afficherSurFiche() const;

    // Puts the flags beside the items of the top menu NumMenu (only 0, the language menu).
    void IconMenu(int NumMenu);

protected:
    void reject() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construireCouleur(QWidget *zone);
    void construireArchive(QWidget *zone);
    void construirePrix(QWidget *zone);
    void construireLogo(QWidget *zone);
    void construireMenu();

    // Colour frame.
    void OptCouleur_Click(int Index);
    void cocherOptionCouleur(int index);
    void lireCouleurStockee();
    void Cmd_OK_Click();
    void Cmd_Annuler_Click();

    // Archive folder frame.
    bool TB_ArdesseArchive_KeyPress(QChar touche);
    void CMD_OK_Adresse_Click();
    void CMD_Annuler_Adresse_Click();

    // Price frame.
    ConfigurationPrix saisiePrix() const;
    void afficherPrix(const ConfigurationPrix &prix);
    bool casePrix_KeyPress(QLineEdit *boite, QChar touche);
    void casePrix_LostFocus(QLineEdit *boite);
    void reglePrixA();
    void reglePrixB();
    void Opt_Devise_Click(int Index);
    void CMD_Prix_OK_Click();
    void CMD_Annuler_Prix_Click();
    QLineEdit *caseNombre(int index) const;

    // Logo frame.
    void CMD_Parcourir_Click();
    void Cmd_SupprimePhotoSR_Click();
    void afficherLogo();

    // Language menu.
    void choisirLangue(Langue langue);

    bool peutFermer();

    HoteOptions &m_hote;

    QMenu *m_mnuLangue = nullptr;
    QAction *m_mnuFrancais = nullptr;
    QAction *m_mnuAnglais = nullptr;

    std::array<QRadioButton *, 6> m_OptCouleur{};
    QButtonGroup *m_groupeCouleur = nullptr;
    QLabel *m_Picture1 = nullptr;
    QPushButton *m_Cmd_OK = nullptr;
    QPushButton *m_Cmd_Annuler = nullptr;

    QLineEdit *m_TB_ArdesseArchive = nullptr;
    QPushButton *m_CMD_OK_Adresse = nullptr;
    QPushButton *m_CMD_Annuler_Adresse = nullptr;

    QLineEdit *m_TB_PrixKG_Fil = nullptr;
    QLineEdit *m_TB_PoidsFil = nullptr;
    QLineEdit *m_TB_PrixGaz = nullptr;
    QLineEdit *m_TB_Devise = nullptr;
    QCheckBox *m_Chk_AfficherSurFiche = nullptr;
    std::array<QRadioButton *, 2> m_Opt_Devise{};
    QPushButton *m_CMD_Prix_OK = nullptr;
    QPushButton *m_CMD_Annuler_Prix = nullptr;

    std::array<QRadioButton *, 2> m_Opt_ImageSR{};
    QLabel *m_ImageRedim1 = nullptr;

    QLabel *m_Lbl_Version = nullptr;

    // The logo dialog keeps its title and filter between uses, as a file dialog control does.
    QString m_titreLogo;
    QString m_filtreLogo;
};
