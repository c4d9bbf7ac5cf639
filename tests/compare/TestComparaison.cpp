/*
 * Checks how sheet data is read for a side-by-side comparison and which differences get marked.
 * Rows build blocks from the sample files, altered through avecChamps or shortened through coupe,
 * and read them with colonneComparaison. MarquerDifferences then pairs two columns into a
 * TableComparaison, whose lines, hidden flags and phase and safety-bead frames are compared with
 * expected strings. Other slots write real sheet files into a test environment and read them with
 * LireFichierCompare. Those slots check the error cause and the file name for refused files, the
 * flags for blocks from other tools, and odd member names. They also check that reading leaves the
 * working folder empty. Each field in an expected list goes through champNomme, so the names there
 * follow its forms.
 */
#include "Echantillons.h"
#include "NomsChampsTest.h"
#include "OctetsHostiles.h"

#include "compare/ColonneComparaison.h"
#include "compare/NomFichierCompare.h"
#include "compare/TableComparaison.h"
#include "sheetfile/DossierTemp.h"

#include <QDir>
#include <QTest>

// QFETCH needs the cause type registered as a metatype before a data column can hold it.
Q_DECLARE_METATYPE(Erreur::Cause)

namespace {

using C = ChampBloc::Contenu;

// Verificateur and Approbateur carry no index, so both use 0, the index champNomme gives those
// names.
const ChampBloc Verificateur{C::Verificateur, 0};
const ChampBloc Approbateur{C::Approbateur, 0};

// Splits the block into elements and writes back only the first elements of them, which makes a
// block that ends early; the tail fields then read as empty or absent.
QByteArray coupe(const QByteArray &bloc, int elements)
{
    return EcrireElements(DecouperElements(bloc).first(elements));
}

// "Name=text", or "Name=<none>" for a field the layout does not hold.
QString ce(const ColonneComparaison &c, const QString &nom)
{
    // The result has the same "Name=value" shape as the expected strings, so a failed QCOMPARE
    // prints the field name along with both values.
    return nom + QLatin1Char('=') + c.texte(champNomme(nom)).value_or(QStringLiteral("<none>"));
}

} // namespace

// The comparison reads each file by its own layout, shows values as stored, and marks in the
// right column what differs from the left.
class TestComparaison : public QObject
{
    Q_OBJECT

private slots:
    void nomFichierCompare_data();
    void nomFichierCompare();
    void colonne_data();
    void colonne();
    void marquage_data();
    void marquage();
    void lectureRefusee_data();
    void lectureRefusee();
    void blocDAutreOutil_data();
    void blocDAutreOutil();
    void nomsDeMembres_data();
    void nomsDeMembres();
    void lectureEnMemoire();
};

void TestComparaison::nomFichierCompare_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("titre");
    // clang-format off
    QTest::addRow("windows path") << "C:\\Fiches\\Poste 12.trvx" << "...\\Poste 12.trvx";
    QTest::addRow("slashes") << "/home/soudure/fiches/Poste 12.trvx" << "...\\Poste 12.trvx";
    QTest::addRow("mixed") << "D:\\Fiches/2024\\a.trvx" << "...\\a.trvx";
    QTest::addRow("bare name") << "Poste.trvx" << "...\\Poste.trvx";
    // An empty path, or one ending in a separator, leaves nothing after it, so the title is the
    // bare "...\\".
    QTest::addRow("empty") << "" << "...\\";
    QTest::addRow("folder") << "C:\\Fiches\\" << "...\\";
    // clang-format on
}

void TestComparaison::nomFichierCompare()
{
    QFETCH(QString, fichier);
    QFETCH(QString, titre);
    QCOMPARE(NomFichierCompare(fichier), titre);
}

