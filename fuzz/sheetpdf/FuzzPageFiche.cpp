// The sheet page of a sheet file of any bytes: the file is opened as the window opens it, and
// whatever opens is laid out as a page from its own values (fields, options, names, colour,
// photos and logo, the derived boxes filled with its texts) and written as a PDF that ends whole.
// The program folder holds the fonts and a plain picture for every name the rules can give.
#include "ProgrammeFuzz.h"

#include "joints/Cadrage.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

EntreePage entree(const FicheParametres &fiche)
{
    EntreePage e;
    e.fiche = fiche;
    e.couleurTitre = CouleurFiche::valeur(fiche.couleur);
    const auto &mag = fiche.comboMAG;
    e.energie = mag[ChampMAG::Intensite];
    e.section = mag[ChampMAG::Tension];
    e.filConsomme = mag[ChampMAG::VitesseFil];
    e.gazConsomme = mag[ChampMAG::DebitGaz];
    e.tpsArc = mag[ChampMAG::LongueurCordon];
    e.poids = fiche.combo[ChampEntete::Usine];
    e.prixFil = fiche.combo[ChampEntete::Machine];
    e.prixGaz = fiche.combo[ChampEntete::Produit];
    e.afficherCouts = fiche.optionSens[0];
    const QImage &logo = fiche.images[FicheParametres::Logo].image;
    e.tailleLogo = Cadrage::ajuster(Cadrage::enTwips(logo.size()), logo.size()).logo;
    e.date = QDate(2024, 2, 29);
    return e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    ProgrammeFuzz::poserPolices();
    ProgrammeFuzz::poserImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const ProgrammeFuzz::OubliImages oubli;
    const QString fichier = ProgrammeFuzz::entree(donnees, taille);
    const auto lue = OuvrirFiche(fichier);
    if (!lue)
        return 0;
    const EntreePage e = entree(lue->fiche);
    const QString pdf = ProgrammeFuzz::chemin(QStringLiteral("fiche.pdf"));
    if (ecrireFichePdf(pdf, e, chargerImagesPage(e).images))
        std::abort();
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly) || !f.readAll().trimmed().endsWith("%%EOF"))
        std::abort();
    return 0;
}
