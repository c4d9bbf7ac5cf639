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
Q_DECLARE_METATYPE(Echec)

namespace {

QString supprimerListe(const EnvironnementTest &env)
{
    QDir().mkpath(env.fichierMenu(QStringLiteral("GAZ")));
    QString raison;
    if (cacheListes().supprimer(QStringLiteral("GAZ"), &raison))
        return QStringLiteral("deleted");
    return raison;
}

QString supprimerLogo(const EnvironnementTest &)
{
    QDir().mkpath(LogoCordon::chemin());
    QString raison;
    if (LogoCordon::supprimer(&raison))
        return QStringLiteral("deleted");
    return raison;
}

QString enregistrerSurUnDossier(const EnvironnementTest &env)
{
    const QString dossier = env.chemin(QStringLiteral("Fiches/12.trvx"));
    QDir().mkpath(dossier);
    QString raison;
    if (ecrireFichierAtomique(dossier, QByteArray("x"), &raison))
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
            EnvironnementTest env;
            QCOMPARE(echec(env), francais);
        }
        EnvironnementTest env;
        LangueInterface::definir(Langue::En);
        QCOMPARE(echec(env), anglais);
    }
};

QTEST_GUILESS_MAIN(TestRaisonSysteme)
#include "TestRaisonSysteme.moc"