void TestComparaison::colonne_data()
{
    QTest::addColumn<QByteArray>("bloc");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("textes");
    // phase and sr are the option flags written as digit strings by drapeaux, one digit an option,
    // as in "001".
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("sr");

    // clang-format off
    QTest::addRow("V4 as stored: materials joined, slope #")
        << echantillon(QStringLiteral("V4")) << "FormatV4"
        << QStringList{"ComboMAG(55)=ACIER + INOX", "ComboMAG(22)=ancienne", "ComboMAG(54)=#", "ComboMAG(56)=<none>",
                       "Verificateur=LEROY"}
        << "001" << "01";
    // The short V6 layout turns "cm/mn" into "cm/min" and leaves fields 57 to 60 empty, though
    // they exist.
    QTest::addRow("V6 short: cm/mn shown as cm/min, 57 to 60 emptied")
        << echantillon(QStringLiteral("V6Court")) << "FormatV6Court"
        << QStringList{"ComboMAG(29)=cm/min", "ComboMAG(56)=Tôles à clin gouttière", "ComboMAG(57)=",
                       "ComboMAG(60)="}
        << "001" << "01";
    QTest::addRow("V3: no names")
        << avecChamps(echantillon(QStringLiteral("V3")), {{mag(29), texte("cm/mn")}}) << "FormatV3"
        << QStringList{"ComboMAG(29)=cm/min", "Verificateur=<none>", "Resistivite=12.5", "ComboMAG(56)=<none>"}
        << "001" << "01";
    // Unlike V3 and the short V6, V5 keeps "/mn" as written.
    QTest::addRow("V5: /mn kept")
        << avecChamps(echantillon(QStringLiteral("V5")), {{mag(29), texte("cm/mn")}}) << "FormatV5"
        << QStringList{"ComboMAG(29)=cm/mn", "Approbateur=BERNARD"} << "001" << "01";
    // In the long V6 layout, field 57 keeps "1/mn" while field 14 becomes " a/min ", surrounding
    // spaces kept.
    QTest::addRow("V6 long: /mn kept after field 55")
        << avecChamps(echantillon(QStringLiteral("V6Long")), {{mag(57), texte("1/mn")}, {mag(14), texte(" a/mn ")}})
        << "FormatV6Long" << QStringList{"ComboMAG(57)=1/mn", "ComboMAG(14)= a/min ", "ComboMAG(60)=+10°"} << "001"
        << "01";
    QTest::addRow("no version line") << echantillon(QStringLiteral("SansVersion")) << "FormatSansVersion"
                                     << QStringList{"Combo(0)=12", "ComboMAG(28)=9.5", "Resistivite=<none>"} << "001"
                                     << "01";
    // Cutting the long V6 sample to 20 elements keeps the fields before the cut; later ones exist
    // in the layout but read empty, and every flag reads 0.
    QTest::addRow("short block: missing fields empty")
        << coupe(echantillon(QStringLiteral("V6Long")), 20) << "FormatV6Long"
        << QStringList{"Combo(10)=Berceau arrière", "ComboMAG(6)=CMT 1.2 G3Si1", "ComboMAG(7)=", "Verificateur="} << "000"
        << "00";
    // With no block at all, the layout falls back to FormatSansVersion and its fields read empty.
    QTest::addRow("no block") << QByteArray() << "FormatSansVersion" << QStringList{"Combo(0)=", "ComboMAG(55)="}
                              << "000" << "00";
    // clang-format on
}

void TestComparaison::colonne()
{
    QFETCH(QByteArray, bloc);
    QFETCH(QString, format);
    QFETCH(QStringList, textes);
    QFETCH(QString, phase);
    QFETCH(QString, sr);
    const ColonneComparaison c = colonneComparaison(bloc);
    QCOMPARE(FormatsBloc::nom(c.format), format);
    for (const QString &attendu : textes)
        QCOMPARE(ce(c, attendu.section(QLatin1Char('='), 0, 0)), attendu);
    QCOMPARE(drapeaux(c.phase), phase);
    QCOMPARE(drapeaux(c.sr), sr);
}

