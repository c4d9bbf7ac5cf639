/*
 * Tests the Calculs functions that turn a sheet's text fields into displayed strings: the energy
 * text with a font size, the section, leg and throat, and the wire and gas amounts with their
 * costs and tooltips. Small helpers build Entrees from strings and a Prix with euro currency and
 * French language. The results are compared with French-formatted strings. Optional results that
 * come back absent leave their box as it was, while an empty string clears it.
 */
#include "sheetmodel/Calculs.h"
#include "sheetmodel/NombreTexte.h"

#include <QLocale>
#include <QTest>

#include <cmath>

using Calculs::Entrees;
using Calculs::Prix;

// Registering these types lets QTest data columns and QFETCH carry them through QVariant.
Q_DECLARE_METATYPE(Entrees)
Q_DECLARE_METATYPE(Prix)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// These are the values passed as uniteVitesse; the tests use -1 for no selected unit.
constexpr int MmS = 0;
constexpr int CmMin = 1;
constexpr int MMin = 2;

// Builds inputs where only the travel speed and its unit are set; the other helpers start from
// this one.
Entrees vitesse(const QString &v, int unite)
{
    Entrees e;
    e.vitesse = v;
    e.uniteVitesse = unite;
    return e;
}

// Energy inputs: current i and voltage u are set on top of the speed.
Entrees pourEnergie(const QString &i, const QString &u, const QString &v, int unite)
{
    Entrees e = vitesse(v, unite);
    e.courant = i;
    e.tension = u;
    return e;
}

// Section inputs: wire diameter d and wire speed vf are set on top of the travel speed.
Entrees pourSection(const QString &d, const QString &vf, const QString &v, int unite)
{
    Entrees e = vitesse(v, unite);
    e.diametre = d;
    e.vitesseFil = vf;
    return e;
}

// The sheet of the cost examples: bead 300 mm, wire 8 m/min, 40 cm/min, arc on 0.5 s, arc-off
// ramp 0.3 s, flow 12 l/min, pre-gas 0.5 s, post-gas 1.0 s.
Entrees cordon()
{
    // The travel time is 300 mm at 400 mm/min, which is 45 s; the expected arc time 45,80 adds arc
    // on and ramp, 45 + 0.5 + 0.3 = 45.8 s.
    Entrees e = vitesse(QStringLiteral("40"), CmMin);
    e.longueur = QStringLiteral("300");
    e.vitesseFil = QStringLiteral("8");
    e.tempsArcOn = QStringLiteral("0.5");
    e.rampeArcOff = QStringLiteral("0.3");
    e.debitGaz = QStringLiteral("12");
    e.preGaz = QStringLiteral("0.5");
    e.postGaz = QStringLiteral("1.0");
    return e;
}

// Currency and language are fixed so that cost strings and tooltips can be compared; only the
// three ratios change from test to test.
Prix prix(double prixFil, double poidsFil, double gaz)
{
    Prix p;
    p.rapportPrixFil = prixFil;
    p.rapportPoidsFil = poidsFil;
    p.rapportGaz = gaz;
    p.devise = QStringLiteral("€");
    p.langue = Langue::Fr;
    return p;
}

} // namespace

