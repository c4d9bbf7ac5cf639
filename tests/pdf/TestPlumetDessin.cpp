/*
 * Exercises the Plumet drawing API end to end. Most cases run a lambda through dessiner and
 * compare the lines it returns with the expected PDF operators; others build a whole document with
 * PDFFileName, PDFBeginDoc and PDFEndDoc and parse it with LecturePdf. Coordinates are given from
 * the top of the page and come out flipped against the A4 height 841.89, so a y of 20 becomes
 * 821.89. Bad arguments take one of two paths: some calls throw ErreurPlumet and keep the old
 * state, others post one critical message to env.dialogues and fall back to a default. Fonts come
 * from AFM folders built here, either copied from the published set or written with a few widths.
 */
#include "EnvironnementTest.h"
#include "LecturePdf.h"

#include "pdf/Plumet.h"
#include "platform/Cp1252.h"
#include "platform/DossierProgramme.h"

#include <QDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Dessin = std::function<void(Plumet &)>;
using Lignes = QList<QByteArray>;

// Copies fonts of the published set into a folder of their own.
QString dossierPolices(const EnvironnementTest &env, const QStringList &noms)
{
    // QFile::copy does not overwrite, so a name already present in the folder keeps its earlier
    // file; a failed copy is ignored.
    const QString dossier = env.chemin(QStringLiteral("Polices"));
    QDir().mkpath(dossier);
    for (const QString &nom : noms)
        QFile::copy(QStringLiteral(TREVOLUX_AFM_DIR "/") + nom + QStringLiteral(".afm"),
                    dossier + QLatin1Char('/') + nom + QStringLiteral(".afm"));
    return dossier;
}

// A font of two characters: "A" 500 and "B" 250 thousandths wide, and a blank of 200.
QString petitePolice(const EnvironnementTest &env)
{
    const QString dossier = env.chemin(QStringLiteral("Petite"));
    // Only the character metrics section is written; widths are thousandths of the size, so "A" at
    // size 10 measures 5.
    ecrireOctets(dossier + QStringLiteral("/Helvetica.afm"),
                 "StartFontMetrics 4.1\r\nStartCharMetrics 3\r\n"
                 "C 32 ; WX 200 ; N space ;\r\nC 65 ; WX 500 ; N A ;\r\nC 66 ; WX 250 ; N B ;\r\n"
                 "EndCharMetrics\r\nEndFontMetrics\r\n");
    return dossier;
}

Lignes dessiner(const EnvironnementTest &env, const Dessin &dessin)
{
    // Every call within one test writes the same dessin.pdf in that test's folder.
    return lignesDessinees(env.chemin(QStringLiteral("dessin.pdf")), dessin);
}

// The lines between the first that starts with `debut` and the next that starts with `fin`,
// both included.
Lignes entre(const Lignes &lignes, const QByteArray &debut, const QByteArray &fin)
{
    // With no line starting with debut, i reaches the end and the result is empty; with no later
    // fin, j reaches the end and mid returns the rest of the list.
    qsizetype i = 0;
    while (i < lignes.size() && !lignes[i].startsWith(debut))
        ++i;
    qsizetype j = i;
    while (j < lignes.size() && !lignes[j].startsWith(fin))
        ++j;
    return lignes.mid(i, j - i + 1);
}

Lignes qui(const Lignes &lignes, const QByteArray &fin)
{
    // Matching by ending lets a test count operators of one kind, such as " Tj" or " re f".
    Lignes trouvees;
    for (const QByteArray &l : lignes) {
        if (l.endsWith(fin))
            trouvees.append(l);
    }
    return trouvees;
}

} // namespace

class TestPlumetDessin : public QObject
{
    Q_OBJECT

private slots:
    // The state operators stand before the path; the m and l rows are those of the coordinates.
    void lignesDroites_data()
    {
        // The expected position is where each line ends: x plus the length for a horizontal line,
        // y plus the length for a vertical one, and the second point for any other.
        QTest::addColumn<Dessin>("dessin");
        QTest::addColumn<Lignes>("lignes");
        QTest::addColumn<QPointF>("position");
        // clang-format off
        QTest::addRow("horizontal") << Dessin([](Plumet &p) { p.PDFDrawLineHor(10, 20, 100); })
                                    << Lignes{"%DEBUT_LNH/%", "", "0 G", "0.57 w", "10.00 821.89 m", "110.00 821.89 l",
                                              "S", "%FIN_LNH/%"}
                                    << QPointF(110, 20);
        // Going down 30 from y 20 ends at 50, so the l row reads 841.89 − 50 = 791.89.
        QTest::addRow("vertical") << Dessin([](Plumet &p) { p.PDFDrawLineVer(10, 20, 30); })
                                  << Lignes{"%DEBUT_LNV/%", "", "0 G", "0.57 w", "10.00 821.89 m", "10.00 791.89 l",
                                            "S", "%FIN_LNV/%"}
                                  << QPointF(10, 50);
        // PDFDrawLine takes both end points: (50, 10) becomes 831.89 and (20, 80) becomes 761.89
        // in the flipped y.
        QTest::addRow("any") << Dessin([](Plumet &p) { p.PDFDrawLine(50, 10, 20, 80); })
                             << Lignes{"%DEBUT_LN/%", "", "0 G", "0.57 w", "50.00 831.89 m", "20.00 761.89 l", "S",
                                       "%FIN_LN/%"}
                             << QPointF(50, 80);
        // clang-format on
    }
    void lignesDroites()
    {
        QFETCH(Dessin, dessin);
        QFETCH(Lignes, lignes);
        QFETCH(QPointF, position);
        EnvironnementTest env;
        // The position is read inside the lambda, while the document is still open, then compared
        // after the lines.
        QPointF apres;
        // clang-format off
        QCOMPARE(dessiner(env, [&](Plumet &p) {
                     dessin(p);
                     apres = QPointF(p.PDFGetX(), p.PDFGetY());
                 }),
                 // clang-format on
                 lignes);
        QCOMPARE(apres, position);
    }

    // A horizontal or vertical line leaves the draw colour equal to the line colour.
    void couleurDeRemplissageApresUneLigne()
    {
        EnvironnementTest env;
        // No file or document is opened: the colour getters work on a bare Plumet.
        Plumet p;
        p.PDFDrawLineHor(0, 0, 1);
        // The line colour is still the default black, so the fill colour becomes the short "0 g".
        QCOMPARE(p.PDFGetDrawColor(), QStringLiteral("0 g"));
        // 255 is pure red here, since the integer holds red in its low byte.
        p.PDFSetLineColor(255);
        p.PDFDrawLineVer(0, 0, 1);
        QCOMPARE(p.PDFGetDrawColor(), QStringLiteral("1.000 0.000 0.000 rg"));
        p.PDFSetDrawColor(0);
        // A general line leaves the fill colour as just set, written with three components rather
        // than "0 g".
        p.PDFDrawLine(0, 0, 1, 1);
        QCOMPARE(p.PDFGetDrawColor(), QStringLiteral("0.000 0.000 0.000 rg"));
    }

