#pragma once

#include <QList>
#include <QString>

#include <array>

// The undo of typed values: ten entries, the newest first, each the text a field held when it got
// the focus and the name of that field ("Combo(3)", "ComboMAG(24)", "TB_Resistivite").
class PileAnnulation
{
public:
    static constexpr int Taille = 10;

    struct Entree
    {
        QString valeur;
        QString nom; // empty: a free slot
        bool operator==(const Entree &) const = default;
    };

    // Puts an entry on top; the oldest of a full stack is lost. An empty value pushes nothing
    // (there is nothing to undo in a field that was empty) and returns false; the undo command
    // is enabled after a push that returns true.
    bool empiler(const QString &valeur, const QString &nom);

    // Takes the top entry off and returns it; the others move up one slot. An entry whose name
    // designates no field is removed all the same; an empty stack gives an empty entry.
    Entree depiler();

    // The top slot has no name: the undo command is disabled.
    bool vide() const { return m_entrees[0].nom.isEmpty(); }

    const Entree &entree(int slot) const { return m_entrees[std::size_t(slot)]; }

    void vider();

private:
    std::array<Entree, Taille> m_entrees;
};

// The field an undo entry names.
struct ChampAnnulation
{
    enum Genre { Aucun, Combo, ComboMAG, Resistivite, Inductance };
    Genre genre = Aucun;
    int index = -1; // for Combo (0..10) and ComboMAG (0..60)
    bool operator==(const ChampAnnulation &) const = default;
};

// The name of a field as the undo stack writes it.
QString nomChampAnnulation(ChampAnnulation::Genre genre, int index = -1);

// The field a name designates; Aucun for any other name (the undo then writes nothing).
ChampAnnulation champAnnulation(const QString &nom);

// The welding fields whose text the change rule of ComboMAG(index) rewrites, remembered with it
// when it gets the focus (str_ValCancel1 … str_ValCancel4 in this order) and pushed, each under
// its own name, when it is left: the type beside a brand, and for a position or a joint type the
// slope, the joint type and the angles.
QList<int> champsLies(int index);
