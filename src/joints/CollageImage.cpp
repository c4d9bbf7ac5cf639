#include "CollageImage.h"

#include "Cadrage.h"
#include "CommandesImages.h"
#include "ImageRedim.h"

#include "platform/Dialogues.h"
#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"
#include "platform/Erreur.h"
#include "platform/MemoireRefusee.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

namespace {

void avertir(const QString &texte)
{
    dialogues().message(texte, Boutons::OK, Icone::Exclamation);
}

bool nonEcrit(const QString &fichier, const QString &raison, Langue langue)
{
    const QString nomme = Erreur::ecriture(fichier, raison).detail();
    avertir(langue == Langue::En
                ? QStringLiteral("The picture could not be pasted: the work file %1 cannot be written.").arg(nomme)
                : QStringLiteral("L'image n'a pas pu être collée : le fichier de travail %1 ne peut pas être écrit.")
                      .arg(nomme));
    return false;
}

bool coller(ImageRedim &place, const QString &mode, Langue langue, QString *chemin)
{
    // A large picture is pasted reduced: the work file holds no more of it than a file read
    // would give.
    const std::optional<Resultat<QImage>> lue = CommandesImages::imagePressePapiers();
    if (!lue)
        return false;
    if (!lue->ok()) {
        avertir(lue->erreur.message(langue));
        return false;
    }
    const QImage &image = *lue->valeur;
    // In the run's own working folder: the program folder may be shared, or not writable.
    const Resultat<QString> travail = DossierExecution::nouveauFichier(QStringLiteral("Temp.bmp"));
    if (!travail.ok()) {
        avertir(travail.erreur.message(langue));
        return false;
    }
    const QString &fichier = *travail.valeur;
    // Encoded first, then written in one checked write: a picture written straight to its file
    // reports success even when the last of its bytes did not reach a full disk. A palette
    // picture's table names every index its pixels hold, so that it comes back in the colours the
    // clipboard shows. Room for the whole bitmap first, where the writer would grow it from inside
    // Qt: four bytes a pixel at the most, and a table of colours.
    QByteArray bmp;
    bmp.reserve(qsizetype(image.width()) * image.height() * 4 + 2048);
    QBuffer tampon(&bmp);
    tampon.open(QIODevice::WriteOnly);
    exigerMemoireQt();
    if (!image.save(&tampon, "BMP"))
        return nonEcrit(fichier, {}, langue);
    // The place takes the work file's picture as a photo file is read, read here from its bytes
    // before anything is written, so that memory refused for it leaves no work file behind.
    const Resultat<LectureImage::ImageLue> photo =
        LectureImage::depuisOctetsReduite(bmp, fichier, &Cadrage::tailleSurToile);
    QString raison;
    if (!ecrireFichierSimple(fichier, bmp, &raison))
        return nonEcrit(fichier, raison, langue);
    QFile::remove(fichier);
    if (!photo.ok()) {
        avertir(photo.erreur.message(langue));
        return false;
    }
    place.etat().str_MemMenu = mode;
    place.montrerPhotoLue(*photo.valeur);
    if (chemin)
        *chemin = fichier;
    QGuiApplication::clipboard()->clear();
    return true;
}

} // namespace

bool collerImage(ImageRedim &place, const QString &mode, Langue langue, QString *chemin)
{
    return gererMemoireRefusee([&] { return coller(place, mode, langue, chemin); },
                               [langue] {
                                   avertir(CommandesImages::collageSansMemoire().message(langue));
                                   return false;
                               });
}
