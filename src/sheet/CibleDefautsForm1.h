#pragma once

#include "joints/CibleDefauts.h"

class Form1;

// The position defaults' target over the main window: its welding fields, Option_Sens and the
// assembly sketch's path, with the events their controls fire.
class CibleDefautsForm1 final : public CibleDefauts
{
public:
    explicit CibleDefautsForm1(Form1 &form)
        : m_form(form)
    {}

    QString texte(int champ) const override;
    int indexListe(int champ) const override;
    void ecrireTexte(int champ, const QString &texte) override;
    void choisirIndex(int champ, int index) override;
    void cocherSens(int sens) override;
    void decocherSens() override;
    void imagePosition(const QString &fichier) override;

private:
    Form1 &m_form;
};
