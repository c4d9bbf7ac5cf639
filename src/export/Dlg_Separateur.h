#pragma once

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

// The choice of the CSV separator, comma or semicolon. OK stores it for every later export;
// Annuler and the close box store nothing. The buttons hide the window; the browser's menu item
// presets the choice from the stored value before each showing.
class Dlg_Separateur : public QDialog
{
    Q_OBJECT

public:
    explicit Dlg_Separateur(QWidget *parent = nullptr);

    // --- Controls (the names are those of the design) -----------------------------------------
    std::array<QRadioButton *, 2> Opt_Separateur{}; // comma, semicolon
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Selects the semicolon for exactly ";", the comma for any other text.
    void preselectionner(const QString &separateur);

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void changeEvent(QEvent *evenement) override;
};
