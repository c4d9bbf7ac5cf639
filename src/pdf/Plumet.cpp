/*
 * Builds a PDF file object by object in memory and records where each object begins, for the
 * cross-reference table at the end. PDFBeginDoc resets the counters, writes the header and the
 * information object (always object 1), and opens the first page's content stream. PDFNewPage
 * closes that stream and opens the next one. PDFEndDoc writes fonts, page tree, resources, images,
 * pages, outline, catalog and xref, then the file. Object numbers come from nouvelObjet in the
 * order objects are written, and several references are computed from that order. Changing the
 * order of the writes in PDFEndDoc would therefore break the file.
 */
#include "Plumet.h"

#include "EcriturePdf.h"
#include "TextePdf.h"

#include "platform/DossierProgramme.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

// Object numbers and page counts are 16-bit in the product's documents.
constexpr int kMaxi16 = 32767;

// At least ten digits, zeros in front.
void PadOffset(TamponPdf &sortie, qint64 decalage)
{
    // Writes the digits first to learn their count n, then pads them in front: offset 1234 gives n
    // = 4 and "0000001234". More than ten digits are written as they are.
    char chiffres[24];
    const qsizetype n = ecrireEntier(chiffres, decalage) - chiffres;
    char *p = sortie.place(std::max<qsizetype>(n, 10));
    p = std::fill_n(p, std::max<qsizetype>(10 - n, 0), '0');
    sortie.avancer(std::copy_n(chiffres, n, p));
}

} // namespace

Plumet::Plumet()
{
    PDFInit();
}

Plumet::~Plumet() = default;

void Plumet::PDFInit()
{
    if (str_PathAFM.isEmpty())
        str_PathAFM = RepertoireProgramme();
    listerPolices(str_PathAFM);
    a_Offsets.clear();
    a_PageContents.clear();
    a_PageWidth.clear();
    a_PageHeight.clear();
    a_Links.clear();
    a_FontObjects.clear();
    // Points per centimetre (about 28.35): centimetre is the default unit.
    d_Unit = 72 / 2.54;
    i_FormatSlot = 1;
    boUnderline = false;
    boItalic = false;
    boBold = false;
    // One centimetre in whole user units: the margins keep these numbers when the unit changes.
    i_DefaultMargin = Entier16(d_Unit / 28.35);
    PDFSetMargins(i_DefaultMargin, i_DefaultMargin);
    // 1 / 10.0 × 28.35 is about 2.83, which rounds to 3.
    i_CellMargin = Entier16(i_DefaultMargin / 10.0 * d_Unit);
    d_LineWidth = 0.567;
    d_X = i_LeftMargin;
    d_Y = i_TopMargin;
    str_Content.vider();
    str_LineColor = "0 G";
    str_DrawColor = "0 g";
    str_TextColor = "0 g";
    a_FormatWidth = {595.28};
    a_FormatHeight = {841.89};
    a_FormatOrientation = {'p'};
    str_InfoProducer = QStringLiteral("Dornel");
    str_InfoAuthor.clear();
    str_InfoCreator.clear();
    str_InfoKeywords.clear();
    str_InfoSubject.clear();
}

void Plumet::PDFBeginDoc()
{
    if (m_etat != Etat::Reglage)
        throw ErreurPlumet(QStringLiteral("Le document PDF est déjà commencé."));
    if (str_OutputPath.isEmpty())
        throw ErreurPlumet(QStringLiteral("Aucun fichier PDF n'a été nommé : le document ne peut pas être écrit."));
    // Every check comes before any state changes, so a refused call leaves the writer in Reglage
    // and ready to be set again.
    if (!QFileInfo(QFileInfo(str_OutputPath).absolutePath()).isDir())
        throw ErreurPlumet(QStringLiteral("Le fichier PDF « %1 » ne peut pas être créé : son dossier n'existe pas.")
                               .arg(str_OutputName));
    i_PageCount = 1;
    v_ImageCount = 0;
    i_ObjectNumber = 0;
    v_FontCount = 0;
    a_Offsets.clear();
    // A single placeholder makes PDFNbPage answer 1 while the document is written; WritePages
    // rebuilds the list.
    a_PageContents = {0};
    a_PageHeight.clear();
    a_PageWidth.clear();
    a_PageObjects.clear();
    a_Links.clear();
    a_FontObjects.clear();
    a_Output.clear();
    o_Output.vider();
    l_Offset = 0;
    m_etat = Etat::Document;
    // Object numbering restarts at 0 just above, so WriteInfo's object is number 1, which the
    // trailer's "/Info 1 0 R" relies on.
    WriteHeader();
    WriteInfo();
    OpenContent();
}