void TestComparaison::marquage_data()
{
    QTest::addColumn<QByteArray>("gauche");
    QTest::addColumn<QByteArray>("droite");
    QTest::addColumn<QStringList>("marques"); // fields, and "phase" or "sr" for the frames
    QTest::addColumn<QStringList>("textes");  // "Name=left|right", "Name=<hidden>" for both labels hidden

    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    // clang-format off
    QTest::addRow("same file") << v6 << v6 << QStringList{} << QStringList{"ComboMAG(13)=42|42", "Verificateur=LEROY|LEROY"};
    // Here the emptied right value shows as "##" and the field is marked.
    QTest::addRow("empty right value") << v6 << avecChamps(v6, {{{C::Combo, 7}, texte("")}})
                                       << QStringList{"Combo(7)"} << QStringList{"Combo(7)=MARTIN|##"};
    QTest::addRow("empty left value") << avecChamps(v6, {{{C::Combo, 7}, texte("")}}) << v6
                                      << QStringList{"Combo(7)"} << QStringList{"Combo(7)=|MARTIN"};
    // Texts are compared exactly: a change of case in field 14 and a trailing space in field 8
    // both mark.
    QTest::addRow("case and spaces count")
        << v6 << avecChamps(v6, {{mag(14), texte("cordon d'angle berceau")}, {mag(8), texte("M21 82% Argon 18% CO2 ")}})
        << QStringList{"ComboMAG(8)", "ComboMAG(14)"} << QStringList{"ComboMAG(14)=Cordon d'angle berceau|cordon d'angle berceau"};
    // Changing the phase and safety-bead options marks the two frames and no field.
    QTest::addRow("phase and safety bead")
        << v6
        << avecChamps(v6, {{{C::OptionPhase, 0}, ElementBloc::deBooleen(true)},
                           {{C::OptionPhase, 2}, ElementBloc::deBooleen(false)},
                           {{C::OptSR, 0}, ElementBloc::deBooleen(true)},
                           {{C::OptSR, 1}, ElementBloc::deBooleen(false)}})
        << QStringList{"phase", "sr"} << QStringList{};
    // Both sides read "cm/min", so field 29 is not marked across versions; the names are hidden
    // because the V3 side holds none.
    QTest::addRow("V3 cm/mn against V6 short cm/mn")
        << echantillon(QStringLiteral("V6Court"))
        << avecChamps(echantillon(QStringLiteral("V3")),
                      {{mag(28), texte("75")},
                       {mag(29), texte("cm/mn")},
                       {mag(15), texte("PA Position à Plat")},
                       {mag(54), texte("Horizontale")}})
        << QStringList{}
        << QStringList{"ComboMAG(29)=cm/min|cm/min", "ComboMAG(56)=Tôles à clin gouttière|", "ComboMAG(57)=|",
                       "Verificateur=<hidden>", "Approbateur=<hidden>", "Resistivite=12.5|12.5"};
    // Fields 57 to 60 have values on the long side and are emptied on the short side, which shows
    // "##" there; fields 15, 28, 29 and 56 differ as well.
    QTest::addRow("V6 long against V6 short: 57 to 60 emptied on the right")
        << v6 << echantillon(QStringLiteral("V6Court"))
        << QStringList{"ComboMAG(15)", "ComboMAG(28)", "ComboMAG(29)", "ComboMAG(56)", "ComboMAG(57)", "ComboMAG(58)",
                       "ComboMAG(59)", "ComboMAG(60)"}
        << QStringList{"ComboMAG(57)=0.5|##", "ComboMAG(58)=-0.5|##", "ComboMAG(59)=ISO 15614-1|##",
                       "ComboMAG(60)=+10°|##"};
    QTest::addRow("V6 short against V6 long: 57 to 60 emptied on the left")
        << echantillon(QStringLiteral("V6Court")) << v6
        << QStringList{"ComboMAG(15)", "ComboMAG(28)", "ComboMAG(29)", "ComboMAG(56)", "ComboMAG(57)", "ComboMAG(58)",
                       "ComboMAG(59)", "ComboMAG(60)"}
        << QStringList{"ComboMAG(57)=|0.5", "ComboMAG(60)=|+10°"};
    // Two short files hold fields 57 to 60 empty on both sides, so nothing is marked.
    QTest::addRow("two V6 short files: 57 to 60 empty on both sides")
        << echantillon(QStringLiteral("V6Court")) << echantillon(QStringLiteral("V6Court")) << QStringList{}
        << QStringList{"ComboMAG(57)=|", "ComboMAG(60)=|"};
    // The names are hidden because V3 has none, but the circuit values are still compared: an
    // emptied inductance reads "##" on the right.
    QTest::addRow("V3 against V6 long: names hidden, circuit values compared")
        << echantillon(QStringLiteral("V3"))
        << avecChamps(v6, {{{C::Inductance, 0}, texte("")}, {{C::Resistivite, 0}, texte("13")}})
        << QStringList{"Inductance", "Resistivite", "ComboMAG(54)"}
        << QStringList{"Verificateur=<hidden>", "Approbateur=<hidden>", "Inductance=3.2|##", "Resistivite=12.5|13"};
    QTest::addRow("V6 long against V3: an empty left circuit value stays empty")
        << avecChamps(v6, {{{C::Resistivite, 0}, texte("")}}) << echantillon(QStringLiteral("V3"))
        << QStringList{"Resistivite", "ComboMAG(54)"}
        << QStringList{"Verificateur=<hidden>", "Approbateur=<hidden>", "Resistivite=|12.5"};
    // The second file decides whether the names show: a plain V3 second file hides them even after
    // a V3.4 first file.
    QTest::addRow("V3.4 against V3: the plain second file hides the names")
        << echantillon(QStringLiteral("V3_4")) << echantillon(QStringLiteral("V3")) << QStringList{}
        << QStringList{"Verificateur=<hidden>", "Approbateur=<hidden>"};
    QTest::addRow("V3 against V3.4: the second file shows the names")
        << echantillon(QStringLiteral("V3")) << avecChamps(echantillon(QStringLiteral("V3_4")), {{Approbateur, texte("")}})
        << QStringList{} << QStringList{"Verificateur=|LEROY", "Approbateur=|"};
    // Differing verifiers are marked; the emptied approver on the left shows "##".
    QTest::addRow("two V6 long files: verifiers differ, approver empty on the left")
        << avecChamps(v6, {{Approbateur, texte("")}}) << avecChamps(v6, {{Verificateur, texte("DURAND")}})
        << QStringList{"Verificateur", "Approbateur"}
        << QStringList{"Verificateur=LEROY|DURAND", "Approbateur=##|BERNARD"};
    QTest::addRow("circuit values of two V6 long files")
        << v6 << avecChamps(v6, {{{C::Inductance, 0}, texte("")}, {{C::Resistivite, 0}, texte("13")}})
        << QStringList{"Inductance", "Resistivite"} << QStringList{"Inductance=3.2|##", "Resistivite=12.5|13"};
    QTest::addRow("no version line against V5")
        << echantillon(QStringLiteral("SansVersion")) << echantillon(QStringLiteral("V5"))
        << QStringList{"ComboMAG(28)", "ComboMAG(29)", "ComboMAG(54)"}
        << QStringList{"Resistivite=|12.5", "Inductance=|3.2", "Verificateur=|LEROY"};
    // Keeping 89 elements drops the approver on the right, which then reads "##" and is marked,
    // while the verifier before the cut still matches.
    QTest::addRow("short right block") << v6 << coupe(v6, 89) << QStringList{"Approbateur"}
                                       << QStringList{"Approbateur=BERNARD|##", "Verificateur=LEROY|LEROY"};
    // clang-format on
}

