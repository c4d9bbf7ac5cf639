#pragma once

#include "Erreur.h"

#include <QString>

// The run's own folder for every scratch file and folder of the run (the members of a sheet being
// read or written, a pasted picture, a workbook being made and the files its library makes). The
// program folder's TEMP is shared by every user of an installation and by every copy of the
// program running: a name there may be a link another user planted, or another run's file. So
// each run works in a folder of its own, made new for it with a name no one else has, readable and
// writable by its user alone, inside TEMP where the program may write there, else in the user's
// temporary area, else in the system's temporary folder. The run marks the folder as it makes it
// (a name alone is no mark: another program may make folders named alike) and holds it for its
// whole life (a lock the system drops when the process ends, however it ends), which tells the
// folder of a live run from one a killed run left.
namespace DossierExecution {

// What the folders' names begin with; a random part follows.
inline constexpr char Prefixe[] = "trevolux-";

// What a run makes in its folder as it makes it, which no folder merely named like one has: a
// folder, so that no scratch file takes its place (a sheet's members never hold ".." either) and
// the files of the working folder are its scratch files alone.
inline constexpr char Marque[] = "..trevolux";

// The folder, made at the first call and kept for the run; made again when it went (a test's
// program folder removed) or when the program folder changed (tests). Refused, naming each place
// tried with the system's reason, when no folder can be made and held.
Resultat<QString> obtenir();

// Its path once made, empty otherwise: the name the run gave the folder, under which another
// account may have put a link or another folder since (a TEMP writable by all and not sticky).
// Whether a path lies in the run's folder is contient()'s to say, and a file of it is removed by
// supprimerFichier(): both go by the folder the run holds.
QString actuel();

// Whether the path, as the system reaches it (its links followed, a link of the user's to the
// folder too), is the run's folder or lies below it: the folder the run holds, known by the
// system's identity of it, while the name the run gave it still leads to it, as it does for the
// folder removed at the end. A link or another folder put under that name is not the run's, nor
// what they lead to, nor the folder renamed away, which the run leaves. False while the run
// holds none.
bool contient(const QString &chemin);

// Removes the file of that bare name from the folder the run holds, through the folder itself
// (never through its path, which may now lead elsewhere), a link as a link: whether no file of
// that name is left there. True while the run holds no folder.
bool supprimerFichier(const QString &nom);

// A scratch file of the run's folder, by name: the path where the caller may make it new
// (ecrireFichierSimple), whatever bore that name there removed first. The name is a bare file
// name.
Resultat<QString> nouveauFichier(const QString &nom);

// Notes, before the run makes it, a scratch file it makes outside its folder, where the file must
// lie beside the one it stands for (a batch's new sheet, which takes the sheet's name by a
// rename): the note is a file of the run's mark, so that the start after a killed run removes
// what the run noted, and only that; a file merely named like a scratch file is no run's. The
// note, for oublierBrouillon once the file went; refused when the run has no folder or the note
// cannot be written (a killed run's file then stays).
Resultat<QString> noterBrouillon(const QString &chemin);

// The noted file went, or was never made: its note goes, and a file later made under its name is
// no longer the run's.
void oublierBrouillon(const QString &note);

// Removes the run's folder and all it holds, never following a link, as the run ends (quit, the
// window closed, the process ending normally). A later obtenir() makes a new one.
void supprimer();

#ifndef Q_OS_WIN
// The system's temporary folder, the last place a run's folder may go: P_tmpdir unless a test
// named a folder of its own. Every program shares the real one, and a test's own program, data
// and build may lie in it: a test that makes it refuse, or looks at what a run leaves there,
// names a folder of its own rather than covering the real one. An empty path gives the real one
// back.
void definirDossierSysteme(const QString &dossier);
QString dossierSysteme();
#endif

// Removes the folders that runs killed before their end left in the places a run's folder may go:
// only folders, never links, named as the program names them, owned by the user and readable by
// the user alone, holding a run's mark, that no live run holds; their content is removed without
// following a link. Before its folder goes, the scratch files a killed run noted outside it go
// too: the file of each note, the user's and no folder (a link as a link), and those the atomic
// writer named after it ("<name>.Ab12Cd"). Everything else stays. Run at start.
void nettoyerAbandonnes();

} // namespace DossierExecution
