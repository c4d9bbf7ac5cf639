/*
 * Checks CouleurFiche's mapping between a colour word, its stored numeric value and the QColor
 * drawn, in both directions, and the yellow fallback for input it does not know.
 */
#include "sheetmodel/CouleurFiche.h"

#include <QTest>

class TestCouleurFiche : public QObject
{
    Q_OBJECT

private slots:
    void motsEtValeurs_data()
    {
        QTest::addColumn<QString>("mot");
        QTest::addColumn<long>("valeur");
        QTest::addColumn<QColor>("couleur");
        // Each row pairs a word with a stored value and the colour expected for it; each lookup
        // must give back the other.
        QTest::addRow("jaune") << "jaune" << 65535L << QColor(255, 255, 0);
        QTest::addRow("vert") << "vert" << 65280L << QColor(0, 255, 0);
        QTest::addRow("bleu") << "bleu" << 16711680L << QColor(0, 0, 255);
        QTest::addRow("rouge") << "rouge" << 255L << QColor(255, 0, 0);
        QTest::addRow("cyan") << "cyan" << 16776960L << QColor(0, 255, 255);
        QTest::addRow("magenta") << "magenta" << 16711935L << QColor(255, 0, 255);
    }
    void motsEtValeurs()
    {
        QFETCH(QString, mot);
        QFETCH(long, valeur);
        QFETCH(QColor, couleur);
        QCOMPARE(CouleurFiche::valeur(mot), valeur);
        QCOMPARE(CouleurFiche::mot(valeur), mot);
        QCOMPARE(CouleurFiche::couleur(valeur), couleur);
    }

    void inconnusDonnentJaune_data()
    {
        QTest::addColumn<QString>("mot");
        // Matching is exact: upper case, empty text and a trailing space all fall back to yellow,
        // as does an unlisted value turned into a word.
        QTest::addRow("upper case") << "ROUGE";
        QTest::addRow("empty") << "";
        QTest::addRow("with a space") << "vert ";
    }
    void inconnusDonnentJaune()
    {
        QFETCH(QString, mot);
        QCOMPARE(CouleurFiche::valeur(mot), CouleurFiche::Jaune);
        QCOMPARE(CouleurFiche::mot(12345), QStringLiteral("jaune"));
    }
};

QTEST_GUILESS_MAIN(TestCouleurFiche)
#include "TestCouleurFiche.moc"
