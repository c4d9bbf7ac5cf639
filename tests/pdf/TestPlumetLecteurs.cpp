/*
 * Writes one rich document in initTestCase, with text in several fonts, cells, lines, shapes,
 * links, three JPEG images, bookmarks and two page formats. Each slot then reads that document
 * back with qpdf, pdftotext, pdfinfo, pdffonts or pdfimages through executer(). The environment,
 * the image paths, the output path and its bytes are members shared by every slot, so all the
 * checks depend on initTestCase having run. If one tool cannot be found, the whole case is
 * skipped. reproductible writes the document a second time and compares the two files with the
 * creation date blanked out.
 */
#include "EnvironnementTest.h"
#include "LecturePdf.h"

#include "pdf/Plumet.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// These strings mix accented letters, €, «», parentheses and a backslash, so the readers check
// escaping and encoding as well as content.
const QString kTitre = QStringLiteral("Fiche Paramètre JOB 12 – coût 5 €");
const QString kAuteur = QStringLiteral("Jérôme (soudeur) \\ atelier");
const QString kLigneFrancaise = QStringLiteral("Épaisseur 2,5 mm² à 45° : coût 12,50 € l'unité « çà »");

// Paths of the three JPEG files that initTestCase writes.
struct Images
{
    QString gris, couleur, cmjn;
};

// Everything the writer can put on a page, over two pages of different formats, with all the
// published fonts declared.
void ecrireDocumentComplet(const QString &chemin, const QString &polices, const Images &images)
{
    Plumet p;
    // montrerAvis(p) is called on the writer. initTestCase requires that no message be recorded
    // while this document is written.
    montrerAvis(p);
    p.PDFFileName(chemin);
    p.PDFLoadAfm(polices);
    p.PDFTitle(kTitre);
    p.PDFAuthor(kAuteur);
    p.PDFSubject(QStringLiteral("Essai"));
    // The unit is points, so every coordinate below is in points.
    p.PDFSetUnit(0);
    p.PDFSetZoomMode(1);
    // Layout 3 writes no /PageLayout.
    p.PDFSetLayoutMode(3);
    p.PDFUseOutlines(true);
    p.PDFBeginDoc();
    p.PDFSetBookmark(QStringLiteral("Fiche paramètre"));
    // The level 1 bookmark becomes the child of the first one, as signetsRelus expects.
    p.PDFSetBookmark(QStringLiteral("En-tête « € »"), 1, 40);
    p.PDFSetFont(0, 12, 2);
    p.PDFTextOut(kLigneFrancaise, 40, 60);
    p.PDFSetFont(2, 10, 13);
    p.PDFTextOut(QStringLiteral("Souligné (entre parenthèses) et \\ barre"), 40, 90);
    p.PDFSetRotation(30);
    p.PDFTextOut(QStringLiteral("Tourné"), 400, 90);
    p.PDFSetFont(1, 9);
    p.PDFSetBorder(1);
    p.PDFSetFill(true);
    p.PDFSetDrawColor(QList<double>{230, 230, 255});
    p.PDFSetAlignement(3);
    p.PDFCell(QStringLiteral("Texte justifié dans une cellule encadrée, assez long pour aller à la ligne "
                             "plusieurs fois.\r\nDeuxième paragraphe."),
              40, 110, 250, 14);
    p.PDFSetAlignement(0);
    p.PDFSetBorder(2345);
    p.PDFCell(QStringLiteral("Centré"), 300, 110, 100, 14);
    p.PDFSetLineStyle(2);
    p.PDFSetLineColor(QStringLiteral("#C00000"));
    p.PDFDrawLineHor(40, 250, 500);
    p.PDFDrawLineVer(40, 250, 30);
    p.PDFSetLineStyle(0);
    p.PDFDrawLine(40, 300, 540, 320);
    p.PDFSetDrawMode(2);
    p.PDFSetDrawColor(65535);
    p.PDFDrawRectangle(40, 340, 100, 40, QStringLiteral("https://exemple.org/fiche?a=(1)"));
    p.PDFDrawEllipse(160, 340, 60, 40, QStringLiteral("https://exemple.org/e"));
    p.PDFSetDrawMode(1);
    p.PDFDrawPolygon({240, 340, 300, 340, 270, 380});
    p.PDFSetTextColor(0);
    p.PDFSetFont(0, 10);
    p.PDFLink(320, 360, QStringLiteral("Lien vers l'aide"), QStringLiteral("https://exemple.org/aide"));
    p.PDFImage(images.gris, 40, 400, 120, 0);
    p.PDFImage(images.couleur, 180, 400, 0, 90, QStringLiteral("https://exemple.org/photo"));
    p.PDFImage(images.cmjn, 320, 400, 60, 60);
    p.PDFSetFont(3, 14);
    p.PDFTextOut(QStringLiteral("abg"), 40, 560);
    p.PDFSetFont(4, 14);
    p.PDFTextOut(QStringLiteral("3456"), 40, 590);
    p.PDFEndPage();
    // A3 then orientation 0, set before PDFNewPage: page 2 is 1190.55 × 841.89 rounded to 1191 ×
    // 842 points.
    p.PDFFormatPage(1);
    p.PDFOrientation(0);
    p.PDFNewPage();
    p.PDFSetBookmark(QStringLiteral("Paramètres"), 0, 20);
    p.PDFSetFont(0, 10, 1);
    p.PDFSetTextColor(0);
    p.PDFTextOut(QStringLiteral("Deuxième page"), 40, 40);
    // The colour image is used a second time, so pdfimages lists it again on page 2.
    p.PDFImage(images.couleur, 40, 60, 80, 0);
    p.PDFEndPage();
    p.PDFEndDoc();
}

