#pragma once

#include "platform/DescriptionDialogues.h"
#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class ErreurFiche;

// The texts and dialogs of the file commands of the main window, in the interface language.
// Failures the design leaves unreported are said in English for En and in French otherwise, so
// that no failure goes unreported; the save and open dialogs take French likewise.
namespace TextesFichiers {

inline const QString Extension = QStringLiteral(".trvx");

// Save refuses a sheet without parameter number with this message; none for a language other
// than French and English.
std::optional<Message> refusNumeroParametre(Langue langue);

// A save or a reading that failed, naming the file and the reason.
Message echecEnregistrement(Langue langue, const QString &chemin, const ErreurFiche &erreur);
Message echecOuverture(Langue langue, const QString &chemin, const ErreurFiche &erreur);
// The same reading failure as an error value, for a caller that reports it later.
Erreur refusOuverture(const QString &chemin, const ErreurFiche &erreur);

// The pictures of an opened sheet that could not be decoded (FicheParametres::Image), named, with
// the size of those too large to be (`tropGrandes`, by picture); the sheet is open without them.
Message imagesIllisibles(Langue langue, const QString &chemin, const QList<int> &images,
                         const std::array<QSize, 3> &tropGrandes = {});
// Those pictures named in the language ("la photo assemblage, le logo"), a picture too large with
// the reason and its size ("la photo assemblage : l'image est trop grande (20000 × 20000 pixels)").
QString nomsImages(Langue langue, const QList<int> &images, const std::array<QSize, 3> &tropGrandes = {});

// The members of an opened sheet file that the sheet's saves cannot keep: their names cannot be
// the names of files in the working folder, where a save writes every member.
Message membresNonGardes(Langue langue, const QString &chemin, const QStringList &noms);

// The dialogs of Save and Open: the sheet files only, starting in the given folder.
DialogueFichier dialogueEnregistrer(Langue langue, const QString &dossier, const QString &numeroParametre);
DialogueFichier dialogueOuvrir(Langue langue, const QString &dossier);

// The sheet file's name offered for a parameter number: "Trevolux_12.trvx".
QString nomPropose(const QString &numeroParametre);

// A name chosen without extension gets the sheet files' own, so the Open dialog lists it.
QString avecExtension(const QString &chemin);

} // namespace TextesFichiers
