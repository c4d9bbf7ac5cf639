#pragma once

#include "sheetfile/ChoixFichiers.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QWidget;

// The drive, folder and file lists of a window that chooses sheet files in one folder, with the
// box showing the choice and the box that chooses every file: the controls and the behaviour
// the batch PDF conversion and the field replacement share. The window places the controls,
// gives them their captions and reacts to choixChange (its OK button and its count).
class ListesFichiers : public QObject
{
    Q_OBJECT

public:
    // The controls are made as children of parent, named as the windows name them.
    explicit ListesFichiers(QWidget *parent, const QString &motif = QStringLiteral("*.trvx"));

    QComboBox *Drive1;
    QListWidget *Dir1;
    QListWidget *File1;
    QPlainTextEdit *Text1;
    QCheckBox *Check_Tous;

    const ChoixFichiers &choix() const { return m_choix; }
    // The folder the file list shows.
    QString dossier() const { return m_dossier; }

    // Each showing of the window: nothing chosen, "all" unticked, and the lists at the folder of
    // the remembered file path (the program folder when that folder is gone; where they were
    // when nothing is remembered).
    void activer(const QString &cheminMemorise);
    // Moves the lists to a folder; false when it cannot be read (the lists stay as they were).
    bool allerA(const QString &dossier);
    // The file list read again and nothing chosen; "all" keeps its state.
    void viderChoix();
    // "All" unticked, which runs its steps as a click does.
    void decocherTous();

    // The files a run works on: every file the list shows now when "all" is ticked, otherwise
    // the chosen ones in the order chosen.
    QStringList chemins();

signals:
    void choixChange();
    // A drive that cannot be read hides the lists; the next drive that can shows them again.
    void listesVisibles(bool visibles);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void lecteurChoisi(int index);
    void montrerListes(bool visibles);
    void remplirDossiers();
    void relireFichiers();
    QStringList fichiersListes() const;
    void clicFichier(int ligne);
    void tousBascule(bool coche);
    void choixModifie();

    QString m_motif;
    QString m_dossier;
    QHash<QString, QString> m_dossierParLecteur; // the folder each drive showed last
    ChoixFichiers m_choix;
    bool m_relecture = false;
    int m_ligneAvantClic = -1;
};