void Plumet::PDFNewPage()
{
    verifierDocument("PDFNewPage");
    // The check comes before the increment, so the count never passes kMaxi16.
    if (i_PageCount >= kMaxi16)
        throw ErreurPlumet(QStringLiteral("Dépassement de capacité : le document dépasse %1 pages.").arg(kMaxi16));
    d_X = i_LeftMargin;
    d_Y = i_TopMargin;
    ++i_PageCount;
    // CloseContent takes i_ObjectNumber as the open stream's number. Nothing between OpenContent
    // and CloseContent may therefore take a new object number.
    CloseContent();
    OpenContent();
}

void Plumet::PDFEndPage()
{
    // hauteurPage reads slot i_FormatSlot - 1, so after this call it reads the copy appended
    // below.
    ++i_FormatSlot;
    a_FormatWidth.append(a_FormatWidth.last());
    a_FormatHeight.append(a_FormatHeight.last());
    a_FormatOrientation.append(a_FormatOrientation.last());
}

void Plumet::PDFEndDoc()
{
    verifierDocument("PDFEndDoc");
    // The last page's stream is still open and must be closed before anything else is numbered.
    CloseContent();
    WriteFonts();
    WritePages();
    WriteResources();
    for (int i = 1; i <= v_ImageCount; ++i)
        WriteImageObject(i);
    for (int p = 1; p <= i_PageCount; ++p)
        WritePage(p);
    WriteOutlines();
    WriteCatalog();
    WriteXref();
    AppendLine(o_Output, "%%EOF");
    m_etat = Etat::Termine;
    ecrireFichier();
    fermerEtMontrer();
}

int Plumet::PDFNbPage() const
{
    return a_PageContents.isEmpty() ? -1 : int(a_PageContents.size());
}

void Plumet::verifierDocument(const char *operation) const
{
    if (m_etat != Etat::Document)
        throw ErreurPlumet(QStringLiteral("%1 : aucun document PDF n'est en cours.").arg(QLatin1String(operation)));
}

int Plumet::nouvelObjet()
{
    if (i_ObjectNumber >= kMaxi16)
        throw ErreurPlumet(QStringLiteral("Dépassement de capacité : le document dépasse %1 objets.").arg(kMaxi16));
    return ++i_ObjectNumber;
}

// Objects reach the file in the order of their numbers, so where each begins is simply the size
// written so far.
void Plumet::commencerObjet(int numero)
{
    Q_ASSERT(a_Offsets.size() == numero - 1);
    // decalage is the bytes already moved into pieces plus those in the buffer, so it is the
    // object's position in the final file.
    a_Offsets.append(decalage());
    AppendLine(o_Output, numero, " 0 obj");
}

void Plumet::finirObjet()
{
    AppendLine(o_Output, "endobj");
    AppendLine(o_Output);
}

// Large runs of bytes join the file as they are; the objects written before them become a piece
// of their own, and the room they were written in serves what follows.
void Plumet::ajouterMorceau(const QByteArray &octets)
{
    a_Output.append(o_Output.octets().toByteArray());
    a_Output.append(octets);
    // Both the buffer and the run count, so decalage keeps giving positions in the whole file
    // after the buffer is emptied.
    l_Offset += o_Output.size() + octets.size();
    o_Output.vider();
}

int Plumet::emplacementFormat(int page) const
{
    // A page drawn without its own PDFEndPage keeps the last format opened.
    return int(std::min<qsizetype>(page, a_FormatWidth.size()));
}

void Plumet::WriteHeader()
{
    AppendLine(o_Output, "%PDF-1.5");
}

void Plumet::WriteInfo()
{
    commencerObjet(nouvelObjet());
    AppendLine(o_Output, "<<");
    AppendLine(o_Output, "/Producer (", chaineTexte(str_InfoProducer), ")");
    AppendLine(o_Output, "/Author (", chaineTexte(str_InfoAuthor), ")");
    // clang-format off
    AppendLine(o_Output, "/CreationDate (D:",
               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1(), ")");
    // clang-format on
    AppendLine(o_Output, "/Creator (", chaineTexte(str_InfoCreator), ")");
    AppendLine(o_Output, "/Keywords (", chaineTexte(str_InfoKeywords), ")");
    AppendLine(o_Output, "/Subject (", chaineTexte(str_InfoSubject), ")");
    AppendLine(o_Output, "/Title (", chaineTexte(str_InfoTitle), ")");
    AppendLine(o_Output, "/ModDate ()");
    AppendLine(o_Output, ">>");
    finirObjet();
}

