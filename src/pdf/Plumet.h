#pragma once

#include "EcriturePdf.h"
#include "ErreurPlumet.h"
#include "ImageJpeg.h"
#include "MetriquesAfm.h"

#include "platform/DescriptionDialogues.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;

// The product's PDF 1.5 writer: one object writes one document, in this order:
//
//     Plumet pdf;                          // defaults: centimetre, A4 portrait, margins 1
//     pdf.PDFFileName(chemin);             // the file, replaced whole when the document ends
//     pdf.PDFLoadAfm(cheminProgramme("Fonts"));
//     pdf.PDFSetUnit(0); ...               // settings, document information
//     pdf.PDFBeginDoc();
//     pdf.PDFSetFont(0, 10); pdf.PDFTextOut("Texte", 50, 80); ...
//     pdf.PDFEndPage(); pdf.PDFNewPage(); ...   // further pages
//     pdf.PDFEndPage(); pdf.PDFEndDoc();   // writes the file
//
// Positions and sizes are in the user unit (point, millimetre, centimetre), measured from the
// top-left corner of the page with y growing downwards; font sizes and text widths are in points.
// A refused setting is reported as a message titled "... - Plumet 4.1" (see PDFAvis) and the
// writer goes on with a replacement.
// What the writer cannot settle (missing fonts, a document that cannot be written, a value out of
// range) throws ErreurPlumet; the file on disk is then left as it was.
class Plumet
{
public:
    Plumet();
    ~Plumet();
    Plumet(const Plumet &) = delete;
    Plumet &operator=(const Plumet &) = delete;

    // --- Document -------------------------------------------------------------------------------
    void PDFInit();
    void PDFBeginDoc();
    // Ends the current page and begins the next; PDFEndPage comes first, once.
    void PDFNewPage();
    // Opens the format of the next page, a copy of the current one, which may then be changed.
    void PDFEndPage();
    // Writes the rest of the document and the file, then confirms and shows it when asked.
    void PDFEndDoc();

    // --- Output file and viewer -----------------------------------------------------------------
    // Names the output file ("\" or "/" separators). When another program holds the file, asks the
    // viewer that shows it to close it and tries once more after 500 ms.
    void PDFFileName(const QString &str_FileName);
    QString PDFGetFileName() const { return str_OutputName; }
    void PDFConfirm(bool boConfirm) { boShowConfirm = boConfirm; }
    void PDFView(bool boView) { boOpenReader = boView; }
    // Where the writer's notices go as they arise: a refused setting or picture, with what is used
    // instead, and the confirmation PDFConfirm asks for. The owner shows them (a window through its
    // dialogs); without one they go to the log.
    void PDFAvis(std::function<void(const Message &)> avis) { m_avis = std::move(avis); }

    // --- Document settings and page geometry ----------------------------------------------------
    // 0 point, 1 millimetre, 2 centimetre.
    void PDFSetUnit(int str_Unite);
    QString PDFGetUnit() const;
    // 0 A4, 1 A3, 2 A5, 3 Letter, 4 Legal; or a width and a height in points.
    void PDFFormatPage(int str_FormatPage);
    void PDFFormatPage(const QList<double> &str_FormatPage);
    // 0 landscape, 1 portrait.
    void PDFOrientation(int str_Orientation);
    void PDFPageWidth(double in_PageWidth);
    void PDFPageHeight(double in_PageHeight);
    double PDFGetPageWidth() const;
    double PDFGetPageHeight() const;
    void PDFSetLeftMargin(double in_left) { i_LeftMargin = Entier16(in_left); }
    void PDFSetRightMargin(double in_right) { i_RightMargin = Entier16(in_right); }
    void PDFSetTopMargin(double in_top) { i_TopMargin = Entier16(in_top); }
    void PDFSetBottomMargin(double in_bottom) { i_BottomMargin = Entier16(in_bottom); }
    void PDFSetCellMargin(double in_cell) { i_CellMargin = Entier16(in_cell); }
    double PDFGetLeftMargin() const { return i_LeftMargin; }
    double PDFGetRightMargin() const { return i_RightMargin; }
    double PDFGetTopMargin() const { return i_TopMargin; }
    double PDFGetBottomMargin() const { return i_BottomMargin; }
    double PDFGetCellMargin() const { return i_CellMargin; }
    // A right margin of -1 is the left one, a bottom margin of -1 the top one.
    void PDFSetMargins(int in_left, int in_top, int in_right = -1, int in_bottom = -1);
    // 0 whole page, 1 page width, 2 actual size, any other value a zoom in percent.
    void PDFSetZoomMode(int pZoomMode) { v_ZoomMode = pZoomMode; }
    std::optional<int> PDFGetZoomMode() const { return v_ZoomMode; }
    // 0 one page, 1 one column, 2 two columns, 3 none.
    void PDFSetLayoutMode(int pLayoutMode);
    std::optional<int> PDFGetLayoutMode() const { return v_LayoutMode; }
    void PDFUseThumbs(bool boThumbs) { boUseThumbs = boThumbs; }
    void PDFUseOutlines(bool boOutlines) { boUseOutlines = boOutlines; }
    // The document information; written when the document begins.
    void PDFTitle(const QString &str_Title) { str_InfoTitle = str_Title; }
    void PDFAuthor(const QString &str_Author) { str_InfoAuthor = str_Author; }
    void PDFCreator(const QString &str_Creator) { str_InfoCreator = str_Creator; }
    void PDFKeywords(const QString &str_Keywords) { str_InfoKeywords = str_Keywords; }
    void PDFSubject(const QString &str_Subject) { str_InfoSubject = str_Subject; }
    void PDFProducer(const QString &str_Producer) { str_InfoProducer = str_Producer; }
    // The number of the current page: 0 before the document, then 1, 2 ...
    int PDFPageNumber() const { return i_PageCount; }
    // -1 before the document, 1 while it is written, the number of pages once it is finished.
    int PDFNbPage() const;
    int PDFGetX() const { return Entier16(d_X); }
    int PDFGetY() const { return Entier16(d_Y); }

