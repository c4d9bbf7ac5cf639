#include "DossierProgramme.h"

#include "Chemins.h"

#include <QCoreApplication>
#include <QDir>

QString RepertoireProgramme()
{
    const QString home = qEnvironmentVariable("TREVOLUX_HOME");
    const QString dossier = home.isEmpty() ? QCoreApplication::applicationDirPath() : cheminNatif(home);
    return QDir::cleanPath(dossier);
}

QString cheminProgramme(const QString &relatif)
{
    return trouverDansProgramme(relatif).chemin;
}

CheminTrouve trouverDansProgramme(const QString &relatif)
{
    QString partie = cheminNatif(relatif);
    while (partie.startsWith(QLatin1Char('/')))
        partie.remove(0, 1);
    return trouverSansCasse(RepertoireProgramme() + QLatin1Char('/') + partie);
}
