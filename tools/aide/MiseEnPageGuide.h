#pragma once

#include "GuideTexte.h"

#include <QString>

class Plumet;

// Lays the guide out on A4 pages: headings with their bookmarks, paragraphs and lists wrapped to
// the text width, a page number at the foot of each page.
void mettreEnPageGuide(Plumet &pdf, const QList<BlocGuide> &blocs, const QString &piedDePage);
