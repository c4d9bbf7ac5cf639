// Opening a sheet file end to end as the main window does, without the window: the file is
// unpacked into the working folder, its data block and pictures are read, and its members are
// deleted. A file that opens must save back (block and pictures) into a sheet that opens, and
// saves again as the same bytes; nothing may stay in the working folder.
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString g_dossier;

QString dans(const char *nom)
{
    return g_dossier + QLatin1Char('/') + QLatin1String(nom);
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool tempVide()
{
    return QDir(DossierTemp()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    // A program folder of its own, with the working folder the sheet files go through.
    static QTemporaryDir programme;
    g_dossier = programme.path();
    QDir().mkpath(g_dossier + QStringLiteral("/TEMP"));
    qputenv("TREVOLUX_HOME", QFile::encodeName(g_dossier));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QString fichier = dans("entree.trvx");
    if (!ecrire(fichier, QByteArray(reinterpret_cast<const char *>(donnees), qsizetype(taille))))
        std::abort();
    const auto lue = OuvrirFiche(fichier);
    if (!tempVide())
        std::abort();
    if (!lue)
        return 0;
    // The first save writes the current layout, whose reading turns the reserved "#" of some
    // fields into empty texts: from the second save on, the file must stay the same.
    FicheParametres fiche = lue->fiche;
    QByteArray precedente;
    for (int enregistrement = 1; enregistrement <= 3; ++enregistrement) {
        const QString chemin = dans("enregistree.trvx");
        if (!EnregistrerFiche(chemin, fiche))
            std::abort();
        const auto relue = OuvrirFiche(chemin);
        if (!relue || !relue->imagesIllisibles.isEmpty() || !tempVide())
            std::abort();
        const QByteArray octets = lire(chemin);
        if (enregistrement == 3 && octets != precedente)
            std::abort();
        precedente = octets;
        fiche = relue->fiche;
    }
    return 0;
}
