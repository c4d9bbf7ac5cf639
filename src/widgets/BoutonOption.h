#pragma once

#include <QRadioButton>

// An option button of a group: at most one of the group is set. Setting it, by the user or from
// code, runs clic() even when it was already set; unsetting it from code runs nothing.
class BoutonOption : public QRadioButton
{
    Q_OBJECT

public:
    explicit BoutonOption(QWidget *parent = nullptr);

    bool valeur() const { return isChecked(); }
    void setValeur(bool valeur);

signals:
    void clic();
};
