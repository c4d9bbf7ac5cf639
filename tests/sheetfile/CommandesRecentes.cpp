// A program of its own for the tests that kill it: enters each file named into the recent files,
// one command each, and says so on its output once the command has returned; with --en-cours, it
// then begins one more command (the last file named) and stops inside it. Either way it waits on
// its input, where the test kills it.
//   CommandesRecentes <settings file> [--en-cours] <file>...

#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichiersRecents.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace {

void dire(const char *quoi, const QString &fichier)
{
    std::printf("%s %s\n", quoi, qPrintable(fichier));
    std::fflush(stdout);
}

void attendreLaFin()
{
    char ligne[16];
    while (std::fgets(ligne, sizeof ligne, stdin)) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList fichiers = application.arguments().mid(1);
    if (fichiers.isEmpty())
        return 2;
    ReglagesRegistre::utiliserFichier(fichiers.takeFirst());
    const bool enCours = !fichiers.isEmpty() && fichiers.first() == QLatin1String("--en-cours");
    if (enCours)
        fichiers.removeFirst();
    const std::optional<QString> inacheve =
        enCours && !fichiers.isEmpty() ? std::optional(fichiers.takeLast()) : std::nullopt;
    for (const QString &fichier : fichiers) {
        AffectFichierRecent(fichier);
        dire("entered", fichier);
    }
    if (inacheve) {
        const LotReglages lot;
        AffectFichierRecent(*inacheve);
        dire("entering", *inacheve);
        attendreLaFin();
    }
    attendreLaFin();
    return 0;
}