// The content stream is numbered when its page opens and written when it ends; its length, an
// object of its own, follows it.
void Plumet::OpenContent()
{
    nouvelObjet();
    str_Content.vider();
}

void Plumet::CloseContent()
{
    // The number OpenContent took, still the latest because nothing else is numbered while a page
    // is drawn.
    const int flux = i_ObjectNumber;
    commencerObjet(flux);
    // The length object is numbered right after the stream, so it is flux + 1.
    AppendLine(o_Output, "<< /Length ", flux + 1, " 0 R");
    AppendLine(o_Output, " >>");
    AppendLine(o_Output, "stream");
    // Taken before prendre, which empties the buffer.
    const qsizetype longueur = str_Content.size();
    ajouterMorceau(str_Content.prendre());
    str_Content.reserver(longueur); // pages of one document tend to look alike
    AppendLine(o_Output, "endstream");
    finirObjet();
    commencerObjet(nouvelObjet());
    AppendLine(o_Output, longueur);
    finirObjet();
}

void Plumet::WriteFonts()
{
    for (const QString &nom : std::as_const(a_Fonts)) {
        // Resource names /F1, /F2 ... follow the font list. Index k - 1 of a_FontObjects holds the
        // object of /Fk, which WriteResources reads.
        const int k = ++v_FontCount;
        const int n = nouvelObjet();
        a_FontObjects.append(n);
        commencerObjet(n);
        AppendLine(o_Output, "<< /Type /Font");
        AppendLine(o_Output, "/Subtype /Type1");
        AppendLine(o_Output, "/Name /F", k);
        AppendLine(o_Output, "/BaseFont /", nomPdf(nom));
        if (codagePolice(nom) == CodagePolice::WinAnsi)
            AppendLine(o_Output, "/Encoding /WinAnsiEncoding");
        AppendLine(o_Output, ">>");
        finirObjet();
    }
}

void Plumet::WritePages()
{
    v_PagesObject = nouvelObjet();
    commencerObjet(v_PagesObject);
    AppendLine(o_Output, "<< /Type /Pages");
    AppendLine(o_Output, "/Kids [");
    a_PageContents.clear();
    for (int i = 1; i <= i_PageCount; ++i) {
        // Resources and images come between the page tree and the pages.
        AppendLine(o_Output, v_PagesObject + 1 + v_ImageCount + i, " 0 R");
        const int emplacement = emplacementFormat(i);
        // Object 1 is the information object and each page takes a stream and its length, so page
        // 1's stream is object 2, page 2's is object 4.
        a_PageContents.append(2 * i);
        // emplacementFormat counts from 1, hence the - 1.
        a_PageWidth.append(a_FormatWidth.at(emplacement - 1));
        a_PageHeight.append(a_FormatHeight.at(emplacement - 1));
    }
    AppendLine(o_Output, "]");
    AppendLine(o_Output, "/Count ", i_PageCount);
    AppendLine(o_Output, ">>");
    finirObjet();
}

void Plumet::WriteResources()
{
    v_ResourcesObject = nouvelObjet();
    commencerObjet(v_ResourcesObject);
    AppendLine(o_Output, "<< /ProcSet [ /PDF /Text /ImageC]");
    AppendLine(o_Output, "/XObject << ");
    for (int i = 1; i <= v_ImageCount; ++i)
        AppendLine(o_Output, "/ImgJPEG", i, ' ', v_ResourcesObject + i, " 0 R");
    AppendLine(o_Output, ">>");
    AppendLine(o_Output, "/Font << ");
    for (int k = 1; k <= v_FontCount; ++k)
        AppendLine(o_Output, "/F", k, ' ', a_FontObjects.at(k - 1), " 0 R ");
    AppendLine(o_Output, ">>");
    AppendLine(o_Output, ">>");
    finirObjet();
}

