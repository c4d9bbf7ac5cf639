#include "LargeurTitre.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

// The icon, the three buttons and the margins around the title, in lines of its font, with some
// to spare: window managers draw them their own ways.
constexpr int LignesDecor = 8;

} // namespace

int largeurTitre(const QString &titre)
{
    QFont police = QApplication::font();
    police.setBold(true);
    const QFontMetrics mesure(police);
    return mesure.horizontalAdvance(titre) + LignesDecor * mesure.height();
}

void elargirAuTitre(QWidget &fenetre, int largeurConception)
{
    fenetre.setFixedWidth(std::max(largeurConception, largeurTitre(fenetre.windowTitle())));
}