    // --- Fonts and text metrics -----------------------------------------------------------------
    // The folder the metrics are read from; the font list stays as it is.
    void PDFPathConfiguration(const QString &sPathConfig);
    // Lists the AFM files of the folder as the fonts of the document; a folder without any keeps
    // the list it had. ErreurPlumet when the folder does not exist.
    void PDFLoadAfm(const QString &sPathAFM);
    // Family 0 Helvetica, 1 Courier, 2 Times, 3 Symbol, 4 ZapfDingbats; style digits 1 italic,
    // 2 bold, 3 underline of the next text. ErreurPlumet when the font is not in the list.
    void PDFSetFont(int str_Fontname, int in_FontSize, int str_Style = 0);
    // Width in points; an empty font name is the current font.
    double PDFGetStringWidth(const QString &str_txt, const QString &str_FName = {}, int in_FSize = 0);
    double PDFTextHeight() const { return i_FontSize * d_Unit; }

    // --- Graphics state and colours -------------------------------------------------------------
    // 0 solid, 1 dashed, 2 dash and dot, 3 dash and two dots.
    void PDFSetLineStyle(int pLineStyle);
    void PDFSetLineWidth(double pLineWidth) { d_LineWidth = pLineWidth; }
    // 0 outline, 1 fill, 2 fill and outline.
    void PDFSetDrawMode(int pDrawMode);
    // A colour is blue × 65536 + green × 256 + red, "#RRGGBB", or a list red, green, blue.
    void PDFSetTextColor(double gColor);
    void PDFSetTextColor(const QString &gColor);
    void PDFSetTextColor(const QList<double> &gColor);
    void PDFSetLineColor(double gColor);
    void PDFSetLineColor(const QString &gColor);
    void PDFSetLineColor(const QList<double> &gColor);
    void PDFSetDrawColor(double gColor);
    void PDFSetDrawColor(const QString &gColor);
    void PDFSetDrawColor(const QList<double> &gColor);
    // The colour operators as written into the pages ("1.000 0.502 0.000 rg").
    QString PDFGetTextColor() const { return QString::fromLatin1(str_TextColor); }
    QString PDFGetLineColor() const { return QString::fromLatin1(str_LineColor); }
    QString PDFGetDrawColor() const { return QString::fromLatin1(str_DrawColor); }

    // --- Lines and shapes -----------------------------------------------------------------------
    void PDFDrawLineHor(double x, double y, double w);
    void PDFDrawLineVer(double x, double y, double h);
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawRectangle(double x, double y, double w, double h, const QString &URLLink = {});
    // The ellipse in the box rx wide and ry high at (x, y); ry 0 draws a circle of diameter rx.
    void PDFDrawEllipse(double x, double y, double rx, double ry = 0, const QString &URLLink = {});
    // The closed polygon through x0, y0, x1, y1 ...; ErreurPlumet for an empty or odd list.
    void PDFDrawPolygon(const QList<double> &pParam);

