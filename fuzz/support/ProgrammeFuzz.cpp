/*
 * Sets up a throwaway program folder for a fuzz target, with helpers that write and read files in
 * it. preparer must run first: it fills g_dossier, from which chemin, and so every other function
 * here, builds its paths. Any step that fails aborts the process through exiger, so a target never
 * runs on a folder half made.
 */
#include "ProgrammeFuzz.h"

#include "images/ImagesGardees.h"
#include "images/MemoireImages.h"
#include "joints/ImagesProgramme.h"
#include "platform/DossierExecution.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

QString g_dossier;

void exiger(bool fait)
{
    if (!fait)
        std::abort();
}

} // namespace

namespace ProgrammeFuzz {

void preparer()
{
    // Static, so the folder lives until the process ends rather than until preparer returns.
    static QTemporaryDir programme;
    exiger(programme.isValid());
    g_dossier = programme.path();
    exiger(QDir().mkpath(chemin(QStringLiteral("TEMP"))));
    qputenv("TREVOLUX_HOME", QFile::encodeName(g_dossier));
    ReglagesRegistre::utiliserFichier(chemin(QStringLiteral("reglages.ini")));
}

void poserImages()
{
    for (const ImagesProgramme::Image &i : ImagesProgramme::catalogue()) {
        QImage image(i.taille, QImage::Format_RGB32);
        // The hue is the file name's hash modulo 360, so it lies in 0 to 359.
        image.fill(QColor::fromHsv(int(qHash(i.fichier) % 360), 120, 220));
        exiger(QDir().mkpath(QFileInfo(chemin(i.fichier)).path()));
        exiger(image.save(chemin(i.fichier), "JPG"));
    }
}

void poserPolices()
{
    exiger(QDir().mkpath(chemin(QStringLiteral("Fonts"))));
    for (const char *afm : {"Helvetica.afm", "Helvetica-Bold.afm", "Helvetica-Oblique.afm"}) {
        const QString nom = QString::fromLatin1(afm);
        // QFile::copy refuses to overwrite a file, so a second call on the same folder aborts.
        exiger(QFile::copy(QStringLiteral(TREVOLUX_AFM_DIR "/") + nom, chemin(QStringLiteral("Fonts/") + nom)));
    }
}

QString chemin(const QString &relatif)
{
    return g_dossier + QLatin1Char('/') + relatif;
}

void ecrire(const QString &chemin, QByteArrayView octets)
{
    QFile f(chemin);
    // A short write stops the run just as an open that fails does.
    exiger(f.open(QIODevice::WriteOnly) && f.write(octets.data(), octets.size()) == octets.size());
}

QString entree(const std::uint8_t *donnees, std::size_t taille)
{
    const QString fichier = chemin(QStringLiteral("entree.trvx"));
    ecrire(fichier, QByteArrayView(reinterpret_cast<const char *>(donnees), qsizetype(taille)));
    return fichier;
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    // A file that does not open gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool tempVide()
{
    QStringList entrees =
        QDir(DossierTemp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Only one entry of that name is taken out; any other entry leaves the folder not empty.
    entrees.removeOne(QLatin1String(DossierExecution::Marque));
    return entrees.isEmpty();
}

void enregistrerEtRelire(FicheParametres fiche, const std::function<FicheParametres(const QString &)> &relire)
{
    const QString enregistree = chemin(QStringLiteral("enregistree.trvx"));
    QByteArray precedente;
    for (int enregistrement = 1; enregistrement <= 3; ++enregistrement) {
        exiger(EnregistrerFiche(enregistree, fiche));
        fiche = relire(enregistree);
        const QByteArray octets = lire(enregistree);
        // The bytes are first compared at the third save, against the second's, so the first
        // save's file never has to match.
        exiger(enregistrement < 3 || octets == precedente);
        precedente = octets;
    }
}

OubliImages::~OubliImages()
{
    // The pictures kept first: letting them go gives their blocks back to the memory of pictures.
    ImagesGardees::vider();
    MemoireImages::vider();
}

} // namespace ProgrammeFuzz
