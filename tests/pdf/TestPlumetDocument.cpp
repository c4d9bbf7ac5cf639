/*
 * Builds small documents with Plumet and checks the bytes they produce. Most tests go through
 * document(): it names the file, loads the program's AFM fonts, runs an optional setup, writes a
 * given number of pages, has controleQpdf check the file and returns its bytes so that LecturePdf
 * can read them by object number. Each data-driven pair has a _data slot that lists Reglage
 * lambdas with their expected result, and a slot that fetches one row at a time. The other tests
 * drive a Plumet directly to check getters, refused settings recorded in env.dialogues,
 * ErreurPlumet exceptions and how the output file is replaced.
 */
#include "EnvironnementTest.h"
#include "LecturePdf.h"

#include "pdf/Plumet.h"
#include "platform/DossierProgramme.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

namespace {

using Reglage = std::function<void(Plumet &)>;

// The program's Fonts folder holds three AFM files.
constexpr int kPolicesProgramme = 3;

// A document of `pages` empty pages; `avant` runs before PDFBeginDoc, `pendant(page)` on each page.
QByteArray document(const QString &chemin, const Reglage &avant, int pages = 1,
                    const std::function<void(Plumet &, int)> &pendant = {})
{
    Plumet pdf;
    pdf.PDFFileName(chemin);
    // The fonts are loaded before avant runs. A setup that loads another folder replaces this list
    // when that folder holds AFM files, which polices relies on.
    pdf.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
    if (avant)
        avant(pdf);
    // avant runs before PDFBeginDoc, so format, unit, zoom and information settings reach the
    // first page. Lines drawn at this point are dropped, as dessinAvantLeDocument checks.
    pdf.PDFBeginDoc();
    // PDFBeginDoc already opened page 1, so PDFNewPage is called only from page 2 on. Each page is
    // closed with PDFEndPage before the next one opens.
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            pdf.PDFNewPage();
        if (pendant)
            pendant(pdf, p);
        pdf.PDFEndPage();
    }
    pdf.PDFEndDoc();
    // Outside a test slot, qFail records the failure without leaving this helper. The bytes are
    // still returned and parsed, so later checks can also report.
    if (const QString erreur = controleQpdf(chemin); !erreur.isEmpty())
        QTest::qFail(qPrintable(erreur), __FILE__, __LINE__);
    return lireOctets(chemin);
}

QString boiteMedia(const LecturePdf &pdf, int page)
{
    // value() yields 0 instead of asserting when the page does not exist.
    return QString::fromLatin1(pdf.valeur(pdf.pages().value(page - 1), "MediaBox"));
}

} // namespace

class TestPlumetDocument : public QObject
{
    Q_OBJECT

private slots:
    void pageVide()
    {
        EnvironnementTest env;
        const QByteArray octets = document(env.chemin(QStringLiteral("vide.pdf")), {});
        const LecturePdf pdf(octets);
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        const int F = kPolicesProgramme;
        // The header "%PDF-1.5\r\n" is ten bytes long, so object 1 starts at offset 10. That is
        // the first used entry of the cross-reference table.
        QVERIFY(octets.startsWith("%PDF-1.5\r\n1 0 obj\r\n"));
        QVERIFY(octets.contains("0000000010 00000 n\r\n"));
        // With the three program fonts, taille() is 8 + 3 = 11.
        QCOMPARE(pdf.taille(), 8 + F);
        QCOMPARE(pdf.objet(2), QByteArray("2 0 obj\r\n<< /Length 3 0 R\r\n >>\r\nstream\r\nendstream\r\nendobj\r\n"));
        // An empty page has an empty stream, so its length object holds 0.
        QCOMPARE(pdf.objet(3), QByteArray("3 0 obj\r\n0\r\nendobj\r\n"));
        for (int f = 4; f < 4 + F; ++f)
            QCOMPARE(pdf.valeur(f, "Subtype"), QByteArray("/Type1"));
        // clang-format off
        QCOMPARE(pdf.lignes(4 + F), (QList<QByteArray>{"7 0 obj", "<< /Type /Pages", "/Kids [", "9 0 R", "]",
                                                       "/Count 1", ">>", "endobj"}));
        // The resources map F1 to F3 onto the font objects 4 to 6, in the order they were loaded.
        QCOMPARE(pdf.lignes(5 + F), (QList<QByteArray>{"8 0 obj", "<< /ProcSet [ /PDF /Text /ImageC]", "/XObject << ",
                                                       ">>", "/Font << ", "/F1 4 0 R ", "/F2 5 0 R ", "/F3 6 0 R ",
                                                       ">>", ">>", "endobj"}));
        // With no format set, the page is A4 in points: 595.28 × 841.89.
        QCOMPARE(pdf.lignes(6 + F), (QList<QByteArray>{"9 0 obj", "<< /Type /Page", "/Parent 7 0 R",
                                                       "/MediaBox [ 0 0 595.28 841.89]", "/Resources 8 0 R",
                                                       "/Contents 2 0 R", ">>", "endobj"}));
        // clang-format on
        QCOMPARE(pdf.catalogue(), 7 + F);
        // The catalogue is the last object, 7 + F = 10. By default it opens on the page object 9
        // with /Fit and a single-page layout.
        QCOMPARE(pdf.lignes(7 + F),
                 (QList<QByteArray>{"10 0 obj", "<<", "/Type /Catalog", "/Pages 7 0 R", "/OpenAction [9 0 R /Fit]",
                                    "/PageLayout /SinglePage", ">>", "endobj"}));
    }

