#pragma once

#include "Champ.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CacheListes;
class ChampsFiche;

// What the list editor holds while the user prunes one list: the entries of the file, the ticks,
// the new list that "Supprimer" builds, and which buttons are live. Entries only leave a list
// here; values join lists where they are typed or read.
class EditionListe
{
public:
    // Takes the file's items; blank items are not shown (the editor writes its own), an entry
    // that occurs twice is shown twice. Nothing is ticked, the new list is empty.
    void charger(const QStringList &itemsFichier);

    const QStringList &actuelle() const { return m_actuelle; }
    bool estCochee(int position) const { return m_coches.value(position); }
    const QStringList &nouvelle() const { return m_nouvelle; }
    bool toutSupprimer() const { return m_toutSupprimer; }
    bool supprimerActif() const { return m_supprimerActif; }
    bool sauverActif() const { return m_sauverActif; }
    bool listeVideVisible() const { return m_listeVideVisible; }

    void cocher(int position, bool coche);
    void cocherToutSupprimer(bool coche);

    // Builds the new list from the entries not ticked, and shows it as the entries to work on;
    // with "Tout supprimer" the new list stays empty and the ticks are cleared.
    void supprimer();

    // The file that "Sauver" writes: an empty item first, then the new list. Ticks made after
    // the last "Supprimer" do not count.
    QByteArray contenuSauve() const;

private:
    QStringList m_actuelle;
    QList<bool> m_coches;
    QStringList m_nouvelle;
    bool m_toutSupprimer = false;
    bool m_supprimerActif = false;
    bool m_sauverActif = false;
    bool m_listeVideVisible = false;
};

// The fields a list's code names: "C3" the author and the modifier, "C8", "C9", "C10" their
// header fields, "C0" none (the name lists), a number the welding field of that number with the
// field sharing its file (20 and 21, 22 and 55). A code of no such form names none.
QList<Champ> champsDuCode(const QString &code);

// Whether the field shows this list now: a type or curve field shows the list of the brand
// selected in its brand field; every other field always shows its own list.
bool champMontreListe(Champ champ, const QString &fichierListe, const ChampsFiche &champs);

// "Sauver": writes the new list (or, with "Tout supprimer", deletes the file), then refills the
// fields of the code that show this list, each keeping its text. On failure nothing is refilled,
// the file is as it was and *erreur says why.
bool sauverListe(const EditionListe &edition, const QString &fichierListe, const QString &code, ChampsFiche *champs,
                 CacheListes &cache, QString *erreur);
