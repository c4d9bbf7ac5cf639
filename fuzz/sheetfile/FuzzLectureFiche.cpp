// A sheet file of any bytes read as the window, the copy and the batch PDF read it: unpacked, its
// block and pictures read, the reading rules applied (travel angle of the direction, old lap
// joints, travel speed, colour, the default logo), each picture shown as its file asks, and the
// header logo sized for the page. Nothing of it stays in the working folder once the reading
// returns, and a picture shown is the file's, turned or not. What is read saves into a
// sheet that reads back, and from the second save on the rules change nothing: the file stays the
// same.
#include "ProgrammeFuzz.h"

#include "sheetfile/LectureFiche.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

bool montreeDuFichier(const QImage &fichier, const QImage &montree)
{
    return montree.size() == fichier.size() || montree.size() == fichier.size().transposed();
}

void verifier(const FicheLue &lue)
{
    for (std::size_t i = 0; i < lue.montrees.size(); ++i) {
        const bool montree = lue.imagesDuFichier[i] ? montreeDuFichier(lue.lecture.fiche.images[i], lue.montrees[i])
                                                    : lue.montrees[i].isNull();
        if (!montree)
            std::abort();
    }
}

// The file read with the settings' colour of a window just started.
std::optional<FicheLue> lire(const QString &chemin)
{
    QString couleurReglages;
    std::optional<FicheLue> lue = LireFiche(chemin, couleurReglages);
    if (!ProgrammeFuzz::tempVide())
        std::abort();
    if (lue)
        verifier(*lue);
    return lue;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    ProgrammeFuzz::poserImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QString fichier = ProgrammeFuzz::entree(donnees, taille);
    const auto lue = lire(fichier);
    if (!lue)
        return 0;
    ProgrammeFuzz::enregistrerEtRelire(lue->lecture.fiche, [](const QString &chemin) {
        const auto relue = lire(chemin);
        if (!relue || !relue->lecture.imagesIllisibles.isEmpty())
            std::abort();
        return relue->lecture.fiche;
    });
    return 0;
}