    void informations()
    {
        EnvironnementTest env;
        const LecturePdf pdf(document(env.chemin(QStringLiteral("info.pdf")),
                                      [](Plumet &p) { p.PDFTitle(QStringLiteral("Fiche (n°12) \\ essai")); }));
        const QList<QByteArray> lignes = pdf.lignes(1);
        QCOMPARE(lignes.value(2), QByteArray("/Producer (Dornel)"));
        QCOMPARE(lignes.value(3), QByteArray("/Author ()"));
        QVERIFY(QRegularExpression(QStringLiteral("^/CreationDate \\(D:\\d{14}\\)$"))
                    // clang-format off
                    .match(QString::fromLatin1(lignes.value(4))).hasMatch());
        // The string is split after \xB0 so that the digits "12" are not read into the hex escape.
        // Parentheses and the backslash each gain a backslash, and ° is written as the single byte
        // B0.
        QCOMPARE(lignes.value(8), QByteArray("/Title (Fiche \\(n\xB0" "12\\) \\\\ essai)"));
        // clang-format on
        QCOMPARE(lignes.value(9), QByteArray("/ModDate ()"));
        QCOMPARE(lignes.value(10), QByteArray(">>"));
    }

    // Every content stream's length object holds the number of bytes of its content.
    void longueursDesFlux()
    {
        EnvironnementTest env;
        const LecturePdf pdf(document(env.chemin(QStringLiteral("l.pdf")), {}, 2, [](Plumet &p, int page) {
            if (page == 1)
                p.PDFDrawLine(1, 2, 3, 4);
        }));
        // The content stream of page 1 is object 2, and its /Length points to object 3, which
        // holds the byte count as a plain number.
        QCOMPARE(pdf.reference(2, "Length"), 3);
        QCOMPARE(pdf.lignes(3).value(1).toInt(), pdf.contenu(1).size());
        QVERIFY(pdf.contenu(1).endsWith("%FIN_LN/%\r\n"));
        // Page 2's stream and its length are the next pair, objects 4 and 5. Nothing is drawn on
        // that page, so the length is 0.
        QCOMPARE(pdf.reference(4, "Length"), 5);
        QCOMPARE(pdf.lignes(5).value(1), QByteArray("0"));
    }

    // A document far larger than the lots it goes out in, with a picture larger than a lot and a
    // page that fills several: every object where the table says, every byte in its place.
    void grandDocument()
    {
        EnvironnementTest env;
        const QByteArray petit = jpegQt(64, 48, false);
        // The JPEG start marker is kept and six comment segments follow it. Each segment is a
        // marker, a 0xFFFF length that counts its own two bytes, and 65533 filler bytes, so the
        // six add 6 × 65537 = 393222 bytes.
        QByteArray photo = petit.left(2); // comment segments make the picture some 400 kB
        for (int i = 0; i < 6; ++i)
            photo += "\xFF\xFE\xFF\xFF" + QByteArray(65533, char('a' + i));
        photo += petit.mid(2);
        const QString ligne = QStringLiteral("Ligne (%1) : épaisseur 2,5 mm², coût 3,20 €");
        const LecturePdf pdf(document(env.chemin(QStringLiteral("g.pdf")), {}, 3, [&](Plumet &p, int page) {
            if (page == 2)
                p.PDFImageJpeg(photo, 1, 1, 10, 0);
            // 4000 text lines on page 1 push its content past 256 KiB. Page 3 gets only 10 lines.
            for (int l = 0; l < (page == 1 ? 4000 : 10); ++l)
                p.PDFTextOut(ligne.arg(l), 1, 2);
        }));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        QVERIFY(pdf.contenu(1).size() > 256 * 1024);
        QCOMPARE(pdf.lignesContenu(1).count("%FIN_TEXT/%"), 4000);
        // Text is written one byte per character in the WinAnsi encoding the fonts declare: é is
        // E9, ² is B2, û is FB and € is 80.
        QVERIFY(pdf.lignesContenu(1).contains("(Ligne \\(3999\\) : \xE9paisseur 2,5 mm\xB2, co\xFBt 3,20 \x80) Tj"));
        QCOMPARE(pdf.lignesContenu(3).count("%FIN_TEXT/%"), 10);
        const int ressources = pdf.reference(pdf.pages().first(), "Resources");
        // The image object comes right after the resources object that the first page names. Its
        // stream must hold the JPEG bytes unchanged.
        QVERIFY(pdf.objet(ressources + 1).contains("stream\r\n" + photo + "\r\nendstream\r\n"));
    }

