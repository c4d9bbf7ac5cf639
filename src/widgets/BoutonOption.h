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
    // Sets or unsets it without running clic(): for a value whose rule has already been applied.
    void setValeurSansClic(bool valeur);

signals:
    void clic();
};
