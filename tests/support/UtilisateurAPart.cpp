/*
 * Helpers for running a program as another user: a uid made from the test's pid, the setpriv words
 * that switch to a user, and a recursive lchown of a folder to that user.
 */
#include "UtilisateurAPart.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

uid_t utilisateurAPart()
{
    // Far above the users a system makes, and the test's own while it runs.
    return uid_t(2000000 + ::getpid());
}

QStringList commeUtilisateur(uid_t utilisateur)
{
    // Sets real and effective uid and gid to the same number and drops supplementary groups.
    // findExecutable gives an empty string when setpriv is not found.
    return {QStandardPaths::findExecutable(QStringLiteral("setpriv")), QStringLiteral("--reuid=%1").arg(utilisateur),
            QStringLiteral("--regid=%1").arg(utilisateur), QStringLiteral("--clear-groups")};
}

bool donnerA(const QString &dossier, uid_t utilisateur)
{
    QStringList chemins{dossier};
    QDirIterator it(dossier, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        chemins.append(it.next());
    // all_of stops at the first lchown that fails, leaving later paths with their owner. lchown
    // changes a symbolic link itself, never its target.
    return std::all_of(chemins.cbegin(), chemins.cend(), [utilisateur](const QString &chemin) {
        return ::lchown(QFile::encodeName(chemin).constData(), utilisateur, gid_t(utilisateur)) == 0;
    });
}
