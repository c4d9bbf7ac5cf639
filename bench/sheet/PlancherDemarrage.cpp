// The floor of the start-up benchmark, as a program of its own that links Qt's widgets and nothing
// of the product: a bare QMainWindow with the controls of the sheet's fields (72 editable combo
// boxes, 72 labels, 6 option buttons) in a grid, at the product's restored size (without a window
// manager, as under Xvfb, a window is not maximised and keeps it), shown as the product's window is.
//   PlancherDemarrage <start in ns> [-platform offscreen|xcb]
#include "AffichageMesure.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const qint64 depart = argc >= 2 ? QByteArray(argv[1]).toLongLong() : 0;
    QMainWindow fenetre;
    fenetre.resize(1024, 768);
    auto *feuille = new QWidget(&fenetre);
    fenetre.setCentralWidget(feuille);
    for (int i = 0; i < 72; ++i) {
        const int x = 10 + (i % 4) * 250;
        const int y = 10 + (i / 4) * 30;
        auto *libelle = new QLabel(QStringLiteral("Champ %1").arg(i), feuille);
        libelle->setGeometry(x, y, 100, 24);
        auto *boite = new QComboBox(feuille);
        boite->setEditable(true);
        boite->setGeometry(x + 105, y, 130, 24);
    }
    for (int i = 0; i < 6; ++i)
        (new QRadioButton(QStringLiteral("Option %1").arg(i), feuille))->setGeometry(10 + i * 120, 560, 110, 24);
    mesurerAffichage(fenetre, depart);
    return 0;
}
