#pragma once

#include <QString>

// Questions about files and folders that every window asks. Paths may use "\" or "/". None of
// them shows a message or fails: a bad, empty or missing path answers False or empty text.

// Deletes every double quote of the caller's text, then tells whether it names a file (hidden
// and read-only files count; a folder does not).
bool ExistFichier(QString &fichier);

// Deletes every double quote of the caller's text, then tells whether it names a folder.
bool ExistRepertoire(QString &repertoire);

// Tests the text as it stands: a quoted folder answers False.
bool RepertoireExiste(const QString &repertoire);

// The text after the last separator; empty when there is none or the text ends with one.
QString ExtraireNomFichier(const QString &chemin);

// The text before the last separator; empty when there is none.
QString RepertoireFichier(const QString &chemin);

// True only when the file exists and another opener holds it; leaves nothing open.
bool FichierOuvert(const QString &chemin);
