#pragma once

#include "picklists/ChampsFiche.h"
#include "picklists/TableMarques.h"

#include <QMap>
#include <QStringList>

#include <array>
#include <functional>

// The sheet's fields in memory, as the main window's combo boxes behave: replacing a list
// empties the text and the selection; choosing a position sets the text and runs the Click rule.
class ChampsMemoire final : public ChampsFiche
{
public:
    struct Etat
    {
        QString texte;
        QStringList items;
        int position = -1;
    };

    ChampsMemoire()
    {
        // The brand fields' fixed lists, as designed.
        for (int marque : ChampMAG::Marques)
            (*this)[champMAG(marque)].items = TableMarques::marques(marque);
    }

    Etat &operator[](Champ c) { return m_etats[cle(c)]; }
    const Etat etat(Champ c) const { return m_etats.value(cle(c)); }

    std::function<void(Champ)> surClic;
    std::array<QString, 61> valeurs;

    QString texte(Champ c) const override { return etat(c).texte; }
    int positionChoisie(Champ c) const override { return etat(c).position; }
    void definirTexte(Champ c, const QString &t) override { (*this)[c].texte = t; }
    void remplacerListe(Champ c, const QStringList &items) override { (*this)[c] = {QString(), items, -1}; }
    void ajouterItem(Champ c, const QString &item) override { (*this)[c].items.append(item); }
    void choisirPosition(Champ c, int position) override
    {
        Etat &e = (*this)[c];
        if (position < 0 || position >= e.items.size())
            return;
        e.position = position;
        e.texte = e.items[position];
        if (surClic)
            surClic(c);
    }
    QString valeurFichier(int index) const override { return valeurs.at(index); }
    void definirValeurFichier(int index, const QString &valeur) override { valeurs.at(index) = valeur; }

    // A brand chosen by the user: its entry selected without running anything.
    void selectionner(Champ c, int position)
    {
        Etat &e = (*this)[c];
        e.position = position;
        e.texte = position >= 0 ? e.items.value(position) : QString();
    }

private:
    static int cle(Champ c) { return int(c.tableau) * 100 + c.index; }
    QMap<int, Etat> m_etats;
};
