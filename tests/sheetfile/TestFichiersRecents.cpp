#include "EnvironnementTest.h"

#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichiersRecents.h"

#include <QTest>

class TestFichiersRecents : public QObject
{
    Q_OBJECT

private slots:
    void affecter_data()
    {
        QTest::addColumn<QStringList>("avant"); // Recent1..4, then Ouvrir
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QStringList>("apres");
        QTest::addRow("first save ever") << QStringList{"", "", "", "", ""} << "D:\\Fiches\\a.trvx"
                                         << QStringList{"D:\\Fiches\\a.trvx", "", "", "", "D:\\Fiches\\a.trvx"};
        QTest::addRow("full list drops the oldest") << QStringList{"A", "B", "C", "D", "D"} << "E"
                                                    << QStringList{"E", "A", "B", "C", "E"};
        QTest::addRow("listed file stays in place") << QStringList{"A", "B", "C", "D", "X"} << "C"
                                                    << QStringList{"A", "B", "C", "D", "X"};
        QTest::addRow("letter case counts") << QStringList{"a.trvx", "", "", "", "a.trvx"} << "A.trvx"
                                            << QStringList{"A.trvx", "a.trvx", "", "", "A.trvx"};
    }
    void affecter()
    {
        QFETCH(QStringList, avant);
        QFETCH(QString, fichier);
        QFETCH(QStringList, apres);
        EnvironnementTest env;
        const QStringList cles = {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3,
                                  CleRegistre::Recent4, CleRegistre::Ouvrir};
        for (int i = 0; i < cles.size(); ++i) {
            if (!avant[i].isEmpty())
                ReglagesRegistre::ecrire(cles[i], avant[i]);
        }
        AffectFichierRecent(fichier);
        QStringList lu;
        for (const QString &cle : cles)
            lu << ReglagesRegistre::lire(cle);
        QCOMPARE(lu, apres);
        const auto liste = LireFichiersRecents();
        QCOMPARE(QStringList(liste.begin(), liste.end()), apres.mid(0, 4));
    }
};

QTEST_GUILESS_MAIN(TestFichiersRecents)
#include "TestFichiersRecents.moc"
