#pragma once

class QString;

// What the copy command needs of the main window beyond FenetreFiche: opening the copy it wrote.
class HoteCopie
{
public:
    virtual ~HoteCopie() = default;

    // Makes a copy just written the window's sheet; a file that cannot be read is refused with a
    // message and false, and the window keeps its sheet.
    virtual bool OuvrirFicheCopiee(const QString &chemin) = 0;
};
