#pragma once

#include "joints/AngleAvance.h"
#include "joints/CibleDefauts.h"
#include "joints/DefautsPosition.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/SensSoudage.h"

#include <QMap>

// The fields the position defaults write, in memory, with the rules the main window chains to
// them: a direction ticked runs the direction rule; a joint type chosen runs the PA defaults and
// then ticks the direction that matches the travel angle, as the travel-angle sketch does.
class CibleMemoire final : public CibleDefauts
{
public:
    struct Valeur
    {
        QString texte;
        int index = -1;
    };

    QMap<int, Valeur> champs;
    int indexPosition = -1; // the position's list index, which the direction rule reads
    int sens = -1;
    QString image;

    void choisirPosition(const QString &position, int index)
    {
        champs[ChampMAG::Position] = {position, index};
        indexPosition = index;
    }

    QString texte(int champ) const override { return champs.value(champ).texte; }
    int indexListe(int champ) const override { return champs.value(champ).index; }
    void ecrireTexte(int champ, const QString &texte) override { champs[champ] = {texte, -1}; }
    void choisirIndex(int champ, int index) override
    {
        champs[champ] = {QStringLiteral("entrée %1").arg(index), index};
        if (champ == ChampMAG::TypeJoint) {
            DefautsPosition::appliquerPA(*this, false);
            cocherSens(int(Joint::sensPourAngle(Joint::nombreEnTete(texte(ChampMAG::AngleAvance)))));
        }
    }
    void cocherSens(int s) override
    {
        sens = s;
        if (const auto angle = SensSoudage::regle(s, texte(ChampMAG::AngleAvance), indexPosition).angleAvance)
            champs[ChampMAG::AngleAvance].texte = *angle;
    }
    void decocherSens() override { sens = -1; }
    void imagePosition(const QString &fichier) override { image = fichier; }
};
