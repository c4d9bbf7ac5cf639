#pragma once

#include <QString>

struct EntreePage;
struct FicheLue;
struct ReglagesPage;

// What the sheet PDF command needs of the main window beyond FenetreFiche: the page's settings,
// the banner inside the window, the colour of new sheets and the file the PDF dialogs start from.
class HoteFichePDF
{
public:
    virtual ~HoteFichePDF() = default;

    // What the printed page of the sheet in the window shows, and what it takes from the settings.
    virtual EntreePage entreePage() const = 0;
    virtual ReglagesPage reglagesPage() const = 0;

    // The banner over the sheet that says a PDF is being written, then written.
    virtual void montrerBandeauPDF(const QString &texte) = 0;
    virtual void cacherBandeauPDF() = 0;

    // The colour word of new sheets, which the other windows read.
    virtual QString couleur() const = 0;
    virtual void definirCouleur(const QString &mot) = 0;

    // The last PDF written or sheet opened: where the PDF dialogs start.
    virtual QString cheminCreerPDF() const = 0;
    virtual void definirCheminCreerPDF(const QString &chemin) = 0;

    // The window takes a sheet read from its file, under its name, as after opening it: the
    // recent files, the PDF folder and the pick lists get it.
    virtual void prendreFicheLue(const QString &chemin, const FicheLue &lue) = 0;
};
