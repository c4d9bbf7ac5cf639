#pragma once

#include <QString>

// The scratch files of a batch run beside a sheet. The new sheet and a written backup are first
// written under "<sheet>.remplacement-<8 hex digits>" and a linked backup is made under such a
// name; only then does each take its name. (The atomic writer writes a file without a name where
// the volume allows it, and otherwise one named after the scratch file with an ending added.) A
// run that goes to its end leaves none, whatever the outcome. Each name is noted in the run's
// working folder before anything bears it: the start after a run killed midway removes what that
// run noted (DossierExecution::nettoyerAbandonnes), never a live run's nor a file merely named
// like one.
class BrouillonLot
{
public:
    // A name beside the sheet that nothing bears yet, noted as the run's; whatever bears it goes
    // with the object, and the note after it.
    explicit BrouillonLot(const QString &fiche);
    ~BrouillonLot();
    BrouillonLot(const BrouillonLot &) = delete;
    BrouillonLot &operator=(const BrouillonLot &) = delete;

    const QString &chemin() const { return m_chemin; }

private:
    QString m_chemin;
    QString m_note; // empty when none could be written: a kill then leaves the file
};
