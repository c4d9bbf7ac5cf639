/*
 * Builds and writes the one-page PDF of a sheet. ecrireFichePdf encodes the page's pictures and
 * hands them to ecrireDocument. ecrireDocument sets the document's metadata and page format, adds
 * the outline, has dessinerFiche draw the page, then closes the page and the document. Writer
 * exceptions become an Erreur that names the file in French and English. gererMemoireRefusee
 * surrounds the whole process.
 */
#include "DocumentFiche.h"

#include "PageFiche.h"

#include "pdf/ErreurPlumet.h"
#include "pdf/Plumet.h"
#include "platform/DossierProgramme.h"
#include "platform/MemoireRefusee.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QDir>

namespace {

// A target file with this exact name gets the blank title even when the sheet has a number.
const QString NomVierge = QStringLiteral("Trevolux_Vierge.pdf");

// The outline, all on the page: title, level, height from the top of the page.
struct Signet
{
    // Each entry becomes one bookmark: level 0 is the sheet itself and level 1 its blocks, at
    // heights in points down the page.
    QStringView titre;
    int niveau;
    double y;
};
// clang-format off
constexpr Signet kSignets[] = {
    {u"Fiche paramètre", 0, 0},          {u"En-tête", 1, 0},
    {u"Norme utilisée", 1, 80},          {u"N° du paramètre", 1, 100},
    {u"Infos Générales", 1, 120},        {u"Configuration Torche", 1, 250},
    {u"Configuration Pièces", 1, 310},   {u"Photo", 1, 380},
    {u"Paramètres", 1, 495},             {u"Rédacteur", 1, 760},
};
// clang-format on

constexpr int A4 = 0;
constexpr int Portrait = 1;
constexpr int Point = 0;
constexpr int LargeurDePage = 1;
constexpr int SansDisposition = 3;

void ecrireDocument(Plumet &p, const QString &cible, const EntreePage &entree, const JpegsPage &jpegs)
{
    p.PDFTitle(titreDocument(entree.fiche, cible));
    p.PDFFileName(cible);
    // Font metrics are loaded from the program folder's "Fonts" directory before the document
    // begins; text cannot be measured or set without them.
    p.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
    p.PDFConfirm(false);
    p.PDFAuthor(auteurDocument(entree.fiche));
    p.PDFFormatPage(A4);
    p.PDFOrientation(Portrait);
    p.PDFSetUnit(Point);
    p.PDFSetZoomMode(LargeurDePage);
    p.PDFSetLayoutMode(SansDisposition);
    p.PDFUseOutlines(true);
    p.PDFUseThumbs(false);
    // The document must be begun before bookmarks are added or the page is drawn.
    p.PDFBeginDoc();
    for (const Signet &s : kSignets)
        p.PDFSetBookmark(s.titre.toString(), s.niveau, s.y);
    dessinerFiche(p, entree, jpegs);
    // The page is closed before the document; the document is closed last.
    p.PDFEndPage();
    p.PDFEndDoc();
}

} // namespace

QString titreDocument(const FicheParametres &fiche, const QString &cible)
{
    const QString &numero = fiche.comboMAG[ChampMAG::NumeroParam];
    // For example, number "12" gives "Fiche Paramètre JOB 12", while an empty number or a target
    // named Trevolux_Vierge.pdf gives "Fiche Paramètre VIERGE".
    if (numero.isEmpty() || ExtraireNomFichier(cible) == NomVierge)
        return QStringLiteral("Fiche Paramètre VIERGE");
    return QStringLiteral("Fiche Paramètre JOB ") + numero;
}

QString auteurDocument(const FicheParametres &fiche)
{
    const QString &modificateur = fiche.combo[ChampEntete::Modificateur];
    // An empty modifier falls back to the author, which may itself be empty.
    return modificateur.isEmpty() ? fiche.combo[ChampEntete::Auteur] : modificateur;
}

Erreur ecrireFichePdf(const QString &cible, const EntreePage &entree, const ImagesPage &images)
{
    return gererMemoireRefusee(cible, [&]() -> Erreur {
        try {
            // Encoding runs inside the wrapper, so memory refused while encoding is reported like
            // memory refused while writing.
            const JpegsPage jpegs = encoderImagesPage(images);
            Plumet p;
            ecrireDocument(p, cible, entree, jpegs);
        } catch (const ErreurPlumet &e) {
            // The path is shown with the platform's separators in both messages and in the error's
            // file name.
            const QString nom = QDir::toNativeSeparators(cible);
            return Erreur::telleQuelle(Erreur::Cause::EcritureImpossible,
                                       QStringLiteral("La fiche PDF %1 n'a pas été créée : %2").arg(nom, e.texte()),
                                       QStringLiteral("The PDF sheet %1 was not written: %2").arg(nom, e.texte()), nom);
        }
        // An empty Erreur means the file was written.
        return {};
    });
}
