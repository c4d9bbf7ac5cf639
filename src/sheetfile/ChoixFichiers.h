#pragma once

#include <QString>
#include <QStringList>

// The sheet files chosen in one folder for a run over many files (PDF conversion, field
// replacement): bare names in the order they were chosen. The names are kept as a list, so a
// comma or a quote in a file name is just part of that name.
class ChoixFichiers
{
public:
    // A key down in the file list, as a Windows key code: Up, Right and Down (38, 39, 40) move
    // the selection, and the click that follows must choose nothing.
    void toucheListe(int codeTouche);

    // A click on a file of the list (or the selection moved to it): chooses the file, or
    // unchooses it when it was chosen (names compared exactly, case included). After an arrow
    // key the click only clears that key's mark. Returns whether the choice changed.
    bool clic(const QString &nom);

    // Every file of the list, in the list's order.
    void choisirTous(const QStringList &noms);
    void vider();

    const QStringList &noms() const { return m_noms; }
    int nombre() const { return int(m_noms.size()); }
    bool estVide() const { return m_noms.isEmpty(); }

    // As the choice box shows it: each name between double quotes, separated by commas.
    QString texte() const;

    // The chosen files in that folder, in the order chosen.
    QStringList chemins(const QString &dossier) const;

private:
    QStringList m_noms;
    bool m_toucheFleche = false;
};
