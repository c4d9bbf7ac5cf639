#include "BoutonOption.h"

BoutonOption::BoutonOption(QWidget *parent)
    : QRadioButton(parent)
{
    connect(this, &QAbstractButton::clicked, this, &BoutonOption::clic);
}

void BoutonOption::setValeur(bool valeur)
{
    if (valeur) {
        setChecked(true);
        emit clic();
        return;
    }
    // Qt keeps one button of an exclusive group set; a group may have none set here.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
