#pragma once

#include <QFont>
#include <QString>

class QCheckBox;

// Captions kept whole on one line in the boxes the design drew for them, whatever the language
// and however much wider the installed font is than the design's.

// The font, or the largest smaller pixel size of it down to a floor, in which the text fits the
// width on one line. A font sized in points is given back as it is.
QFont policeQuiTient(QFont police, const QString &texte, int largeur);

// The width a check box leaves its caption: its own, less the tick and the gap after it.
int largeurLegendeCase(const QCheckBox *caseACocher);
