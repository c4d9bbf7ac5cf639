#include "FenetreTest.h"

#include <QTimer>

FenetreTest::FenetreTest(const QString &ligneCommande)
    : f(ligneCommande)
{
}

void FenetreTest::afficher()
{
    f.show();
    QTRY_VERIFY(!f.Timer2->isActive());
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
}
