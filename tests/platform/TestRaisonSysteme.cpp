/*
 * Checks that a failing system call reaches the user as the program's own sentence in the
 * interface language. Each case is an Echec, a function that makes one program action fail in a
 * fresh test environment and returns either a success word or the reason the action filled in. One
 * test turns the target path into a folder before deleting or writing it. The other seeds a list
 * and the logo, freezes the program folder's volume, then tries each write in French and then in
 * English.
 */
#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "picklists/CacheListes.h"
#include "platform/EcritureAtomique.h"
#include "platform/LangueInterface.h"
#include "settings/LogoCordon.h"

#include <QDir>
#include <QTest>

// What the user reads of a real failure of the system: the program's own words in the interface
// language, never Qt's (English) text for it.
using Echec = QString (*)(const EnvironnementTest &env);
// Registering the function pointer type lets it be a QTest data column read back with QFETCH.
Q_DECLARE_METATYPE(Echec)

namespace {

// On success this returns a word that no expected reason equals, so the comparison fails instead
// of matching an empty reason.
QString supprimerUneListe(const EnvironnementTest &)
{
    QString raison;
    if (cacheListes().supprimer(QStringLiteral("GAZ"), &raison))
        return QStringLiteral("deleted");
    return raison;
}

QString supprimerLeLogo(const EnvironnementTest &)
{
    QString raison;
    if (LogoCordon::supprimer(&raison))
        return QStringLiteral("deleted");
    return raison;
}

QString supprimerListe(const EnvironnementTest &env)
{
    // A folder made at the list file's own path means the deletion meets a directory instead of a
    // file.
    QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
    return supprimerUneListe(env);
}

QString supprimerLogo(const EnvironnementTest &env)
{
    QDir().mkpath(LogoCordon::chemin());
    return supprimerLeLogo(env);
}

QString enregistrerSurUnDossier(const EnvironnementTest &env)
{
    // The sheet's path is made a folder, so the atomic write's target is a directory.
    const QString dossier = env.chemin(QStringLiteral("Fiches/12.trvx"));
    QDir().mkpath(dossier);
    QString raison;
    if (ecrireFichierAtomique(dossier, QByteArray("x"), &raison))
        return QStringLiteral("written");
    return raison;
}

// The writes of the program folder's files that a volume mounted read-only refuses.
QString ajouterAUneListe(const EnvironnementTest &)
{
    QString raison;
    if (cacheListes().ajouter(QStringLiteral("GAZ"), "\"HELIUM\"\r\n", &raison))
        return QStringLiteral("written");
    return raison;
}

QString commencerUneListe(const EnvironnementTest &)
{
    QString raison;
    // This list has no file yet, so the write has to create one rather than update one.
    if (cacheListes().ajouter(QStringLiteral("NouvelleListe"), "\"HELIUM\"\r\n", &raison))
        return QStringLiteral("written");
    return raison;
}

QString copierLeLogo(const EnvironnementTest &env)
{
    const QString source = env.chemin(QStringLiteral("logo.jpg"));
    // The copy needs an existing source; only its destination, the logo, is expected to be
    // refused.
    ecrireOctets(source, "new logo");
    QString raison;
    if (LogoCordon::copier(source, &raison))
        return QStringLiteral("written");
    return raison;
}

QString ecrireUnFichierDeTravail(const EnvironnementTest &env)
{
    QString raison;
    if (ecrireFichierSimple(env.dossierProgramme() + QStringLiteral("/TEMP/Pic0.Tmp"), "x", &raison))
        return QStringLiteral("written");
    return raison;
}

} // namespace

class TestRaisonSysteme : public QObject
{
    Q_OBJECT

private slots:
    void motsDuProgramme_data()
    {
        QTest::addColumn<Echec>("echec");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        QTest::addRow("list file that is a folder") << Echec(&supprimerListe) << "le chemin désigne un dossier"
                                                    << "the path is a folder";
        QTest::addRow("logo that is a folder") << Echec(&supprimerLogo) << "le chemin désigne un dossier"
                                               << "the path is a folder";
        QTest::addRow("sheet saved onto a folder") << Echec(&enregistrerSurUnDossier) << "le chemin désigne un dossier"
                                                   << "the path is a folder";
    }
    void motsDuProgramme()
    {
        QFETCH(Echec, echec);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        {
            // No language is set before this call, so the French words are expected from the
            // environment's default.
            EnvironnementTest env;
            QCOMPARE(echec(env), francais);
        }
        EnvironnementTest env;
        // With a fresh environment and the interface switched to English, the same failure must
        // now give the English sentence.
        LangueInterface::definir(Langue::En);
        QCOMPARE(echec(env), anglais);
    }

    // An installed program's folder on a volume mounted read-only: every write there is refused
    // for the volume's reason, the superuser's too, never for a right the user would lack.
    void volumeEnLectureSeule_data()
    {
        QTest::addColumn<Echec>("echec");
        QTest::addRow("a value joins its list") << Echec(&ajouterAUneListe);
        QTest::addRow("a new list") << Echec(&commencerUneListe);
        QTest::addRow("a list deleted") << Echec(&supprimerUneListe);
        QTest::addRow("the safety-bead logo deleted") << Echec(&supprimerLeLogo);
        QTest::addRow("the safety-bead logo replaced") << Echec(&copierLeLogo);
        QTest::addRow("a scratch file in TEMP") << Echec(&ecrireUnFichierDeTravail);
    }
    void volumeEnLectureSeule()
    {
        QFETCH(Echec, echec);
        for (const auto &[langue, raison] : {std::pair{Langue::Fr, "système de fichiers en lecture seule"},
                                             std::pair{Langue::En, "read-only file system"}}) {
            EnvironnementTest env;
            // The list and the logo are written before the freeze, so deleting or replacing them
            // finds a file and can fail only because of the volume.
            ecrireOctets(env.fichierMenu(QStringLiteral("GAZ")), "\"ARGON\"\r\n");
            ecrireOctets(LogoCordon::chemin(), "logo");
            DisquePlein disque(env.dossierProgramme());
            // This skips the test where such a volume cannot be made.
            SAUTER_SANS_DISQUE_PLEIN(disque);
            disque.figer();
            LangueInterface::definir(langue);
            // The expected reason is a UTF-8 literal with accents, hence fromUtf8.
            QCOMPARE(echec(env), QString::fromUtf8(raison));
        }
    }
};

QTEST_GUILESS_MAIN(TestRaisonSysteme)
#include "TestRaisonSysteme.moc"
