/*
 * Builds a program folder in a temporary root for each test: it creates the expected subfolders,
 * copies what the build produced, points TREVOLUX_HOME and the settings file there, fixes the
 * language and clock scale, and records document openings instead of performing them. The
 * destructor undoes each step. Small scoped helpers set TMPDIR or a simulated write failure for
 * their lifetime and put them back afterwards.
 */
#include "EnvironnementTest.h"

#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"
#include "platform/Horloge.h"
#include "platform/LangueInterface.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>

namespace {

// clang-format off
const QStringList kDossiers = {QStringLiteral("Images/imagesPDF"), QStringLiteral("Fonts"),
                               QStringLiteral("Doc"), QStringLiteral("Menu"), QStringLiteral("TEMP"),
                               // clang-format on
                               QStringLiteral("Base")};

// What the build made (fonts, pictures, help), so tests see the program folder as users do. The
// picture set holds over a thousand files: a plain recursive copy keeps this quick.
void copierConstruit(const QString &destination)
{
    namespace fs = std::filesystem;
    const fs::path source(TREVOLUX_BUILD_PROGRAM_DIR);
    // A subfolder the build did not produce is skipped, and copy errors go into `erreur` instead
    // of throwing.
    for (const char *sous : {"Fonts", "Images", "Doc"}) {
        std::error_code erreur;
        if (fs::exists(source / sous, erreur))
            fs::copy(source / sous, fs::path(QFile::encodeName(destination).toStdString()) / sous,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing, erreur);
    }
}

} // namespace

EnvironnementTest::EnvironnementTest()
    : m_homePrecedent(qgetenv("TREVOLUX_HOME"))
{
    // On failure QVERIFY2 returns from the constructor, so none of the environment changes below
    // are made.
    QVERIFY2(m_racine.isValid(), "no temporary folder");
    for (const QString &d : kDossiers)
        QDir().mkpath(dossierProgramme() + QLatin1Char('/') + d);
    copierConstruit(dossierProgramme());
    // The earlier value was saved in m_homePrecedent before this line so that the destructor can
    // put it back.
    qputenv("TREVOLUX_HOME", QFile::encodeName(dossierProgramme()));
    ReglagesRegistre::utiliserFichier(fichierReglages());
    LangueInterface::definir(Langue::Fr);
    Horloge::definirEchelle(0);
    // Each path is appended to documentsOuverts and reported as opened, so tests can check what
    // would have been opened without launching anything.
    definirOuvreurDocuments([this](const QString &chemin) {
        documentsOuverts.append(chemin);
        return true;
    });
}

EnvironnementTest::~EnvironnementTest()
{
    // The run's working folder goes with the program folder, wherever it was made: the next test
    // starts without one.
    DossierExecution::supprimer();
    definirOuvreurDocuments({});
    Horloge::definirEchelle(1);
    ReglagesRegistre::utiliserFichier({});
    // An empty earlier value is treated as unset, so the variable is removed rather than set to an
    // empty string.
    if (m_homePrecedent.isEmpty())
        qunsetenv("TREVOLUX_HOME");
    else
        qputenv("TREVOLUX_HOME", m_homePrecedent);
}

QString EnvironnementTest::dossierProgramme() const
{
    return m_racine.filePath(QStringLiteral("programme"));
}

QString EnvironnementTest::fichierMenu(const QString &nom) const
{
    return dossierProgramme() + QStringLiteral("/Menu/") + nom;
}

QString EnvironnementTest::fichierReglages() const
{
    return m_racine.filePath(QStringLiteral("reglages.ini"));
}

QString EnvironnementTest::chemin(const QString &relatif) const
{
    return m_racine.filePath(relatif);
}

ZoneTemporaire::ZoneTemporaire(const QString &dossier)
    : m_avant(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt)
    , m_dossier(dossier)
{
    QDir().mkpath(dossier);
    qputenv("TMPDIR", QFile::encodeName(dossier));
}

ZoneTemporaire::~ZoneTemporaire()
{
    if (m_avant)
        qputenv("TMPDIR", *m_avant);
    else
        qunsetenv("TMPDIR");
}

EchecEcriture::EchecEcriture(qint64 octets)
{
    // The simulated failure lasts for this object's lifetime, and the destructor passes -1.
    simulerEchecEcritureApres(octets);
}

EchecEcriture::~EchecEcriture()
{
    simulerEchecEcritureApres(-1);
}

void ecrireOctets(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    // A failed open or a short write fails the test, but QFAIL only returns from this function, so
    // the caller keeps running.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        QFAIL(qPrintable(QStringLiteral("cannot write %1").arg(chemin)));
}

QByteArray lireOctets(const QString &chemin)
{
    // Not opened: a named pipe would hold the test until something writes into it.
    if (const QFileInfo info(chemin); info.exists() && !info.isFile() && !info.isDir())
        return QByteArrayLiteral("<no plain file>");
    QFile f(chemin);
    // A file that cannot be opened reads as empty, just like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
