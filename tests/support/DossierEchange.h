#pragma once

#include <QString>

#include <optional>

#include <sys/types.h>

// A folder swapped as a second account swaps the run's working folder where the folder that holds
// it is writable by all and not sticky (an installation's TEMP): renamed away beside itself, under
// its name and ".ancien", and a symbolic link to `vers` put under its name (with `vers` empty, a
// new folder). By a program run as `compte` (setpriv, which only the superuser may start), or by
// the test itself, with the same calls, where no account is given. The path the folder went to;
// empty when the swap could not be made.
QString echangerDossier(const QString &dossier, const QString &vers, std::optional<uid_t> compte = std::nullopt);
