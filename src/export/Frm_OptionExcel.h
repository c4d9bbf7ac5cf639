#pragma once

#include "OptionsXLS.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

// The column switches of the workbook export: 45 boxes in nine frames, stored by Valider. The
// window lives hidden between uses, so the boxes keep the states the user left with Annuler for
// the rest of the run; its close box ends it, states and all. Its texts are French in both
// languages. Enter moves along the boxes frame by frame; Escape does nothing.
class Frm_OptionExcel : public QDialog
{
    Q_OBJECT

public:
    explicit Frm_OptionExcel(QWidget *parent = nullptr);

    // --- Controls (the names are those of the design) -----------------------------------------
    std::array<QCheckBox *, InterrupteurXLS::Nombre> Check_Param{};
    QPushButton *Cmd_Valider = nullptr;
    QPushButton *Cmd_Annuler = nullptr;

    // The boxes' states (0 unticked, 1 ticked, 2 greyed), which the export reads.
    OptionsXLS::Etats etats() const;
    void definirEtats(const OptionsXLS::Etats &etats);

    // The stored states laid over the boxes; the boxes' states stored, those the user changed
    // since as this copy's choice (OptionsXLS::ecrire).
    void ChargOptionsXLS();
    void EcrireOptionsXLS();

    void Cmd_Valider_Click();
    void Cmd_Annuler_Click();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    // Valider is enabled while at least one box is ticked; a greyed box does not count.
    void activerValider();

    // The boxes' states once the stored values were last laid over them.
    OptionsXLS::Etats m_montres = OptionsXLS::toutesCochees();
};