void TestComparaison::marquage()
{
    QFETCH(QByteArray, gauche);
    QFETCH(QByteArray, droite);
    QFETCH(QStringList, marques);
    QFETCH(QStringList, textes);
    // Both columns are read from raw blocks, so these rows need no file on disk.
    const TableComparaison t = MarquerDifferences(colonneComparaison(gauche), colonneComparaison(droite));
    for (const QString &attendu : textes) {
        const QString nom = attendu.section(QLatin1Char('='), 0, 0);
        // A field missing from the table gives a null line; QVERIFY2 then reports which name was
        // missing.
        const LigneComparaison *l = t.ligne(champNomme(nom));
        QVERIFY2(l, qPrintable(nom));
        // A hidden line prints "<hidden>" whatever its two values, so rows cannot see values
        // behind the mask.
        QCOMPARE(nom + QLatin1Char('=')
                     + (l->masquee ? QStringLiteral("<hidden>") : l->gauche + QLatin1Char('|') + l->droite),
                 attendu);
    }
    // Marked fields are gathered by name, along with "phase" and "sr" for the frames. Both lists
    // are sorted first, so the order of table lines does not matter.
    QStringList marquees;
    for (const LigneComparaison &l : t.lignes) {
        if (l.marquee)
            marquees.append(nomChamp(l.champ));
    }
    if (t.phase.marque)
        marquees.append(QStringLiteral("phase"));
    if (t.sr.marque)
        marquees.append(QStringLiteral("sr"));
    marquees.sort();
    marques.sort();
    QCOMPARE(marquees, marques);
}

void TestComparaison::lectureRefusee_data()
{
    // An empty byte array means no file is written, which tests the missing-file case.
    QTest::addColumn<QByteArray>("octets"); // empty: no file at all
    QTest::addColumn<Erreur::Cause>("cause");
    QTest::addRow("missing file") << QByteArray() << Erreur::Cause::FichierAbsent;
    QTest::addRow("not a sheet") << QByteArray("PK\x03\x04 an archive") << Erreur::Cause::FichierEndommage;
    // A valid container whose only member is an image has no data block, so it is refused as
    // damaged.
    const auto sansBloc = ConteneurFiche::assembler({{QStringLiteral("Pic2.Tmp"), "BM"}});
    QTest::addRow("no data block") << *sansBloc << Erreur::Cause::FichierEndommage;
    const auto blocAuHasard = ConteneurFiche::assembler({{MembreFiche::Donnees, octetsAuHasard(3000)}});
    QTest::addRow("random bytes as its data block") << *blocAuHasard << Erreur::Cause::FichierEndommage;
    const auto jamaisFerme = ConteneurFiche::assembler({{MembreFiche::Donnees, texteJamaisFerme(3000)}});
    QTest::addRow("a text never closed") << *jamaisFerme << Erreur::Cause::FichierEndommage;
    const auto entier = ConteneurFiche::assembler({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}});
    // A complete, valid sheet followed by three stray bytes must still be refused.
    QTest::addRow("bytes after the last member") << *entier + "fin" << Erreur::Cause::FichierEndommage;
}

