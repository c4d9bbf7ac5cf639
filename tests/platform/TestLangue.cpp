#include "platform/Langue.h"
#include "platform/LangueInterface.h"

#include <QTest>

// The setting's text is compared exactly, case included; only "Fr" and "En" select a language,
// and only they are ever written back.
class TestLangue : public QObject
{
    Q_OBJECT

private slots:
    void depuisTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Langue>("langue");
        QTest::addRow("French") << "Fr" << Langue::Fr;
        QTest::addRow("English") << "En" << Langue::En;
        QTest::addRow("lower case") << "fr" << Langue::Autre;
        QTest::addRow("upper case") << "EN" << Langue::Autre;
        QTest::addRow("another language") << "De" << Langue::Autre;
        QTest::addRow("blank around") << " Fr" << Langue::Autre;
        QTest::addRow("empty") << "" << Langue::Autre;
    }
    void depuisTexte()
    {
        QFETCH(QString, texte);
        QFETCH(Langue, langue);
        QCOMPARE(langueDepuisTexte(texte), langue);
        QCOMPARE(langueConnue(langue), !texteLangue(langue).isEmpty());
        if (langueConnue(langue))
            QCOMPARE(texteLangue(langue), texte);
    }

    // The platform's words keep the last known language through a setting that selects none.
    void interfaceGardeSaLangue()
    {
        LangueInterface::definir(Langue::En);
        LangueInterface::definir(Langue::Autre);
        QCOMPARE(LangueInterface::actuelle(), Langue::En);
        QCOMPARE(LangueInterface::choisir(QStringLiteral("oui"), QStringLiteral("yes")), QStringLiteral("yes"));
        LangueInterface::definir(Langue::Fr);
        QCOMPARE(LangueInterface::choisir(QStringLiteral("oui"), QStringLiteral("yes")), QStringLiteral("oui"));
    }
};

QTEST_APPLESS_MAIN(TestLangue)
#include "TestLangue.moc"
