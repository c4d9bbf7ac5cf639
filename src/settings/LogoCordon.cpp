/*
 * Manages the custom logo file in the program folder: its path, whether it exists, copying a
 * chosen picture over it and deleting it. It also loads the window emblem, falling back to the
 * built-in picture. copier and supprimer both run rendreNormal on the target before replacing or
 * removing it. On failure they fill the optional error text from errno and Qt's file error.
 */
#include "LogoCordon.h"

#include "ImagesOptions.h"

#include "joints/CommandesImages.h"
#include "joints/NomsImages.h"
#include "platform/AttributsFichier.h"
#include "platform/Chemins.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/RaisonSysteme.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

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
    // The argument of value_or is evaluated on every call, so the built-in emblem is built even
    // when the file reads.
    return CommandesImages::lireImage(cheminProgramme(Joint::ImageLogoSR)).value_or(ImagesOptions::emblemeCordon());
}

bool LogoCordon::copier(const QString &source, QString *erreur)
{
    QFile entree(cheminNatif(source));
    // Clears errno so that a value left by an earlier call is not reported as the reason this open
    // failed.
    errno = 0;
    if (!entree.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = raisonSysteme(errno, entree.error());
        return false;
    }
    const QString cible = chemin();
    rendreNormal(cible);
    return ecrireFichierAtomique(
        cible,
        [&entree](QIODevice &sortie) {
            // Copies in 64 KiB chunks. A read of 0 is the end of the file and counts as success, a
            // negative read fails, and a short write fails. A false return lets
            // ecrireFichierAtomique give up without touching the current logo.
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
    // A missing logo counts as success, so deleting twice is harmless.
    if (!fichier.exists())
        return true;
    rendreNormal(cible);
    // Reset so that only this remove's failure sets the reported reason.
    errno = 0;
    if (fichier.remove())
        return true;
    if (erreur)
        *erreur = raisonSysteme(errno, fichier.error());
    return false;
}
