#include "BoutonOption.h"

BoutonOption::BoutonOption(QWidget *parent)
    : QRadioButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &BoutonOption::clic);
}

void BoutonOption::setValeur(bool valeur)
{
    setValeurSansClic(valeur);
    if (valeur)
        emit clic();
}

void BoutonOption::setValeurSansClic(bool valeur)
{
    if (valeur) {
        setChecked(true);
        return;
    }
    // Qt keeps one button of an exclusive group set; a group may have none set here.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
