// The picture another program put on the clipboard, pasted into the assembly photo by the window's
// own paste command. Qt decodes what the other program offers (PNG, BMP, JPEG...) from its bytes,
// with none of the program's care: the paste must refuse, and say so, a picture larger than the
// program holds, leaving the clipboard and the photo as they were; it pastes any other whole,
// through its work file, which it then deletes, and empties the clipboard. What the photo shows is
// the clipboard's picture, pixel for pixel where it has no transparency, and the sheet keeps it.
#include "ProgrammeFuzz.h"

#include "joints/CollageImage.h"
#include "joints/EtatImages.h"
#include "joints/ImageRedim.h"
#include "joints/LectureImage.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>

#include <cstdint>
#include <cstdlib>

namespace {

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
    const QImage offerte = QImage::fromData(QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    if (offerte.isNull())
        return 0;
    QClipboard *pressePapiers = QGuiApplication::clipboard();
    pressePapiers->setImage(offerte);
    EtatImages etat;
    ImageRedim photo;
    photo.definirEtat(&etat);
    photo.definirPlaceFiche(true);
    QString travail;
    const bool collee = collerImage(photo, ModeImage::Assemblage, Langue::Fr, &travail);
    const QImage &gardee = etat.ImageSave[EtatImages::Assemblage];
    exiger(collee == LectureImage::tailleAdmise(offerte.size()));
    if (!collee) {
        exiger(pressePapiers->image() == offerte && gardee.isNull() && photo.image().isNull());
        return 0;
    }
    const QMimeData *reste = pressePapiers->mimeData();
    exiger(!QFile::exists(travail) && (!reste || !reste->hasImage()));
    exiger(photo.image().size() == offerte.size() && !gardee.isNull());
    exiger(offerte.hasAlphaChannel() || memesPixels(photo.image(), offerte));
    return 0;
}
