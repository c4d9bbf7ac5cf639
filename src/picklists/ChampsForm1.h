#pragma once

#include "ChampsFiche.h"

#include <QObject>

class BoiteCombo;
class Form1;

// The sheet's fields as the pick lists see them, over the main window's combo boxes. It lives as
// long as the window (its child), since the list editor keeps it for the whole run.
class ChampsForm1 final : public QObject, public ChampsFiche
{
    Q_OBJECT

public:
    explicit ChampsForm1(Form1 &form);

    QString texte(Champ champ) const override;
    int positionChoisie(Champ champ) const override;
    void definirTexte(Champ champ, const QString &texte) override;
    void remplacerListe(Champ champ, const QStringList &items) override;
    void ajouterItem(Champ champ, const QString &item) override;
    void choisirPosition(Champ champ, int position) override;
    QString valeurFichier(int index) const override;
    void definirValeurFichier(int index, const QString &valeur) override;

private:
    // The box of a field; null for the archive browser's gas choice, which is not built yet.
    BoiteCombo *boite(Champ champ) const;

    Form1 &m_form;
};