    void formes_data()
    {
        // The draw mode picks the operator: by default "re s" closes and strokes, mode 1 "re f"
        // fills, mode 2 "re B" fills and strokes; the height is negative because PDF y grows
        // upward.
        QTest::addColumn<Dessin>("dessin");
        QTest::addColumn<Lignes>("lignes");
        // clang-format off
        QTest::addRow("outlined rectangle") << Dessin([](Plumet &p) { p.PDFDrawRectangle(10, 20, 100, 50); })
                                            << Lignes{"%DEBUT_RECT/%", "0 G", "", "0.57 w",
                                                      "10.00 821.89 100.00 -50.00 re s", "%FIN_RECT/%"};
        // #0080FF gives 0, 128 / 255 = 0.502 and 1, and the fill colour row comes before the
        // stroke colour row.
        QTest::addRow("filled and outlined rectangle") << Dessin([](Plumet &p) {
            p.PDFSetDrawMode(2);
            // clang-format on
            p.PDFSetDrawColor(QStringLiteral("#0080FF"));
            p.PDFDrawRectangle(10, 20, 100, 50);
        }) << Lignes{"%DEBUT_RECT/%", "0.000 0.502 1.000 rg", "0 G", "", "0.57 w", "10.00 821.89 100.00 -50.00 re B",
                     "%FIN_RECT/%"};
        QTest::addRow("filled rectangle") << Dessin([](Plumet &p) {
            p.PDFSetDrawMode(1);
            p.PDFDrawRectangle(10, 20, 100, 50);
        }) << Lignes{"%DEBUT_RECT/%", "0 g", "", "0.57 w", "10.00 821.89 100.00 -50.00 re f", "%FIN_RECT/%"};
        // clang-format off
        QTest::addRow("circle") << Dessin([](Plumet &p) { p.PDFDrawEllipse(100, 100, 50); })
                                << Lignes{"0 G", "", "0.57 w", "100.00 716.89 m",
                                          "100.00 730.64 111.25 741.89 125.00 741.89 c",
                                          "138.75 741.89 150.00 730.64 150.00 716.89 c",
                                          "150.00 703.14 138.75 691.89 125.00 691.89 c",
                                          "111.25 691.89 100.00 703.14 100.00 716.89 c", "s"};
        // The circle above fills the box 100 to 150, so its centre is 125, at PDF y 716.89, and
        // each quarter is a Bézier with control points 0.55 of the radius out, 25 × 0.55 = 13.75.
        // Here the 40 × 20 box gives radii 20 and 10, control offsets 11 and 5.5, and a fill
        // closes with "h f".
        QTest::addRow("filled ellipse") << Dessin([](Plumet &p) {
            p.PDFSetDrawMode(1);
            // clang-format on
            p.PDFDrawEllipse(0, 0, 40, 20);
            // clang-format off
        }) << Lignes{"0 g", "", "0.57 w", "0.00 831.89 m", "0.00 837.39 9.00 841.89 20.00 841.89 c",
                     "31.00 841.89 40.00 837.39 40.00 831.89 c", "40.00 826.39 31.00 821.89 20.00 821.89 c",
                     "9.00 821.89 0.00 826.39 0.00 831.89 c", "h f"};
        // Points come as a flat x, y list; the path returns to the first point before closing, and
        // the fill colour row stands before the polygon's marker.
        QTest::addRow("filled polygon") << Dessin([](Plumet &p) {
            p.PDFSetDrawMode(1);
            // clang-format on
            p.PDFDrawPolygon({0, 0, 10, 0, 10, 10});
            // clang-format off
        }) << Lignes{"0 g", "%DEBUT_POLY/%", "", "0.57 w", "0.00 841.89 m", "10.00 841.89 l", "10.00 831.89 l",
                     "0.00 841.89 l", "h f", "%FIN_POLY/%"};
        QTest::addRow("dashed polygon outline") << Dessin([](Plumet &p) {
            // Style 1 writes the dash array and width 2 replaces the default 0.57; two points are
            // still drawn as a polygon.
            p.PDFSetLineStyle(1);
            // clang-format on
            p.PDFSetLineWidth(2);
            p.PDFDrawPolygon({5, 5, 6, 6});
        }) << Lignes{"0 G",           "%DEBUT_POLY/%", "[16 8 ] 0 d", "2.00 w",     "5.00 836.89 m",
                     "6.00 835.89 l", "5.00 836.89 l", "s",           "%FIN_POLY/%"};
    }
    void formes()
    {
        QFETCH(Dessin, dessin);
        QFETCH(Lignes, lignes);
        EnvironnementTest env;
        QCOMPARE(dessiner(env, dessin), lignes);
    }

    void etatApresLesFormes()
    {
        EnvironnementTest env;
        // Outside a document, in points, a rectangle turns the text colour white and leaves the
        // position at x and y plus the height, 20 + 50 = 70.
        Plumet p;
        p.PDFSetUnit(0);
        p.PDFDrawRectangle(10, 20, 100, 50);
        QCOMPARE(p.PDFGetTextColor(), QStringLiteral("1.000 1.000 1.000 rg"));
        QCOMPARE(QPoint(p.PDFGetX(), p.PDFGetY()), QPoint(10, 70));
        // An ellipse leaves the position at x and its vertical middle, 100 + 30 / 2 = 115, and a
        // polygon does not move it.
        p.PDFDrawEllipse(100, 100, 50, 30);
        QCOMPARE(QPoint(p.PDFGetX(), p.PDFGetY()), QPoint(100, 115));
        p.PDFDrawPolygon({1, 2, 3, 4});
        QCOMPARE(QPoint(p.PDFGetX(), p.PDFGetY()), QPoint(100, 115));
    }

