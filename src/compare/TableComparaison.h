#pragma once

#include "ColonneComparaison.h"

#include <QList>
#include <QString>

// What the comparison window shows: per field the text of each file, whether the right one is
// marked (bold) and whether both are hidden, and per option group each file's choice and whether
// the right frame is marked.
struct LigneComparaison
{
    ChampBloc champ;
    QString gauche;
    QString droite;
    bool marquee = false;
    bool masquee = false;
};

struct ChoixComparaison
{
    QList<bool> gauche;
    QList<bool> droite;
    bool marque = false;
};

struct TableComparaison
{
    QList<LigneComparaison> lignes;
    ChoixComparaison phase;
    ChoixComparaison sr;

    // The line of a field; nullptr for a field the window does not show.
    const LigneComparaison *ligne(ChampBloc champ) const;
};

// Compares the first file (left) with the second (right). A field is compared only when both
// files' own layouts hold it; a field a layout lacks shows empty and is never marked (the short
// version-6 layout holds welding fields 57 to 60, empty). Texts are compared exactly (case and
// spaces count). A marked pair shows "##" for an empty right text, and for the circuit values and
// the two names also for an empty left text. When the second file, or else the first, is a plain
// "Version 3" file, the names are hidden in both columns and the circuit values are compared as
// the other values. A group is marked when any of its buttons differs.
TableComparaison MarquerDifferences(const ColonneComparaison &gauche, const ColonneComparaison &droite);