    void formatsDePage_data()
    {
        QTest::addColumn<Reglage>("reglage");
        QTest::addColumn<QString>("boite");
        // clang-format off
        QTest::addRow("A4") << Reglage([](Plumet &p) { p.PDFFormatPage(0); }) << QStringLiteral("[ 0 0 595.28 841.89]");
        QTest::addRow("A3") << Reglage([](Plumet &p) { p.PDFFormatPage(1); }) << QStringLiteral("[ 0 0 841.89 1190.55]");
        QTest::addRow("A5") << Reglage([](Plumet &p) { p.PDFFormatPage(2); }) << QStringLiteral("[ 0 0 420.94 595.28]");
        QTest::addRow("Letter") << Reglage([](Plumet &p) { p.PDFFormatPage(3); }) << QStringLiteral("[ 0 0 612 792]");
        QTest::addRow("Legal") << Reglage([](Plumet &p) { p.PDFFormatPage(4); }) << QStringLiteral("[ 0 0 612 1008]");
        // Orientation 0 swaps width and height and rounds them to whole points: 595.28 × 841.89
        // becomes 842 × 595.
        QTest::addRow("A4 landscape") << Reglage([](Plumet &p) { p.PDFOrientation(0); }) << QStringLiteral("[ 0 0 842 595]");
        // A second orientation 0 swaps the sides back. The values were already rounded, so the
        // result is 595 × 842, not the A4 decimals.
        QTest::addRow("landscape twice turns back") << Reglage([](Plumet &p) {
            p.PDFOrientation(0);
            // clang-format on
            p.PDFOrientation(0);
        }) << QStringLiteral("[ 0 0 595 842]");
        // Orientation 1 does not restore the portrait shape once the sides are swapped.
        QTest::addRow("portrait keeps a landscape shape") << Reglage([](Plumet &p) {
            p.PDFOrientation(0);
            p.PDFOrientation(1);
        }) << QStringLiteral("[ 0 0 842 595]");
        QTest::addRow("Letter landscape") << Reglage([](Plumet &p) {
            p.PDFFormatPage(3);
            p.PDFOrientation(0);
        }) << QStringLiteral("[ 0 0 792 612]");
        // clang-format off
        QTest::addRow("sizes") << Reglage([](Plumet &p) { p.PDFFormatPage(QList<double>{500.5, 700}); })
                               << QStringLiteral("[ 0 0 500.5 700]");
        // Orientation rounds half to even, so 500.5 becomes 500.
        QTest::addRow("sizes then portrait, half to even") << Reglage([](Plumet &p) {
            p.PDFFormatPage(QList<double>{500.5, 700});
            // clang-format on
            p.PDFOrientation(1);
        }) << QStringLiteral("[ 0 0 500 700]");
        // A format chosen after orientation 0 is written in its portrait shape with its unrounded
        // sizes.
        QTest::addRow("format after landscape is portrait-shaped") << Reglage([](Plumet &p) {
            p.PDFOrientation(0);
            p.PDFFormatPage(1);
        }) << QStringLiteral("[ 0 0 841.89 1190.55]");
    }
    void formatsDePage()
    {
        QFETCH(Reglage, reglage);
        QFETCH(QString, boite);
        EnvironnementTest env;
        const LecturePdf pdf(document(env.chemin(QStringLiteral("f.pdf")), reglage));
        QCOMPARE(boiteMedia(pdf, 1), boite);
    }

