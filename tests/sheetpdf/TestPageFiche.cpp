/*
 * Prints a set of named variants of a complete sheet once, then checks the resulting PDFs through
 * external tools. initTestCase applies each modification in fiches() to ficheComplete(), writes
 * the page and keeps the words read from it in m_mots. The test slots then look those words up by
 * variant name to check positions, sizes, labels, values and marks. Other slots run pdffonts,
 * pdfinfo, qpdf, pdfimages, pdftotext and pdftoppm on the same files to check fonts, document
 * information, bookmarks, pictures, whole-page text and colours. If any of these tools is missing,
 * the whole test is skipped before anything is written.
 */
#include "EnvironnementTest.h"
#include "FichesPage.h"
#include "LecturePdf.h"

#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>

namespace {

using Modification = std::function<void(EntreePage &)>;

// The sheets printed once for the whole test, by name.
const std::map<QString, Modification> &fiches()
{
    // clang-format off
    static const std::map<QString, Modification> f = {
        {QStringLiteral("complete"), [](EntreePage &) {}},
        {QStringLiteral("vierge"), [](EntreePage &e) { e.fiche.comboMAG[ChampMAG::NumeroParam].clear(); }},
        {QStringLiteral("fronius"),
         [](EntreePage &e) {
             // This variant and the next differ only in the arc correction unit, amperes here and
             // volts there, which changes the row labels checked in abreviations.
             e.fiche.comboMAG[ChampMAG::MarqueGenerateur] = QStringLiteral("FRONIUS");
             e.fiche.comboMAG[ChampMAG::UniteCorrectionArc] = QStringLiteral("A");
         }},
        {QStringLiteral("fronius-volts"),
         [](EntreePage &e) {
             e.fiche.comboMAG[ChampMAG::MarqueGenerateur] = QStringLiteral("FRONIUS");
             e.fiche.comboMAG[ChampMAG::UniteCorrectionArc] = QStringLiteral("V");
         }},
        {QStringLiteral("10-2-3"), [](EntreePage &e) { e.fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("10-2-3"); }},
        {QStringLiteral("1-2-3"), [](EntreePage &e) { e.fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("1-2-3"); }},
        {QStringLiteral("validee"), [](EntreePage &e) { e.fiche.cordonConforme = true; }},
        {QStringLiteral("sans-couts"), [](EntreePage &e) { e.afficherCouts = false; }},
        {QStringLiteral("energie-6"),
         [](EntreePage &e) {
             // These values are set on the page input directly, after the sheet is derived, so
             // they reach the page as written, with comma decimals.
             e.energie = QStringLiteral("12,345");
             e.gazConsomme = QStringLiteral("1,99");
             e.legendeSection = QStringLiteral("Z (Ht)");
         }},
        {QStringLiteral("sans-modificateur"),
         [](EntreePage &e) {
             // A modifier made only of spaces still becomes the document's author (see
             // informations), while the row "no direction, safety bead no" expects its other marks
             // gone.
             e.fiche.combo[ChampEntete::Modificateur] = QStringLiteral("   ");
             e.fiche.optSR = {false, true};
             e.fiche.optionSens = {};
         }},
        {QStringLiteral("valeurs-douteuses"),
         [](EntreePage &e) {
             // The gas text is no number and the day holds a placeholder; variantes expects both
             // values to be left out of the page.
             e.gazConsomme = QStringLiteral("beaucoup");
             e.fiche.combo[ChampEntete::JourCreation] = QStringLiteral("dd");
         }},
    };
    // clang-format on
    return f;
}

// One expected word: the variant it is read from, its text, its position in points and its font
// size. The y values grow down the page, from the heading near 32 to the signature date near 827
// on the 842-point page.
struct Attendu
{
    const char *fiche;
    const char *mot;
    double x;
    double y;
    double taille;
};

} // namespace

