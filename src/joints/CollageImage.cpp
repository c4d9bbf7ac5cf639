#include "CollageImage.h"

#include "CommandesImages.h"
#include "ImageRedim.h"

#include "platform/Dialogues.h"
#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"
#include "platform/Erreur.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

bool collerImage(ImageRedim &place, const QString &mode, Langue langue, QString *chemin)
{
    // A large picture is pasted reduced: the work file holds no more of it than a file read
    // would give.
    const std::optional<Resultat<QImage>> lue = CommandesImages::imagePressePapiers();
    if (!lue)
        return false;
    if (!lue->ok()) {
        dialogues().message(lue->erreur.message(langue), Boutons::OK, Icone::Exclamation);
        return false;
    }
    const QImage &image = *lue->valeur;
    // In the run's own working folder: the program folder may be shared, or not writable.
    const Resultat<QString> travail = DossierExecution::nouveauFichier(QStringLiteral("Temp.bmp"));
    if (!travail.ok()) {
        dialogues().message(travail.erreur.message(langue), Boutons::OK, Icone::Exclamation);
        return false;
    }
    const QString &fichier = *travail.valeur;
    // Encoded first, then written in one checked write: a picture written straight to its file
    // reports success even when the last of its bytes did not reach a full disk. A palette
    // picture's table names every index its pixels hold, so that it comes back in the colours the
    // clipboard shows.
    QByteArray bmp;
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    QString raison;
    if (!image.save(&tampon, "BMP") || !ecrireFichierSimple(fichier, bmp, &raison)) {
        const QString nomme = Erreur::ecriture(fichier, raison).detail();
        dialogues().message(
            langue == Langue::En
                ? QStringLiteral("The picture could not be pasted: the work file %1 cannot be written.").arg(nomme)
                : QStringLiteral("L'image n'a pas pu être collée : le fichier de travail %1 ne peut pas être écrit.")
                      .arg(nomme),
            Boutons::OK, Icone::Exclamation);
        return false;
    }
    if (chemin)
        *chemin = fichier;
    place.etat().str_MemMenu = mode;
    place.LoadImage(fichier);
    QFile::remove(fichier);
    QGuiApplication::clipboard()->clear();
    return true;
}
