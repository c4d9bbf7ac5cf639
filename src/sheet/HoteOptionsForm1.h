#pragma once

#include "platform/Langue.h"
#include "settings/HoteOptions.h"

class Form1;

// The main window as the settings window sees it: its settings members, its title colour, its
// database menus, its cost calculations and its menu pictures.
class HoteOptionsForm1 final : public HoteOptions
{
public:
    explicit HoteOptionsForm1(Form1 &form1);

    Langue langue() const override;
    void definirLangue(Langue langue) override;
    void ChoixLangue() override;

    QString couleur() const override;
    void definirCouleur(const QString &mot) override;
    void validerCouleur(const QString &mot, std::optional<long> couleurOption) override;

    QString adresseArchive() const override;
    void definirAdresseArchive(const QString &dossier) override;
    void activerMenusBase(bool actifs) override;

    QString nomFichierPrix() const override;
    PrixValides &prixValides() override;
    void CalculFil() override;
    void CalculGaz() override;

    QIcon imageMenu(int index) const override;

private:
    Form1 &m_form1;
};
