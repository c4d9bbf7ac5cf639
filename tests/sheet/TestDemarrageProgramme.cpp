#include "EcrituresFichier.h"
#include "EnvironnementTest.h"

#include "platform/FichierReglages.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/DemarrageProgramme.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/NomsChamps.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// How many times the settings file had been written when the main window first painted.
class PremierePeinture : public QObject
{
public:
    PremierePeinture(const QWidget &fenetre, EcrituresFichier &ecritures)
        : m_fenetre(fenetre)
        , m_ecritures(ecritures)
    {
        qApp->installEventFilter(this);
    }

    std::optional<int> ecrituresAvant() const { return m_ecrituresAvant; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        const auto *widget = qobject_cast<const QWidget *>(objet);
        if (!m_ecrituresAvant && evenement->type() == QEvent::Paint && widget && widget->window() == &m_fenetre)
            m_ecrituresAvant = m_ecritures.nouvelles();
        return false;
    }

private:
    const QWidget &m_fenetre;
    EcrituresFichier &m_ecritures;
    std::optional<int> m_ecrituresAvant;
};

} // namespace

class TestDemarrageProgramme : public QObject
{
    Q_OBJECT

private slots:
    // The settings a start changes reach their file in one write, after the main window first
    // painted: those of a first start, and the recent files and the PDF folder of the sheet named
    // on the command line, read before the window shows.
    void reglagesApresAffichage_data()
    {
        QTest::addColumn<bool>("premierDemarrage");
        QTest::addColumn<QString>("fiche"); // the command line's file, in the test's folder; "" none
        QTest::addColumn<bool>("ecrite");   // the file exists
        QTest::addRow("first start, no sheet") << true << "" << false;
        QTest::addRow("sheet on the command line") << false << "mes fiches/Trevolux 12.trvx" << true;
        QTest::addRow("first start on a sheet") << true << "Trevolux_7.trvx" << true;
        QTest::addRow("a name of no file yet") << false << "nouvelle.trvx" << false;
    }
    void reglagesApresAffichage()
    {
        QFETCH(bool, premierDemarrage);
        QFETCH(QString, fiche);
        QFETCH(bool, ecrite);
        EnvironnementTest env;
        const QString chemin = fiche.isEmpty() ? QString() : env.chemin(fiche);
        if (ecrite) {
            FicheParametres f;
            f.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("12");
            QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
            QVERIFY(EnregistrerFiche(chemin, f));
        }
        if (!premierDemarrage) {
            // A start before, whose window never showed: its settings are written as it ends.
            DemarrageProgramme precedent({});
        }
        EcrituresFichier ecritures(env.fichierReglages());
        QVERIFY(ecritures.disponible());
        ecritures.nouvelles();

        auto demarrage = std::make_unique<DemarrageProgramme>(chemin);
        QCOMPARE(ecritures.nouvelles(), 0);
        PremierePeinture peinture(demarrage->fenetre(), ecritures);
        demarrage->montrer();
        QTRY_VERIFY(peinture.ecrituresAvant().has_value());
        QCOMPARE(*peinture.ecrituresAvant(), 0);
        int apres = 0;
        QTRY_VERIFY((apres += ecritures.nouvelles()) > 0);

        const TexteIni &texte = FichierReglages::texte(env.fichierReglages());
        QCOMPARE(texte.valeur(CleRegistre::Recent1).value_or(QString()), chemin);
        QCOMPARE(texte.valeur(CleRegistre::Langue), std::optional<QString>(QStringLiteral("Fr")));
        demarrage.reset();
        QCOMPARE(apres + ecritures.nouvelles(), 1);
    }
};

QTEST_MAIN(TestDemarrageProgramme)
#include "TestDemarrageProgramme.moc"
