#include "Form1.h"

#include "sheet/DispositionForm1.h"
#include "widgets/Twips.h"

// Resize: the composition stays at its place, or is centred when the window is wider than the
// design; only left edges move, computed from the inner width alone.
void Form1::Form_Resize()
{
    const double largeur = Twips::enTwips(m_feuille->width());
    PositionBlocEntete(largeur);
    PositionBlocPhotos(largeur);
    PositionBlocMachine(largeur);
    PositionBlocMateriel(largeur);
    PositionBlocCordon(largeur);
    PositionBlocParametres(largeur);
}

void Form1::PositionBlocEntete(double largeur)
{
    placerBloc(Bloc::Entete, largeur);
}

void Form1::PositionBlocPhotos(double largeur)
{
    placerBloc(Bloc::Photos, largeur);
}

void Form1::PositionBlocMachine(double largeur)
{
    placerBloc(Bloc::Machine, largeur);
}

void Form1::PositionBlocMateriel(double largeur)
{
    placerBloc(Bloc::Materiel, largeur);
}

void Form1::PositionBlocCordon(double largeur)
{
    placerBloc(Bloc::Cordon, largeur);
}

void Form1::PositionBlocParametres(double largeur)
{
    placerBloc(Bloc::Parametres, largeur);
}

void Form1::placerBloc(Bloc bloc, double largeur)
{
    for (const ControleConception &c : ConceptionForm1::controles()) {
        if (c.bloc != bloc)
            continue;
        QWidget *w = m_controles.value(c.nom);
        w->move(Twips::enPixelsArrondis(DispositionForm1::gauche(c, largeur)), w->y());
    }
}
