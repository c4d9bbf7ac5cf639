/*
 * Checks that the picture names the program can ask for match, name for name, the files found
 * under the program's Images folder, and that each catalogued picture has its box's size.
 * nomsDesRegles runs every picture rule over positions, indices and orientations well past what
 * the fields allow. It gathers the resulting keys once, in initTestCase. The tests then compare
 * that set with the files on disk both ways, count it by position prefix, and check each
 * catalogued file's format and size.
 */
#include "EnvironnementTest.h"
#include "joints/AngleAvance.h"
#include "joints/ImageJoint.h"
#include "joints/ImagePageJoint.h"
#include "joints/ImagesProgramme.h"
#include "joints/NomsImages.h"
#include "joints/Orientation.h"
#include "joints/TypesJoint.h"

#include <QDirIterator>
#include <QImageReader>
#include <QSet>
#include <QTest>

using namespace Joint;

namespace {

// Positions, joint types and orientations well beyond what the fields can hold.
// clang-format off
const QStringList kPositions = {QStringLiteral("PA Position à Plat"), QStringLiteral("PB Position à Plat Angle Interieur "),
                                QStringLiteral("PC Position Corniche "), QStringLiteral("PD Position Plafond Angle Interieur"),
                                QStringLiteral("PE Position Plafond bout à bout"), QStringLiteral("PF Position Montante"),
                                QStringLiteral("PG Position Descendante"), QStringLiteral("H-L045 Position Montante"),
                                QStringLiteral("J-L045 Position Descendante"), QString(), QStringLiteral("pa"),
    // clang-format on
    QStringLiteral("XX")};

QStringList orientationsEssayees()
{
    // clang-format off
    return orientations(-95, 95) + QStringList{QString(), QStringLiteral("-5°"), QStringLiteral("5°"), QStringLiteral("+5"),
                                               QStringLiteral("abc")};
    // clang-format on
}

// Names from the rules and from disk are both compared through this key, so differences in case,
// or anything normaliser changes, never make a file look missing.
QString cle(const QString &nomProduit)
{
    return ImagesProgramme::normaliser(nomProduit).toLower();
}

// Every picture name the rules of the sheet window and of the printed sheet can give.
QSet<QString> nomsDesRegles()
{
    QSet<QString> noms;
    for (const QString &position : kPositions) {
        const QString c = clePosition(position);
        // Indices from -2 to 20 cover no selection and rows past every list, so fallback names are
        // collected too.
        for (int index = -2; index <= 20; ++index) {
            for (const QString &orientation : orientationsEssayees()) {
                if (const auto image = choixImageJoint(c, index, orientation))
                    noms.insert(cle(image->fichier));
                if (const auto page = fichierImagePageJoint(c, index, orientation))
                    noms.insert(cle(*page));
            }
        }
        if (!fichierImagePosition(c).isEmpty())
            noms.insert(cle(fichierImagePosition(c)));
        if (!codeFichierPosition(c).isEmpty())
            noms.insert(cle(fichierAngleSoudage(codeFichierPosition(c))));
    }
    // Hundredths from -1000 to 20000 sweep angles from -10.00 to 200.00 in 0.01 steps, through
    // both the window's and the printed sheet's advance pictures.
    for (int centieme = -1000; centieme <= 20000; ++centieme) {
        noms.insert(cle(fichierImageAvance(numeroImageAvance(centieme / 100.0))));
        noms.insert(cle(fichierImageAvance(numeroImageAvancePage(centieme / 100.0))));
    }
    for (const QString &fixe : {ImageJointDefaut, ImageImpactFil, ImagePasPhoto, ImageLogoSR, ImageLogoDefaut})
        noms.insert(cle(fixe));
    return noms;
}

QString resume(const QSet<QString> &noms)
{
    QStringList liste(noms.cbegin(), noms.cend());
    liste.sort();
    // Gives the count and the first eight names in sorted order, enough to locate a failure
    // without flooding the log.
    return QString::number(liste.size()) + QStringLiteral(": ") + liste.mid(0, 8).join(QStringLiteral(", "));
}

} // namespace

class TestImagesProgramme : public QObject
{
    Q_OBJECT

    EnvironnementTest *m_env = nullptr;
    QSet<QString> m_regles;

    // The pictures the build drew.
    QSet<QString> dessinees() const
    {
        QSet<QString> noms;
        const QString racine = m_env->dossierProgramme();
        QDirIterator it(racine + QStringLiteral("/Images"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            noms.insert(it.next().mid(racine.size() + 1).toLower());
        return noms;
    }

private slots:
    void initTestCase()
    {
        m_env = new EnvironnementTest;
        m_regles = nomsDesRegles();
    }
    void cleanupTestCase() { delete m_env; }

    void chaqueNomEstDessine()
    {
        const QSet<QString> &regles = m_regles;
        const QSet<QString> faites = dessinees();
        // Both set differences: names the rules give with no file on disk, then files no rule ever
        // loads.
        QVERIFY2((regles - faites).isEmpty(), qPrintable(QStringLiteral("missing ") + resume(regles - faites)));
        QVERIFY2((faites - regles).isEmpty(), qPrintable(QStringLiteral("never loaded ") + resume(faites - regles)));
    }

    // The sheet window's joint sketches, by position: 451 in all.
    void croquisParPosition_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("nombre");
        QTest::addRow("PA") << "PA" << 93;
        QTest::addRow("PB") << "PB" << 105;
        QTest::addRow("PC") << "PC" << 103;
        QTest::addRow("PD") << "PD" << 66;
        QTest::addRow("PE") << "PE" << 66;
        QTest::addRow("PF") << "PF" << 8;
        QTest::addRow("PG") << "PG" << 8;
        QTest::addRow("HL") << "HL" << 1;
        QTest::addRow("JL") << "JL" << 1;
    }
    void croquisParPosition()
    {
        QFETCH(QString, code);
        QFETCH(int, nombre);
        // Counts rule names by position prefix. The expected counts add up to 93 + 105 + 103 + 66
        // + 66 + 8 + 8 + 1 + 1 = 451.
        const QString debut = QStringLiteral("images/as_") + code.toLower();
        int trouves = 0;
        for (const QString &nom : m_regles)
            trouves += nom.startsWith(debut) ? 1 : 0;
        QCOMPARE(trouves, nombre);
    }

    // Each picture has the size of the box it fills.
    void tailles()
    {
        for (const ImagesProgramme::Image &image : ImagesProgramme::catalogue()) {
            const QString chemin = m_env->dossierProgramme() + QLatin1Char('/') + image.fichier;
            QImageReader lecteur(chemin);
            // Each file must read as JPEG whatever its name, and its size must equal the
            // catalogued size. The failure message names the file.
            QCOMPARE(lecteur.format(), QByteArray("jpeg"));
            QVERIFY2(lecteur.size() == image.taille, qPrintable(image.fichier));
        }
    }
};

QTEST_MAIN(TestImagesProgramme)
#include "TestImagesProgramme.moc"
