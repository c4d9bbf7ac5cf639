#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
struct LibellesArchiveBase;

// The question asked before a sheet is appended to its position's database: "Oui", "Non", and a
// box with which the user stops the question, and the archiving done by Save, for the rest of the
// run. The buttons hide the window rather than destroy it, so the box shows its last state the
// next time. Escape does not close it; its close box counts as "Non".
class Dlg_ArchiveBase : public QDialog
{
    Q_OBJECT

public:
    explicit Dlg_ArchiveBase(QWidget *parent = nullptr);

    void Caption_ArchiveBase_Fr();
    void Caption_ArchiveBase_En();

    // Lbl_NomFichier shows the first 40 characters of the sheet file's name.
    void definirNomFichier(const QString &nom);

    // True only when the last showing ended with "Oui".
    bool reponse() const { return m_reponse; }

    bool nePlusAfficher() const;
    void definirNePlusAfficher(bool coche);

    void done(int resultat) override;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void changeEvent(QEvent *evenement) override;

private:
    void appliquer(const LibellesArchiveBase &libelles);

    QLabel *m_question;
    QLabel *m_nomFichier;
    QLabel *m_base;
    QPushButton *m_oui;
    QPushButton *m_non;
    QCheckBox *m_nePlusAfficher;
    bool m_reponse = false;
};