class TestPageFiche : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSKIP in initTestCase skips every slot, so no check runs with a missing tool.
        for (const char *outil : {"qpdf", "pdftotext", "pdffonts", "pdfimages", "pdfinfo", "pdftoppm"}) {
            if (programme(QLatin1String(outil)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(outil))));
        }
        // The environment is created only once all tools are found, so a skipped run never builds
        // it.
        m_env = std::make_unique<EnvironnementTest>();
        // Each variant starts from a fresh complete sheet, so modifications never add up from one
        // variant to the next.
        for (const auto &[nom, modifier] : fiches()) {
            EntreePage e = ficheComplete();
            modifier(e);
            // The result of ecrireFichePdf is false on success, so the negation fails the setup on
            // any write error.
            QVERIFY(!ecrireFichePdf(chemin(nom), e, chargerImagesPage(e).images));
            m_mots[nom] = motsPage(chemin(nom));
        }
        // Printing all the variants must raise no dialog message and leave the program's TEMP
        // folder empty.
        QVERIFY(m_env->dialogues.messages().isEmpty());
        QVERIFY(QDir(m_env->dossierProgramme() + QStringLiteral("/TEMP")).isEmpty());
    }

    // Sampled texts stand where the form puts them, in their size.
    void textesEnPlace_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("taille");
        // clang-format off
        const Attendu attendus[] = {
            // heading and identification
            {"complete", "FICHE", 147, 32.5, 15},           {"complete", "03/11/2008", 215, 57.25, 10},
            {"complete", "15/06/2022", 392.5, 57.25, 10},    {"complete", "J.", 153, 74.25, 10},
            {"complete", "P.", 330.5, 74.25, 10},            {"complete", "Usine", 480, 74.25, 7},
            {"complete", "Phase:", 480, 40, 8},              {"complete", "Démarrage", 540, 40, 8},
            {"complete", "X", 527.5, 41, 10},                {"complete", "Machine", 15, 111.5, 10},
            {"complete", "Cellule", 60, 111.5, 10},          {"complete", "Support", 60, 128.5, 10},
            {"complete", "J", 522, 111, 8},                  {"complete", "012", 541.5, 124, 20},
            {"complete", "PB", 302.5, 128.5, 10},            {"vierge", "Norme", 15, 96, 16},
            {"10-2-3", "10-2-3", 541.5, 124, 12},            {"10-2-3", "G-T-P", 541.5, 110, 12},
            {"1-2-3", "1-2-3", 541.5, 124, 15},
            // frames and the left half of the table
            {"complete", "Informations", 15, 148, 12},       {"complete", "Photo", 302.5, 393, 12},
            {"complete", "1", 21, 533, 12},                  {"complete", "14", 17, 760.5, 12},
            {"complete", "28", 306.5, 760.5, 12},            {"complete", "Vitesse", 45, 533, 10},
            {"complete", "8.5", 235, 533, 10},               {"complete", "7,5", 235, 603, 10},
            {"fronius", "Correction", 45, 568, 10},          {"complete", "60", 235, 743, 10},
            // computed values and circuit
            {"complete", "Rampe", 334.5, 533, 10},           {"complete", "0.2", 524.5, 533, 10},
            {"complete", "3,763", 524.5, 550.5, 10},         {"energie-6", "12,345", 524.5, 550.5, 9},
            {"complete", "16,85", 524.5, 568, 10},           {"complete", "2,00", 524.5, 603, 10},
            {"complete", "Résistivité", 334.5, 638, 10},     {"complete", "18", 524.5, 655.5, 10},
            {"complete", "Pulse", 334.5, 673, 10},           {"complete", "2T", 524.5, 760.5, 10},
            // general information
            {"complete", "ABB", 105, 164.5, 10},             {"complete", "LINCOLN", 105, 182, 10},
            {"complete", "Cordon", 105, 252, 10},            {"complete", "120", 392.5, 234.5, 10},
            {"complete", "M21", 392.5, 164.5, 10},           {"complete", "G3Si1", 392.5, 199.5, 10},
            {"complete", "Stick-out", 460, 217, 10},         {"complete", "OUI", 485.5, 252, 10},
            {"complete", "2.5", 75, 358, 10},                {"complete", "S355", 165, 375.5, 10},
            // joint, angles and validation
            {"complete", "Poussé", 105, 314, 10},            {"complete", "Montante", 202, 314, 10},
            {"complete", "70°", 370, 307, 10},               {"complete", "45°", 464, 307, 10},
            {"complete", "I1", 540, 288, 10},                {"complete", "0.5", 559.5, 305.5, 10},
            {"complete", "Tôles", 302.5, 358, 10},           {"complete", "0°", 400.5, 375.5, 10},
            {"complete", "Rédacteur", 73, 778.5, 12},        {"complete", "P.", 15, 795, 10},
            {"complete", "A.", 205, 795, 10},                {"complete", "C.", 398, 795, 10},
            {"complete", "Signature", 475.6, 809.5, 8},      {"complete", "05/03/2024", 25, 827.5, 10},
            {"sans-modificateur", "J.", 15, 795, 10},        {"complete", "Cordon", 520, 487.5, 10},
        };
        // clang-format on
        for (const Attendu &a : attendus)
            QTest::addRow("%s: %s", a.fiche, a.mot) << a.fiche << QString::fromUtf8(a.mot) << a.x << a.y << a.taille;
    }
    void textesEnPlace()
    {
        QFETCH(QString, fiche);
        QFETCH(QString, mot);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, taille);
        // motA finds the word near the given point; a missing word gives no value, and the message
        // names the text and point.
        const std::optional<MotPage> trouve = motA(m_mots.at(fiche), mot, x, y);
        QVERIFY2(trouve, qPrintable(QStringLiteral("%1 not at %2, %3").arg(mot).arg(x).arg(y)));
        // Both sizes are rounded before comparing, so 9.6 and 10 match, while a value set at 9.4
        // would not match 10.
        QCOMPARE(qRound(trouve->taille()), qRound(taille));
    }

    // A sheet without parameter number prints labels, titles and the names of its verifier and
    // approver, and none of its values.
    void ficheVierge()
    {
        // Labels must appear and values must not; "P." and "J." stand for names that a blank sheet
        // leaves out.
        const QStringList textes = textesPage(m_mots.at(QStringLiteral("vierge")));
        for (const char *libelle : {"Robot", "Torche", "Rédacteur", "Approbateur", "Signature", "28", "Résistivité",
                                    "Inductance", "Orientation", "Cordon", "A.", "C."})
            QVERIFY2(textes.contains(QString::fromUtf8(libelle)), libelle);
        for (const char *valeur : {"012", "ABB", "8.5", "Poussé", "OUI", "70°", "Pulse", "On", "NC", "P.", "J.",
                                   "05/03/2024", "03/11/2008", "Cellule", "X", "I1"})
            QVERIFY2(!textes.contains(QString::fromUtf8(valeur)), valeur);
        // "Cordon" appears as a value label on the complete sheet too, so the blank sheet must
        // show it exactly once.
        QCOMPARE(textes.count(QStringLiteral("Cordon")), 1); // "Cordon S/R" alone
    }

    // The labels of rows 1, 3 and 15, word by word.
    void abreviations_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QStringList>("vitesse");
        QTest::addColumn<QStringList>("correction");
        QTest::addColumn<QStringList>("rampe");
        // The first and second lists are read on rows 1 and 3 of the left half; the third is on
        // row 1 of the right half. The generator-brand variants add a bracketed suffix and, with
        // amperes, shorten the correction label to one word.
        QTest::addRow("other brand") << "complete" << QStringList{"Vitesse", "du", "fil"}
                                     << QStringList{"Correction", "d'arc"} << QStringList{"Rampe", "ARC", "OFF"};
        QTest::addRow("FRONIUS, amperes") << "fronius" << QStringList{"Vitesse", "du", "fil", "(P)"}
                                          << QStringList{"Correction"} << QStringList{"Rampe", "ARC", "OFF", "(SL)"};
        QTest::addRow("FRONIUS, volts") << "fronius-volts" << QStringList{"Vitesse", "du", "fil", "(P)"}
                                        << QStringList{"Correction", "d'arc", "(AL.1)"}
                                        << QStringList{"Rampe", "ARC", "OFF", "(SL)"};
    }
    void abreviations()
    {
        QFETCH(QString, fiche);
        QFETCH(QStringList, vitesse);
        QFETCH(QStringList, correction);
        QFETCH(QStringList, rampe);
        const QList<MotPage> &mots = m_mots.at(fiche);
        // The baselines 533 and 568 and the cell limits 45 to 227.5 and 334.5 to 515 come from the
        // form; ligne keeps only words wholly inside those limits.
        QCOMPARE(ligne(mots, 533, 45, 227.5), vitesse);
        QCOMPARE(ligne(mots, 568, 45, 227.5), correction);
        QCOMPARE(ligne(mots, 533, 334.5, 515), rampe);
    }

    void marquesDuCordon_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<int>("marques");
        // Only a numbered sheet that is not validated carries NC marks; validation or a blank
        // sheet removes all four.
        QTest::addRow("numbered, not validated") << "complete" << 4;
        QTest::addRow("validated") << "validee" << 0;
        QTest::addRow("blank") << "vierge" << 0;
    }
    void marquesDuCordon()
    {
        QFETCH(QString, fiche);
        QFETCH(int, marques);
        QCOMPARE(textesPage(m_mots.at(fiche)).count(QStringLiteral("NC")), marques);
    }

    void variantes_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QStringList>("absents");
        // clang-format off
        QTest::addRow("costs shown") << "complete" << QStringList{"(Poids", "(Coût", "0,05", "litres", "mm²"}
                                     << QStringList{};
        QTest::addRow("costs hidden") << "sans-couts" << QStringList{"Section"} << QStringList{"(Poids", "(Coût"};
        // With a leg length the section words give way to height words, and a small gas volume
        // uses the singular "litre".
        QTest::addRow("leg, one litre") << "energie-6" << QStringList{"Hauteur", "(Z)", "litre", "mm"}
                                        << QStringList{"litres", "mm²", "Section"};
        QTest::addRow("no direction, safety bead no") << "sans-modificateur" << QStringList{"NON"}
                                                      << QStringList{"Poussé", "OUI"};
        // A gas text that is no number leaves its value out; a placeholder left in a date leaves
        // the date out, in either language.
        QTest::addRow("doubtful values") << "valeurs-douteuses" << QStringList{"Gaz", "15/06/2022"}
                                         << QStringList{"beaucoup", "litres", "dd/11/2008"};
        // clang-format on
    }
    void variantes()
    {
        QFETCH(QString, fiche);
        QFETCH(QStringList, presents);
        QFETCH(QStringList, absents);
        const QStringList textes = textesPage(m_mots.at(fiche));
        // Each text is matched as a whole word from the page's word list, so "(Poids" must keep
        // its bracket to match.
        for (const QString &p : presents)
            QVERIFY2(textes.contains(p), qPrintable(p));
        for (const QString &a : absents)
            QVERIFY2(!textes.contains(a), qPrintable(a));
    }

    // A value wider than its cell is set smaller and stays inside the cell's rules.
    void valeurTropLarge()
    {
        const QList<MotPage> &mots = m_mots.at(QStringLiteral("complete"));
        // The torch value is found by its exact text; the checks below need it to end before x 100
        // and to be set below 9.5 points.
        const auto torche =
            std::find_if(mots.cbegin(), mots.cend(), [](const MotPage &m) { return m.texte == QLatin1String("A360"); });
        QVERIFY(torche != mots.cend());
        QVERIFY(torche->xMax < 100);
        QVERIFY(torche->taille() < 9.5);
        // The first word of the same value still starts at the cell's left edge on the row at 314.
        QVERIFY(motA(mots, QStringLiteral("Binzel"), 15, 314));
    }

    void documentsValides_data()
    {
        QTest::addColumn<QString>("fiche");
        for (const auto &[nom, modifier] : fiches())
            QTest::addRow("%s", qPrintable(nom)) << nom;
    }
    void documentsValides()
    {
        QFETCH(QString, fiche);
        // VERIFIER_QPDF checks the file's structure before its fonts are listed.
        VERIFIER_QPDF(chemin(fiche));
        const QStringList lignes = QString::fromUtf8(executer(programme(QStringLiteral("pdffonts")), {chemin(fiche)}))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                       .mid(2);
        QStringList polices;
        for (const QString &l : lignes) {
            const QStringList champs = l.simplified().split(QLatin1Char(' '));
            polices << champs[0];
            // Columns 1 to 4 of a font row are the type, split into two words by the space in
            // "Type 1", then the encoding and the embedded flag; each font must be a Type 1 font
            // in WinAnsi encoding and not embedded.
            QCOMPARE(champs.mid(1, 4), (QStringList{"Type", "1", "WinAnsi", "no"}));
        }
        polices.sort();
        // The sorted names must be exactly these three base fonts, with no duplicate and no other
        // font.
        QCOMPARE(polices, (QStringList{"Helvetica", "Helvetica-Bold", "Helvetica-Oblique"}));
    }

    void informations_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("auteur");
        // clang-format off
        QTest::addRow("numbered") << "complete" << "Fiche Paramètre JOB 12" << "P. Durand";
        QTest::addRow("blank") << "vierge" << "Fiche Paramètre VIERGE" << "P. Durand";
        QTest::addRow("group-task-programme") << "10-2-3" << "Fiche Paramètre JOB 10-2-3" << "P. Durand";
        QTest::addRow("modifier of blanks") << "sans-modificateur" << "Fiche Paramètre JOB 12" << "   ";
        // clang-format on
    }
    void informations()
    {
        QFETCH(QString, fiche);
        QFETCH(QString, titre);
        QFETCH(QString, auteur);
        const QString info = QString::fromUtf8(executer(
            programme(QStringLiteral("pdfinfo")), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin(fiche)}));
        // pdfinfo pads each label to a fixed column; the trailing newline makes the title match
        // whole, not just a prefix of a longer title.
        QVERIFY2(info.contains(QStringLiteral("Title:           ") + titre + u'\n'), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Author:          ") + auteur + u'\n'), qPrintable(info));
        QVERIFY(info.contains(QStringLiteral("Producer:        Dornel\n")));
        QVERIFY(info.contains(QStringLiteral("Pages:           1\n")));
        // 595 by 842 points is the A4 page that the bookmark heights below are measured against.
        QVERIFY(info.contains(QStringLiteral("595 x 842 pts (A4)")));
    }

    void titreDesDocuments_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("numbered") << "7" << "/a/Trevolux_7.pdf" << "Fiche Paramètre JOB 7";
        // An empty number gives the blank title; a target named as the blank form gives it too,
        // even with a number and with backslash separators.
        QTest::addRow("blank") << "" << "/a/x.pdf" << "Fiche Paramètre VIERGE";
        QTest::addRow("named blank") << "7" << "C:\\a\\Trevolux_Vierge.pdf" << "Fiche Paramètre VIERGE";
        // The file name is compared case-sensitively, so the lower-case name keeps the numbered
        // title.
        QTest::addRow("name compared exactly") << "7" << "/a/trevolux_vierge.pdf" << "Fiche Paramètre JOB 7";
        // clang-format on
    }
    void titreDesDocuments()
    {
        QFETCH(QString, numero);
        QFETCH(QString, cible);
        QFETCH(QString, titre);
        FicheParametres f;
        f.comboMAG[ChampMAG::NumeroParam] = numero;
        QCOMPARE(titreDocument(f, cible), titre);
    }

    // The ten bookmarks: the sheet, and nine parts of it one level down, at their heights.
    void signets()
    {
        // qpdf prints the outlines as JSON, restricted to the outlines key.
        const QByteArray json = executer(
            programme(QStringLiteral("qpdf")),
            {QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), chemin(QStringLiteral("complete"))});
        const QJsonArray plan = QJsonDocument::fromJson(json).object().value(QStringLiteral("outlines")).toArray();
        QCOMPARE(plan.size(), 1);
        QCOMPARE(plan[0].toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Fiche paramètre"));
        const QJsonArray enfants = plan[0].toObject().value(QStringLiteral("kids")).toArray();
        // clang-format off
        const std::pair<const char *, double> attendus[] = {
            {"En-tête", 0}, {"Norme utilisée", 80}, {"N° du paramètre", 100}, {"Infos Générales", 120},
            {"Configuration Torche", 250}, {"Configuration Pièces", 310}, {"Photo", 380}, {"Paramètres", 495},
            {"Rédacteur", 760}};
        // clang-format on
        QCOMPARE(enfants.size(), qsizetype(std::size(attendus)));
        for (qsizetype i = 0; i < enfants.size(); ++i) {
            const QJsonObject e = enfants[i].toObject();
            QCOMPARE(e.value(QStringLiteral("title")).toString(), QString::fromUtf8(attendus[i].first));
            // Each of the nine parts must have no bookmark of its own below it.
            QCOMPARE(e.value(QStringLiteral("kids")).toArray().size(), 0);
            // Index 3 of an XYZ destination is its top, measured up from the page bottom, so a
            // part at 380 from the top gives 842 minus 380, or 462.
            QCOMPARE(e.value(QStringLiteral("dest")).toArray()[3].toDouble(), 842 - attendus[i].second);
        }
    }

    // The pictures of the page, each at its size in pixels, in the order they are drawn.
    void images_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addColumn<QStringList>("tailles");
        // logo, macro-cut, assembly, position, safety bead, travel angle, joint, wire impact
        // clang-format off
        QTest::addRow("numbered") << "complete"
                                  << QStringList{"218x100", "320x240", "320x240", "233x177", "90x90", "113x94",
                                                 "195x150", "195x150"};
        // A blank sheet still draws the logo and the safety bead picture, and nothing else.
        QTest::addRow("blank: logo and safety bead") << "vierge" << QStringList{"218x100", "90x90"};
        // Without the safety bead, only the 90x90 picture drops out and the others keep their
        // order.
        QTest::addRow("safety bead no") << "sans-modificateur"
                                        << QStringList{"218x100", "320x240", "320x240", "233x177", "113x94",
                                                       "195x150", "195x150"};
        // clang-format on
    }
    void images()
    {
        QFETCH(QString, fiche);
        QFETCH(QStringList, tailles);
        QCOMPARE(imagesDuPdf(chemin(fiche)), tailles);
    }

    // The bands take the colour of the sheet's title, yellow for a colour that is none of the six.
    void couleurDesBandes_data()
    {
        // The title colour packs red in the low byte, as the rows show: 255 gives red and 16711680
        // (0xFF0000) gives blue.
        QTest::addColumn<long>("couleurTitre");
        QTest::addColumn<QColor>("bande");
        QTest::addRow("red") << 255L << QColor(255, 0, 0);
        QTest::addRow("green") << 65280L << QColor(0, 255, 0);
        QTest::addRow("yellow") << 65535L << QColor(255, 255, 0);
        QTest::addRow("blue") << 16711680L << QColor(0, 0, 255);
        QTest::addRow("magenta") << 16711935L << QColor(255, 0, 255);
        QTest::addRow("cyan") << 16776960L << QColor(0, 255, 255);
        QTest::addRow("other gives yellow") << 12345L << QColor(255, 255, 0);
    }
    void couleurDesBandes()
    {
        QFETCH(long, couleurTitre);
        QFETCH(QColor, bande);
        EntreePage e = ficheComplete();
        e.couleurTitre = couleurTitre;
        const QString pdf = m_env->chemin(QStringLiteral("couleur.pdf"));
        // The page is written with no pictures, since only the colours of the bands are checked.
        QVERIFY(!ecrireFichePdf(pdf, e, {}));
        // The band of the general information, right of its title; and of the validation block.
        for (const QPoint point : {QPoint(400, 143), QPoint(300, 773)})
            QCOMPARE(pixel(pdf, point), bande);
        // The non-conform area stays red whatever the title colour.
        QCOMPARE(pixel(pdf, QPoint(330, 450)), QColor(255, 0, 0)); // the non-conform area
    }

    // The numbered sheet and the blank form read as a whole, line by line.
    void pagesDeReference_data()
    {
        QTest::addColumn<QString>("fiche");
        QTest::addRow("numbered") << "complete";
        QTest::addRow("blank") << "vierge";
    }
    void pagesDeReference()
    {
        QFETCH(QString, fiche);
        // The output file "-" makes pdftotext write the text to standard output; -layout keeps the
        // columns, so a moved word changes the text.
        const QByteArray texte = executer(programme(QStringLiteral("pdftotext")),
                                          {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           chemin(fiche), QStringLiteral("-")});
        // The reference pages are text files found through QFINDTESTDATA, one per variant, named
        // after it.
        QFile reference(QFINDTESTDATA(QStringLiteral("pages/%1.txt").arg(fiche)));
        QVERIFY(reference.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(texte), QString::fromUtf8(reference.readAll()));
    }

