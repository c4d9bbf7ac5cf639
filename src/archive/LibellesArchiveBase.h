#pragma once

#include <QString>

// The texts of the archiving question, as its window holds them before any language is applied
// and as the caption procedures of each language set them.
struct LibellesArchiveBase
{
    QString titre;
    QString question;       // Label1
    QString base;           // Label2
    QString nePlusAfficher; // Chk_AfficheArchivage
    QString oui;            // OKButton
    QString non;            // CancelButton

    static const LibellesArchiveBase Conception;
    static const LibellesArchiveBase Francais;
    static const LibellesArchiveBase Anglais;
};