    // Page i takes the format opened by the i-th PDFEndPage; a page begun without one keeps the
    // last format.
    void formatParPage()
    {
        // No fonts are loaded here. The result must still pass controleQpdf and read without
        // error.
        EnvironnementTest env;
        Plumet p;
        const QString chemin = env.chemin(QStringLiteral("pages.pdf"));
        p.PDFFileName(chemin);
        p.PDFBeginDoc();
        // Page 1 is closed while A4 is in force. The A3 format set next applies to the page that
        // PDFNewPage opens after it.
        p.PDFEndPage();
        p.PDFFormatPage(1);
        p.PDFNewPage();
        // This page opens without a PDFEndPage before it, so it keeps A3.
        p.PDFNewPage();
        p.PDFEndDoc();
        VERIFIER_QPDF(chemin);
        const LecturePdf pdf(lireOctets(chemin));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        QCOMPARE(boiteMedia(pdf, 1), QStringLiteral("[ 0 0 595.28 841.89]"));
        QCOMPARE(boiteMedia(pdf, 2), QStringLiteral("[ 0 0 841.89 1190.55]"));
        QCOMPARE(boiteMedia(pdf, 3), QStringLiteral("[ 0 0 841.89 1190.55]"));
        // Page 2's content is object 4, the stream that follows page 1's stream and its length.
        QCOMPARE(pdf.reference(pdf.pages().value(1), "Contents"), 4);
        QCOMPARE(p.PDFNbPage(), 3);
    }

    void catalogue_data()
    {
        QTest::addColumn<Reglage>("reglage");
        QTest::addColumn<QList<QByteArray>>("lignes");
        const QByteArray page = "/OpenAction [9 0 R ";
        // An empty Reglage leaves the defaults: /Fit and /SinglePage.
        QTest::addRow("defaults") << Reglage() << QList<QByteArray>{page + "/Fit]", "/PageLayout /SinglePage"};
        QTest::addRow("page width, one column") << Reglage([](Plumet &p) {
            // Zoom 1 writes /FitH null and zoom 2 writes actual size. Any other value is a
            // percentage: 150 becomes the factor 1.50.
            p.PDFSetZoomMode(1);
            p.PDFSetLayoutMode(1);
        }) << QList<QByteArray>{page + "/FitH null]", "/PageLayout /OneColumn"};
        QTest::addRow("actual size, two columns") << Reglage([](Plumet &p) {
            p.PDFSetZoomMode(2);
            p.PDFSetLayoutMode(2);
        }) << QList<QByteArray>{page + "/XYZ null null 1]", "/PageLayout /TwoColumnLeft"};
        QTest::addRow("zoom 150, no layout") << Reglage([](Plumet &p) {
            p.PDFSetZoomMode(150);
            // Layout 3 writes no /PageLayout line at all.
            p.PDFSetLayoutMode(3);
        }) << QList<QByteArray>{page + "/XYZ null null 1.50]"};
        // clang-format off
        QTest::addRow("thumbnails") << Reglage([](Plumet &p) { p.PDFUseThumbs(true); })
                                    << QList<QByteArray>{page + "/Fit]", "/PageLayout /SinglePage", "/PageMode /UseThumbs"};
        // Asking for outlines with no bookmark adds no /PageMode.
        QTest::addRow("outlines without bookmarks") << Reglage([](Plumet &p) { p.PDFUseOutlines(true); })
                                                    << QList<QByteArray>{page + "/Fit]", "/PageLayout /SinglePage"};
        // clang-format on
    }
    void catalogue()
    {
        QFETCH(Reglage, reglage);
        QFETCH(QList<QByteArray>, lignes);
        EnvironnementTest env;
        const LecturePdf pdf(document(env.chemin(QStringLiteral("c.pdf")), reglage));
        // mid drops the first four lines ("10 0 obj", "<<", "/Type /Catalog", "/Pages 7 0 R") and
        // the last two (">>", "endobj"), which leaves only the lines that depend on the settings.
        QCOMPARE(pdf.lignes(pdf.catalogue()).mid(4, pdf.lignes(pdf.catalogue()).size() - 6), lignes);
    }