    // --- Text and links -------------------------------------------------------------------------
    // One line of text, its baseline starting at (x + left margin, y); 0 is the current x or y.
    void PDFTextOut(const QString &str_Text, double x = 0, double y = 0);
    // Turns the next text by the angle in degrees, counter-clockwise.
    void PDFSetRotation(double pAngle) { d_Rotation = -pAngle; }
    // An underlined text that links to str_Link (to the text itself when empty).
    void PDFLink(double x, double y, const QString &str_Text, const QString &str_Link = {});

    // --- Cells ----------------------------------------------------------------------------------
    // 0 centre, 1 left, 2 right, 3 justified.
    void PDFSetAlignement(int gAlignement);
    QString PDFGetAlignement() const;
    // 0 none, 1 frame, or the digits 2 top, 3 bottom, 4 left, 5 right; for the next cell only.
    void PDFSetBorder(int gBorder);
    void PDFSetFill(bool bFill) { boFill = bFill; }
    // The text wrapped into lines w wide and h high, the first at (x, y).
    void PDFCell(const QString &str_Text, double x, double y, double w, double h);

    // --- JPEG images ----------------------------------------------------------------------------
    // Pixel sizes; 0 after a refusal, which has shown its message.
    double PDFImageWidth(const QString &pFileName);
    double PDFImageHeight(const QString &pFileName);
    // Places the file's bytes unchanged at (x, y), w by h; a size of 0 follows the picture's
    // proportions, both 0 one point per pixel. A refused file shows its message and places nothing.
    void PDFImage(const QString &pFileName, double x, double y, double w = 0, double h = 0,
                  const QString &URLLink = {});
    // The same for the bytes of a JPEG file held in memory, with the same checks.
    void PDFImageJpeg(const QByteArray &octets, double x, double y, double w = 0, double h = 0,
                      const QString &URLLink = {});

    // --- Bookmarks ------------------------------------------------------------------------------
    // Marks the current page at height y (-1: the current y) under the level given (0 top).
    void PDFSetBookmark(const QString &str_Text, int iLevel = 0, double y = -1);

private:
    struct Bookmark
    {
        QString str_Label;
        int i_Depth = 0;
        double d_Height = 0;
        int i_Page = 0;
    };
    // A link area in points of page space, its top edge at y.
    struct Lien
    {
        double x = 0, y = 0, w = 0, h = 0;
        QByteArray cible;
    };
    enum class Etat { Reglage, Document, Termine };

    // Document and file structure
    void verifierDocument(const char *operation) const;
    int nouvelObjet();
    void commencerObjet(int numero);
    void finirObjet();
    qint64 decalage() const { return l_Offset + o_Output.size(); }
    void ajouterMorceau(const QByteArray &octets);
    void WriteHeader();
    void WriteInfo();
    void OpenContent();
    void CloseContent();
    void WriteFonts();
    void WritePages();
    void WriteResources();
    void WritePage(int p);
    void WriteCatalog();
    void WriteXref();
    void ecrireFichier();
    bool ecrireMorceaux(QIODevice &fichier);
    double hauteurPage() const { return a_FormatHeight.at(i_FormatSlot - 1); }
    int emplacementFormat(int page) const;

    // Output file and viewer
    void fermerEtMontrer();

    // Settings
    void signaler(const QString &contexte, const QString &texte) const;
    void aviser(const Message &message) const;

    // Fonts
    void listerPolices(const QString &dossier);
    void oublierMetriques();
    void oublierPoliceCourante();
    int numeroPolice();
    const LargeursPolice &largeurs(const QString &nom);
    const LargeursPolice &largeursCourantes();
    double largeurTexte(QByteArrayView octets, int taille);

    // Graphics state
    static QByteArray couleur(double numero, const char *operateur);
    QByteArray couleur(const QString &html, const char *operateur) const;
    static QByteArray couleur(const QList<double> &rvb, const char *operateur);
    QByteArray LineStyleOperator(int code) const;
    void couleursDuMode();
    // The line width in points, written before " w".
    Nb epaisseur() const;

    // Lines and shapes
    void trait(const char *etiquette, double x1, double y1, double x2, double y2);

    // Text and links
    void ecrireTexte(QStringView texte, double &x, double &y);
    void matriceDeTexte(double angle, double x, double y);
    void UnderlineBar(int mode, qsizetype blancs, double largeurTxt, double x0, double y0);
    void AttachLink(const QString &url, bool surImage, double x, double y);
    void AddLinkRecord(double x, double y, double largeur, double hauteur, const QString &cible);