private:
    // The words on a baseline between two rules.
    static QStringList ligne(const QList<MotPage> &mots, double y, double gauche, double droite)
    {
        QStringList textes;
        for (const MotPage &m : mots) {
            // A word belongs to the row if its baseline lies within 1 point of y and it fits
            // between the rules; a word at 533.6 from 45 to 80 counts for the baseline 533 and the
            // rules at 45 and 227.5.
            if (std::abs(m.y() - y) <= 1 && m.xMin >= gauche && m.xMax <= droite)
                textes << m.texte;
        }
        return textes;
    }

    // The variant name becomes the file name, so the map keys double as the PDF names in the
    // environment's folder.
    QString chemin(const QString &fiche) const { return m_env->chemin(fiche + QStringLiteral(".pdf")); }

    // The colour of the page at a point, rendered at one pixel to the point.
    QColor pixel(const QString &pdf, QPoint point) const
    {
        const QString racine = m_env->chemin(QStringLiteral("pixel"));
        // At 72 dpi one pixel is one point, and cropping from the point with width and height 1
        // renders a single pixel; -singlefile writes it without a page number in the name.
        executer(programme(QStringLiteral("pdftoppm")),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  QStringLiteral("-x"), QString::number(point.x()), QStringLiteral("-y"), QString::number(point.y()),
                  QStringLiteral("-W"), QStringLiteral("1"), QStringLiteral("-H"), QStringLiteral("1"), pdf, racine});
        return QImage(racine + QStringLiteral(".png")).pixelColor(0, 0);
    }

    std::unique_ptr<EnvironnementTest> m_env;
    // Words of each printed variant, filled once in initTestCase; at() throws if a row names a
    // variant that was not printed.
    std::map<QString, QList<MotPage>> m_mots;
};

QTEST_MAIN(TestPageFiche)
#include "TestPageFiche.moc"