void Plumet::WritePage(int p)
{
    const int numero = nouvelObjet();
    a_PageObjects.append(numero);
    commencerObjet(numero);
    AppendLine(o_Output, "<< /Type /Page");
    AppendLine(o_Output, "/Parent ", v_PagesObject, " 0 R");
    AppendLine(o_Output, "/MediaBox [ 0 0 ", NbCourt{a_PageWidth.at(p - 1)}, ' ', NbCourt{a_PageHeight.at(p - 1)}, "]");
    AppendLine(o_Output, "/Resources ", v_ResourcesObject, " 0 R");
    // Pages with no entry in a_Links have no links.
    const QList<Lien> liens = p <= a_Links.size() ? a_Links.at(p - 1) : QList<Lien>();
    if (!liens.isEmpty()) {
        TamponPdf &m = o_Output;
        m.ajouter("/Annots [");
        for (const Lien &l : liens) {
            m.ajouter("<</Type /Annot /Subtype /Link /Rect [");
            m.ajouter(NbCourt{l.x});
            m.ajouter(' ');
            m.ajouter(NbCourt{l.y});
            m.ajouter(' ');
            m.ajouter(NbCourt{l.x + l.w});
            m.ajouter(' ');
            // y is the top edge, so y - h is the lower edge of the rectangle.
            m.ajouter(NbCourt{l.y - l.h});
            m.ajouter("] /Border [0 0 0] ");
            // A link without a target keeps only its invisible border.
            if (l.cible.isEmpty()) {
                m.ligne(">>");
                continue;
            }
            m.ajouter("/A <</S /URI /URI (");
            m.ajouterEchappe(l.cible);
            m.ligne(")>>>>");
        }
        m.ligne("]");
    }
    AppendLine(o_Output, "/Contents ", a_PageContents.at(p - 1), " 0 R");
    AppendLine(o_Output, ">>");
    finirObjet();
}

void Plumet::WriteCatalog()
{
    v_CatalogObject = nouvelObjet();
    commencerObjet(v_CatalogObject);
    AppendLine(o_Output, "<<");
    AppendLine(o_Output, "/Type /Catalog");
    AppendLine(o_Output, "/Pages ", v_PagesObject, " 0 R");
    // Needs at least one page written, which PDFEndDoc ensures by writing every page before the
    // catalog.
    const int premiere = a_PageObjects.first();
    switch (const int zoom = v_ZoomMode.value_or(0)) {
    // clang-format off
    case 0: AppendLine(o_Output, "/OpenAction [", premiere, " 0 R /Fit]"); break;
    case 1: AppendLine(o_Output, "/OpenAction [", premiere, " 0 R /FitH null]"); break;
    case 2: AppendLine(o_Output, "/OpenAction [", premiere, " 0 R /XYZ null null 1]"); break;
    // A zoom of 150 opens at scale 150 / 100.0 = 1.5.
    default: AppendLine(o_Output, "/OpenAction [", premiere, " 0 R /XYZ null null ", Nb{zoom / 100.0}, "]");
        // clang-format on
    }
    switch (v_LayoutMode.value_or(0)) {
    // clang-format off
    case 0: AppendLine(o_Output, "/PageLayout /SinglePage"); break;
    case 1: AppendLine(o_Output, "/PageLayout /OneColumn"); break;
    case 2: AppendLine(o_Output, "/PageLayout /TwoColumnLeft"); break;
    // Layout 3 and any other value write no /PageLayout, so the viewer decides.
    default: break;
        // clang-format on
    }
    // One page mode only: a dictionary may not name a key twice, and the outline panel wins
    // when there is an outline to show.
    const bool plan = boUseOutlines && i_BookmarkCount > 0;
    if (boUseThumbs && !plan)
        AppendLine(o_Output, "/PageMode /UseThumbs");
    if (plan) {
        // Once the outline is written, i_BookmarkCount holds the object number of its root.
        AppendLine(o_Output, "/Outlines ", i_BookmarkCount, " 0 R");
        AppendLine(o_Output, "/PageMode /UseOutlines");
    }
    AppendLine(o_Output, ">>");
    finirObjet();
}

void Plumet::WriteXref()
{
    // One entry more than there are objects, for the free entry 0.
    const int taille = i_ObjectNumber + 1;
    // Taken before "xref" is written, since startxref must point at that keyword.
    const qint64 debut = decalage();
    AppendLine(o_Output, "xref");
    AppendLine(o_Output, "0 ", taille);
    AppendLine(o_Output, "0000000000 65535 f");
    // The entries come in object-number order because commencerObjet asserts that objects arrive
    // in order.
    for (const qint64 debutObjet : std::as_const(a_Offsets)) {
        PadOffset(o_Output, debutObjet);
        AppendLine(o_Output, " 00000 n");
    }
    AppendLine(o_Output, "trailer");
    AppendLine(o_Output, "<< /Size ", taille);
    AppendLine(o_Output, "/Root ", v_CatalogObject, " 0 R");
    AppendLine(o_Output, "/Info 1 0 R");
    AppendLine(o_Output, ">>");
    AppendLine(o_Output, "startxref");
    AppendLine(o_Output, debut);
    AppendLine(o_Output);
}
