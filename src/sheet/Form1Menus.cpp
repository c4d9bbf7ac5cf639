/*
 * Builds the menu bar of the main window from the flat list of MenusForm1, where each element's
 * level says how deep it sits. It then puts pictures on chosen items. construireMenus stores every
 * item and submenu action under its name in m_menus. IconMenu finds items by top-level menu and
 * position, counting separators, so it only has effect once the menus are built.
 */
#include "Form1.h"

#include "sheet/IconeStyle.h"
#include "sheet/MenusForm1.h"
#include "widgets/DessinsConception.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <vector>

namespace {

// The pictures beside menu items: IMG of the design, by number.
QIcon IMG(int numero)
{
    // Style pictures get an IconeStyle engine; number 8 is a drawn picture, and numbers with no
    // case, such as 4, give an empty icon.
    const auto style = [](QStyle::StandardPixmap image) { return QIcon(new IconeStyle(image)); };
    switch (numero) {
    case 1:
        return style(QStyle::SP_FileIcon);
    case 2:
        return style(QStyle::SP_DialogOpenButton);
    case 3:
        return style(QStyle::SP_DialogSaveButton);
    case 5:
        return style(QStyle::SP_FileLinkIcon);
    case 6:
        return style(QStyle::SP_FileDialogContentsView);
    case 7:
        return style(QStyle::SP_TrashIcon);
    case 8:
        return QIcon(QPixmap::fromImage(dessinConception(DessinConception::DocumentPdf, QSize(16, 16))));
    case 9:
        return style(QStyle::SP_DriveHDIcon);
    default:
        return {};
    }
}

struct BitmapMenu
{
    int menu;     // top-level menu, counted from 0
    int position; // item position, separators included
    int image;    // number in IMG
};

// clang-format off
constexpr BitmapMenu kBitmaps[] = {
    {0, 0, 1}, {0, 2, 2}, {0, 4, 3}, {0, 7, 9}, {0, 9, 8},
    {1, 0, 5}, {1, 2, 6}, {1, 6, 7},
};
// clang-format on

} // namespace

void Form1::construireMenus()
{
    QMenuBar *barre = menuBar();
    std::vector<QMenu *> menus; // the open menu of each level
    const auto elements = MenusForm1::elements();
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const ElementMenu &e = elements[k];
        // The parent is the menu most recently opened one level up; level 0 goes straight on the
        // bar.
        QMenu *parent = e.niveau > 0 ? menus[std::size_t(e.niveau - 1)] : nullptr;
        if (e.separateur()) {
            parent->addSeparator();
            continue;
        }
        // An element is a submenu exactly when the next element is deeper. For example, levels 0,
        // 1, 1 make the first a menu holding the two others.
        const bool aDesItems = k + 1 < elements.size() && elements[k + 1].niveau > e.niveau;
        QAction *action = nullptr;
        if (aDesItems) {
            auto *menu = new QMenu(e.legende, parent ? static_cast<QWidget *>(parent) : barre);
            menu->setObjectName(e.nom);
            action = menu->menuAction();
            if (parent)
                parent->addMenu(menu);
            else
                barre->addMenu(menu);
            // Deeper levels are dropped, so a later item at that depth cannot hang on a menu
            // already closed.
            menus.resize(std::size_t(e.niveau + 1));
            menus[std::size_t(e.niveau)] = menu;
        } else {
            action = new QAction(e.legende, this);
            if (parent)
                parent->addAction(action);
            else
                barre->addAction(action);
        }
        action->setObjectName(e.nom);
        if (!e.raccourci.isEmpty())
            action->setShortcut(QKeySequence(e.raccourci, QKeySequence::PortableText));
        action->setEnabled(e.actif);
        action->setVisible(e.visible);
        // The action of a submenu is stored too, so a whole menu can be switched on by its name,
        // as with mnuFichier.
        m_menus.insert(e.nom, action);
    }
}

void Form1::IconMenu(int NumMenu)
{
    QMenuBar *barre = menuBar();
    if (!barre)
        return;
    const QList<QAction *> hauts = barre->actions();
    // A number out of range, or a top item with no menu, is ignored. Positions in kBitmaps past
    // the end of a menu are skipped below as well.
    if (NumMenu < 0 || NumMenu >= hauts.size() || !hauts[NumMenu]->menu())
        return;
    const QList<QAction *> items = hauts[NumMenu]->menu()->actions();
    for (const BitmapMenu &b : kBitmaps) {
        if (b.menu == NumMenu && b.position < items.size())
            items[b.position]->setIcon(IMG(b.image));
    }
}
