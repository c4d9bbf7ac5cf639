#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// A user of the test's own, for a test that caps its user's processes (RLIMIT_NPROC): no other
// process counts against the cap, as the test's own would, and unlike the superuser's its
// processes are capped. Only the superuser can run a program as it.
uid_t utilisateurAPart();

// The system's user without rights ("nobody"), for a test that runs a program as another user
// than the test's.
inline constexpr uid_t Personne = 65534;

// The words that run a program as a user, before the program and its arguments (setpriv).
QStringList commeUtilisateur(uid_t utilisateur);

// The folder and all it holds made the user's, as the files of a user's own are: whether all are.
bool donnerA(const QString &dossier, uid_t utilisateur);
