#pragma once

#include "BaseArchive.h"

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Merging another database file of the same position into the database shown in the archive
// browser. The other file is only read. The result holds the larger text's lines in order, then
// the lines of the smaller one that the larger does not hold, in their order. Lines are compared
// without their double quotes and counted: a line held k times by one database and j times by the
// other is held max(k, j) times, so nothing of either is lost and no record is added twice.
// From the chosen file only whole records are taken (TexteArchive::estEnregistrement); every line
// of the database shown is kept as it stands. On equal sizes the database shown counts as the
// larger.
namespace ConcatenationArchive {

// The merged text. Refused, with the message to show, when the chosen text holds no record or a
// record of another position than the browser's (its f5 gives another CodePosition).
// cheminChoisi only names the chosen file in the messages.
Resultat<QByteArray> concatener(QByteArrayView base, QByteArrayView choisie, const BaseArchive::Position &position,
                                const QString &cheminChoisi);

// The same over the files: the database shown is held against other copies of the program from
// the reading to the replacing and replaced whole and atomically; the chosen file is opened only
// to be read. avantFusion runs once both have been read and checked, before the merge (the window
// shows its banner). Any refusal or failure, memory refused at any step included, leaves both
// files as they were.
Erreur concatenerBases(const QString &cheminBase, const QString &cheminChoisi, const BaseArchive::Position &position,
                       const std::function<void()> &avantFusion);

// The open dialog that picks the other database, starting where the last choice was.
DialogueFichier dialogue(const QString &dossierDepart);

// The banner shown while the merge works, in both languages.
inline const QString TexteBanniere = QStringLiteral("CONCATENATION EN COURS...");

} // namespace ConcatenationArchive
