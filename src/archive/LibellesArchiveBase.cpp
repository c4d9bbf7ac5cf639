/*
 * Defines the three fixed sets of texts for the archiving question: the texts as the window holds
 * them before any language is applied, then the French and the English sets. Each brace list fills
 * the struct's six fields in the order they are declared: title, question, database line, box
 * label, yes, no.
 */
#include "LibellesArchiveBase.h"

const LibellesArchiveBase LibellesArchiveBase::Conception = {
    QStringLiteral("Archivage dans la base"),
    QStringLiteral("Voulez-vous archiver la fiche : "),
    QStringLiteral("dans la base de données ?"),
    QStringLiteral("Ne plus afficher ce message => pas d'archivage dans la base"),
    QStringLiteral("Oui"),
    QStringLiteral("Non"),
};

// This set differs from Conception only by the space after the question's colon.
const LibellesArchiveBase LibellesArchiveBase::Francais = {
    QStringLiteral("Archivage dans la base"),
    QStringLiteral("Voulez-vous archiver la fiche :"),
    QStringLiteral("dans la base de données ?"),
    QStringLiteral("Ne plus afficher ce message => pas d'archivage dans la base"),
    QStringLiteral("Oui"),
    QStringLiteral("Non"),
};

const LibellesArchiveBase LibellesArchiveBase::Anglais = {
    QStringLiteral("Archiving in the database"),
    QStringLiteral("Do you archive the data sheet:"),
    QStringLiteral("in the database ?"),
    QStringLiteral("Do not show this message => not in the database archiving"),
    QStringLiteral("Yes"),
    QStringLiteral("No"),
};