void TestComparaison::lectureRefusee()
{
    QFETCH(QByteArray, octets);
    QFETCH(Erreur::Cause, cause);
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("Poste 12.trvx"));
    // Only non-empty bytes are written, so the missing-file row leaves the path absent.
    if (!octets.isEmpty())
        ecrireOctets(chemin, octets);
    const Resultat<ColonneComparaison> lu = LireFichierCompare(chemin);
    QVERIFY(!lu.ok());
    QCOMPARE(lu.erreur.cause(), cause);
    // The French message must name the file, which shows that the refusal carries the path the
    // user chose.
    QVERIFY2(lu.erreur.message(Langue::Fr).contains(QStringLiteral("Poste 12.trvx")),
             qPrintable(lu.erreur.message(Langue::Fr)));
}

// A sheet whose block another tool wrote is compared as the window opens it: the phase and the
// safety bead its words give, any other word leaving the option as it starts.
void TestComparaison::blocDAutreOutil_data()
{
    QTest::addColumn<QByteArray>("bloc");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("sr");
    // Each block written by another tool gives one row, named after it, with the flags that block
    // should produce.
    for (const BlocDAutreOutil &b : blocsDAutresOutils())
        QTest::addRow("%s", qPrintable(b.nom)) << b.bloc << b.phase << b.sr;
}

void TestComparaison::blocDAutreOutil()
{
    QFETCH(QByteArray, bloc);
    QFETCH(QString, phase);
    QFETCH(QString, sr);
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("Poste 12.trvx"));
    // Unlike colonne, this goes through a real file, the way the window opens it.
    ecrireFiche(chemin, bloc);
    const Resultat<ColonneComparaison> lu = LireFichierCompare(chemin);
    QVERIFY2(lu.ok(), qPrintable(lu.erreur.message(Langue::En)));
    QCOMPARE(drapeaux(lu.valeur->phase), phase);
    QCOMPARE(drapeaux(lu.valeur->sr), sr);
    // Besides the flags, the gas, the author and the verifier must read as the other tool wrote
    // them.
    QCOMPARE(lu.valeur->texte(mag(ChampMAG::Gaz)), QStringLiteral("M21 82% Argon 18% CO2"));
    QCOMPARE(lu.valeur->texte({ChampBloc::Contenu::Combo, ChampEntete::Auteur}), QStringLiteral("DUPONT"));
    QCOMPARE(lu.valeur->texte({ChampBloc::Contenu::Verificateur, 0}), QStringLiteral("LEROY"));
}

// A member whose name the working folder cannot hold is left out, as the opening leaves it out:
// the sheet is compared all the same.
void TestComparaison::nomsDeMembres_data()
{
    QTest::addColumn<QString>("nom");
    // Each stored member name becomes a row labelled by its case, so a failing name is easy to
    // spot.
    for (const NomDeMembre &n : nomsStockes())
        QTest::addRow("%s", n.cas) << n.nom;
}

void TestComparaison::nomsDeMembres()
{
    QFETCH(QString, nom);
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("Poste 12.trvx"));
    // conteneurBrut writes the member name as given, next to a valid data block, and the data must
    // still read.
    ecrireOctets(chemin, conteneurBrut({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}, {nom, "x"}}));
    const Resultat<ColonneComparaison> lu = LireFichierCompare(chemin);
    QVERIFY2(lu.ok(), qPrintable(lu.erreur.message(Langue::En)));
    QCOMPARE(lu.valeur->texte(mag(ChampMAG::Gaz)), QStringLiteral("M21 82% Argon 18% CO2"));
}

// A sheet file is read where it lies: nothing of it enters the working folder.
void TestComparaison::lectureEnMemoire()
{
    EnvironnementTest env;
    const QString chemin = env.chemin(QStringLiteral("Poste 12.trvx"));
    // An extra image member is written so that any member placed in the working folder would show
    // up in the listing below.
    ecrireFiche(chemin, echantillon(QStringLiteral("V6Long")), {{QStringLiteral("Pic2.Tmp"), "BM logo"}});
    const Resultat<ColonneComparaison> lu = LireFichierCompare(chemin);
    QVERIFY(lu.ok());
    QCOMPARE(lu.valeur->texte(mag(13)), QStringLiteral("42"));
    // Hidden files are listed as well, so a dot-named leftover in DossierTemp also fails the test.
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The tests run without a GUI application object, since none of them opens a window.
QTEST_GUILESS_MAIN(TestComparaison)
#include "TestComparaison.moc"
