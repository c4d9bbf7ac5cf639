/*
 * Computes each main-window control's left edge, in twips, from the window's inner width alone,
 * reading shapes from the design table. While the window is no wider than the design, every
 * control keeps its design place. Beyond that width the two-column composition is centred, and
 * each block follows the shape it is drawn on.
 */
#include "DispositionForm1.h"

namespace {

const ControleConception &forme(const char *nom)
{
    const ControleConception *c = ConceptionForm1::controle(QString::fromLatin1(nom));
    Q_ASSERT(c);
    return *c;
}

// The shape each block is drawn on: the block moves by the distance its shape moves.
const ControleConception &formeDuBloc(Bloc bloc)
{
    switch (bloc) {
    case Bloc::Photos:
        return forme("Shape2");
    case Bloc::Machine:
        return forme("Shape3");
    case Bloc::Materiel:
        return forme("Shape6");
    case Bloc::Cordon:
        return forme("Shape9");
    case Bloc::Parametres:
        return forme("Shape10");
    case Bloc::Entete:
    case Bloc::Aucun:
        break;
    }
    // Entete and Aucun fall through to Shape1, the left column's shape.
    return forme("Shape1");
}

} // namespace

namespace DispositionForm1 {

bool centree(double largeurInterieure)
{
    // Strictly greater: at exactly 15240 the fixed places still hold.
    return largeurInterieure > LargeurConception;
}

double gaucheEntete(double largeurInterieure)
{
    const ControleConception &shape1 = forme("Shape1");
    // When centred, the result is half the width minus half of each column and half the 105-twip
    // gap. For example, inner 20000 with both columns 7000 wide gives 10000 − 3500 − 3500 − 52.5 =
    // 2947.5.
    if (!centree(largeurInterieure))
        return shape1.gaucheDisposition();
    // The two columns and the 105-twip gap between them, centred as one.
    return largeurInterieure / 2 - forme("Shape3").largeur / 2.0 - shape1.largeur / 2.0 - 52.5;
}

double gauche(const ControleConception &controle, double largeurInterieure)
{
    const double fixe = controle.gaucheDisposition();
    if (!centree(largeurInterieure))
        return fixe;
    if (controle.nom == QLatin1String("Frm_FichePDFok"))
        return largeurInterieure / 2 - controle.largeur / 2.0;
    if (controle.nom == QLatin1String("Label16"))
        return gauche(forme("Image2"), largeurInterieure) + 720;

    const ControleConception &shape1 = forme("Shape1");
    const double entete = gaucheEntete(largeurInterieure);
    switch (controle.bloc) {
    case Bloc::Entete:
    case Bloc::Photos:
        return entete + (fixe - shape1.gaucheDisposition());
    case Bloc::Machine:
    case Bloc::Materiel:
    case Bloc::Cordon:
    case Bloc::Parametres: {
        // Each right-column block's shape lands 105 twips right of Shape1's moved right edge, and
        // the block's controls shift by the same distance as that shape.
        const double colonneDroite = entete + shape1.largeur + 105;
        return fixe + (colonneDroite - formeDuBloc(controle.bloc).gaucheDisposition());
    }
    case Bloc::Aucun:
        break;
    }
    return fixe;
}

} // namespace DispositionForm1
