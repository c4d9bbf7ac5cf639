/*
 * Swaps a folder by renaming it to its own name plus ".ancien" and putting a new folder or a
 * symbolic link to `vers` in its place, either through a shell run as `compte` or directly; it
 * returns the renamed path, or an empty string on failure.
 */
#include "DossierEchange.h"

#include "ProgrammeExterne.h"
#include "UtilisateurAPart.h"

#include <QDir>
#include <QFile>

#include <cstdio>

QString echangerDossier(const QString &dossier, const QString &vers, std::optional<uid_t> compte)
{
    const QString ancien = dossier + QStringLiteral(".ancien");
    if (compte) {
        const QString mettre =
            vers.isEmpty() ? QStringLiteral("mkdir -- \"$1\"") : QStringLiteral("ln -s -- \"$2\" \"$1\"");
        // After "sh" fills $0, the shell gets `dossier` as $1 and `vers` as $2, so neither path is
        // spliced into the script text.
        const QStringList commande = commeUtilisateur(*compte)
            << QStringLiteral("/bin/sh") << QStringLiteral("-c")
            << QStringLiteral("mv -- \"$1\" \"$1.ancien\" && ") + mettre << QStringLiteral("sh") << dossier << vers;
        int code = -1;
        executer(commande.first(), commande.mid(1), &code);
        return code == 0 ? ancien : QString();
    }
    if (std::rename(QFile::encodeName(dossier).constData(), QFile::encodeName(ancien).constData()) != 0)
        return {};
    const bool mis = vers.isEmpty() ? QDir().mkdir(dossier) : QFile::link(vers, dossier);
    return mis ? ancien : QString();
}
