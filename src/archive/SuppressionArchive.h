#pragma once

#include "RechercheArchive.h"
#include "platform/Langue.h"

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Deleting the record of a search result from the database shown in the archive browser. The
// record is the line the result came from (its row in the database), never one found again by
// its text, so of two identical lines only the chosen one goes.
namespace SuppressionArchive {

// The database text without the chosen result's line; the other lines keep their bytes and their
// order. Refused when that line no longer holds the chosen record (the database changed since the
// search) or when no other line would be left. chemin only names the database in the messages.
Resultat<QByteArray> supprimer(QByteArrayView texte, const ResultatArchive &choisi, const QString &chemin);

enum class Issue { Supprime, Abandonne };

// The same on the database file, held against other copies of the program from the reading to
// the replacing. confirmer is asked once the record has been found and can be deleted; when it
// declines nothing is written. The file is replaced whole and atomically, so any failure leaves
// it as it was; memory refused at any step is said so.
Resultat<Issue> supprimerDansBase(const QString &chemin, const ResultatArchive &choisi,
                                  const std::function<bool()> &confirmer);

// The command's three boxes; nothing for a language other than French and English, and the
// command then changes nothing.
std::optional<Message> selectionnez(Langue langue);
std::optional<Message> avertissement(Langue langue, const QString &code);
std::optional<Message> confirmation(Langue langue);

} // namespace SuppressionArchive
