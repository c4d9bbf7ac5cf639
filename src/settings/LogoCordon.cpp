#include "LogoCordon.h"

#include "ImagesOptions.h"

#include "joints/CommandesImages.h"
#include "joints/NomsImages.h"
#include "platform/AttributsFichier.h"
#include "platform/Chemins.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"

#include <QFile>
#include <QFileInfo>

QString LogoCordon::chemin()
{
    return cheminProgramme(QStringLiteral("Images\\LogoSR1"));
}

bool LogoCordon::existe()
{
    return QFileInfo(chemin()).isFile();
}

QImage LogoCordon::emblemeFenetre()
{
    return CommandesImages::lireImage(cheminProgramme(Joint::ImageLogoSR)).value_or(ImagesOptions::emblemeCordon());
}

bool LogoCordon::copier(const QString &source, QString *erreur)
{
    QFile entree(cheminNatif(source));
    if (!entree.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = entree.errorString();
        return false;
    }
    const QString cible = chemin();
    rendreNormal(cible);
    return ecrireFichierAtomique(
        cible,
        [&entree](QIODevice &sortie) {
            char tampon[64 * 1024];
            for (;;) {
                const qint64 lu = entree.read(tampon, sizeof tampon);
                if (lu < 0)
                    return false;
                if (lu == 0)
                    return true;
                if (sortie.write(tampon, lu) != lu)
                    return false;
            }
        },
        erreur);
}

bool LogoCordon::supprimer(QString *erreur)
{
    const QString cible = chemin();
    QFile fichier(cible);
    if (!fichier.exists())
        return true;
    rendreNormal(cible);
    if (fichier.remove())
        return true;
    if (erreur)
        *erreur = fichier.errorString();
    return false;
}