QByteArray sansDate(QByteArray octets)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:\\d{14}\\)"));
    // fromLatin1 and toLatin1 map bytes 0 to 255 one to one, so every byte other than the date is
    // kept.
    return QString::fromLatin1(octets).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

} // namespace

class TestPlumetLecteurs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char *outil : {"qpdf", "pdftotext", "pdffonts", "pdfimages", "pdfinfo"}) {
            // QSKIP in initTestCase skips every test of the class.
            if (programme(QLatin1String(outil)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(outil))));
        }
        // The environment is created only after all the tools have been found. It stays alive
        // across the slots.
        m_env = std::make_unique<EnvironnementTest>();
        const QString polices = m_env->chemin(QStringLiteral("Polices"));
        QDir().mkpath(polices);
        // Every AFM file from TREVOLUX_AFM_DIR is copied, which gives the fourteen fonts that
        // policesDeclarees counts.
        for (const QString &f :
             QDir(QStringLiteral(TREVOLUX_AFM_DIR)).entryList({QStringLiteral("*.afm")}, QDir::Files))
            QFile::copy(QStringLiteral(TREVOLUX_AFM_DIR "/") + f, polices + QLatin1Char('/') + f);
        m_images = {m_env->chemin(QStringLiteral("gris.jpg")), m_env->chemin(QStringLiteral("couleur.jpeg")),
                    m_env->chemin(QStringLiteral("cmjn.jpg"))};
        ecrireOctets(m_images.gris, jpegQt(60, 40, true));
        ecrireOctets(m_images.couleur, jpegQt(96, 72, false));
        ecrireOctets(m_images.cmjn, jpegCmjn());
        m_chemin = m_env->chemin(QStringLiteral("complet.pdf"));
        ecrireDocumentComplet(m_chemin, polices, m_images);
        m_octets = lireOctets(m_chemin);
        // Writing the document must not have raised any message.
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    void tableDesReferences()
    {
        const LecturePdf pdf(m_octets);
        QVERIFY2(pdf.erreur().isEmpty(), qPrintable(pdf.erreur()));
        QCOMPARE(pdf.pages().size(), 2);
    }

    // VERIFIER_QPDF checks the whole file with qpdf.
    void qpdfSansAvertissement() { VERIFIER_QPDF(m_chemin); }

    void texteRelu()
    {
        const QString texte = QString::fromUtf8(
            executer(programme(QStringLiteral("pdftotext")),
                     {QStringLiteral("-enc"), QStringLiteral("UTF-8"), m_chemin, QStringLiteral("-")}));
        QVERIFY2(texte.contains(kLigneFrancaise), qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("Souligné (entre parenthèses) et \\ barre")));
        QVERIFY(texte.contains(QStringLiteral("Centré")));
        QVERIFY(texte.contains(QStringLiteral("Deuxième page")));
    }

    void informationsRelues()
    {
        const QString info =
            QString::fromUtf8(executer(programme(QStringLiteral("pdfinfo")),
                                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                                        QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), m_chemin}));
        // pdfinfo pads its labels with spaces, so the label, the value and the newline are matched
        // together.
        QVERIFY2(info.contains(QStringLiteral("Title:           ") + kTitre + QLatin1Char('\n')), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Author:          ") + kAuteur + QLatin1Char('\n')));
        QVERIFY(info.contains(QStringLiteral("Producer:        Dornel\n")));
        QVERIFY(info.contains(QStringLiteral("ModDate:         \n")));
        QVERIFY(info.contains(QStringLiteral("Pages:           2\n")));
        QVERIFY(info.contains(QStringLiteral("595.28 x 841.89 pts (A4)")));
        // pdfinfo rounds page 2's landscape A3 to whole points.
        QVERIFY(info.contains(QStringLiteral("1191 x 842 pts (A3)")));
    }

    void signetsRelus()
    {
        const QByteArray json = executer(programme(QStringLiteral("qpdf")),
                                         {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), m_chemin});
        // Two top-level items with one child under the first.
        const QJsonArray plan = QJsonDocument::fromJson(json).object().value(QStringLiteral("outlines")).toArray();
        QCOMPARE(plan.size(), 2);
        QCOMPARE(plan[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Fiche paramètre"));
        const QJsonArray enfants = plan[0].toObject().value(QStringLiteral("kids")).toArray();
        QCOMPARE(enfants.size(), 1);
        QCOMPARE(enfants[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("En-tête « € »"));
        QCOMPARE(plan[1].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Paramètres"));
        QCOMPARE(plan[1].toObject().value(QStringLiteral("destpageposfrom1")).toInt(), 2);
    }

    void policesDeclarees()
    {
        const QString liste = QString::fromUtf8(executer(programme(QStringLiteral("pdffonts")), {m_chemin}));
        // mid(2) skips the two header lines of the pdffonts table.
        const QStringList lignes = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QCOMPARE(lignes.size(), 14);
        QStringList vues;
        for (const QString &l : lignes) {
            const QStringList champs = l.simplified().split(QLatin1Char(' '));
            vues << champs[0];
            QCOMPARE(champs[1], QStringLiteral("Type"));
            QCOMPARE(champs[2], QStringLiteral("1"));
            const bool symboles = champs[0] == QStringLiteral("Symbol") || champs[0] == QStringLiteral("ZapfDingbats");
            // The symbol fonts keep their own encoding.
            QCOMPARE(champs[3], symboles ? champs[0] : QStringLiteral("WinAnsi"));
            // The fifth column tells whether the font is embedded.
            QCOMPARE(champs[4], QStringLiteral("no")); // not embedded
        }
        QVERIFY(vues.contains(QStringLiteral("Helvetica-Bold")));
        QVERIFY(vues.contains(QStringLiteral("Times-BoldItalic")));
        QVERIFY(vues.contains(QStringLiteral("ZapfDingbats")));
    }

    void imagesRelues()
    {
        const QString liste =
            QString::fromUtf8(executer(programme(QStringLiteral("pdfimages")), {QStringLiteral("-list"), m_chemin}));
        QStringList lues;
        // The first two lines of pdfimages -list are headers. Column 1, the image number, is left
        // out of the comparison.
        for (const QString &l : liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2)) {
            const QStringList c = l.simplified().split(QLatin1Char(' '));
            // page, type, width, height, colour, components, bits, encoding
            lues << QStringList{c[0], c[2], c[3], c[4], c[5], c[6], c[7], c[8]}.join(QLatin1Char(' '));
        }
        QCOMPARE(
            lues,
            (QStringList{QStringLiteral("1 image 60 40 gray 1 8 jpeg"), QStringLiteral("1 image 96 72 rgb 3 8 jpeg"),
                         QStringLiteral("1 image 8 8 cmyk 4 8 jpeg"), QStringLiteral("2 image 96 72 rgb 3 8 jpeg")}));
        const QString prefixe = m_env->chemin(QStringLiteral("extrait"));
        // With -all, each image is saved in its stored format, named prefixe-000.jpg to
        // prefixe-003.jpg in page order.
        executer(programme(QStringLiteral("pdfimages")), {QStringLiteral("-all"), m_chemin, prefixe});
        const QStringList sources{m_images.gris, m_images.couleur, m_images.cmjn, m_images.couleur};
        for (int i = 0; i < sources.size(); ++i)
            QCOMPARE(lireOctets(prefixe + QStringLiteral("-00%1.jpg").arg(i)), lireOctets(sources[i]));
    }

    // The same document written twice is the same file but for its creation date.
    void reproductible()
    {
        const QString second = m_env->chemin(QStringLiteral("second.pdf"));
        ecrireDocumentComplet(second, m_env->chemin(QStringLiteral("Polices")), m_images);
        // The same inputs must give the same bytes once the creation date is blanked, so nothing
        // else in the output may vary from run to run.
        QCOMPARE(sansDate(lireOctets(second)), sansDate(m_octets));
    }

private:
    std::unique_ptr<EnvironnementTest> m_env;
    Images m_images;
    QString m_chemin;
    QByteArray m_octets;
};

QTEST_MAIN(TestPlumetLecteurs)
#include "TestPlumetLecteurs.moc"
