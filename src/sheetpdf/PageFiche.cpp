#include "PageFiche.h"

#include "BlocsPage.h"
#include "DessinPage.h"

#include "pdf/Plumet.h"

namespace {

using namespace DessinPage;

// A numbered sheet whose bead is not validated: a red area around the macro-cut photo, marked
// in its four corners; the bands and photos drawn later cover its edges.
constexpr Rectangle kZoneNonConforme{297.5, 396, 286, 122.5};
const QString CordonNonConforme = QStringLiteral("Cordon NC");
constexpr QPointF kMarquesNonConforme[] = {{307, 417.5}, {307, 487.5}, {520, 417.5}, {520, 487.5}};

void nonConforme(Plumet &p, const FicheParametres &f)
{
    if (!numerotee(f) || f.cordonConforme)
        return;
    remplir(p, {Couleur::Rouge, 0.5, 1}, {&kZoneNonConforme, 1});
    for (const QPointF &m : kMarquesNonConforme)
        ecrire(p, CordonNonConforme, m.x(), m.y(), {10, 2});
}

} // namespace

void dessinerFiche(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs)
{
    p.PDFSetFont(0, 15, 2);
    p.PDFSetTextColor(double(Couleur::Noir));
    nonConforme(p, entree.fiche);
    for (ImagePage avant : {ImagePage::Logo, ImagePage::Macro, ImagePage::PasPhoto, ImagePage::Assemblage})
        BlocsPage::placerImage(p, jpegs, avant, entree);
    BlocsPage::entete(p, entree);
    BlocsPage::placerImage(p, jpegs, ImagePage::Position, entree);
    BlocsPage::cadres(p, entree);
    BlocsPage::calculs(p, entree);
    BlocsPage::informations(p, entree, jpegs);
    BlocsPage::jointEtValidation(p, entree, jpegs);
}
