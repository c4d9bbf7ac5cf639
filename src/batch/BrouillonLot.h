#pragma once

#include <QString>
#include <QStringList>

// The scratch files of a batch run beside a sheet. The new sheet and a written backup are first
// written under "<sheet>.remplacement-<8 hex digits>" and a linked backup is made under such a
// name; only then does each take its name. (The atomic writer writes a file without a name where
// the volume allows it, and otherwise one named after the scratch file with an ending added.) A
// run that goes to its end leaves none, whatever the outcome; a run killed midway leaves some,
// which the next run over the same sheet removes.
class BrouillonLot
{
public:
    // A fresh name beside the sheet; whatever still bears it goes with the object.
    explicit BrouillonLot(const QString &fiche);
    ~BrouillonLot();
    BrouillonLot(const BrouillonLot &) = delete;
    BrouillonLot &operator=(const BrouillonLot &) = delete;

    const QString &chemin() const { return m_chemin; }

private:
    QString m_chemin;
};

// Removes the scratch files that killed runs left beside these sheets, those of former versions
// ("<sheet>.bak.<8 hex digits>.lien") too; each folder is read once. Every other file stays.
void effacerBrouillonsLot(const QStringList &fiches);
