// Writes one PDF of the user guide from its text: trevolux_aide <guide.txt> <guide.pdf>.
#include "GuideTexte.h"
#include "MiseEnPageGuide.h"

#include "pdf/Plumet.h"
#include "platform/DossierProgramme.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Exits 2 on a wrong argument count, 1 when the text cannot be opened or the writer throws
// ErreurPlumet, and 0 otherwise.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream erreurs(stderr);
    if (arguments.size() != 3) {
        erreurs << "usage: trevolux_aide <guide.txt> <guide.pdf>\n";
        return 2;
    }
    QFile source(arguments[1]);
    if (!source.open(QIODevice::ReadOnly)) {
        erreurs << arguments[1] << ": " << source.errorString() << '\n';
        return 1;
    }
    const QList<BlocGuide> blocs = lireGuide(QString::fromUtf8(source.readAll()));
    // The first block's text, whatever its kind, is both the PDF's title and the footer text, and
    // an empty guide leaves both empty.
    const QString titre = blocs.isEmpty() ? QString() : blocs.first().texte;
    // Any ErreurPlumet thrown between creating the writer and closing the document is reported
    // against the output path.
    try {
        Plumet pdf;
        pdf.PDFFileName(arguments[2]);
        // The font metrics are loaded before the layout measures any text.
        pdf.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
        pdf.PDFSetUnit(1);
        pdf.PDFSetMargins(0, 0); // the layout places everything from the page edges
        pdf.PDFUseOutlines(true);
        pdf.PDFTitle(titre);
        pdf.PDFCreator(QStringLiteral("Trevolux"));
        pdf.PDFBeginDoc();
        mettreEnPageGuide(pdf, blocs, titre);
        pdf.PDFEndDoc();
    } catch (const ErreurPlumet &e) {
        erreurs << arguments[2] << ": " << e.texte() << '\n';
        return 1;
    }
    return 0;
}
