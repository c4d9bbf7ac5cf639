#pragma once

#include "EtatImages.h"

#include <QObject>
#include <QPointer>

#include <array>

class FenetreFiche;
class Frm_Zoom;
class HoteImages;
class QAction;
class QMenu;
class QWidget;

// The commands of the sheet's three pictures (assembly photo, macro-cut photo, logo): the Edit
// menu's insert, paste and delete items, the photo buttons, the popups over the sheet and the zoom
// window, which it makes on first use and keeps hidden between uses. A validated sheet keeps its
// photos: inserting from a file and deleting are refused without a word, while pasting and every
// logo command stay open.
class CommandeImages : public QObject
{
    Q_OBJECT

public:
    // The controls of the window the commands use: the insert submenu and its items, which the
    // popups show and enable, and the labels whose popups they are, by place; the title's label
    // (the logo's) shows the program's version when the mouse passes over it.
    struct Controles
    {
        QMenu *insertion = nullptr;
        QAction *insertLogo = nullptr;
        QAction *logoDefaut = nullptr;
        QAction *imageAssemblage = nullptr;
        QAction *collerAssemblage = nullptr;
        QAction *imageMacro = nullptr;
        QAction *collerMacro = nullptr;
        std::array<QWidget *, 3> etiquettes{};
    };

    CommandeImages(FenetreFiche &fenetre, HoteImages &hote, const Controles &controles, QObject *parent = nullptr);

    ::Frm_Zoom &Frm_Zoom();

public slots:
    void mnuImageAssemblage_Click();
    void mnuImageMacro_Click();
    void mnuCollerImageAssemblage_Click();
    void mnuCollerImageCoupeMacro_Click();
    void mnuSupprimeAssemblage_Click();
    void mnuSupprimeMacro_Click();
    void mnuSupprimeLogo_Click();
    void mnuInsertLogo_Click();
    void mnuLogoDefaut_Click();
    void Cmd_ZoomAssemblage_Click();
    void Cmd_ZoomMacro_Click();
    // Opening the insert submenu from the Edit menu.
    void mnuInsertion_Click();
    // The popup of a place: the insert submenu with that place's items.
    void popupImage(EtatImages::Place place);

protected:
    // The mouse over the labels around the pictures: a press of the right button opens the place's
    // popup at once, and the title shows the version whenever the mouse passes over it. The command
    // filters them itself, as a part of the window the window's end cuts off (FinFenetre).
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void insererPhoto(EtatImages::Place place);
    void collerPhoto(EtatImages::Place place);
    void supprimerImage(EtatImages::Place place);
    void chargerImage(EtatImages::Place place, const QString &chemin);

    FenetreFiche &m_fenetre;
    HoteImages &m_hote;
    Controles m_controles;
    QPointer<::Frm_Zoom> m_frmZoom;
};