    void polygoneRefuse_data()
    {
        QTest::addColumn<QList<double>>("points");
        // An empty or odd-length list throws before anything is written, so the drawing has no
        // lines at all.
        QTest::addRow("empty") << QList<double>{};
        QTest::addRow("odd") << QList<double>{1, 2, 3};
    }
    void polygoneRefuse()
    {
        QFETCH(QList<double>, points);
        EnvironnementTest env;
        QCOMPARE(dessiner(env, [&](Plumet &p) { QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFDrawPolygon(points)); }),
                 Lignes{});
    }

    // A rectangle is refused, nothing of it drawn, when no whole number of 32 bits holds its width,
    // which its link takes.
    void rectangleRefuse_data()
    {
        QTest::addColumn<double>("largeur");
        QTest::addRow("above 32 bits") << 3e9;
        // -1e300 is finite but far below the 32-bit minimum.
        QTest::addRow("below 32 bits") << -1e300;
        QTest::addRow("infinite") << qInf();
        QTest::addRow("not a number") << qQNaN();
    }
    void rectangleRefuse()
    {
        QFETCH(double, largeur);
        EnvironnementTest env;
        QCOMPARE(dessiner(env,
                          [&](Plumet &p) {
                              // Both overloads, with and without a link, must throw.
                              QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFDrawRectangle(10, 20, largeur, 50));
                              QVERIFY_THROWS_EXCEPTION(
                                  ErreurPlumet, p.PDFDrawRectangle(10, 20, largeur, 50, QStringLiteral("http://r")));
                          }),
                 Lignes{});
    }

    void stylesDeLigne_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("tirets");
        // Solid set explicitly writes "[] 0 d", while a line whose style was never set writes an
        // empty row in its place.
        QTest::addRow("solid") << 0 << 0 << QByteArray("[] 0 d");
        QTest::addRow("dashed, points") << 0 << 1 << QByteArray("[16 8 ] 0 d");
        QTest::addRow("dash and dot") << 0 << 2 << QByteArray("[8 7 2 7 ] 0 d");
        QTest::addRow("dash and two dots") << 0 << 3 << QByteArray("[8 4 2 4 2 4 ] 0 d");
        // Dash lengths are scaled by the unit in force when the style is set and lose their
        // fraction: 8 × 72 / 25.4 ≈ 22.68 gives 22 in millimetres, and 8 × 72 / 2.54 ≈ 226.8 gives
        // 226 in centimetres.
        QTest::addRow("dashed, centimetres") << 2 << 1 << QByteArray("[453 226 ] 0 d");
        QTest::addRow("dashed, millimetres") << 1 << 1 << QByteArray("[45 22 ] 0 d");
    }
    // Dash lengths are fixed when the style is set; the width follows the unit of the drawing.
    void stylesDeLigne()
    {
        QFETCH(int, unite);
        QFETCH(int, style);
        QFETCH(QByteArray, tirets);
        EnvironnementTest env;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFSetUnit(unite);
            p.PDFSetLineStyle(style);
            // The unit is put back to points before drawing, so the width row reads 0.57 whatever
            // unit scaled the dashes.
            p.PDFSetUnit(0);
            p.PDFDrawLine(0, 0, 1, 1);
        });
        // Row 1 is the dash operator and row 3 the width, after the line's marker and its stroke
        // colour.
        QCOMPARE(lignes.value(1), tirets);
        QCOMPARE(lignes.value(3), QByteArray("0.57 w"));
    }

    void epaisseurEnCentimetres()
    {
        EnvironnementTest env;
        Plumet p;
        p.PDFFileName(env.chemin(QStringLiteral("cm.pdf")));
        // No PDFSetUnit here, so the default unit applies: the line that gives 0.57 w in points
        // gives 16.07 w.
        p.PDFBeginDoc();
        p.PDFDrawLine(0, 0, 1, 1);
        p.PDFEndDoc();
        VERIFIER_QPDF(env.chemin(QStringLiteral("cm.pdf")));
        QVERIFY(LecturePdf(lireOctets(env.chemin(QStringLiteral("cm.pdf")))).lignesContenu(1).contains("16.07 w"));
    }

    void couleurs_data()
    {
        // With nothing set, each colour keeps its short form: "0 G" for the stroke, "0 g" for fill
        // and text.
        QTest::addColumn<Dessin>("reglage");
        QTest::addColumn<QString>("trait");
        QTest::addColumn<QString>("remplissage");
        QTest::addColumn<QString>("texte");
        const QString noir = QStringLiteral("0.000 0.000 0.000 ");
        // clang-format off
        QTest::addRow("defaults") << Dessin() << QStringLiteral("0 G") << QStringLiteral("0 g") << QStringLiteral("0 g");
        QTest::addRow("numbers") << Dessin([](Plumet &p) {
            // Integers hold red in the low byte and blue in the high one: 255 is red, 16711680
            // (0xFF0000) is blue, and 255.9 loses its fraction to give red again.
            p.PDFSetLineColor(255);
            // clang-format on
            p.PDFSetDrawColor(16711680);
            p.PDFSetTextColor(255.9);
        }) << QStringLiteral("1.000 0.000 0.000 RG")
                                 << QStringLiteral("0.000 0.000 1.000 rg") << QStringLiteral("1.000 0.000 0.000 rg");
        QTest::addRow("hexadecimal") << Dessin([](Plumet &p) {
            p.PDFSetLineColor(QStringLiteral("#FF8000"));
            p.PDFSetDrawColor(QStringLiteral("#0080ff"));
            // Of eight hex digits the last six give the colour, so #12FF8000 yields the same
            // components as #FF8000.
            p.PDFSetTextColor(QStringLiteral("#12FF8000"));
        }) << QStringLiteral("1.000 0.502 0.000 RG")
                                     << QStringLiteral("0.000 0.502 1.000 rg")
                                     << QStringLiteral("1.000 0.502 0.000 rg");
        QTest::addRow("lists, not clamped") << Dessin([](Plumet &p) {
            // List entries are divided by 255 without clamping, 300 / 255 ≈ 1.176 and -5 / 255 ≈
            // -0.020, and a fourth entry is ignored.
            p.PDFSetLineColor(QList<double>{300, -5, 0});
            p.PDFSetDrawColor(QList<double>{0, 0, 127.5, 9});
            p.PDFSetTextColor(QList<double>{128, 128, 128});
        }) << QStringLiteral("1.176 -0.020 0.000 RG")
                                            << QStringLiteral("0.000 0.000 0.502 rg")
                                            << QStringLiteral("0.502 0.502 0.502 rg");
    }
    void couleurs()
    {
        QFETCH(Dessin, reglage);
        QFETCH(QString, trait);
        QFETCH(QString, remplissage);
        QFETCH(QString, texte);
        EnvironnementTest env;
        Plumet p;
        montrerAvis(p);
        if (reglage)
            reglage(p);
        QCOMPARE(p.PDFGetLineColor(), trait);
        QCOMPARE(p.PDFGetDrawColor(), remplissage);
        QCOMPARE(p.PDFGetTextColor(), texte);
        // Valid colours post no message.
        QVERIFY(env.dialogues.messages().isEmpty());
    }

    // Values that are no colour raise an error and leave the colour as it was.
    void couleursInvalides_data()
    {
        // 16777216 is 2^24, one past the largest 24-bit colour; 70000 is past 16 bits.
        QTest::addColumn<Dessin>("reglage");
        // clang-format off
        QTest::addRow("above the largest") << Dessin([](Plumet &p) { p.PDFSetLineColor(16777216); });
        QTest::addRow("negative") << Dessin([](Plumet &p) { p.PDFSetLineColor(-1); });
        QTest::addRow("not hexadecimal") << Dessin([](Plumet &p) { p.PDFSetLineColor(QStringLiteral("#12345G")); });
        QTest::addRow("too few digits") << Dessin([](Plumet &p) { p.PDFSetLineColor(QStringLiteral("#FFF")); });
        QTest::addRow("sign") << Dessin([](Plumet &p) { p.PDFSetLineColor(QStringLiteral("#+1+1+1")); });
        QTest::addRow("short list") << Dessin([](Plumet &p) { p.PDFSetLineColor(QList<double>{1, 2}); });
        QTest::addRow("list beyond 16 bits") << Dessin([](Plumet &p) { p.PDFSetLineColor(QList<double>{1, 2, 70000}); });
        // clang-format on
    }
    void couleursInvalides()
    {
        QFETCH(Dessin, reglage);
        EnvironnementTest env;
        Plumet p;
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, reglage(p));
        QCOMPARE(p.PDFGetLineColor(), QStringLiteral("0 G"));
    }

    void reglagesRefuses_data()
    {
        // Unlike the setters above these do not throw: each posts one critical message, compared
        // word for word, and draws with a fallback whose operator row must appear.
        QTest::addColumn<Dessin>("reglage");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<Lignes>("lignes");
        // clang-format off
        QTest::addRow("line style") << Dessin([](Plumet &p) {
            p.PDFSetLineStyle(4);
            p.PDFDrawLine(0, 0, 1, 1);
        }) << QStringLiteral("Style de Ligne - Plumet 4.1")
                                    << QStringLiteral("Code style de ligne incorrect : 4.\r\nLe style de ligne utilisé sera pSolid.")
                                    << Lignes{"[] 0 d"};
        QTest::addRow("draw mode") << Dessin([](Plumet &p) {
            p.PDFSetDrawMode(7);
            // clang-format on
            p.PDFDrawRectangle(0, 0, 1, 1);
        }) << QStringLiteral("Objet Rectangle - Plumet 4.1")
                                   << QStringLiteral("Code type de traçage incorrect : 7.\r\n"
                                                     "Le type de traçage utilisé sera bordure et remplissage.")
                                   << Lignes{"0.00 841.89 1.00 -1.00 re B"};
        // clang-format off
        QTest::addRow("colour without #") << Dessin([](Plumet &p) {
            p.PDFSetDrawColor(QStringLiteral("0080FF"));
            p.PDFSetDrawMode(1);
            p.PDFDrawRectangle(0, 0, 1, 1);
        }) << QStringLiteral("Couleur HTMl - Plumet 4.1")
                                          << QStringLiteral("Code couleur HTMl invalide 0080FF.\r\nLa couleur utilisée sera le noir.")
                                          << Lignes{"0.000 0.000 0.000 rg"};
        // The folder holds Courier, Helvetica and Times-Roman, so the fallback Times font is /F3,
        // the third of them.
        QTest::addRow("font") << Dessin([](Plumet &p) {
            p.PDFSetFont(5, 14);
            p.PDFTextOut(QStringLiteral("x"), 10, 10);
        }) << QStringLiteral("Nom de Font - Plumet 4.1")
                              << QStringLiteral("Nom de font incorrecte : 5.\r\nLa font utilisée sera Times New Roman non gras , non italique.")
                              << Lignes{"/F3 14.00 Tf"};
        // A rejected font posts its message even when no text follows, so no row is checked.
        QTest::addRow("negative font") << Dessin([](Plumet &p) { p.PDFSetFont(-1, 8); })
                                       << QStringLiteral("Nom de Font - Plumet 4.1")
                                       << QStringLiteral("Nom de font incorrecte : -1.\r\nLa font utilisée sera Times New Roman non gras , non italique.")
                                       << Lignes{};
        QTest::addRow("alignment") << Dessin([](Plumet &p) {
            // The rejected alignment leaves Left, read back at once.
            p.PDFSetAlignement(7);
            QCOMPARE(p.PDFGetAlignement(), QStringLiteral("Left"));
        }) << QStringLiteral("Code Alignement de Cellule - Plumet 4.1")
                                   << QStringLiteral("Code alignement incorrect : 7.\r\nL'alignement utilisé sera l'alignement à gauche.")
                                   << Lignes{};
        // clang-format on
    }
    void reglagesRefuses()
    {
        QFETCH(Dessin, reglage);
        QFETCH(QString, titre);
        QFETCH(QString, texte);
        QFETCH(Lignes, lignes);
        EnvironnementTest env;
        const QString polices = dossierPolices(
            env, {QStringLiteral("Courier"), QStringLiteral("Helvetica"), QStringLiteral("Times-Roman")});
        const Lignes ecrites = dessiner(env, [&](Plumet &p) {
            p.PDFLoadAfm(polices);
            reglage(p);
        });
        // Exactly one message: the fallback itself posts none.
        QCOMPARE(env.dialogues.messages().size(), 1);
        QCOMPARE(env.dialogues.messages().first().titre, titre);
        QCOMPARE(env.dialogues.messages().first().texte, texte);
        QCOMPARE(env.dialogues.messages().first().icone, Icone::Critique);
        // Only presence is checked, since the fallback rows sit among the drawing's other rows.
        for (const QByteArray &l : lignes)
            QVERIFY2(ecrites.contains(l), l.constData());
    }

    // Family and style digits give the PostScript name; the text selects it by its place in the
    // folder's list.
    void nomsDePolices_data()
    {
        QTest::addColumn<int>("famille");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("nom");
        QTest::addRow("Helvetica") << 0 << 0 << QStringLiteral("Helvetica");
        QTest::addRow("Helvetica italic") << 0 << 1 << QStringLiteral("Helvetica-Oblique");
        QTest::addRow("Helvetica bold") << 0 << 2 << QStringLiteral("Helvetica-Bold");
        QTest::addRow("Helvetica both") << 0 << 12 << QStringLiteral("Helvetica-BoldOblique");
        // Digit 1 means italic and 2 bold, in any order; other digits are ignored, so 12, 21 and
        // 1002 all mean both.
        QTest::addRow("digits in any order") << 0 << 1002 << QStringLiteral("Helvetica-BoldOblique");
        QTest::addRow("italic, the 0 means nothing") << 1 << 10 << QStringLiteral("Courier-Oblique");
        // Times names its slant Italic where Helvetica and Courier say Oblique.
        QTest::addRow("Times") << 2 << 0 << QStringLiteral("Times-Roman");
        QTest::addRow("Times italic") << 2 << 1 << QStringLiteral("Times-Italic");
        QTest::addRow("Times bold") << 2 << 2 << QStringLiteral("Times-Bold");
        QTest::addRow("Times both") << 2 << 21 << QStringLiteral("Times-BoldItalic");
        QTest::addRow("Symbol") << 3 << 0 << QStringLiteral("Symbol");
        QTest::addRow("ZapfDingbats") << 4 << 0 << QStringLiteral("ZapfDingbats");
    }
    void nomsDePolices()
    {
        QFETCH(int, famille);
        QFETCH(int, style);
        QFETCH(QString, nom);
        EnvironnementTest env;
        // Every published AFM file is copied and listed by name, so the expected /F number is the
        // font's place in that sorted list plus one.
        const QStringList tout =
            QDir(QStringLiteral(TREVOLUX_AFM_DIR)).entryList({QStringLiteral("*.afm")}, QDir::Files, QDir::Name);
        QStringList noms;
        for (const QString &f : tout)
            noms << f.chopped(4);
        const QString polices = dossierPolices(env, noms);
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFLoadAfm(polices);
            p.PDFSetFont(famille, 9, style);
            p.PDFTextOut(QStringLiteral("x"), 5, 5);
        });
        QVERIFY(lignes.contains("/F" + QByteArray::number(noms.indexOf(nom) + 1) + " 9.00 Tf"));
    }

    // A font the folder cannot measure is refused when it is chosen, before any text.
    void policesAbsentes()
    {
        EnvironnementTest env;
        Plumet p;
        p.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
        // Choosing a font whose metrics the program's Fonts folder lacks throws at PDFSetFont,
        // before any text.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetFont(3, 10, 2)); // Symbol-Bold
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetFont(1, 10));    // Courier
        // Listed, but its file is gone.
        const QString dossier = env.chemin(QStringLiteral("Polices"));
        // This file opens the character metrics but never closes them.
        ecrireOctets(dossier + QStringLiteral("/Helvetica.afm"), "StartCharMetrics\nC 32 ; WX 1 ; N space ;\n");
        p.PDFLoadAfm(dossier);
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetFont(0, 10)); // no end of the metrics
        QFile::remove(dossier + QStringLiteral("/Helvetica.afm"));
        // The width query reads the removed file and throws instead of measuring.
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFGetStringWidth(QStringLiteral("a")));
    }

    // Metrics are kept for the process, but a file changed since is read again.
    void metriquesModifiees()
    {
        EnvironnementTest env;
        const QString dossier = petitePolice(env);
        {
            Plumet p;
            p.PDFLoadAfm(dossier);
            // 500 thousandths at size 10 give 5.0; this Plumet is gone at the brace before the
            // file changes.
            QCOMPARE(p.PDFGetStringWidth(QStringLiteral("A"), QStringLiteral("Helvetica"), 10), 5.0);
        }
        // The rewritten file gives A 1000, so the same call must give 10.0, proving the kept
        // metrics were replaced.
        ecrireOctets(dossier + QStringLiteral("/Helvetica.afm"),
                     "StartFontMetrics 4.1\r\nStartCharMetrics 1\r\nC 65 ; WX 1000 ; N A ;\r\n"
                     "EndCharMetrics\r\nEndFontMetrics\r\n");
        Plumet p;
        p.PDFLoadAfm(dossier);
        QCOMPARE(p.PDFGetStringWidth(QStringLiteral("A"), QStringLiteral("Helvetica"), 10), 10.0);
    }

    // A metrics file far larger than any font's is not read whole; a named pipe is not opened,
    // even where the file was read and kept before.
    void policeTropGrandeOuSpeciale()
    {
        EnvironnementTest env;
        const QString dossier = env.chemin(QStringLiteral("Polices"));
        const QString afm = dossier + QStringLiteral("/Helvetica.afm");
        // No EndFontMetrics is needed for this file to be read: 278 thousandths at size 10 give
        // 2.78.
        ecrireOctets(afm, "StartCharMetrics\nC 32 ; WX 278 ; N space ;\nEndCharMetrics\n");
        {
            Plumet lue;
            lue.PDFLoadAfm(dossier);
            QCOMPARE(lue.PDFGetStringWidth(QStringLiteral(" "), QStringLiteral("Helvetica"), 10), 2.78);
        }
        QFile grand(afm);
        // resize grows the file past kTailleMaxiAfm without writing data; the metrics kept from
        // the earlier read do not spare it.
        QVERIFY(grand.resize(kTailleMaxiAfm + 1));
        Plumet p;
        p.PDFLoadAfm(dossier);
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, p.PDFSetFont(0, 10));
        QVERIFY(QFile::remove(afm));
        // A FIFO with no writer would block a read; PDFSetFont is expected to throw instead.
        QVERIFY(mkfifo(QFile::encodeName(afm).constData(), 0600) == 0);
        Plumet q;
        q.PDFLoadAfm(dossier);
        QVERIFY_THROWS_EXCEPTION(ErreurPlumet, q.PDFSetFont(0, 10));
    }

    void largeurs()
    {
        EnvironnementTest env;
        Plumet p;
        p.PDFLoadAfm(petitePolice(env));
        // A 500 + B 250 = 750 thousandths at size 12 give 9.0; with no size the width is 0, as it
        // is for an empty text.
        QCOMPARE(p.PDFGetStringWidth(QStringLiteral("AB"), QStringLiteral("Helvetica"), 12), 9.0);
        QCOMPARE(p.PDFGetStringWidth(QStringLiteral("AB"), QStringLiteral("Helvetica")), 0.0);
        QCOMPARE(p.PDFGetStringWidth(QString(), QStringLiteral("Helvetica"), 12), 0.0);
        // The tab adds nothing, so only A counts: 5.0.
        QCOMPARE(p.PDFGetStringWidth(QStringLiteral("\tA"), {}, 10), 5.0); // no font chosen: the first
        p.PDFSetFont(0, 12);
        // Under the default unit the height is 12 × 72 / 2.54; in points it is the size itself.
        QCOMPARE(p.PDFTextHeight(), 12 * 72 / 2.54);
        p.PDFSetUnit(0);
        QCOMPARE(p.PDFTextHeight(), 12.0);
        p.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
        // The four widths in thousandths are summed and scaled by 10 / 1000.
        QCOMPARE(p.PDFGetStringWidth(QStringLiteral("é°²€"), {}, 10), (556 + 400 + 333 + 556) / 100.0);
    }

    void texte_data()
    {
        QTest::addColumn<Dessin>("dessin");
        QTest::addColumn<Lignes>("lignes");
        // clang-format off
        QTest::addRow("escaped, font 1 at 10 when none was chosen") << Dessin([](Plumet &p) {
            // With no font chosen, /F1 at 10 is used; the Td x is one more than the given x, 10
            // giving 11.00, and the text a\(b) is written as a\\\(b\).
            p.PDFTextOut(QStringLiteral("a\\(b)"), 10, 20);
            // clang-format on
        }) << Lignes{"q 0 g ", "%DEBUT_TEXT/%", "BT", "11.00 821.89 Td", "/F1 10.00 Tf", "(a\\\\\\(b\\)) Tj", "ET",
                     "Q",      "%FIN_TEXT/%"};
        QTest::addRow("empty, in colour") << Dessin([](Plumet &p) {
            p.PDFSetFont(0, 12, 2);
            // Red text colour goes into the "q ... rg" row, and an empty text still writes "()
            // Tj".
            p.PDFSetTextColor(255);
            p.PDFTextOut(QString(), 10, 20);
            // clang-format off
        }) << Lignes{"q 1.000 0.000 0.000 rg ", "%DEBUT_TEXT/%", "BT", "11.00 821.89 Td", "/F1 12.00 Tf", "() Tj",
                     "ET", "Q", "%FIN_TEXT/%"};
        QTest::addRow("turned a quarter, then straight") << Dessin([](Plumet &p) {
            // A quarter turn writes a Tm matrix, cos 0 and sin 1 at 5 decimals, with the origin at
            // x itself, 10.00, not x + 1; the next text is straight again, so the rotation serves
            // one text only.
            p.PDFSetRotation(90);
            // clang-format on
            p.PDFTextOut(QStringLiteral("a"), 10, 20);
            p.PDFTextOut(QStringLiteral("b"), 10, 40);
            // clang-format off
        }) << Lignes{"q 0 g ", "%DEBUT_TEXT/%", "BT", "0.00000 1.00000 -1.00000 0.00000 10.00 821.89 Tm",
                     "/F1 10.00 Tf", "(a) Tj", "ET", "Q", "%FIN_TEXT/%",
                     "q 0 g ", "%DEBUT_TEXT/%", "BT", "11.00 801.89 Td", "/F1 10.00 Tf", "(b) Tj", "ET", "Q",
                     "%FIN_TEXT/%"};
        QTest::addRow("escaped beyond a line's buffer") << Dessin([](Plumet &p) {
            // 3001 characters and one escape still come out as a single Tj row.
            p.PDFTextOut(QString(1500, QLatin1Char('a')) + QStringLiteral("(") + QString(1500, QLatin1Char('b')), 1, 1);
        }) << Lignes{"q 0 g ", "%DEBUT_TEXT/%", "BT", "2.00 840.89 Td", "/F1 10.00 Tf",
                     "(" + QByteArray(1500, 'a') + "\\(" + QByteArray(1500, 'b') + ") Tj", "ET", "Q", "%FIN_TEXT/%"};
        // é and € go out as their Windows-1252 bytes E9 and 80.
        QTest::addRow("accents as WinAnsi bytes") << Dessin([](Plumet &p) { p.PDFTextOut(QStringLiteral("é€"), 1, 1); })
                                                  << Lignes{"q 0 g ", "%DEBUT_TEXT/%", "BT", "2.00 840.89 Td",
                                                            "/F1 10.00 Tf", "(\xE9\x80) Tj", "ET", "Q", "%FIN_TEXT/%"};
        // clang-format on
    }
    void texte()
    {
        QFETCH(Dessin, dessin);
        QFETCH(Lignes, lignes);
        EnvironnementTest env;
        QCOMPARE(dessiner(env, dessin), lignes);
    }

    // Every kind of character at the places of texts around the eight characters written at once:
    // the bytes are those of the encoding, escaped, and each text moves the position by its width.
    void texteParBlocs()
    {
        QStringList textes;
        // The kinds mix the three escaped delimiters, characters inside and outside Latin-1, and
        // codes from 0x80 to 0x9F; expected bytes come from Cp1252::encode rather than from a
        // table here.
        const QList<QChar> sortes = {QChar(u'é'), QChar(u'€'), QChar(0x81),  QChar(0x80), QChar(0x9F), QChar(0x100),
                                     QChar(u'('), QChar(u')'), QChar(u'\\'), QChar(0x7F), QChar(0xFF)};
        // Lengths 7, 8, 9, 16 and 17 straddle blocks of eight, and each kind is tried at every
        // place of each length.
        for (const int longueur : {7, 8, 9, 16, 17}) {
            textes << QString(longueur, QLatin1Char('a'));
            for (const QChar sorte : sortes) {
                for (int place = 0; place < longueur; ++place) {
                    QString texte(longueur, QLatin1Char('a'));
                    texte[place] = sorte;
                    textes << texte;
                }
            }
        }
        EnvironnementTest env;
        QList<double> largeurs;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            // In points the measured width and the Td offset share one scale.
            p.PDFSetUnit(0);
            for (const QString &texte : std::as_const(textes)) {
                // The width is measured before drawing, giving the value the next position must
                // reflect.
                largeurs << p.PDFGetStringWidth(texte, {}, 10);
                p.PDFTextOut(texte, 10, 20);
                p.PDFTextOut(QStringLiteral("x"), 0, 20); // where the text ended
            }
        });
        const Lignes chaines = qui(lignes, " Tj");
        const Lignes positions = qui(lignes, " Td");
        // Two Tj rows per text: its own and the "x" that follows it.
        QCOMPARE(chaines.size(), 2 * textes.size());
        for (qsizetype i = 0; i < textes.size(); ++i) {
            QByteArray echappe;
            // The expected string escapes the same three delimiters over the encoded bytes.
            for (const char c : Cp1252::encode(textes[i])) {
                if (c == '(' || c == ')' || c == '\\')
                    echappe += '\\';
                echappe += c;
            }
            // Each case is named by its UTF-8 hex, so a failure shows which character at which
            // place broke.
            const QByteArray cas = textes[i].toUtf8().toHex();
            QVERIFY2(chaines[2 * i] == "(" + echappe + ") Tj", cas.constData());
            // The "x"'s Td, at an odd index, must sit at 11 + width: the text started at 10 + 1
            // and the x begins where it ended.
            QVERIFY2(positions[2 * i + 1] == FormatNumber(11 + largeurs[i], 2) + " 821.89 Td", cas.constData());
        }
    }

    // 0 stands for the current position; the text moves it right by its width and down by its size.
    void positionDuTexte()
    {
        EnvironnementTest env;
        QPoint apres;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFLoadAfm(petitePolice(env));
            p.PDFSetFont(0, 10);
            // A zero-length horizontal line only sets the position to (40, 60).
            p.PDFDrawLineHor(40, 60, 0);
            p.PDFTextOut(QStringLiteral("AB"));
            apres = QPoint(p.PDFGetX(), p.PDFGetY());
        });
        // 41.00 is 40 + 1, and 781.89 is 841.89 − 60.
        QVERIFY(lignes.contains("41.00 781.89 Td"));
        QCOMPARE(apres, QPoint(48, 70)); // 40 + 7.5 rounds to the even 48
    }

    // A bar as wide as the text plus one blank per blank, hanging two points under the baseline.
    void souligne()
    {
        EnvironnementTest env;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFLoadAfm(petitePolice(env));
            // Style 3 asks for underlining.
            p.PDFSetFont(0, 10, 3);
            p.PDFSetFont(0, 10, 0); // a style without 3 leaves the underline pending
            p.PDFTextOut(QStringLiteral("A B"), 10, 20);
            p.PDFTextOut(QStringLiteral("A"), 10, 40);
        });
        // W = 1 blank × 2 + 9.5; u, the width of "up", is 0 here; y = 841.89 − 20 − 2
        const Lignes texte = entre(lignes, "q ", "%FIN_TEXT/%");
        // Row 6 of the text block is ET, and the underline bar follows as row 7, before Q.
        QCOMPARE(texte.value(6), QByteArray("ET"));
        QCOMPARE(texte.value(7), QByteArray("11.00 819.89 11.50 -0.02 re f"));
        QCOMPARE(qui(lignes, " re f").size(), 1); // the next text is plain
    }

    void liens()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("liens.pdf"));
        QString cible;
        Plumet p;
        p.PDFFileName(chemin);
        p.PDFLoadAfm(petitePolice(env));
        // Points, so the link boxes below read directly in the given coordinates.
        p.PDFSetUnit(0);
        p.PDFBeginDoc();
        p.PDFSetFont(0, 10);
        // With no target, the link's text itself serves as the URI.
        p.PDFLink(20, 30, QStringLiteral("AB"));
        p.PDFLink(20, 60, QStringLiteral("A"), QStringLiteral("http://x/a(b)\\"));
        // An empty text gives a box of zero width and no /A entry.
        p.PDFLink(20, 90, QString());
        // 40.5 rounds to the even 40, so the box runs from 105 to 145, at y 100 + 20 / 2 = 110,
        // which is 731.89.
        p.PDFDrawRectangle(100, 100, 40.5, 20, QStringLiteral("http://r"));
        p.PDFDrawEllipse(200, 200, 30, 0, QStringLiteral("http://e"));
        p.PDFEndPage();
        p.PDFNewPage();
        // The second page's link lands in that page's own /Annots.
        p.PDFLink(5, 5, QStringLiteral("B"), QStringLiteral("http://2"));
        p.PDFEndDoc();
        VERIFIER_QPDF(chemin);
        const LecturePdf pdf(lireOctets(chemin));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        const Lignes page = pdf.lignes(pdf.pages().first());
        // The test expects the page's /Resources to name the object just below the page's own,
        // with the annotations on the following rows.
        const qsizetype debut = page.indexOf("/Resources " + QByteArray::number(pdf.pages().first() - 1) + " 0 R") + 1;
        // Boxes run from x across the text width at size 10 and from y down by the size: "AB" is
        // 7.5 wide and its box reads 20 to 27; y 30 reads 811.89 to 801.89.
        QCOMPARE(page.mid(debut, 6),
                 // clang-format off
                 (Lignes{"/Annots [<</Type /Annot /Subtype /Link /Rect [20 811.89 27 801.89] /Border [0 0 0] /A <</S /URI /URI (AB)>>>>",
                         "<</Type /Annot /Subtype /Link /Rect [20 781.89 25 771.89] /Border [0 0 0] /A <</S /URI /URI (http://x/a\\(b\\)\\\\)>>>>",
                         // clang-format on
                         "<</Type /Annot /Subtype /Link /Rect [20 751.89 20 741.89] /Border [0 0 0] >>",
                         // the rectangle's link: its rounded width from x + 5, at its middle
                         "<</Type /Annot /Subtype /Link /Rect [105 731.89 145 721.89] /Border [0 0 0] /A <</S /URI "
                         "/URI (http://r)>>>>",
                         // the ellipse's: the width of "LINK", which this font does not have
                         "<</Type /Annot /Subtype /Link /Rect [185 635.89 185 625.89] /Border [0 0 0] /A <</S /URI "
                         "/URI (http://e)>>>>",
                         "]"}));
        // Row 5 of the last page's object holds its /Annots.
        QCOMPARE(pdf.lignes(pdf.pages().last()).value(5),
                 QByteArray("/Annots [<</Type /Annot /Subtype /Link /Rect [5 836.89 7 826.89] /Border [0 0 0] /A <</S "
                            "/URI /URI (http://2)>>>>"));
        const Lignes contenu = pdf.lignesContenu(1);
        const Lignes lien = entre(contenu, "%DEBUT_LINK/%", "%FIN_LINK/%");
        // The link's text is drawn like PDFTextOut, at x + 1, inside the link markers.
        QCOMPARE(lien.mid(0, 6),
                 (Lignes{"%DEBUT_LINK/%", "q 0 g ", "%DEBUT_TEXT/%", "BT", "21.00 811.89 Td", "/F1 10.00 Tf"}));
        QVERIFY(lien.contains("(AB) Tj"));
        QCOMPARE(qui(lien, " re f").size(), 1); // underlined
        // A linked rectangle writes its link block inside the rectangle's block.
        QVERIFY(entre(contenu, "%DEBUT_RECT/%", "%FIN_RECT/%").contains("%DEBUT_LINK/%"));
    }

    void lienSurImage()
    {
        EnvironnementTest env;
        const QString image = env.chemin(QStringLiteral("photo.jpg"));
        ecrireOctets(image, jpegQt(64, 48, false));
        QString couleurApres;
        const QString chemin = env.chemin(QStringLiteral("image.pdf"));
        const QByteArray octets = documentDessine(chemin, [&](Plumet &p) {
            // Width and height 0 give the pixel size in points, 64 × 48, so the box runs 10 to 74
            // and 821.89 down to 773.89.
            p.PDFImage(image, 10, 20, 0, 0, QStringLiteral("http://i"));
            couleurApres = p.PDFGetTextColor();
        });
        const LecturePdf pdf(octets);
        QVERIFY(pdf.objet(pdf.pages().first())
                    .contains("/Rect [10 821.89 74 773.89] /Border [0 0 0] /A <</S /URI /URI (http://i)>>>>"));
        // After a linked image the text colour is blue.
        QCOMPARE(couleurApres, QStringLiteral("0.000 0.000 1.000 rg"));
    }

    void cellules_data()
    {
        QTest::addColumn<Dessin>("dessin");
        QTest::addColumn<Lignes>("lignes");
        // Font: blank 200, A 500, B 250; size 10; cell margin 3; wrap width (w − 6) × 10 / 10.
        QTest::addRow("fits, framed") << Dessin([](Plumet &p) {
            p.PDFSetBorder(1);
            // Border 1 draws all four sides as m, l, S segments joined by \r in one row; the box
            // starts 3 left of x, at 7.00, and the text 3 right, at 13.00, with y 841.89 − (20 +
            // 12 / 2 + 3) = 812.89.
            p.PDFCell(QStringLiteral("AB"), 10, 20, 50, 12);
            // clang-format off
        }) << Lignes{"%DEBUT_CELL/%", "0 G", "0 g", "0.57 w", "7.00 821.89 m 7.00 809.89 l S\r7.00 821.89 m 57.00 821.89 l S \r"
                     "57.00 821.89 m 57.00 809.89 l S \r7.00 809.89 m 57.00 809.89 l S \r",
                     "q 0 g ", "BT", "/F1 10 Tf", "13.00 812.89 Td", "(AB) Tj", "ET", "Q", "%FIN_CELL/%"};
        QTest::addRow("empty, filled, no border") << Dessin([](Plumet &p) {
            // Fill with no border writes the box as "re f" and no width row.
            p.PDFSetFill(true);
            // clang-format on
            p.PDFSetBorder(0);
            p.PDFCell(QString(), 10, 20, 50, 12);
            // clang-format off
        }) << Lignes{"%DEBUT_CELL/%", "0 G", "0 g", "7.00 821.89 50.00 -12.00 re f\r", "q 0 g ", "BT", "/F1 10 Tf",
                     "13.00 812.89 Td", "() Tj", "ET", "Q", "%FIN_CELL/%"};
        QTest::addRow("right") << Dessin([](Plumet &p) {
            // Alignment 2 is right, 0 centre and 3 justified in the rows that follow.
            p.PDFSetAlignement(2);
            // clang-format on
            p.PDFCell(QStringLiteral("AB"), 10, 20, 50, 12);
        }) << Lignes{"%DEBUT_CELL/%",   "0 G",     "0 g", "0.57 w", "q 0 g ",     "BT", "/F1 10 Tf",
                     "46.00 812.89 Td", "(AB) Tj", "ET",  "Q",      "%FIN_CELL/%"};
        QTest::addRow("centre") << Dessin([](Plumet &p) {
            p.PDFSetAlignement(0);
            p.PDFCell(QStringLiteral("AB"), 10, 20, 50, 12);
        }) << Lignes{"%DEBUT_CELL/%",   "0 G",     "0 g", "0.57 w", "q 0 g ",     "BT", "/F1 10 Tf",
                     "28.00 812.89 Td", "(AB) Tj", "ET",  "Q",      "%FIN_CELL/%"};
        QTest::addRow("justified") << Dessin([](Plumet &p) {
            p.PDFSetAlignement(3);
            // Justifying spreads the slack over the one blank: wrap width 50 − 6 = 44 less the 12
            // of "A A" gives 32 Tw, reset to 0 after the cell.
            p.PDFCell(QStringLiteral("A A"), 10, 20, 50, 12);
        }) << Lignes{"%DEBUT_CELL/%",   "0 G",      "0 g", "0.57 w", "32.000 Tw", "q 0 g ",     "BT", "/F1 10 Tf",
                     "13.00 812.89 Td", "(A A) Tj", "ET",  "Q",      "0 Tw",      "%FIN_CELL/%"};
    }
    void cellules()
    {
        QFETCH(Dessin, dessin);
        QFETCH(Lignes, lignes);
        EnvironnementTest env;
        // clang-format off
        QCOMPARE(dessiner(env, [&](Plumet &p) {
                     p.PDFLoadAfm(petitePolice(env));
                     dessin(p);
                 }),
                 // clang-format on
                 lignes);
    }

    // How a cell breaks its text: each line's text, the x of its box and its sides.
    void coupures_data()
    {
        QTest::addColumn<QString>("texte");
        // Breaking at a blank drops it; T goes on the first line's box only and B on the last
        // one's.
        QTest::addColumn<int>("bord");
        QTest::addColumn<QList<QByteArrayList>>("attendues");
        // Cell 22 wide: wrap width 16, so "AAA" (15) fits and "AAAA" (20) does not.
        // clang-format off
        QTest::addRow("break at a blank drops it") << QStringLiteral("AAA AAA") << 1
                                                   << QList<QByteArrayList>{{"AAA", "7", "LRT"}, {"AAA", "7", "LRB"}};
        // A word wider than the line is cut after three A's, the most that fit.
        QTest::addRow("word wider than the line") << QStringLiteral("AAAAAAA") << 1
                                                  << QList<QByteArrayList>{{"AAA", "10", "LRT"}, {"AAA", "10", "LR"},
                                                                           {"A", "7", "LRB"}};
        QTest::addRow("line break") << QStringLiteral("A\r\nB") << 24
                                    << QList<QByteArrayList>{{"A", "10", "LT"}, {"B", "7", "L"}};
        // Border 3 draws only the bottom of the last line, yet every line keeps its width row,
        // which the empty side string stands for.
        QTest::addRow("bottom only, three lines") << QStringLiteral("AA AA AA") << 3
                                                  << QList<QByteArrayList>{{"AA", "7", ""}, {"AA", "7", ""}, {"AA", "7", "B"}};
        // A trailing line break leaves an empty last line; with border 0 no line has a width row,
        // marked "0".
        QTest::addRow("trailing line break") << QStringLiteral("A\r\n") << 0
                                             << QList<QByteArrayList>{{"A", "10", ""}, {"", "7", "0"}};
        // clang-format on
    }
    void coupures()
    {
        QFETCH(QString, texte);
        QFETCH(int, bord);
        QFETCH(QList<QByteArrayList>, attendues);
        EnvironnementTest env;
        // The operator lines of one line of the cell, at the point unit on an A4 page.
        auto ligne = [](const QByteArray &txt, double x, double y, const QByteArray &cotes) {
            auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
            const double w = 22, h = 10, H = 841.89;
            Lignes l{"0 G", "0 g"};
            // "0" drops the width row, while "" keeps it with no sides drawn.
            if (cotes != "0")
                l << "0.57 w";
            QByteArray d;
            auto segment = [&](char c, double x1, double y1, double x2, double y2, const char *fin) {
                if (cotes.contains(c))
                    d += n(x1) + ' ' + n(H - y1) + " m " + n(x2) + ' ' + n(H - y2) + fin + '\r';
            };
            // The left side ends in " l S" with no blank and the others in " l S ", as the output
            // writes them.
            segment('L', x, y, x, y + h, " l S");
            segment('T', x, y, x + w, y, " l S ");
            segment('R', x + w, y, x + w, y + h, " l S ");
            segment('B', x, y + h, x + w, y + h, " l S ");
            // All sides share one row, absent when a line has none; the text then sits 6 right of
            // the box's x and h / 2 + 3 below its top.
            if (!d.isEmpty())
                l << d;
            // clang-format off
            l << "q 0 g " << "BT" << "/F1 10 Tf" << n(x + 6) + ' ' + n(H - (y + 5 + 3)) + " Td" << "(" + txt + ") Tj"
              << "ET" << "Q";
            // clang-format on
            return l;
        };
        Lignes attendu{"%DEBUT_CELL/%"};
        for (qsizetype i = 0; i < attendues.size(); ++i)
            attendu << ligne(attendues[i][0], attendues[i][1].toDouble(), 20 + 10 * double(i), attendues[i][2]);
        attendu << "%FIN_CELL/%";
        // clang-format off
        QCOMPARE(dessiner(env, [&](Plumet &p) {
                     p.PDFLoadAfm(petitePolice(env));
                     p.PDFSetBorder(bord);
                     p.PDFCell(texte, 10, 20, 22, 10);
                 }),
                 // clang-format on
                 attendu);
    }

    // A border lasts one cell; the next cell has none.
    void bordUneFois()
    {
        EnvironnementTest env;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFLoadAfm(petitePolice(env));
            // Border 24 draws the left and top sides of this one-line cell.
            p.PDFSetBorder(24);
            p.PDFCell(QStringLiteral("A"), 10, 20, 22, 10);
            p.PDFCell(QStringLiteral("A"), 10, 40, 22, 10);
        });
        // One width row and one top segment in all show the second cell has no border.
        QCOMPARE(qui(lignes, " w").size(), 1);
        QCOMPARE(qui(lignes, " l S \r").size(), 1);
        QVERIFY(lignes.contains("7.00 821.89 m 7.00 811.89 l S\r7.00 821.89 m 29.00 821.89 l S \r"));
    }

    void imagesPlacees_data()
    {
        QTest::addColumn<int>("unite");
        QTest::addColumn<QList<double>>("position"); // x, y, w, h
        QTest::addColumn<QByteArray>("ligne");
        // In points, width 200 gives height 200 × 480 / 640 = 150 and y 841.89 − 100 − 150 =
        // 591.89; the position moves to the far corner, (50 + 200, 100 + 150).
        QTest::addColumn<QPoint>("coin");
        // clang-format off
        QTest::addRow("points, height from the width") << 0 << QList<double>{50, 100, 200, 0}
                                                       << QByteArray("200.00 0 0 150.00 50.00 591.89 cm /ImgJPEG1 Do Q")
                                                       << QPoint(250, 250);
        // 100 mm is 283.46 points and the height keeps 640 : 480, 212.60; x 20 mm is 56.69, y is
        // 841.89 − 85.04 − 212.60 = 544.25, and the corner is back in millimetres, (120, 105).
        QTest::addRow("millimetres") << 1 << QList<double>{20, 30, 100, 0}
                                     << QByteArray("283.46 0 0 212.60 56.69 544.25 cm /ImgJPEG1 Do Q") << QPoint(120, 105);
        // With no size each pixel is a point, 640 × 480; in millimetres the corner is 20 + 225.78
        // and 30 + 169.33, rounded to (246, 199).
        QTest::addRow("millimetres, a point per pixel") << 1 << QList<double>{20, 30, 0, 0}
                                                        << QByteArray("640.00 0 0 480.00 56.69 276.85 cm /ImgJPEG1 Do Q")
                                                        << QPoint(246, 199);
        // A height of 48 with width 0 gives width 64 from a 64 × 48 image.
        QTest::addRow("width from the height") << 0 << QList<double>{0, 0, 0, 48}
                                               << QByteArray("64.00 0 0 48.00 0.00 793.89 cm /ImgJPEG1 Do Q") << QPoint(64, 48);
        // clang-format on
    }
    void imagesPlacees()
    {
        QFETCH(int, unite);
        QFETCH(QList<double>, position);
        QFETCH(QByteArray, ligne);
        QFETCH(QPoint, coin);
        EnvironnementTest env;
        const QString image = env.chemin(QStringLiteral("photo.jpg"));
        // The height-48 case takes a 64 × 48 image, the others 640 × 480.
        ecrireOctets(image, jpegQt(position[3] == 48 ? 64 : 640, position[3] == 48 ? 48 : 480, false));
        QPoint apres;
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFSetUnit(unite);
            p.PDFImage(image, position[0], position[1], position[2], position[3]);
            apres = QPoint(p.PDFGetX(), p.PDFGetY());
        });
        // A placed image writes exactly two rows: "q" and its cm placement ending in "Do Q".
        QCOMPARE(lignes, (Lignes{"q", ligne}));
        QCOMPARE(apres, coin);
    }

    // Each placement is an image of its own; size queries number nothing; the file may go at once.
    void imagesNumerotees()
    {
        EnvironnementTest env;
        const QString image = env.chemin(QStringLiteral("photo.jpg"));
        const QByteArray jpeg = jpegQt(40, 30, true);
        const QString chemin = env.chemin(QStringLiteral("images.pdf"));
        Plumet p;
        montrerAvis(p);
        p.PDFFileName(chemin);
        p.PDFSetUnit(0);
        p.PDFBeginDoc();
        // The file is written after the document begins, just before it is placed.
        ecrireOctets(image, jpeg);
        p.PDFImage(image, 10, 10, 40, 30);
        // The size queries read 40 and 30 for this image.
        QCOMPARE(p.PDFImageWidth(image), 40.0);
        QCOMPARE(p.PDFImageHeight(image), 30.0);
        p.PDFEndPage();
        p.PDFNewPage();
        p.PDFImage(image, 10, 10, 40, 30);
        // Removing the file before PDFEndDoc loses neither image: their bytes are already held.
        QFile::remove(image);
        p.PDFEndDoc();
        VERIFIER_QPDF(chemin);
        const LecturePdf pdf(lireOctets(chemin));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        // Page 2's placement draws ImgJPEG2.
        QCOMPARE(pdf.lignesContenu(2).value(1), QByteArray("40.00 0 0 30.00 10.00 801.89 cm /ImgJPEG2 Do Q"));
        // The image objects follow the resources object directly, and the second is numbered 2
        // although the size queries ran in between; this JPEG's colour space is grey.
        const int ressources = pdf.reference(pdf.pages().first(), "Resources");
        // clang-format off
        QCOMPARE(pdf.lignes(ressources).mid(2, 3), (Lignes{"/XObject << ", "/ImgJPEG1 " + QByteArray::number(ressources + 1) + " 0 R",
                                                           "/ImgJPEG2 " + QByteArray::number(ressources + 2) + " 0 R"}));
        // clang-format on
        QCOMPARE(pdf.lignes(ressources + 2).mid(1, 10),
                 (Lignes{"<</Type /XObject", "/Subtype /Image", "/Filter [/DCTDecode ]", "/Width 40", "/Height 30",
                         "/ColorSpace /DeviceGray", "/BitsPerComponent 8", "/Length " + QByteArray::number(jpeg.size()),
                         "/Name /ImgJPEG2>>", "stream"}));
        // The JPEG bytes go into the stream unchanged, between CRLF rows.
        QVERIFY(pdf.objet(ressources + 1).contains("stream\r\n" + jpeg + "\r\nendstream\r\n"));
        QVERIFY(env.dialogues.messages().isEmpty());
    }

    // The file is read again for each placement: a picture rewritten between two pages shows on
    // each page as it was when placed, also when it comes back to what it was.
    void imageRemplaceeEntreDeuxPages()
    {
        EnvironnementTest env;
        const QString image = env.chemin(QStringLiteral("photo.jpg"));
        const QByteArray avant = jpegQt(40, 30, true);
        const QByteArray apres = jpegQt(40, 30, false);
        const LecturePdf pdf(documentDessine(env.chemin(QStringLiteral("images.pdf")), [&](Plumet &p) {
            // Images 1 to 4 are expected to carry the bytes written just before each placement,
            // even where the fourth repeats the first.
            for (const QByteArray &jpeg : {avant, avant, apres, avant}) {
                ecrireOctets(image, jpeg);
                p.PDFImage(image, 10, 10, 40, 30);
            }
        }));
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        const int ressources = pdf.reference(pdf.pages().first(), "Resources");
        for (const auto &[numero, jpeg] : {std::pair{1, avant}, {2, avant}, {3, apres}, {4, avant}})
            QVERIFY2(pdf.objet(ressources + numero).contains("stream\r\n" + jpeg + "\r\nendstream\r\n"),
                     qPrintable(QStringLiteral("image %1").arg(numero)));
    }

    // Bytes held in memory make the same document as the same bytes read from a file.
    void imagesEnMemoire()
    {
        EnvironnementTest env;
        const QByteArray jpeg = jpegQt(64, 48, false);
        const QString fichier = env.chemin(QStringLiteral("photo.jpg"));
        ecrireOctets(fichier, jpeg);
        // Both documents are written to the same path, so only their contents can differ.
        const auto document = [&](bool enMemoire) {
            const QByteArray octets = documentDessine(env.chemin(QStringLiteral("memoire.pdf")), [&](Plumet &p) {
                if (enMemoire)
                    p.PDFImageJpeg(jpeg, 5, 6, 32, 0);
                else
                    p.PDFImage(fichier, 5, 6, 32, 0);
            });
            const qsizetype date = octets.indexOf("/CreationDate (D:");
            return octets.left(date) + octets.mid(date + 32); // the date is the document's only difference
        };
        const QByteArray depuisMemoire = document(true);
        QVERIFY(depuisMemoire.contains("stream\r\n" + jpeg + "\r\nendstream"));
        QCOMPARE(depuisMemoire, document(false));
        QVERIFY(env.dialogues.messages().isEmpty());
    }

    void imagesEnMemoireRefusees_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("raison");
        const QByteArray jpeg = jpegQt(20, 10, false);
        // clang-format off
        QTest::addRow("empty") << QByteArray() << QStringLiteral("Fichier image non JPEG.");
        // A cut stream is not taken as a JPEG, and a byte after the end marker fails the marker
        // check.
        QTest::addRow("too short") << jpeg.left(100) << QStringLiteral("Fichier image non JPEG.");
        QTest::addRow("bad header") << jpeg + "x" << QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.");
        // clang-format on
    }
    void imagesEnMemoireRefusees()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, raison);
        EnvironnementTest env;
        const Lignes lignes = dessiner(env, [&](Plumet &p) { p.PDFImageJpeg(octets, 1, 2, 3, 4); });
        // A refused image writes nothing and posts one message ending with the common sentence.
        QVERIFY(lignes.isEmpty());
        QCOMPARE(env.dialogues.messages().size(), 1);
        QCOMPARE(env.dialogues.messages().first().texte,
                 raison + QStringLiteral("\r\nImpossible d'inclure l'image dans le fichier PDF."));
    }

    void imagesRefusees_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("largeurLue"); // the width query takes capitals
        QTest::addColumn<QString>("raison");
        const QByteArray jpeg = jpegQt(20, 10, false);
        // clang-format off
        QTest::addRow("no dot") << QStringLiteral("photo") << jpeg << false
                                << QStringLiteral("Le fichier image %1 ne possède pas d'extension.");
        // Only lowercase extensions are accepted for placing; ".JPG" still passes the width query,
        // which reads 20.
        QTest::addRow("capitals") << QStringLiteral("photo.JPG") << jpeg << true
                                  << QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.");
        QTest::addRow("mixed case") << QStringLiteral("photo.Jpg") << jpeg << false
                                    << QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.");
        QTest::addRow("other format") << QStringLiteral("photo.png") << jpeg << false
                                      << QStringLiteral("Format d'image non supportée.\r\nSeule les images de types JPG sont supportées.");
        // An empty content writes no file, so the path does not exist.
        QTest::addRow("missing") << QStringLiteral("absente.jpg") << QByteArray() << false
                                 << QStringLiteral("Fichier image non JPEG.");
        QTest::addRow("bad header") << QStringLiteral("faux.jpeg") << jpeg + "x" << false
                                    << QStringLiteral("Marqueur de début JPEG ou marqueur de fin JPEG non valide.");
        // Files read whole: none above the cap, and nothing but a regular file.
        QTest::addRow("above the cap") << QStringLiteral("enorme.jpg") << QByteArray("taille") << false
                                       << QStringLiteral("Fichier image trop grand.");
        QTest::addRow("named pipe") << QStringLiteral("tube.jpg") << QByteArray("tube") << false
                                    << QStringLiteral("Fichier image non JPEG.");
        // clang-format on
    }
    void imagesRefusees()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(bool, largeurLue);
        QFETCH(QString, raison);
        EnvironnementTest env;
        const QString chemin = env.chemin(nom);
        // "tube" and "taille" are markers, not contents: one makes a FIFO, the other a file grown
        // past kTailleMaxiJpeg.
        if (contenu == "tube")
            QVERIFY(mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
        else if (!contenu.isEmpty())
            ecrireOctets(chemin, contenu);
        if (contenu == "taille")
            QVERIFY(QFile(chemin).resize(kTailleMaxiJpeg + 1)); // sparse: no disk is used
        // A %1 in the reason stands for the path.
        const QString texte = (raison.contains(QLatin1String("%1")) ? raison.arg(chemin) : raison)
            + QStringLiteral("\r\nImpossible d'inclure l'image dans le fichier PDF.");
        const Lignes lignes = dessiner(env, [&](Plumet &p) {
            p.PDFImage(chemin, 1, 2, 3, 4);
            // The height and width queries on a refused file return 0 and each post their own
            // message, except the width query on ".JPG".
            QCOMPARE(p.PDFImageHeight(chemin), 0.0);
            QCOMPARE(p.PDFImageWidth(chemin), largeurLue ? 20.0 : 0.0);
            QCOMPARE(p.PDFGetX(), 1); // nothing moved
        });
        QVERIFY(lignes.isEmpty());
        // Placement, height and width give three messages; two when the width is read.
        QCOMPARE(env.dialogues.messages().size(), largeurLue ? 2 : 3);
        for (const Message &m : env.dialogues.messages()) {
            QCOMPARE(m.titre, QStringLiteral("Fichier Image - Plumet 4.1"));
            QCOMPARE(m.texte, texte);
            QCOMPARE(m.icone, Icone::Critique);
        }
    }
};

QTEST_MAIN(TestPlumetDessin)
#include "TestPlumetDessin.moc"
