#pragma once

#include "sheetmodel/FicheParametres.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

// The program folder of a target that reads sheet files as the program does: a temporary folder
// of its own, which TREVOLUX_HOME names, with the working folder TEMP and a settings file in place
// of the user's. Made once, in LLVMFuzzerInitialize, once the application is there.
namespace ProgrammeFuzz {

void preparer();

// With a plain picture for every name of the program's pictures (the default logo among them),
// as the build draws them.
void poserImages();

// With the fonts the page is written with.
void poserPolices();

// A path inside it.
QString chemin(const QString &relatif);

// Writes the bytes over the file. A failure stops the run: the target would test nothing.
void ecrire(const QString &chemin, QByteArrayView octets);

// The fuzzer's input written as a sheet file of the folder; its path.
QString entree(const std::uint8_t *donnees, std::size_t taille);

QByteArray lire(const QString &chemin);

// Whether the working folder holds nothing but the run's mark (DossierExecution::Marque), hidden
// files included.
bool tempVide();

// Saves the sheet and reads the file back with `relire`, three times over, each save from the
// sheet read last. The first save writes today's layout, whose reading may still change what an
// older one held (the reserved "#" of some fields become empty texts): from the second save on,
// the file must stay the same. A save that fails stops the run; `relire` stops it on a file that
// does not read back.
void enregistrerEtRelire(FicheParametres fiche, const std::function<FicheParametres(const QString &)> &relire);

// Held through each input of a target that decodes pictures: as it goes, the program's memories of
// pictures (the small pictures kept by file, the blocks of pictures let go) are emptied. Kept from
// one input to the next, they make libFuzzer count more allocations than frees at nearly every
// input, until it stops looking for leaks at all; emptied, what an input leaves behind is a leak.
struct OubliImages
{
    OubliImages() = default;
    OubliImages(const OubliImages &) = delete;
    OubliImages &operator=(const OubliImages &) = delete;
    ~OubliImages();
};

} // namespace ProgrammeFuzz
