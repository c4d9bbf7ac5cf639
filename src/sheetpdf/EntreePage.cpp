/*
 * Copies the sheet and the settings into a page's plain values; derived values are computed once,
 * with the settings' prices.
 */
#include "EntreePage.h"

EntreePage entreePage(const FicheParametres &fiche, QSize tailleLogo, const ReglagesPage &reglages)
{
    // The energy, section, consumptions, arc time, weight and prices all come from this single
    // computation.
    const Calculs::Derivees d = Calculs::derivees(fiche, reglages.prix, reglages.legendeSection);
    EntreePage e;
    e.fiche = fiche;
    // The sheet's colour name is turned into the title's colour value.
    e.couleurTitre = CouleurFiche::valeur(fiche.couleur);
    e.energie = d.energie;
    e.section = d.section;
    e.filConsomme = d.filConsomme;
    e.gazConsomme = d.gazConsomme;
    e.tpsArc = d.tpsArc;
    e.legendeSection = reglages.legendeSection;
    e.poids = d.poids;
    e.prixFil = d.prixFil;
    e.prixGaz = d.prixGaz;
    e.afficherCouts = reglages.afficherCouts;
    e.tailleLogo = tailleLogo;
    e.logoCordonFenetre = reglages.logoCordonFenetre;
    e.date = reglages.date;
    return e;
}
