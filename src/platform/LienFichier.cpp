#include "LienFichier.h"

#include "Chemins.h"

#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

namespace {

bool g_impossibles = false;

std::filesystem::path cheminSysteme(const QString &chemin)
{
    return std::filesystem::path(cheminNatif(chemin).toStdU16String());
}

} // namespace

bool lierFichier(const QString &existant, const QString &nom, QString *erreur)
{
    namespace fs = std::filesystem;
    if (g_impossibles) {
        if (erreur)
            *erreur = QStringLiteral("Operation not supported");
        return false;
    }
    // The link is made under a name of its own, then renamed over the old file, so that the old
    // file stays whole until the new one takes its place.
    const QString provisoire = nom + QStringLiteral(".%1.lien").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    std::error_code ec;
    fs::create_hard_link(cheminSysteme(existant), cheminSysteme(provisoire), ec);
    if (!ec)
        fs::rename(cheminSysteme(provisoire), cheminSysteme(nom), ec);
    if (!ec)
        return true;
    std::error_code ignore;
    fs::remove(cheminSysteme(provisoire), ignore);
    if (erreur)
        *erreur = QString::fromStdString(ec.message());
    return false;
}

void simulerLiensImpossibles(bool impossibles)
{
    g_impossibles = impossibles;
}
