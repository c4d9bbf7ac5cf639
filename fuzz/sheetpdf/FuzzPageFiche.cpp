// The sheet page of a sheet file of any bytes: the file is opened as the window opens it, and
// whatever opens is laid out as a page from its own values (fields, options, names, colour,
// photos and logo, the derived boxes filled with its texts) and written as a PDF that ends whole.
// The program folder holds the fonts and a plain picture for every name the rules can give.
#include "joints/Cadrage.h"
#include "joints/ImagesProgramme.h"
#include "sheetfile/FichierFiche.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString g_dossier;

QString dans(const QString &relatif)
{
    return g_dossier + QLatin1Char('/') + relatif;
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

void preparerDossier()
{
    QDir().mkpath(dans(QStringLiteral("TEMP")));
    QDir().mkpath(dans(QStringLiteral("Fonts")));
    for (const char *afm : {"Helvetica.afm", "Helvetica-Bold.afm", "Helvetica-Oblique.afm"}) {
        const QString nom = QString::fromLatin1(afm);
        if (!QFile::copy(QStringLiteral(TREVOLUX_AFM_DIR "/") + nom, dans(QStringLiteral("Fonts/") + nom)))
            std::abort();
    }
    for (const ImagesProgramme::Image &i : ImagesProgramme::catalogue()) {
        QImage image(i.taille, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(qHash(i.fichier) % 360, 120, 220));
        QDir().mkpath(QFileInfo(dans(i.fichier)).path());
        if (!image.save(dans(i.fichier), "JPG"))
            std::abort();
    }
}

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
    const QImage &logo = fiche.images[FicheParametres::Logo];
    e.tailleLogo = Cadrage::ajuster(Cadrage::enTwips(logo.size()), logo.size()).logo;
    e.date = QDate(2024, 2, 29);
    return e;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    static QTemporaryDir programme;
    g_dossier = programme.path();
    qputenv("TREVOLUX_HOME", QFile::encodeName(g_dossier));
    preparerDossier();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QString fichier = dans(QStringLiteral("entree.trvx"));
    if (!ecrire(fichier, QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille))))
        std::abort();
    const auto lue = OuvrirFiche(fichier);
    if (!lue)
        return 0;
    const EntreePage e = entree(lue->fiche);
    const QString pdf = dans(QStringLiteral("fiche.pdf"));
    if (ecrireFichePdf(pdf, e, chargerImagesPage(e).images))
        std::abort();
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly) || !f.readAll().trimmed().endsWith("%%EOF"))
        std::abort();
    return 0;
}
