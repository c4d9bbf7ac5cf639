/*
 * Makes hard links and renames through std::filesystem, using error codes rather than exceptions.
 * Each failure is turned by echouer into the system's reason in the interface language. A flag set
 * by tests makes every link fail with operation_not_supported before anything is tried.
 */
#include "LienFichier.h"

#include "Chemins.h"
#include "RaisonSysteme.h"

#include <QFileDevice>

#include <filesystem>
#include <system_error>

namespace {

bool g_impossibles = false;

std::filesystem::path cheminSysteme(const QString &chemin)
{
    return std::filesystem::path(cheminNatif(chemin).toStdU16String());
}

bool echouer(const std::error_code &ec, QFileDevice::FileError erreurQt, QString *erreur)
{
    // default_error_condition maps the code to the generic category, so its value is an errno that
    // raisonSysteme can name; erreur may be null, and then only false is returned.
    if (erreur)
        *erreur = raisonSysteme(ec.default_error_condition().value(), erreurQt);
    return false;
}

} // namespace

bool lierFichier(const QString &existant, const QString &nom, QString *erreur)
{
    if (g_impossibles)
        return echouer(std::make_error_code(std::errc::operation_not_supported), QFileDevice::CopyError, erreur);
    std::error_code ec;
    std::filesystem::create_hard_link(cheminSysteme(existant), cheminSysteme(nom), ec);
    // True when ec stays clear; otherwise echouer fills in the reason and the result is false.
    return !ec || echouer(ec, QFileDevice::CopyError, erreur);
}

bool renommerSur(const QString &source, const QString &cible, QString *erreur)
{
    namespace fs = std::filesystem;
    const fs::path de = cheminSysteme(source);
    const fs::path vers = cheminSysteme(cible);
    std::error_code ec;
    fs::rename(de, vers, ec);
    if (ec)
        return echouer(ec, QFileDevice::RenameError, erreur);
    // Two names of one file: rename() leaves both.
    if (fs::exists(fs::symlink_status(de, ec)) && fs::equivalent(de, vers, ec))
        fs::remove(de, ec);
    return true;
}

void simulerLiensImpossibles(bool impossibles)
{
    g_impossibles = impossibles;
}
