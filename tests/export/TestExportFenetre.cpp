#include <QTest>
class TestExportFenetre : public QObject { Q_OBJECT };
QTEST_MAIN(TestExportFenetre)
#include "TestExportFenetre.moc"