    void reglagesRefuses_data()
    {
        QTest::addColumn<Reglage>("reglage");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        // clang-format off
        QTest::addRow("unit") << Reglage([](Plumet &p) {
            // Each refused value shows one critical message with an OK button, and the getter then
            // returns the stated fallback: cm, portrait, A4 or the simple layout.
            p.PDFSetUnit(7);
            QCOMPARE(p.PDFGetUnit(), QStringLiteral("cm"));
        }) << QStringLiteral("Code Unité de Mesure - Plumet 4.1")
                              << QStringLiteral("Code unité de mesure incorrect : 7.\r\nL'Unité de Mesure utilisée sera le centimètre.");
        QTest::addRow("orientation") << Reglage([](Plumet &p) {
            p.PDFOrientation(5);
            QCOMPARE(p.PDFGetPageWidth(), 595.0);
        }) << QStringLiteral("Type d'Orientation de Page - Plumet 4.1")
                                     << QStringLiteral("Code orientation de page incorrect : 5.\r\nL'Orientation de la page sera le mode portrait.");
        QTest::addRow("format code") << Reglage([](Plumet &p) {
            p.PDFFormatPage(9);
            QCOMPARE(p.PDFGetPageHeight(), 841.89);
        }) << QStringLiteral("Format de Page - Plumet 4.1")
                                     << QStringLiteral("Code format de page incorrect : 9.\r\nLe Format de page utilisé sera le format A4.");
        QTest::addRow("format sizes") << Reglage([](Plumet &p) {
            // A size list with a single value is refused, and the message names that value.
            p.PDFFormatPage(QList<double>{300});
            QCOMPARE(p.PDFGetPageWidth(), 595.28);
        }) << QStringLiteral("Format de Page - Plumet 4.1")
                                      << QStringLiteral("Code format de page incorrect : 300.\r\nLe Format de page utilisé sera le format A4");
        QTest::addRow("layout") << Reglage([](Plumet &p) {
            p.PDFSetLayoutMode(4);
            // clang-format on
            QCOMPARE(p.PDFGetLayoutMode(), std::optional<int>(0));
        }) << QStringLiteral("Layout Mode - Plumet 4.1")
                                << QStringLiteral("Layout incorrect : 4.\r\nLe Layout utilisé sera le layout simple.");
        // clang-format off
        QTest::addRow("negative layout") << Reglage([](Plumet &p) { p.PDFSetLayoutMode(-1); })
                                         << QStringLiteral("Layout Mode - Plumet 4.1")
                                         << QStringLiteral("Layout incorrect : -1.\r\nLe Layout utilisé sera le layout simple.");
        // clang-format on
    }
    void reglagesRefuses()
    {
        QFETCH(Reglage, reglage);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        EnvironnementTest env;
        Plumet p;
        // montrerAvis(p) is called before the setting runs. Exactly one message must then be
        // recorded in env.dialogues.
        montrerAvis(p);
        reglage(p);
        QCOMPARE(env.dialogues.messages().size(), 1);
        const Message &m = env.dialogues.messages().first();
        QCOMPARE(m.titre, titre);
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.icone, Icone::Critique);
        QCOMPARE(m.boutons, Boutons::OK);
    }

    void reglagesLus()
    {
        EnvironnementTest env;
        Plumet p;
        QCOMPARE(p.PDFGetUnit(), QStringLiteral("cm"));
        // Before PDFBeginDoc, the page count is -1 and the page number is 0.
        QCOMPARE(p.PDFNbPage(), -1);
        QCOMPARE(p.PDFPageNumber(), 0);
        QCOMPARE(p.PDFGetZoomMode(), std::nullopt);
        p.PDFSetUnit(1);
        QCOMPARE(p.PDFGetUnit(), QStringLiteral("mm"));
        p.PDFSetUnit(0);
        QCOMPARE(p.PDFGetUnit(), QStringLiteral("pt"));
        // Margins are whole numbers of the unit in force at creation and keep their numbers.
        QCOMPARE(p.PDFGetLeftMargin(), 1.0);
        QCOMPARE(p.PDFGetBottomMargin(), 1.0);
        QCOMPARE(p.PDFGetCellMargin(), 3.0);
        p.PDFSetLeftMargin(2.5);
        // Margins round half to even: 2.5 gives 2 and 3.5 gives 4.
        QCOMPARE(p.PDFGetLeftMargin(), 2.0);
        p.PDFSetLeftMargin(3.5);
        QCOMPARE(p.PDFGetLeftMargin(), 4.0);
        // With two values, the right margin takes the first and the bottom the second. After the
        // later new page, X starts at 2 and Y at 3.
        p.PDFSetMargins(2, 3);
        QCOMPARE(p.PDFGetRightMargin(), 2.0);
        QCOMPARE(p.PDFGetBottomMargin(), 3.0);
        // The four-value form sets the right margin to 0 this time.
        p.PDFSetMargins(2, 3, 0, 0);
        QCOMPARE(p.PDFGetRightMargin(), 0.0);
        // An oversized top margin throws and leaves the previous value, 3.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetTopMargin(40000));
        QCOMPARE(p.PDFGetTopMargin(), 3.0);
        p.PDFSetZoomMode(150);
        QCOMPARE(p.PDFGetZoomMode(), std::optional<int>(150));
        p.PDFDrawLineHor(0.5, 0, 10);
        // After a horizontal line, X is the first argument plus the third, rounded half to even:
        // 0.5 + 10 = 10.5 gives 10, and 1.5 + 10 = 11.5 gives 12.
        QCOMPARE(p.PDFGetX(), 10);
        p.PDFDrawLineHor(1.5, 0, 10);
        QCOMPARE(p.PDFGetX(), 12);
        p.PDFFileName(env.chemin(QStringLiteral("n.pdf")));
        p.PDFBeginDoc();
        // PDFBeginDoc opens page 1, so both the count and the page number become 1.
        QCOMPARE(p.PDFNbPage(), 1);
        QCOMPARE(p.PDFPageNumber(), 1);
        p.PDFEndPage();
        p.PDFNewPage();
        QCOMPARE(p.PDFPageNumber(), 2);
        QCOMPARE(p.PDFGetX(), 2); // back at the margins
        QCOMPARE(p.PDFGetY(), 3);
    }

    void signets_data()
    {
        QTest::addColumn<QList<int>>("niveaux");
        // Per bookmark: parent, previous, next, first, last (-1: none); the root is the count.
        QTest::addColumn<QList<QList<int>>>("liens");
        QTest::addColumn<QList<int>>("racine"); // first, last
        // clang-format off
        QTest::addRow("one") << QList<int>{0} << QList<QList<int>>{{1, -1, -1, -1, -1}} << QList<int>{0, 0};
        QTest::addRow("two at the top") << QList<int>{0, 0}
                                        << QList<QList<int>>{{2, -1, 1, -1, -1}, {2, 0, -1, -1, -1}}
                                        << QList<int>{0, 1};
        // Levels 0 1 2 1: the second bookmark hangs under the first, the third under the second,
        // and the fourth is the second's next sibling under the first.
        QTest::addRow("0 1 2 1") << QList<int>{0, 1, 2, 1}
                                 << QList<QList<int>>{{4, -1, -1, 1, 3}, {0, -1, 3, 2, 2}, {1, -1, -1, -1, -1},
                                                      {0, 1, -1, -1, -1}}
                                 << QList<int>{0, 0};
        // clang-format on
        QList<QList<int>> fiche{{10, -1, -1, 1, 9}};
        // Nine children under one top bookmark, each one chained to its neighbours.
        for (int i = 1; i <= 9; ++i)
            fiche.append({0, i > 1 ? i - 1 : -1, i < 9 ? i + 1 : -1, -1, -1});
        // clang-format off
        QTest::addRow("the sheet's outline") << QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1} << fiche << QList<int>{0, 0};
        // Levels the tree cannot hold are brought to the nearest it can.
        QTest::addRow("first below the top, then a jump") << QList<int>{2, 3, -4}
                                                          << QList<QList<int>>{{3, -1, 2, 1, 1}, {0, -1, -1, -1, -1},
                                                                               {3, 0, -1, -1, -1}}
                                                          << QList<int>{0, 2};
        // clang-format on
    }
    void signets()
    {
        QFETCH(QList<int>, niveaux);
        QFETCH(QList<QList<int>>, liens);
        QFETCH(QList<int>, racine);
        EnvironnementTest env;
        // clang-format off
        const LecturePdf pdf(document(env.chemin(QStringLiteral("s.pdf")), [&](Plumet &p) { p.PDFUseOutlines(true); }, 1,
                                      [&](Plumet &p, int) {
                                          for (int niveau : niveaux)
                                              p.PDFSetBookmark(QStringLiteral("S"), niveau, 0);
                                      }));
        // clang-format on
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        // Objects 1 to 9 come before the bookmarks, so bookmark i is object 10 + i and the outline
        // root is object 10 + n.
        const int b = 10; // after the information, content, length, 3 fonts, tree, resources, page
        const int n = int(niveaux.size());
        static const QByteArray cles[] = {"Parent", "Prev", "Next", "First", "Last"};
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 5; ++c) {
                const int attendu = liens[i][c];
                // reference() is expected to give 0 when a key is absent, which is how "none" is
                // checked.
                QCOMPARE(pdf.reference(b + i, cles[c]), attendu < 0 ? 0 : b + attendu);
            }
            QVERIFY(pdf.objet(b + i).contains("/Count 0>>"));
        }
        QCOMPARE(pdf.reference(b + n, "First"), b + racine[0]);
        // /Last is the final key of the root, so its value still carries the closing " 0 R>>".
        QCOMPARE(pdf.valeur(b + n, "Last"), QByteArray::number(b + racine[1]) + " 0 R>>");
        QCOMPARE(pdf.reference(pdf.catalogue(), "Outlines"), b + n);
        QVERIFY(pdf.objet(pdf.catalogue()).contains("/PageMode /UseOutlines"));
    }

    void destinationsDesSignets()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("d.pdf"));
        // clang-format off
        const LecturePdf pdf(document(chemin, [](Plumet &p) { p.PDFSetUnit(0); }, 2, [](Plumet &p, int page) {
            if (page == 1) {
                // y = 80 gives 841.89 - 80 = 761.89.
                p.PDFSetBookmark(QStringLiteral("Fiche paramètre"), 0, 80);
                p.PDFDrawLineHor(10, 120, 5);
                // With no y given, the bookmark takes the current Y. The line just drawn left Y at
                // 120, which gives 721.89.
                p.PDFSetBookmark(QStringLiteral("En-tête"), 1);
            }
            else {
                p.PDFSetBookmark(QStringLiteral("Haut"), 0, 0);
            }
        }));
        // clang-format on
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        const QList<int> pages = pdf.pages();
        // The bookmark objects come right after the last page object.
        const int b = pages.last() + 1;
        QCOMPARE(pdf.valeur(b, "Dest"), "[" + QByteArray::number(pages[0]) + " 0 R /XYZ 0 761.89 null]");
        QCOMPARE(pdf.valeur(b + 1, "Dest"), "[" + QByteArray::number(pages[0]) + " 0 R /XYZ 0 721.89 null]");
        QCOMPARE(pdf.valeur(b + 2, "Dest"), "[" + QByteArray::number(pages[1]) + " 0 R /XYZ 0 841.89 null]");
        // The title is written as Latin-1, so è is the byte E8.
        QCOMPARE(pdf.lignes(b).value(1), QByteArray("<</Title (Fiche param\xE8tre)"));
        // Without the outline panel the items are written but the catalogue names no outline.
        QVERIFY(!pdf.objet(pdf.catalogue()).contains("/Outlines"));
    }

    void polices()
    {
        EnvironnementTest env;
        const QString dossier = env.chemin(QStringLiteral("Polices"));
        // The empty AFM files still count: the folder's file names decide the font list.
        for (const char *nom : {"Courier", "Symbol", "ZapfDingbats"})
            ecrireOctets(dossier + QLatin1Char('/') + QLatin1String(nom) + QStringLiteral(".afm"), {});
        // The upper-case .AFM extension is accepted. The .bak and .txt files are ignored, so four
        // fonts result.
        ecrireOctets(dossier + QStringLiteral("/Mon Helvetica.AFM"), {});
        ecrireOctets(dossier + QStringLiteral("/Helvetica.afm.bak"), {});
        ecrireOctets(dossier + QStringLiteral("/lisez-moi.txt"), {});
        const LecturePdf pdf(document(env.chemin(QStringLiteral("p.pdf")), [&](Plumet &p) { p.PDFLoadAfm(dossier); }));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        // clang-format off
        QCOMPARE(pdf.lignes(4).mid(1), (QList<QByteArray>{"<< /Type /Font", "/Subtype /Type1", "/Name /F1",
                                                        "/BaseFont /Courier", "/Encoding /WinAnsiEncoding", ">>", "endobj"}));
        // clang-format on
        QCOMPARE(pdf.valeur(5, "BaseFont"), QByteArray("/Mon#20Helvetica"));
        QCOMPARE(pdf.valeur(6, "BaseFont"), QByteArray("/Symbol"));
        // Symbol and ZapfDingbats get no /Encoding, so they keep their own.
        QVERIFY(!pdf.objet(6).contains("/Encoding"));
        QCOMPARE(pdf.valeur(7, "BaseFont"), QByteArray("/ZapfDingbats"));
        QVERIFY(!pdf.objet(7).contains("/Encoding"));
        // With four fonts, the page tree moves to object 4 + 4 = 8.
        QCOMPARE(pdf.reference(pdf.catalogue(), "Pages"), 8);
    }

    // A folder without AFM files keeps the list; a missing folder is reported before any text.
    void dossierDesPolices()
    {
        EnvironnementTest env;
        Plumet p;
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetFont(0, 10)); // the program folder has none
        p.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
        QDir().mkpath(env.chemin(QStringLiteral("vide")));
        // An empty folder keeps the fonts already loaded, so PDFSetFont still works.
        p.PDFLoadAfm(env.chemin(QStringLiteral("vide")));
        p.PDFSetFont(0, 10, 2);
        try {
            p.PDFLoadAfm(env.chemin(QStringLiteral("absent")));
            QFAIL("a missing folder was accepted");
        } catch (const ErreurPlumet &e) {
            QVERIFY(e.texte().contains(QStringLiteral("absent")));
        }
        // After the refused folder, the earlier list is still there.
        p.PDFSetFont(0, 10, 2);
    }

    void fichierDeSortie()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("sortie.pdf"));
        // The old content must survive until the new document is complete.
        ecrireOctets(chemin, "ancien");
        Plumet p;
        QList<Message> avis;
        // The confirmation comes once the file is written, before the viewer opens.
        p.PDFAvis([&](const Message &m) {
            QVERIFY(lireOctets(chemin).startsWith("%PDF-1.5"));
            QVERIFY(env.documentsOuverts.isEmpty());
            avis.append(m);
        });
        p.PDFFileName(chemin);
        QCOMPARE(p.PDFGetFileName(), chemin);
        p.PDFConfirm(true);
        // PDFView makes the finished file appear in env.documentsOuverts.
        p.PDFView(true);
        p.PDFBeginDoc();
        QCOMPARE(lireOctets(chemin), QByteArray("ancien")); // replaced only when the document is whole
        p.PDFEndDoc();
        VERIFIER_QPDF(chemin);
        QVERIFY(lireOctets(chemin).startsWith("%PDF-1.5"));
        QCOMPARE(avis.size(), 1);
        QCOMPARE(avis.first().titre, QStringLiteral("Génération du Fichier PDF - Plumet 4.1"));
        QCOMPARE(avis.first().texte, QStringLiteral("Fichier PDF généré."));
        QCOMPARE(avis.first().icone, Icone::Aucune);
        QCOMPARE(env.documentsOuverts, QStringList{chemin});
        // Only sortie.pdf remains in the folder, so no other file is left behind once the document
        // is written.
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("sortie.pdf")});
    }

    void echecDEcriture()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("sortie.pdf"));
        ecrireOctets(chemin, "ancien");
        Plumet p;
        p.PDFFileName(chemin);
        p.PDFView(true);
        p.PDFBeginDoc();
        {
            // echec acts only inside this block. While it lives, PDFEndDoc must throw.
            EchecEcriture echec(500);
            QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFEndDoc());
        }
        // After the failure, the old file is intact, no other file remains and the viewer is not
        // opened.
        QCOMPARE(lireOctets(chemin), QByteArray("ancien"));
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("sortie.pdf")});
        QVERIFY(env.documentsOuverts.isEmpty());
    }

    void sortieImpossible_data()
    {
        QTest::addColumn<QString>("nom");
        // The empty name is passed as it is, not joined to the test folder.
        QTest::addRow("no name") << QString();
        QTest::addRow("missing folder") << QStringLiteral("absent/sortie.pdf");
    }
    void sortieImpossible()
    {
        QFETCH(QString, nom);
        EnvironnementTest env;
        Plumet p;
        p.PDFFileName(nom.isEmpty() ? nom : env.chemin(nom));
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFBeginDoc());
        // After a refused start, ending the document throws as well.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFEndDoc());
        // The missing folder must not be created.
        QVERIFY(!QFileInfo::exists(env.chemin(QStringLiteral("absent"))));
    }

    // A file another program holds is tried once more after the viewer was asked to close it.
    void fichierTenu()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("tenu.pdf"));
        ecrireOctets(chemin, "ancien");
        VerrouFichier verrou(chemin);
        QVERIFY(verrou.tenu());
        Plumet p;
        // The lock makes PDFFileName itself throw, and the held file keeps its old content.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFFileName(chemin));
        QCOMPARE(lireOctets(chemin), QByteArray("ancien"));
    }

    // Lines drawn before the document begins are dropped when the first page opens.
    void dessinAvantLeDocument()
    {
        EnvironnementTest env;
        const LecturePdf pdf(document(env.chemin(QStringLiteral("a.pdf")), [](Plumet &p) {
            p.PDFDrawLine(1, 1, 2, 2);
            // Neither the rectangle's link nor the early bookmark reaches the page. The page has
            // no /Annots and its content is empty.
            p.PDFDrawRectangle(1, 1, 2, 2, QStringLiteral("http://a"));
            p.PDFSetBookmark(QStringLiteral("avant"));
        }));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        QVERIFY(pdf.contenu(1).isEmpty());
        QVERIFY(!pdf.objet(pdf.pages().first()).contains("/Annots"));
    }
};

QTEST_GUILESS_MAIN(TestPlumetDocument)
#include "TestPlumetDocument.moc"
