#pragma once

#include "BaseArchive.h"
#include "platform/Langue.h"

#include <QDialog>
#include <QString>

#include <array>

class BoutonOption;
class HoteFrmBase;
class QLabel;
class QPushButton;

// The export of a database copy: one option per position, each usable while the position's item
// of the database menu is, and OK, which copies the chosen position's database to a file named in
// a save dialog. The dialog stays open after a copy so that another position can follow. "Fermer"
// hides it with no option chosen; its close box also forgets where the last copy went. Its texts
// are those of TablesLegendes::exporterBase, French when it is made.
class Dlg_ExporterBase : public QDialog
{
    Q_OBJECT

public:
    // hote: the main window's language, archive folder and sheet file, read at each use.
    Dlg_ExporterBase(const HoteFrmBase &hote, QWidget *parent);

    std::array<BoutonOption *, BaseArchive::Positions.size()> Opt_Base{};
    QPushButton *OKButton;
    QPushButton *CancelButton;
    QLabel *Image1;

    // Each option enabled as its position's menu item is (in the order of BaseArchive::Positions),
    // the choice kept from the last showing, then shown modally.
    void ouvrir(const std::array<bool, BaseArchive::Positions.size()> &actives);

    void OKButton_Click();
    // "Fermer", Escape and the close box: hidden, no option chosen, OK disabled.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *evenement) override;

private:
    int optionChoisie() const;

    const HoteFrmBase &m_hote;
    QString m_dossierDepart; // where the last copy went; the save dialog opens there
};
