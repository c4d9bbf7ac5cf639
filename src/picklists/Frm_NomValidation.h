#pragma once

#include "platform/Langue.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class BoiteCombo;
class Dlg_Liste;
class QLabel;
class QPushButton;

// The names of the two persons who validate a sheet's PDF page.
struct NomsValidation
{
    QString verificateur;
    QString approbateur;

    bool operator==(const NomsValidation &) const = default;
};

// The window in which the verifier's and the approver's names of the sheet are picked or typed.
// A name joins its list when its box is left, on OK, and when a sheet is read; the menu edits the
// two lists in the list editor. Created once and hidden between uses; its title, headings and
// buttons stay French in both languages.
class Frm_NomValidation : public QDialog
{
    Q_OBJECT

public:
    // listes: the program's list editor; langue: the interface language now (Fr, En).
    Frm_NomValidation(Dlg_Liste &listes, std::function<Langue()> langue, QWidget *parent = nullptr);

    // mnuNomValidation: shows the window modally on the sheet's names, its headings in the sheet's
    // colour. The names chosen on OK (also when a list could not be written); none after Annuler
    // or the close box. The caller marks the sheet changed when they differ from its names.
    std::optional<NomsValidation> choisirNoms(const NomsValidation &fiche, const QColor &couleurFiche);

    // Leaving a name box (1 verifier, 2 approver): a new name joins its list.
    void EcrireListeNom(int index);

    // After a sheet is read: its name for the role joins an existing list that lacks it.
    void VerifListeNom(int index, const QString &nomFiche);

    // A validated sheet locks both boxes (VerrouParam).
    void verrouiller(bool valeur);

    // The name box of a role (1 verifier, 2 approver); null for another role.
    BoiteCombo *boite(int index) const;

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool remplir();
    void ok();
    void modifierListe(int index, QAction *item);
    void signalerEchec(int index, const QString &raison);

    Dlg_Liste &m_listes;
    std::function<Langue()> m_langue;
    NomsValidation m_fiche;
    NomsValidation m_choix;
    QLabel *m_label1;
    QLabel *m_label2;
    BoiteCombo *m_verificateur;
    BoiteCombo *m_approbateur;
};
