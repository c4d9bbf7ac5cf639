/*
 * Derives PDF file names from a sheet's path or from the window's state; an extension is
 * recognised only after the last separator.
 */
#include "NomsPdf.h"

#include "platform/Chemins.h"
#include "sheetmodel/TitreFenetre.h"

namespace {

// Where a file name's extension starts (its last "."), or -1 when it has none.
qsizetype debutExtension(const QString &chemin)
{
    const qsizetype point = chemin.lastIndexOf(u'.');
    // A dot before the last separator, or right after it, marks no extension: "a.b/c" gives -1,
    // since the dot at 1 is not beyond 3 + 1.
    return point > dernierSeparateur(chemin) + 1 ? point : -1;
}

QString sansExtension(const QString &chemin)
{
    const qsizetype point = debutExtension(chemin);
    return point < 0 ? chemin : chemin.left(point);
}

} // namespace

QString NomsPdf::nomPropose(const QString &titreFenetre, const QString &cheminFiche, const QString &numeroParametre,
                            Langue langue)
{
    // With the new-sheet caption in either language, the sheet path is ignored even if one is
    // given.
    const bool nouvelle = titreFenetre == TitreFenetre::NouvelleFiche || titreFenetre == TitreFenetre::NewSheet;
    if (!nouvelle && !cheminFiche.isEmpty())
        return sansExtension(cheminFiche.mid(dernierSeparateur(cheminFiche) + 1));
    if (numeroParametre.isEmpty())
        return langue == Langue::En ? QStringLiteral("Trevolux_Blank") : QStringLiteral("Trevolux_Vierge");
    // "p12" gives "Trevolux_P12".
    return QStringLiteral("Trevolux_") + numeroParametre.toUpper();
}

QString NomsPdf::cheminPdf(const QString &cheminFiche)
{
    return sansExtension(cheminFiche) + QStringLiteral(".pdf");
}

bool NomsPdf::porteNomPdf(const QString &cheminFiche)
{
    return cheminPdf(cheminFiche).compare(cheminFiche, Qt::CaseInsensitive) == 0;
}
