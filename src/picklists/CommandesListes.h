#pragma once

#include "platform/Langue.h"

#include <QList>
#include <QString>
#include <QStringList>

// The menu "Modifier Liste" of the main window: its submenus and its list-editing commands, in
// menu order, with the captions of the window design (the language switch replaces those of the
// items that are not brands). A command names the list file to edit and the code of the fields
// the list feeds; the material command edits its file twice, once per material field.
struct CommandeListe
{
    QString objet;   // objectName of the action or submenu
    QString parent;  // objectName of the menu that holds it
    QString caption; // design caption
    QString fichier; // empty for a submenu
    QStringList codes;

    bool estSousMenu() const { return fichier.isEmpty(); }
};

const QList<CommandeListe> &commandesModifListe();

// The list editor's title for a command: the language's prefix and the item's caption as it
// stands, without its "&". For a language other than Fr and En, the title stays as it was.
QString titreModifList(Langue langue, const QString &captionItem, const QString &titreActuel);
