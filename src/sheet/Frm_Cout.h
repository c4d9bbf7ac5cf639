#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The cost window: the weight of the deposited wire and the costs of wire and gas of the sheet's
// bead, as the last calculations left them. It belongs to no other window, so the main window
// stays usable beside it; "Fermer" hides it with its texts.
class Frm_Cout : public QWidget
{
    Q_OBJECT

public:
    Frm_Cout();

    QLineEdit *TB_Poids;
    QLineEdit *TB_PrixFil;
    QLineEdit *TB_PrixGaz;
    QPushButton *CMD_Fermer;

    // Shows the window, or brings it to the front when it is shown already.
    void montrer();
};