class TestCalculs : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use a decimal comma, so the default locale is set to French before any
    // test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void energie_data()
    {
        QTest::addColumn<Entrees>("entrees");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("police"); // 0: the size stays
        // clang-format off
        QTest::addRow("cm/min") << pourEnergie("200", "25.5", "45", CmMin) << "6,800" << 16;
        // The text length picks the size: five characters such as 6,800 give 16, six such as
        // 13,500 give 14, and seven or more give 12.
        QTest::addRow("length 6") << pourEnergie("300", "30", "40", CmMin) << "13,500" << 14;
        // 8 mm/s is 48 cm/min, and 250 × 28 × 60 / (48 × 1000) = 8.75 matches, just as 200 × 25.5
        // at 45 cm/min gives 6.8.
        QTest::addRow("mm/s") << pourEnergie("250", "28", "8", MmS) << "8,750" << 16;
        // Input accepts a decimal comma as well as a point; 0,5 m/min is 50 cm/min, giving 5100 ×
        // 60 / 50000 = 6.12.
        QTest::addRow("m/min") << pourEnergie("200", "25.5", "0,5", MMin) << "6,120" << 16;
        // 3075 × 60 / 19000 = 9.7105…, and the expected 9,710 shows that the digits are cut after
        // the third decimal, not rounded up.
        QTest::addRow("cut before the pattern") << pourEnergie("150", "20.5", "19", CmMin) << "9,710"
                                                << 16;
        QTest::addRow("length 7 to 10") << pourEnergie("999", "40", "1", MmS) << "399,600" << 12;
        // 0.001 mm/s yields 399600, ten characters in all; the whole part stays complete and the
        // size still drops to 12.
        QTest::addRow("whole part never cut")
            << pourEnergie("999", "40", "0,001", MmS) << "399600,000" << 12;
        // Empty input leaves the font size absent, unlike the unusable speeds below, which clear
        // the text but still return 16.
        QTest::addRow("empty input, size stays") << pourEnergie("", "25.5", "45", CmMin) << "" << 0;
        QTest::addRow("zero speed") << pourEnergie("200", "25.5", "0", CmMin) << "" << 16;
        QTest::addRow("unreadable speed") << pourEnergie("200", "25.5", ",", CmMin) << "" << 16;
        QTest::addRow("no unit") << pourEnergie("200", "25.5", "45", -1) << "" << 16;
        // clang-format on
    }
    void energie()
    {
        QFETCH(Entrees, entrees);
        QFETCH(QString, texte);
        QFETCH(int, police);
        const Calculs::Energie r = Calculs::energie(entrees);
        QCOMPARE(r.texte, texte);
        QCOMPARE(r.taillePolice.value_or(0), police);
    }

    void section_data()
    {
        QTest::addColumn<Entrees>("entrees");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("texte");
        // The same speed given in cm/min and in m/min (40 and 0,4) must give identical results,
        // which checks the unit conversion.
        const Entrees cmMin = pourSection("1.2", "8", "40", CmMin);
        const Entrees mMin = pourSection("1.2", "8", "0,4", MMin);
        // clang-format off
        QTest::addRow("section cm/min") << cmMin << "Section" << "22,60";
        QTest::addRow("leg cm/min") << cmMin << "Z (Ht)" << "6,72";
        QTest::addRow("throat cm/min") << cmMin << "a (gorge)" << "4,75";
        QTest::addRow("section m/min") << mMin << "Section" << "22,60";
        QTest::addRow("leg m/min") << mMin << "Z (Ht)" << "6,72";
        // A caption that is neither Section nor Z (Ht) yields the throat value.
        QTest::addRow("throat, any other caption") << mMin << "Gorge" << "4,75";
        QTest::addRow("mm/s") << pourSection("1.0", "6", "10", MmS) << "Section" << "7,85";
        // Missing or unusable inputs give an empty string whatever the caption.
        QTest::addRow("empty diameter, leg") << pourSection("", "8", "40", CmMin) << "Z (Ht)" << "";
        QTest::addRow("zero speed") << pourSection("1.2", "8", "0", CmMin) << "Section" << "";
        QTest::addRow("zero speed, throat") << pourSection("1.2", "8", "0", CmMin) << "a (gorge)"
                                            << "";
        QTest::addRow("unreadable speed") << pourSection("1.2", "8", ",", CmMin) << "Section" << "";
        QTest::addRow("no unit, leg") << pourSection("1.2", "8", "40", -1) << "Z (Ht)" << "";
        // clang-format on
    }
    void section()
    {
        QFETCH(Entrees, entrees);
        QFETCH(QString, legende);
        QFETCH(QString, texte);
        QCOMPARE(Calculs::section(entrees, legende), texte);
    }

    void filAvecPrix()
    {
        // 6000 mm of wire is 8 m/min over the 45 s of travel only, without arc on or ramp; 6000 ×
        // 0.0089 = 53.4 g shows as 53 g, and 0.0534 × 4.5 ≈ 0.24.
        const Calculs::Fil f = Calculs::fil(cordon(), prix(4.5, 8.9 / 1000, 0));
        QCOMPARE(f.filConsomme, QStringLiteral("6000"));
        QCOMPARE(f.tpsArc, QStringLiteral("45,80"));
        QCOMPARE(f.poids, QStringLiteral("53 g"));
        QCOMPARE(f.prixFil, QStringLiteral("0,24 €"));
        QCOMPARE(f.infoBulleFil, QStringLiteral("Coût : 0,24 € / Poids : 53 g"));
        // With a gas ratio of zero, the gas tooltip of the wire result holds Calculs::Indice.
        QCOMPARE(f.infoBulleGaz, Calculs::Indice);
    }

    void gazAvecPrix()
    {
        // 12 l/min is 0.2 l/s over 0.5 + 45.8 + 1.0 = 47.3 s, giving 9.46 l; 9.46 × 0.0065 =
        // 0.0615, shown as 0,061.
        const Calculs::Gaz g = Calculs::gaz(cordon(), prix(0, 0, 6.5 / 1000));
        QCOMPARE(g.gazConsomme, QStringLiteral("9,46"));
        QCOMPARE(g.tpsArc, QStringLiteral("45,80"));
        QCOMPARE(g.prixGaz, QStringLiteral("0,061 €"));
        QCOMPARE(g.infoBulleGaz, QStringLiteral("Coût : 0,061 €"));
    }

    void coutGazSansZerosFinaux_data()
    {
        QTest::addColumn<double>("prixParLitre");
        QTest::addColumn<QString>("cout");
        // 9.46 litres.
        QTest::addRow("three decimals") << 0.0065 << "0,061 €";
        QTest::addRow("trailing zeros dropped") << 0.5 / 9.46 * 2.4 << "1,2 €";
        QTest::addRow("whole") << 2.0 / 9.46 << "2 €";
    }
    void coutGazSansZerosFinaux()
    {
        QFETCH(double, prixParLitre);
        QFETCH(QString, cout);
        QCOMPARE(Calculs::gaz(cordon(), prix(0, 0, prixParLitre)).prixGaz, cout);
    }

    void sansPrixLesCoutsRestent()
    {
        // A zero wire price also leaves the weight absent, though a weight ratio is given;
        // consumption and arc time are still filled.
        const Calculs::Fil f = Calculs::fil(cordon(), prix(0, 0.0089, 0));
        QCOMPARE(f.filConsomme, QStringLiteral("6000"));
        QCOMPARE(f.tpsArc, QStringLiteral("45,80"));
        QVERIFY(!f.infoBulleFil && !f.infoBulleGaz && !f.poids && !f.prixFil);
        const Calculs::Gaz g = Calculs::gaz(cordon(), prix(0, 0, 0));
        QCOMPARE(g.gazConsomme, QStringLiteral("9,46"));
        QVERIFY(!g.infoBulleGaz && !g.prixGaz);
    }

    void longueurNulle()
    {
        Entrees e = cordon();
        // A zero-length bead leaves only the arc on and ramp time, 0.5 + 0.3 = 0.8 s.
        e.longueur = QStringLiteral("0");
        const Calculs::Fil f = Calculs::fil(e, prix(0, 0, 0));
        QCOMPARE(f.filConsomme, QStringLiteral("0"));
        QCOMPARE(f.tpsArc, QStringLiteral("0,80"));
        // 0.2 l/s × (0.5 + 0.5 + 0.3 + 1.0)
        QCOMPARE(Calculs::gaz(e, prix(0, 0, 0)).gazConsomme, QStringLiteral("0,46"));
    }

    void entreeVide()
    {
        Entrees e = cordon();
        // An empty pre-gas clears the gas amount and cost and puts Calculs::Indice in the tooltip,
        // while the gas arc time stays absent.
        e.preGaz.clear();
        const Calculs::Gaz g = Calculs::gaz(e, prix(0, 0, 0.0065));
        QCOMPARE(g.gazConsomme, QString());
        QCOMPARE(g.prixGaz, QString());
        QCOMPARE(g.infoBulleGaz, Calculs::Indice);
        QVERIFY(!g.tpsArc);
        // The wire results do not need the pre-gas.
        QCOMPARE(Calculs::fil(e, prix(0, 0, 0)).filConsomme, QStringLiteral("6000"));

        e = cordon();
        // An empty bead length clears every wire result, weight and cost included, and shows
        // Calculs::Indice as the wire tooltip.
        e.longueur.clear();
        const Calculs::Fil f = Calculs::fil(e, prix(4.5, 0.0089, 0));
        QCOMPARE(f.filConsomme, QString());
        QCOMPARE(f.tpsArc, QString());
        QCOMPARE(f.infoBulleFil, Calculs::Indice);
        QCOMPARE(f.poids, QString());
        QCOMPARE(f.prixFil, QString());
    }

    // A speed that cannot divide leaves the derived boxes empty and the costs as they were.
    void vitesseInutilisable_data()
    {
        QTest::addColumn<QString>("vitesse");
        QTest::addColumn<int>("unite");
        QTest::addRow("zero") << "0" << CmMin;
        QTest::addRow("lone comma") << "," << CmMin;
        QTest::addRow("no unit") << "40" << -1;
    }
    void vitesseInutilisable()
    {
        QFETCH(QString, vitesse);
        QFETCH(int, unite);
        Entrees e = cordon();
        e.vitesse = vitesse;
        e.uniteVitesse = unite;
        // Every price is non-zero here, so absent costs can only come from the unusable speed.
        const Calculs::Fil f = Calculs::fil(e, prix(4.5, 0.0089, 0.0065));
        QCOMPARE(f.filConsomme, QString());
        QCOMPARE(f.tpsArc, QString());
        QVERIFY(!f.infoBulleFil && !f.infoBulleGaz && !f.poids && !f.prixFil);
        const Calculs::Gaz g = Calculs::gaz(e, prix(4.5, 0.0089, 0.0065));
        QCOMPARE(g.gazConsomme, QString());
        QVERIFY(!g.tpsArc && !g.infoBulleGaz && !g.prixGaz);
    }

    // Fields at the ends of what a double holds: each result is empty or a number that reads back,
    // never a conversion or a division the address sanitizer's build stops on.
    void valeursExtremes_data()
    {
        QTest::addColumn<Entrees>("entrees");
        QTest::addColumn<Prix>("prixSaisis");
        // Three hundred nines is about 1e300; current times voltage and the squared price rows
        // then go past the largest double.
        const QString chiffres300(300, u'9');
        const QString infime = QStringLiteral("0,") + QString(309, u'0') + u'1'; // 1e-310
        // Copies the sample bead and replaces one text field through a pointer to member.
        const auto avec = [](QString Entrees::*champ, const QString &texte) {
            Entrees e = cordon();
            e.*champ = texte;
            return e;
        };
        const Prix normaux = prix(4.5, 0.0089, 0.0065);
        QTest::addRow("current of 300 digits") << avec(&Entrees::courant, chiffres300) << normaux;
        Entrees produit = avec(&Entrees::courant, chiffres300);
        produit.tension = chiffres300;
        QTest::addRow("current times voltage beyond a double") << produit << normaux;
        QTest::addRow("speed of 1e-310") << avec(&Entrees::vitesse, infime) << normaux;
        QTest::addRow("speed of 300 digits") << avec(&Entrees::vitesse, chiffres300) << normaux;
        QTest::addRow("negative speed of 1e-310") << avec(&Entrees::vitesse, u'-' + infime) << normaux;
        QTest::addRow("length of 300 digits") << avec(&Entrees::longueur, chiffres300) << normaux;
        QTest::addRow("wire speed of 300 digits") << avec(&Entrees::vitesseFil, chiffres300) << normaux;
        QTest::addRow("diameter of 300 digits") << avec(&Entrees::diametre, chiffres300) << normaux;
        QTest::addRow("flow of 300 digits") << avec(&Entrees::debitGaz, chiffres300) << normaux;
        QTest::addRow("post-gas of 300 digits") << avec(&Entrees::postGaz, chiffres300) << normaux;
        QTest::addRow("prices beyond a double's square root") << cordon() << prix(1e300, 1e300, 1e300);
        QTest::addRow("prices of 1e-310") << cordon() << prix(1e-310, 1e-310, 1e-310);
    }
    void valeursExtremes()
    {
        QFETCH(Entrees, entrees);
        QFETCH(Prix, prixSaisis);
        // Accepts an empty result, or a text that ends with the unit and whose remainder reads
        // back through NombreTexte::lireVirgule as a finite number; the default empty unit chops
        // nothing.
        const auto nombreOuVide = [](const QString &texte, QStringView unite = {}) {
            if (texte.isEmpty())
                return true;
            const std::optional<double> v = NombreTexte::lireVirgule(texte.chopped(unite.size()));
            return texte.endsWith(unite) && v && std::isfinite(*v);
        };
        // Gorge stands for any caption besides the first two, so all three section outputs are
        // checked.
        for (const QString &legende : {QStringLiteral("Section"), QStringLiteral("Z (Ht)"), QStringLiteral("Gorge")})
            QVERIFY2(nombreOuVide(Calculs::section(entrees, legende)), qPrintable(legende));
        QVERIFY(nombreOuVide(Calculs::energie(entrees).texte));
        const Calculs::Fil f = Calculs::fil(entrees, prixSaisis);
        QVERIFY(nombreOuVide(f.filConsomme) && nombreOuVide(f.tpsArc));
        // An absent weight counts as empty; a present one must end with the suffix " g".
        QVERIFY(nombreOuVide(f.poids.value_or(QString()), u" g"));
        const Calculs::Gaz g = Calculs::gaz(entrees, prixSaisis);
        QVERIFY(nombreOuVide(g.gazConsomme) && nombreOuVide(g.tpsArc.value_or(QString())));
    }

    void infoBullesSeulementEnFrancaisEtAnglais()
    {
        Prix p = prix(4.5, 0.0089, 0.0065);
        // English gives the same tooltip text as French here; Langue::Autre gives no tooltips, yet
        // the costs are still computed.
        p.langue = Langue::En;
        QCOMPARE(Calculs::fil(cordon(), p).infoBulleFil, QStringLiteral("Coût : 0,24 € / Poids : 53 g"));
        p.langue = Langue::Autre;
        const Calculs::Fil f = Calculs::fil(cordon(), p);
        QVERIFY(!f.infoBulleFil && !f.infoBulleGaz);
        QCOMPARE(f.prixFil, QStringLiteral("0,24 €"));
        const Calculs::Gaz g = Calculs::gaz(cordon(), p);
        QVERIFY(!g.infoBulleGaz);
        QCOMPARE(g.prixGaz, QStringLiteral("0,061 €"));
    }

    void entreesDepuisLesChamps()
    {
        // Each field holds its own index as text, so the expected list at the end maps each
        // Entrees field to its position in the array.
        std::array<QString, FicheParametres::NombreComboMAG> champs;
        for (int i = 0; i < FicheParametres::NombreComboMAG; ++i)
            champs[std::size_t(i)] = QString::number(i);
        const Entrees e = Entrees::depuis(champs, CmMin);
        const QStringList lus = {e.debitGaz, e.diametre, e.longueur, e.vitesseFil, e.courant,    e.tension,
                                 e.vitesse,  e.preGaz,   e.postGaz,  e.tempsArcOn, e.rampeArcOff};
        QCOMPARE(lus, QStringList({"9", "10", "17", "23", "24", "27", "28", "32", "33", "36", "41"}));
        QCOMPARE(e.uniteVitesse, CmMin);
    }
};

QTEST_GUILESS_MAIN(TestCalculs)
#include "TestCalculs.moc"
