#pragma once

#include "ErreurFiche.h"

#include "platform/Erreur.h"
#include "sheetfile/ConteneurFiche.h"

#include <QList>
#include <QString>

// The file a sheet in the window belongs to, as the window shows it: its path (empty for a new
// sheet), the caption that names it and the file name the archive records.
struct LienFiche
{
    QString chemin;
    QString titre;
    QString nom;
};

// What the file commands need of the main window besides what every command has of it: the file
// its sheet belongs to, the parameter number a save needs, the files a sheet may not replace,
// reading a file into the window, the empty sheet of New, what a written save changes in the
// window, the save banner and the end of the program. The main window implements it; its fields and their rules stay the window's.
class HoteFichiers
{
public:
    virtual ~HoteFichiers() = default;

    virtual LienFiche lienFiche() const = 0;
    virtual void poserLienFiche(const LienFiche &lien) = 0;

    // The parameter number, which a save needs and which names a new file; when it is missing the
    // save gives its field the focus.
    virtual QString numeroParametre() const = 0;
    virtual void montrerNumeroParametre() = 0;

    // Why the sheet may not be written to that file, as the exports refuse their targets: it is one
    // of the program's own files or lies in one of its folders, it is the settings file, or it is
    // an archive database (one of the archive folder's, or another under any name). Nothing when
    // the sheet may replace it. The rule reads both file formats, which the window has and the
    // file commands do not.
    virtual Erreur refusFichierFiche(const QString &chemin) const = 0;

    // Makes a sheet file the sheet of the window. A file that cannot be read is refused: the
    // window keeps its sheet and the reason comes back unsaid, for the caller to say once the
    // window names its sheet again. A path that names no file gives an empty sheet under that name.
    [[nodiscard]] virtual ErreurFiche lisOpen(const QString &fichier) = 0;

    // Puts the empty sheet of New into the window: no file, the date placeholders, the default
    // units, logo and sketches, the colour of new sheets.
    virtual void nouvelleFiche() = 0;

    // The members of the sheet's file that join its saves as they came (MembresJoints): those
    // the reading of the sheet in the window left with it, none for a sheet that was not read.
    virtual QList<MembreConteneur> membresJoints() const = 0;

    // The sheet was written: it is unchanged from here.
    virtual void ficheEnregistree() = 0;
    // After a written save, a validated sheet goes into its position's database when the archive
    // folder exists, and the position's menus follow.
    virtual void archiverFicheEnregistree() = 0;

    // The banner over the window with the save text of the interface language; in another
    // language it keeps the text it last had.
    virtual void montrerBanniereSauvegarde() = 0;

    // Ends the program, the window first hidden so that it is not asked to close again.
    virtual void quitter() = 0;
};
