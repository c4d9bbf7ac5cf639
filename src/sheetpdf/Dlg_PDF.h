#pragma once

#include "platform/Langue.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class Etiquette;
class ListesFichiers;
class QPushButton;

// The batch PDF dialog: a drive, a folder, and single sheet files of it or all of them ("Toutes").
// It is hidden between showings; each showing starts afresh from the remembered path.
class Dlg_PDF : public QDialog
{
    Q_OBJECT

public:
    // langue: the main window's interface language, read each time the count is shown.
    Dlg_PDF(std::function<Langue()> langue, QWidget *parent);

    ListesFichiers *listes() const { return m_listes; }
    Etiquette *Label1;
    QPushButton *OKButton;
    Etiquette *Lbl_NbrFichier;
    QPushButton *CancelButton;

    void Caption_Dlg_PDF_Fr();
    void Caption_Dlg_PDF_En();

    // Shows the dialog modally with the lists at the folder of the remembered path. The sheet
    // files chosen when the user presses OK, in the order of the run; none on "Annuler" or the
    // close box.
    QStringList choisir(const QString &cheminMemorise);

    // After a run: the file list read again, nothing chosen.
    void terminerConversion();

protected:
    void changeEvent(QEvent *evenement) override;

private:
    void choixModifie();
    void annuler();

    std::function<Langue()> m_langue;
    ListesFichiers *m_listes;
    QStringList m_chemins;
};
