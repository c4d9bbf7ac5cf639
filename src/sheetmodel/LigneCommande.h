#pragma once

#include <QString>
#include <QStringList>

// The program is started with at most one sheet file on its command line, and the whole command
// line is that one path.

// The platform hands the arguments over split at blanks (and already unquoted where a shell ran);
// they are joined back with one blank, the program's own name left out.
QString ligneCommande(const QStringList &arguments);

// The sheet path of a command line: the line with every double quote removed.
QString cheminLigneCommande(const QString &ligne);
