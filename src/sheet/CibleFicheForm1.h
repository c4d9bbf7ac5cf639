#pragma once

#include "archive/FicheDepuisArchive.h"

class Form1;

// Making a sheet from an archive result: the core's steps applied to the window's controls, where
// choosing an entry or an option runs the control's rule as a user's choice does.
class CibleFicheForm1 final : public CibleFicheArchive
{
public:
    explicit CibleFicheForm1(Form1 &form)
        : f(form)
    {}

    void nouvelleFiche() override;
    void ecrireEntete(int champ, const QString &texte) override;
    void ecrireChamp(int champ, const QString &texte) override;
    QString texteChamp(int champ) const override;
    void choisirEntete(int champ, int entree) override;
    void choisirChamp(int champ, int entree) override;
    void choisirCordonSecurite(int option) override;
    void choisirSens(int option) override;
    void aucunePhase() override;
    void imagesNeuves() override;
    void imageAssemblage(const QString &fichier) override;
    void listeTypesJoint() override;
    void indexTypeJoint() override;
    void orientationJoint() override;
    void remplissage(bool enCours) override;
    void titreFenetre(const QString &titre) override;
    void calculs() override;
    void nonValidee() override;
    void titreFiche(const std::optional<QString> &titre) override;

private:
    Form1 &f;
};
