// The picture another program put on the clipboard, as the bytes of a picture file under an image
// type (PNG here; the bytes tell their format), pasted into the assembly photo by the window's own
// paste command. The paste is offered when the bytes' header announces a size. A picture the
// program cannot read or hold is refused, and said so, leaving the clipboard and the photo as they
// were; any other is pasted, reduced as a file read would give it, each of its pixels naming a
// colour of its table, through its work file, which it then deletes, and the clipboard is emptied:
// the photo and the sheet's copy are there. A picture that lies whole on the work canvas is the
// sheet's copy pixel for pixel where it has no transparency. A PNG of one bit a pixel gives the
// same rows without the PNG library as with it alone.
#include "IndicesDansLaTable.h"
#include "LecturesComparees.h"
#include "ProgrammeFuzz.h"

#include "joints/Cadrage.h"
#include "joints/CollageImage.h"
#include "joints/CommandesImages.h"
#include "joints/EtatImages.h"
#include "joints/ImageRedim.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>

#include <cstdint>
#include <cstdlib>

namespace {

const QString TypeImage = QStringLiteral("image/png");

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

bool memesPixels(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QByteArray octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    exiger(LecturesComparees::pngBitsCommeLaBibliotheque(octets));
    auto *offre = new QMimeData;
    offre->setData(TypeImage, octets);
    QClipboard *pressePapiers = QGuiApplication::clipboard();
    pressePapiers->setMimeData(offre);
    const bool offerte = CommandesImages::pressePapiersAImage();
    const std::optional<Resultat<QImage>> attendue = CommandesImages::imagePressePapiers();
    EtatImages etat;
    ImageRedim photo;
    photo.definirEtat(&etat);
    photo.definirPlaceFiche(true);
    QString travail;
    const bool collee = collerImage(photo, ModeImage::Assemblage, Langue::Fr, &travail);
    const QImage &gardee = etat.ImageSave[EtatImages::Assemblage].image;
    const QMimeData *reste = pressePapiers->mimeData();
    exiger(attendue.has_value() == offerte);
    exiger(collee == (offerte && attendue->ok()));
    if (!collee) {
        exiger(reste && reste->data(TypeImage) == octets && gardee.isNull() && photo.image().isNull());
        return 0;
    }
    exiger(!QFile::exists(travail) && (!reste || reste->formats().isEmpty()));
    exiger(!photo.image().isNull() && !gardee.isNull());
    const QImage &image = *attendue->valeur;
    exiger(indicesDansLaTable(image));
    const bool entiere = Cadrage::photoSurToile(image).size() == image.size();
    exiger(image.hasAlphaChannel() || !entiere || memesPixels(gardee, image));
    return 0;
}
