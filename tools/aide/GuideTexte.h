#pragma once

#include <QList>
#include <QString>

// The user guide is written as plain text: "# " the title, "## " a chapter, "### " a section,
// "- " an item of a list, blank lines between paragraphs; the lines of a paragraph are joined.
struct BlocGuide
{
    enum class Sorte { Titre, Chapitre, Section, Paragraphe, Puce };
    Sorte sorte;
    QString texte;
};

QList<BlocGuide> lireGuide(const QString &texte);
