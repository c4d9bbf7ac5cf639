/*
 * Shrinks a font's pixel size until a text fits a width, and gives the width a check box leaves
 * its caption.
 */
#include "LegendeAjustee.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QStyle>

QFont policeQuiTient(QFont police, const QString &texte, int largeur)
{
    constexpr int PlusPetite = 7;
    if (police.pixelSize() <= 0)
        return police;
    // One pixel at a time, never below 7: a text still too wide at 7 pixels is given back at 7.
    while (police.pixelSize() > PlusPetite && QFontMetrics(police).horizontalAdvance(texte) > largeur)
        police.setPixelSize(police.pixelSize() - 1);
    return police;
}

int largeurLegendeCase(const QCheckBox *caseACocher)
{
    const QStyle *style = caseACocher->style();
    return caseACocher->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, caseACocher)
        - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, caseACocher);
}