    // Cells
    const std::array<double, 256> &largeursCellule(const LargeursPolice &table, int taille);
    void DrawCellLine(QByteArrayView octets, double x, double y, double w, double h, QByteArrayView code);

    // Images
    static bool accepterJpeg(QByteArray octets, JPEGImage &image, QString &raison);
    void signalerImage(const QString &raison) const;
    bool lireImage(const QString &pFileName, bool majusculesAdmises, JPEGImage &image) const;
    void placerImage(JPEGImage image, double x, double y, double w, double h, const QString &URLLink);
    void WriteImageObject(int n);

    // Bookmarks
    void WriteOutlines();

    QString str_PathAFM;
    QList<Bookmark> a_Bookmarks;
    QList<int> a_PageObjects;
    // The file's bytes: the pieces finished (page contents and pictures as they came), then the
    // objects being written. All go out in one atomic write when the document ends.
    QList<QByteArray> a_Output;
    TamponPdf o_Output;
    qint64 l_Offset = 0; // bytes in a_Output
    QString str_OutputPath;
    QStringList a_Fonts;
    double d_Unit = 72 / 2.54;
    int i_FormatSlot = 1;
    double d_WordSpacing = 0;
    double d_X = 0;
    double d_Y = 0;
    double d_ImageWidth = 0;
    double d_ImageHeight = 0;
    QByteArray str_LinkText;
    QByteArray str_LinkShape;
    qint32 l_LinkWidth = 0;
    QByteArray str_TextColor;
    QByteArray str_LineColor;
    QByteArray str_DrawColor;
    QByteArray str_Alignement;
    QByteArray str_Border;
    bool boFill = false;
    QByteArray str_LineStyle;
    double d_LineWidth = 0.567;
    QByteArray str_DrawMode;
    std::optional<int> v_ZoomMode;
    std::optional<int> v_LayoutMode;
    double d_Rotation = 0;
    QString str_FontName;
    int i_FontSize = 0;
    bool boUnderline = false;
    bool boItalic = false;
    bool boBold = false;
    bool boShowConfirm = false;
    bool boOpenReader = false;
    std::function<void(const Message &)> m_avis;
    bool boUseThumbs = false;
    bool boUseOutlines = false;
    bool boImageLink = false;
    qint16 i_LeftMargin = 1;
    qint16 i_TopMargin = 1;
    qint16 i_RightMargin = 1;
    qint16 i_BottomMargin = 1;
    qint16 i_CellMargin = 3;
    qint16 i_DefaultMargin = 1;
    QString str_OutputName;
    QString str_InfoTitle;
    int i_PageCount = 0;
    QString str_InfoAuthor;
    QString str_InfoCreator;
    QString str_InfoKeywords;
    QString str_InfoSubject;
    QString str_InfoProducer;
    int v_PagesObject = 0;
    int v_ResourcesObject = 0;
    int v_CatalogObject = 0;
    int v_FontCount = 0;
    int v_ImageCount = 0;
    int i_BookmarkCount = 0; // once the outline is written, the object number of its root
    QList<double> a_FormatWidth;
    QList<double> a_FormatHeight;
    QList<char> a_FormatOrientation;
    int i_ObjectNumber = 0;
    QList<qint64> a_Offsets; // where object k begins, at index k - 1
    QList<int> a_PageContents;
    QList<QList<Lien>> a_Links; // the links of page p at index p - 1
    QList<double> a_PageWidth;
    QList<double> a_PageHeight;
    QList<int> a_FontObjects;
    QList<JPEGImage> a_Images;
    // The bytes last read from each picture file: a document that places one picture on many
    // pages holds it once. The writer's tables are maps, which throw where the system refuses
    // the memory of an entry, as the rest of a document does, where Qt's hash tables end the
    // program.
    QMap<QString, QByteArray> m_jpegsLus;
    // The current page's content, each page in room of its own.
    TamponPdf str_Content;

    Etat m_etat = Etat::Reglage;
    // The widths of the fonts this document has used, by name (the files are parsed once per process).
    QMap<QString, std::shared_ptr<const LargeursPolice>> m_metriques;
    // The current font's resource number and widths, found once per choice of font.
    int m_numeroPolice = 0;
    const LargeursPolice *m_largeursCourantes = nullptr;
    // The widths of a font at the size of the last cell, in points by byte.
    struct LargeursCellule
    {
        const LargeursPolice *police = nullptr;
        int taille = 0;
        std::array<double, 256> points{};
    };
    LargeursCellule m_largeursCellule;
};
