// Opening a sheet file end to end as the main window does, without the window: the file is
// unpacked into the working folder, its data block and pictures are read, and its members are
// deleted. A file that opens must save back (block and pictures) into a sheet that opens, and
// saves again as the same bytes; nothing may stay in the working folder.
#include "ProgrammeFuzz.h"

#include "sheetfile/FichierFiche.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QString fichier = ProgrammeFuzz::entree(donnees, taille);
    const auto lue = OuvrirFiche(fichier);
    if (!ProgrammeFuzz::tempVide())
        std::abort();
    if (!lue)
        return 0;
    // The pictures kept unread stay so, their members saved as they came.
    const QList<int> illisibles = lue->imagesIllisibles();
    ProgrammeFuzz::enregistrerEtRelire(lue->fiche, [&illisibles](const QString &chemin) {
        const auto relue = OuvrirFiche(chemin);
        if (!relue || relue->imagesIllisibles() != illisibles || !ProgrammeFuzz::tempVide())
            std::abort();
        return relue->fiche;
    });
    return 0;
}
