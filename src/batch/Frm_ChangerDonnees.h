#pragma once

#include "batch/ChoixRemplacement.h"
#include "platform/Langue.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <array>
#include <functional>

class BoiteCombo;
class BoutonOption;
class Etiquette;
class ListesFichiers;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class SelectionAuClic;
struct IssueFichier;

// The batch replacement window: on six pages, one entry field for each sheet field that can be
// written into many sheet files at once, each with its replace tick; below, the choice of the
// sheet files and OK, which runs the replacement (RemplacerFichiers) and ends with one summary.
// Made once with the main window and hidden between uses, so its ticks and values carry over.
// Its controls carry the names the caption tables and the rules use ("ComboMAG(24)",
// "Chk_RemplacerComboMAG(17)"); the welding fields it lacks are null.
class Frm_ChangerDonnees : public QDialog
{
    Q_OBJECT

public:
    // langue: the interface language now (Fr, En).
    explicit Frm_ChangerDonnees(std::function<Langue()> langue, QWidget *parent = nullptr);

    // What each opening takes from the main window.
    struct Ouverture
    {
        std::array<QStringList, 11> listesCombo; // the header fields' lists
        QString couleur;                         // str_Couleur: the colour option to choose
        QString cheminMemorise;                  // str_CheminCreerPDF: where the file lists start
    };

    // mnuRemplacer: prepares the window (the selected tab's page, the lists, the names, the
    // colour) and shows it, modal; its activation resets the file choice.
    void ouvrir(const Ouverture &ouverture);

    // Start-up: item j of the main window's welding field `index` becomes item j of this
    // window's field, appended where the list is shorter; nothing is removed. A field the window
    // lacks is passed over.
    void copierListeComboMAG(int index, const QStringList &elements);

    // The ticks and values as the run writes them.
    ChoixRemplacement choix() const;

    // --- Controls, named as the design names them -----------------------------------------------
    QTabBar *TabStrip1 = nullptr;
    std::array<QFrame *, 6> pages{};
    std::array<BoiteCombo *, 11> Combo{};
    std::array<BoiteCombo *, 61> ComboMAG{};
    std::array<BoutonOption *, 3> Option_Phase{};
    std::array<BoutonOption *, 2> Opt_SR{};
    std::array<BoutonOption *, 6> OptCouleur{};
    QLineEdit *TB_Resistivite = nullptr;
    QLineEdit *TB_Inductance = nullptr;
    BoiteCombo *CB_Verificateur = nullptr;
    BoiteCombo *CB_Approbateur = nullptr;
    std::array<QCheckBox *, 11> Chk_RemplacerCombo{};
    std::array<QCheckBox *, 60> Chk_RemplacerComboMAG{};
    std::array<QCheckBox *, 2> Chk_RemplacerNom{};
    QCheckBox *Chk_RemplacerCouleur = nullptr;
    Etiquette *Lbl_DateCreation = nullptr; // objectName "Lbl_DateCréation"
    Etiquette *Label2_DateModif = nullptr;
    QLabel *Ima_LogoSR = nullptr;
    QGroupBox *Frame_ChoixFichier = nullptr;
    ListesFichiers *listes = nullptr; // Drive1, Dir1, File1, Text1, Check_Tous
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QFrame *Frame14 = nullptr; // the banner of a run
    QLabel *Lbl_remplacer = nullptr;

    // --- Procedures and events ------------------------------------------------------------------
    void ListeIndexCombo(const std::array<QStringList, 11> &listes);
    void ListeIndexComboMag();
    void ListeIndexNomValidation();
    void OptionCouleur(const QString &couleur);
    void TabStrip1_Click();
    void MarquerOnglets();
    void ChangementChampRemplacement(int index);
    void ConversionVitesseRemplacement(int mode);
    void ChargListeMarqueRemplacement(int index);
    void Lbl_DateCreation_DblClick();
    void Label2_DateModif_DblClick();
    void Opt_SR_Click(int index);
    void ComboMAG_GotFocus(int index);
    void ComboMAG_LostFocus(int index);
    void OKButton_Click();
    void CancelButton_Click();
    void mnuFermer_Click();

    // True while a run works through its files.
    bool enCours() const { return m_enCours; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    // Construction, page by page (Frm_ChangerDonnees.cpp).
    void construirePages(QWidget *zone);
    void construireNom(QFrame *page);
    void construireMachine(QFrame *page);
    void construireMateriel(QFrame *page);
    void construireMatiere(QFrame *page);
    void construireParametres(QFrame *page);
    void construireNomValidation(QFrame *page);
    void construireChoixFichier();
    void construireBanniere();
    void creerCochesCachees();
    BoiteCombo *combo(QWidget *parent, int index);
    BoiteCombo *comboMAG(QWidget *parent, int index);
    QCheckBox *coche(QWidget *parent, const QString &tableau, int index);
    void placerBanniere();

    // Fields (Frm_ChangerDonneesChamps.cpp).
    void suivre(QWidget *controle);
    void connecterChamps();
    bool toucheChamp(QWidget *controle, QKeyEvent *touche);
    char16_t filtrer(QWidget *controle, QStringView texte, char16_t caractere) const;
    void coller(QWidget *controle);
    void allerAuSuivant(QWidget *controle);
    int indexMAG(const QObject *controle) const;
    void dateDuJour(int premier);

    // Run and file choice (Frm_ChangerDonneesLot.cpp).
    void executer(const QStringList &chemins);
    void terminerLot(const QList<IssueFichier> &issues);
    void montrerBanniere(bool visible);

    std::function<Langue()> m_langue;
    SelectionAuClic *m_selectionAuClic;    // the welding fields show their text selected on a click
    QHash<QString, QWidget *> m_controles; // every named control of the pages, for the Enter cycles
    QHash<QString, QCheckBox *> m_coches;
    QString str_MemoUniteVitesse;
    bool m_enCours = false;
};
