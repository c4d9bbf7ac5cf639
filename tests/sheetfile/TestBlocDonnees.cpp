/*
 * Qt Test suite for reading and writing sheet-file data blocks. It covers splitting bytes into
 * items, picking a layout from the version mark, where each layout keeps each field, reading each
 * generation's frozen sample, and the value conversions made on reading. It also covers the
 * 92-item writer, round trips, the size cap and which byte shapes are accepted as a block. Samples
 * are loaded from the test data folder, and variants are built by splitting a sample into items
 * with DecouperElements, replacing or cutting some, and re-encoding them with EcrireElements. Each
 * test slot reads the rows its matching _data slot adds, and QTest runs it once per row.
 */
#include "Echantillons.h"
#include "EnvironnementTest.h"
#include "OctetsHostiles.h"

#include "platform/ReglagesRegistre.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"
#include "sheetfile/ErreurFiche.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// The frozen samples: one data block per generation of sheet files.
QByteArray lireEchantillon(const QString &nom)
{
    // QFINDTESTDATA looks for the relative path beside the test source and binary, so the "blocs"
    // folder must ship next to them.
    const QString chemin = QFINDTESTDATA(QStringLiteral("blocs/") + nom);
    QFile f(chemin);
    // qFatal ends the whole run, so a missing sample stops every test rather than failing a single
    // row.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(nom));
    return f.readAll();
}

// A sample with some items replaced (or cut after `garder` items when it is not negative).
QByteArray variante(const QString &nom, const QMap<int, ElementBloc> &remplacements, int garder = -1)
{
    // Keys in remplacements are item numbers, not line numbers, and must be items the sample
    // holds. A quoted text holding a comma counts as one item.
    QList<ElementBloc> elements = DecouperElements(lireEchantillon(nom));
    for (auto it = remplacements.begin(); it != remplacements.end(); ++it)
        elements[it.key()] = it.value();
    // Cutting happens after replacing, so a replacement at or past garder does not reach the
    // output.
    if (garder >= 0)
        elements.resize(garder);
    // Every item is re-encoded by EcrireElements, so the variant carries the writer's form of each
    // item, not the sample's raw bytes.
    return EcrireElements(elements);
}

// A field of a reading by the name the window gives its control.
QString valeur(const LectureBloc &l, const QString &nom)
{
    // The pattern matches an indexed name such as "ComboMAG(54)", capturing "ComboMAG" and "54".
    // It is static, so it is compiled once for all calls.
    static const QRegularExpression indexe(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto m = indexe.match(nom);
    // A plain name such as "Opt_SR" does not match, so both captures are empty: i becomes 0,
    // tableau is empty and the lookup falls through to the named table below.
    const auto i = static_cast<std::size_t>(m.captured(2).toInt());
    const QString tableau = m.captured(1);
    const FicheParametres &f = l.fiche;
    if (tableau == QLatin1String("Combo"))
        return f.combo[i];
    if (tableau == QLatin1String("ComboMAG"))
        return f.comboMAG[i];
    if (tableau == QLatin1String("str_ValeurFichier"))
        return l.valeurFichier[i];
    // An optional name that was never set reads as "<never>", which lets rows tell a name absent
    // from the block from a name given empty. The table's lambdas capture l and f by reference and
    // run only before this function returns. "couleur" reads "<settings>" when the reading took
    // its colour from the settings, and "str_VersionExtension" reads "<unchanged>" when no
    // extension was read.
    const auto nomOuJamais = [](const std::optional<QString> &n) { return n.value_or(QStringLiteral("<never>")); };
    // clang-format off
    const QMap<QString, std::function<QString()>> autres = {
        {QStringLiteral("format"), [&] { return FormatsBloc::nom(l.format); }},
        {QStringLiteral("Option_Phase"), [&] { return drapeaux(f.optionPhase); }},
        {QStringLiteral("Option_Sens"), [&] { return drapeaux(f.optionSens); }},
        {QStringLiteral("Opt_SR"), [&] { return drapeaux(f.optSR); }},
        {QStringLiteral("TB_Resistivite"), [&] { return f.resistivite; }},
        {QStringLiteral("TB_Inductance"), [&] { return f.inductance; }},
        {QStringLiteral("mem_Verificateur"), [&] { return nomOuJamais(f.verificateur); }},
        {QStringLiteral("mem_Approbateur"), [&] { return nomOuJamais(f.approbateur); }},
        {QStringLiteral("Check_CordonOK"), [&] { return f.cordonConforme ? QStringLiteral("1") : QStringLiteral("0"); }},
        {QStringLiteral("couleur"),
         [&] { return l.couleurDesReglages ? QStringLiteral("<settings>") : f.couleur; }},
        {QStringLiteral("str_VersionExtension"),
         [&] { return l.versionExtension.value_or(QStringLiteral("<unchanged>")); }},
    };
    // clang-format on
    if (!autres.contains(nom))
        qFatal("unknown field %s", qPrintable(nom));
    // The contains check above has already stopped the run on an unknown name, so only the
    // matching lambda runs here.
    return autres[nom]();
}

// clang-format off
const QStringList kEchantillons = {
    QStringLiteral("SansVersion.Tmp"), QStringLiteral("V3.Tmp"),      QStringLiteral("V3_4.Tmp"),
    QStringLiteral("V4.Tmp"),          QStringLiteral("V5.Tmp"),      QStringLiteral("V6Court.Tmp"),
    QStringLiteral("V6Long.Tmp"),
};
// clang-format on

// Item numbers in FormatV6Long.
constexpr int ElementUnite = 13 + ChampMAG::UniteVitesseSoudage;
// Item 84 is the safety-bead "Oui" option, and the tests replace item 85 as its "Non" pair.
constexpr int ElementSR = 84;
// Matches the "6 long: verifier" row in positions_data.
constexpr int ElementVerificateur = 88;
// The tick item. The tests put bare words here to check which numbers it accepts.
constexpr int ElementCordon = 90;
// The colour is item 91, the last of FormatV6Long's 92 items, so cutting a V6Long block to 91
// items drops only the colour.
constexpr int ElementCouleur = 91;

} // namespace

// Each private slot is a test. A slot ending in _data only builds the row table that the slot of
// the same name reads through QFETCH.
class TestBlocDonnees : public QObject
{
    Q_OBJECT

private slots:
    void decoupage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // The form tag lets one list comparison check both the form and the text of each item.
        QTest::addColumn<QStringList>("elements"); // T: quoted text, M: bare word, V: empty item
        // clang-format off
        QTest::addRow("one item a line") << QByteArray("\"a\"\r\n#TRUE#\r\n\r\n1\r\n")
                                         << QStringList{"T:a", "M:#TRUE#", "V:", "M:1"};
        QTest::addRow("comma inside quotes") << QByteArray("\"12,5\"\r\n") << QStringList{"T:12,5"};
        // Outside quotes a comma ends an item, so a bare 12,5 becomes two items. This is why a
        // speed such as "12,5" must be written quoted.
        QTest::addRow("comma outside quotes ends an item") << QByteArray("12,5\r\n") << QStringList{"M:12", "M:5"};
        QTest::addRow("blanks around a bare item") << QByteArray("  12  \r\n") << QStringList{"M:12"};
        QTest::addRow("blanks kept inside quotes") << QByteArray(" \" a \"\r\n") << QStringList{"T: a "};
        // Bytes after a closing quote are dropped up to the item's end: "a"xyz reads as a.
        QTest::addRow("text after the closing quote dropped") << QByteArray("\"a\"xyz\r\n\"b\"\r\n")
                                                              << QStringList{"T:a", "T:b"};
        // A lone LF, a lone CR and a missing final line end each end an item, just as CR LF does.
        QTest::addRow("bare line ends") << QByteArray("\"a\"\n\"b\"\r\"c\"") << QStringList{"T:a", "T:b", "T:c"};
        // An unclosed quote takes the CR LF and every byte after it into the same text.
        QTest::addRow("unclosed quote runs to the end") << QByteArray("\"a\r\nb") << QStringList{"T:a\r\nb"};
        // Each high byte maps to the character shown, including 0x80 to €. That is Windows-1252
        // rather than Latin-1.
        QTest::addRow("Windows-1252") << QByteArray("\"T\xF4les \xE0 clin 90\xB0 \x80\"\r\n")
                                      << QStringList{QStringLiteral("T:Tôles à clin 90° €")};
        // Empty input gives no items at all, not one empty item.
        QTest::addRow("nothing") << QByteArray() << QStringList{};
        // clang-format on
    }
    void decoupage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, elements);
        QStringList lus;
        for (const ElementBloc &e : DecouperElements(octets)) {
            // Any form that is neither Texte nor Mot is tagged V.
            const char *forme = e.forme == ElementBloc::Forme::Texte ? "T:"
                : e.forme == ElementBloc::Forme::Mot                 ? "M:"
                                                                     : "V:";
            lus << QLatin1String(forme) + e.texte;
        }
        QCOMPARE(lus, elements);
    }

    void marqueDeFormat_data()
    {
        QTest::addColumn<QString>("marque");
        QTest::addColumn<QString>("format");
        // clang-format off
        QTest::addRow("6.8") << "Version 6.8" << "FormatV6Long";
        // Within 6, most minors map to the long layout, but 6.0 and every major from 7 to 9 map to
        // the short one. 10.0 and a lower-case "version" match no layout.
        QTest::addRow("6.2 of copies") << "Version 6.2" << "FormatV6Long";
        QTest::addRow("6.0") << "Version 6.0" << "FormatV6Court";
        QTest::addRow("7.1") << "Version 7.1" << "FormatV6Court";
        QTest::addRow("9.0") << "Version 9.0" << "FormatV6Court";
        QTest::addRow("6.10 ends in 10") << "Version 6.10" << "FormatV6Long";
        QTest::addRow("6 alone") << "Version 6" << "FormatV6Long";
        QTest::addRow("3.4") << "Version 3.4" << "FormatV3_4";
        // Only "3.4" exactly gives FormatV3_4: "3.40" falls back to FormatV3, so the mark is not
        // compared as a number.
        QTest::addRow("3.40") << "Version 3.40" << "FormatV3";
        QTest::addRow("3 alone") << "Version 3" << "FormatV3";
        QTest::addRow("4") << "Version 4.0" << "FormatV4";
        QTest::addRow("5") << "Version 5.0" << "FormatV5";
        QTest::addRow("10.0") << "Version 10.0" << "FormatSansVersion";
        QTest::addRow("lower-case v") << "version 6.8" << "FormatSansVersion";
        QTest::addRow("empty") << "" << "FormatSansVersion";
        // clang-format on
    }
    void marqueDeFormat()
    {
        QFETCH(QString, marque);
        QFETCH(QString, format);
        // The block holds only item 0, the mark as a text, so detection must rest on that item
        // alone even though the block is far shorter than any layout.
        const LectureBloc l = BlocDonnees::lire(EcrireElements({ElementBloc::deTexte(marque)}));
        QCOMPARE(FormatsBloc::nom(l.format), format);
    }

    // Where each layout keeps a field, as the copy and batch code look items up.
    void positions_data()
    {
        using C = ChampBloc::Contenu;
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("contenu");
        QTest::addColumn<int>("index");
        // The value -1 stands for an empty optional from FormatsBloc::position.
        QTest::addColumn<int>("position"); // -1: not held
        QTest::addColumn<int>("elements");
        // Enum values are stored as int because the columns are int, and positions() casts them
        // back.
        const auto ligne = [](const char *nom, FormatBloc f, C c, int index, int position, int elements) {
            QTest::addRow("%s", nom) << int(f) << int(c) << index << position << elements;
        };
        ligne("no mark: Combo(0)", FormatBloc::FormatSansVersion, C::Combo, 0, 1, 76);
        ligne("no mark: Opt_SR(1)", FormatBloc::FormatSansVersion, C::OptSR, 1, 75, 76);
        ligne("no mark: no resistance", FormatBloc::FormatSansVersion, C::Resistivite, 0, -1, 76);
        ligne("3: inductance", FormatBloc::FormatV3, C::Inductance, 0, 78, 79);
        ligne("3: no verifier", FormatBloc::FormatV3, C::Verificateur, 0, -1, 79);
        ligne("3.4: approver", FormatBloc::FormatV3_4, C::Approbateur, 0, 80, 81);
        // ComboMAG(k) sits at item 13 + k in these layouts, so 55 gives 68, 56 gives 69 in the
        // short 6 layout and 60 gives 73 in the long one. Without a mark, Combo(0) moves up to
        // item 1.
        ligne("5: ComboMAG(55)", FormatBloc::FormatV5, C::ComboMAG, 55, 68, 81);
        ligne("5: no joint type", FormatBloc::FormatV5, C::ComboMAG, 56, -1, 81);
        ligne("6 short: joint type", FormatBloc::FormatV6Court, C::ComboMAG, 56, 69, 83);
        ligne("6 short: no ComboMAG(57)", FormatBloc::FormatV6Court, C::ComboMAG, 57, -1, 83);
        ligne("6 short: colour", FormatBloc::FormatV6Court, C::Couleur, 0, 82, 83);
        ligne("6 long: orientation", FormatBloc::FormatV6Long, C::ComboMAG, 60, 73, 92);
        // In the long 6 layout, Reserve(3) at 77 is directly followed by Option_Phase(0) at 78.
        ligne("6 long: last reserved", FormatBloc::FormatV6Long, C::Reserve, 3, 77, 92);
        ligne("6 long: Option_Phase(0)", FormatBloc::FormatV6Long, C::OptionPhase, 0, 78, 92);
        ligne("6 long: verifier", FormatBloc::FormatV6Long, C::Verificateur, 0, 88, 92);
        ligne("6 long: tick", FormatBloc::FormatV6Long, C::CordonOK, 0, 90, 92);
        ligne("6 long: colour", FormatBloc::FormatV6Long, C::Couleur, 0, 91, 92);
    }
    void positions()
    {
        QFETCH(int, format);
        QFETCH(int, contenu);
        QFETCH(int, index);
        QFETCH(int, position);
        QFETCH(int, elements);
        const auto f = FormatBloc(format);
        // This also checks each layout's item count: 76 without a mark, 79 for 3, 81 for 3.4 and
        // 5, 83 for short 6 and 92 for long 6.
        QCOMPARE(FormatsBloc::position(f, {ChampBloc::Contenu(contenu), index}).value_or(-1), position);
        QCOMPARE(FormatsBloc::elements(f).size(), elements);
    }

    // Each generation's sample reads into the fields its layout gives, with its fix-ups.
    void echantillons_data()
    {
        QTest::addColumn<QString>("echantillon");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("attendu");
        const auto ligne = [](const char *e, const char *champ, const QString &attendu) {
            QTest::addRow("%s %s", e, champ) << QString::fromLatin1(e) << QString::fromLatin1(champ) << attendu;
        };
        ligne("SansVersion.Tmp", "format", "FormatSansVersion");
        ligne("SansVersion.Tmp", "Combo(0)", "12"); // the first item is no mark and is dropped
        ligne("SansVersion.Tmp", "Combo(10)", QStringLiteral("Berceau arrière"));
        ligne("SansVersion.Tmp", "ComboMAG(54)", QStringLiteral("Montante 90°"));
        ligne("SansVersion.Tmp", "ComboMAG(55)", "S355");
        ligne("SansVersion.Tmp", "ComboMAG(56)", "");
        ligne("SansVersion.Tmp", "Option_Phase", "001");
        ligne("SansVersion.Tmp", "Opt_SR", "01");
        ligne("SansVersion.Tmp", "TB_Resistivite", "");
        ligne("SansVersion.Tmp", "mem_Verificateur", "");
        // The markless sample carries no colour, so its reading takes the colour from the
        // settings.
        ligne("SansVersion.Tmp", "couleur", "<settings>");
        // Extensions differ by generation: "<unchanged>" means none was read, V3 reads an empty
        // extension and V3_4 reads ".4".
        ligne("SansVersion.Tmp", "str_VersionExtension", "<unchanged>");
        ligne("V3.Tmp", "format", "FormatV3");
        ligne("V3.Tmp", "ComboMAG(54)", "");
        ligne("V3.Tmp", "str_ValeurFichier(54)", "");
        // The markless sample reads its resistivity empty, while V3 holds one.
        ligne("V3.Tmp", "TB_Resistivite", "12.5");
        ligne("V3.Tmp", "TB_Inductance", "3.2");
        ligne("V3.Tmp", "mem_Verificateur", "");
        ligne("V3.Tmp", "mem_Approbateur", "");
        ligne("V3.Tmp", "str_VersionExtension", "");
        ligne("V3.Tmp", "Check_CordonOK", "0");
        ligne("V3_4.Tmp", "format", "FormatV3_4");
        ligne("V3_4.Tmp", "str_VersionExtension", ".4");
        ligne("V3_4.Tmp", "mem_Verificateur", "LEROY");
        ligne("V3_4.Tmp", "mem_Approbateur", "BERNARD");
        ligne("V3_4.Tmp", "ComboMAG(54)", "");
        ligne("V4.Tmp", "format", "FormatV4");
        ligne("V4.Tmp", "ComboMAG(22)", "ACIER");
        ligne("V4.Tmp", "ComboMAG(55)", "INOX");
        // In V4, str_ValeurFichier keeps the raw item, and here it equals the read field.
        ligne("V4.Tmp", "str_ValeurFichier(22)", "ACIER");
        ligne("V4.Tmp", "str_ValeurFichier(55)", "INOX");
        ligne("V4.Tmp", "ComboMAG(54)", "");
        ligne("V4.Tmp", "str_ValeurFichier(54)", "");
        ligne("V4.Tmp", "str_VersionExtension", "<unchanged>");
        ligne("V5.Tmp", "format", "FormatV5");
        ligne("V5.Tmp", "ComboMAG(29)", "cm/min");
        ligne("V5.Tmp", "ComboMAG(54)", QStringLiteral("Descendante 45°"));
        ligne("V5.Tmp", "mem_Approbateur", "BERNARD");
        ligne("V6Court.Tmp", "format", "FormatV6Court");
        ligne("V6Court.Tmp", "ComboMAG(29)", "cm/min");
        // The short 6 sample stores "cm/mn" raw, but the field reads "cm/min". str_ValeurFichier
        // is where the item's own text survives.
        ligne("V6Court.Tmp", "str_ValeurFichier(29)", "cm/mn");
        ligne("V6Court.Tmp", "ComboMAG(56)", QStringLiteral("Tôles à clin gouttière"));
        // The short 6 layout holds no ComboMAG(57) (see positions_data), so that field reads
        // empty.
        ligne("V6Court.Tmp", "ComboMAG(57)", "");
        ligne("V6Court.Tmp", "ComboMAG(60)", "");
        ligne("V6Court.Tmp", "str_ValeurFichier(60)", "");
        ligne("V6Court.Tmp", "Option_Sens", "010");
        ligne("V6Court.Tmp", "mem_Verificateur", "LEROY");
        ligne("V6Court.Tmp", "Check_CordonOK", "0");
        ligne("V6Court.Tmp", "couleur", "vert");
        ligne("V6Long.Tmp", "format", "FormatV6Long");
        ligne("V6Long.Tmp", "Combo(10)", QStringLiteral("Berceau arrière"));
        ligne("V6Long.Tmp", "ComboMAG(15)", QStringLiteral("PB Position à Plat Angle Interieur"));
        // "12,5" stays one item because the sample writes it quoted.
        ligne("V6Long.Tmp", "ComboMAG(28)", "12,5");
        ligne("V6Long.Tmp", "ComboMAG(57)", "0.5");
        ligne("V6Long.Tmp", "ComboMAG(60)", QStringLiteral("+10°"));
        ligne("V6Long.Tmp", "str_ValeurFichier(60)", QStringLiteral("+10°"));
        ligne("V6Long.Tmp", "TB_Inductance", "3.2");
        ligne("V6Long.Tmp", "mem_Approbateur", "BERNARD");
        ligne("V6Long.Tmp", "Check_CordonOK", "1");
        ligne("V6Long.Tmp", "couleur", "bleu");
    }
    void echantillons()
    {
        QFETCH(QString, echantillon);
        QFETCH(QString, champ);
        QFETCH(QString, attendu);
        QCOMPARE(valeur(BlocDonnees::lire(lireEchantillon(echantillon)), champ), attendu);
    }

    void separationDesMatieres_data()
    {
        QTest::addColumn<QString>("echantillon");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("matiere1");
        QTest::addColumn<QString>("matiere2");
        // clang-format off
        QTest::addRow("two materials") << "V4.Tmp" << "ACIER + INOX" << "ACIER" << "INOX";
        QTest::addRow("one material for both") << "V4.Tmp" << "ACIER" << "ACIER" << "ACIER";
        QTest::addRow("separator first") << "V4.Tmp" << " + INOX" << "" << "INOX";
        QTest::addRow("first separator only") << "V4.Tmp" << "A + B + C" << "A" << "B + C";
        // Version 5 keeps the article whole as the second material, and the first keeps the
        // sample's own value.
        QTest::addRow("version 5 is not split") << "V5.Tmp" << "ACIER + INOX" << "S355" << "ACIER + INOX";
        // clang-format on
    }
    void separationDesMatieres()
    {
        QFETCH(QString, echantillon);
        QFETCH(QString, article);
        QFETCH(QString, matiere1);
        QFETCH(QString, matiere2);
        // Item 13 + 55 is ComboMAG(55) in the V4 and V5 layouts.
        const LectureBloc l = BlocDonnees::lire(variante(echantillon, {{13 + 55, ElementBloc::deTexte(article)}}));
        QCOMPARE(l.fiche.comboMAG[ChampMAG::Matiere1], matiere1);
        QCOMPARE(l.fiche.comboMAG[ChampMAG::Matiere2], matiere2);
    }

    void uniteDeVitesse_data()
    {
        QTest::addColumn<QString>("echantillon");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("unite");
        // clang-format off
        QTest::addRow("6 cm/mn") << "V6Long.Tmp" << "cm/mn" << "cm/min";
        QTest::addRow("6 m/mn") << "V6Long.Tmp" << "m/mn" << "m/min";
        QTest::addRow("6 mm/sec") << "V6Long.Tmp" << "mm/sec" << "mm/s";
        QTest::addRow("6 m/min stays") << "V6Long.Tmp" << "m/min" << "m/min";
        QTest::addRow("6 short mm/sec") << "V6Court.Tmp" << "mm/sec" << "mm/s";
        QTest::addRow("5 cm/mn stays") << "V5.Tmp" << "cm/mn" << "cm/mn";
        QTest::addRow("5 mm/sec stays") << "V5.Tmp" << "mm/sec" << "mm/sec";
        // clang-format on
    }
    void uniteDeVitesse()
    {
        QFETCH(QString, echantillon);
        QFETCH(QString, article);
        QFETCH(QString, unite);
        const LectureBloc l = BlocDonnees::lire(variante(echantillon, {{ElementUnite, ElementBloc::deTexte(article)}}));
        QCOMPARE(l.fiche.comboMAG[ChampMAG::UniteVitesseSoudage], unite);
        // Whatever the conversion, index 29 of valeurFichier must hold the item exactly as
        // written.
        QCOMPARE(l.valeurFichier[29], article);
    }

    void couleur_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QString>("couleur");
        const auto couleurV6 = [](const ElementBloc &e) {
            return variante(QStringLiteral("V6Long.Tmp"), {{ElementCouleur, e}});
        };
        // Only a lower-case known word is taken: "ROUGE" reads as "jaune". An empty text, an empty
        // item or a missing item falls back to the settings.
        QTest::addRow("a word") << couleurV6(ElementBloc::deTexte("rouge")) << "rouge";
        QTest::addRow("upper case is no word") << couleurV6(ElementBloc::deTexte("ROUGE")) << "jaune";
        QTest::addRow("empty text") << couleurV6(ElementBloc::deTexte("")) << "<settings>";
        QTest::addRow("empty line") << couleurV6(ElementBloc::vide()) << "<settings>";
        // The short 6 layout keeps its colour at item 82, so keeping 82 items drops it.
        QTest::addRow("short 6 without colour") << variante("V6Court.Tmp", {}, 82) << "<settings>";
        QTest::addRow("long 6 cut before its colour") << variante("V6Long.Tmp", {}, 91) << "<settings>";
    }
    void couleur()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QString, couleur);
        QCOMPARE(valeur(BlocDonnees::lire(bloc), QStringLiteral("couleur")), couleur);
    }

    // MotCouleurReglages takes the colour string by reference. It returns the word to use and may
    // replace the string.
    void couleurDesReglages_data()
    {
        QTest::addColumn<QString>("reglage");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("mot");
        QTest::addColumn<QString>("apres");
        // clang-format off
        QTest::addRow("stored word") << "cyan" << "vert" << "cyan" << "cyan";
        QTest::addRow("nothing stored keeps the window's") << "" << "vert" << "vert" << "vert";
        QTest::addRow("nothing at all is yellow") << "" << "" << "jaune" << "jaune";
        // An unknown stored word returns "jaune", yet the string is still set to the stored
        // "ROSE". When nothing is stored and the string is empty, it becomes "jaune" as well.
        QTest::addRow("unknown word is yellow") << "ROSE" << "vert" << "jaune" << "ROSE";
        // clang-format on
    }
    void couleurDesReglages()
    {
        QFETCH(QString, reglage);
        QFETCH(QString, avant);
        QFETCH(QString, mot);
        QFETCH(QString, apres);
        EnvironnementTest env;
        // An empty reglage writes nothing, so that row sees no stored colour.
        if (!reglage.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Couleur, reglage);
        QString strCouleur = avant;
        QCOMPARE(MotCouleurReglages(strCouleur), mot);
        QCOMPARE(strCouleur, apres);
    }

    // Options and the tick as older tools wrote them; what no option can take leaves it as emptied.
    void optionsEtCoche_data()
    {
        QTest::addColumn<QStringList>("articles"); // SR Oui, SR Non, Cordon
        QTest::addColumn<QString>("sr");
        QTest::addColumn<bool>("cordon");
        // A Boolean reads as true from "#TRUE#", "True" or "Vrai". A word that is no Boolean
        // leaves the emptied sheet's "01", and when both are true the last wins.
        QTest::addRow("saved form") << QStringList{"#TRUE#", "#FALSE#", "1"} << "10" << true;
        QTest::addRow("English words") << QStringList{"False", "True", "0"} << "01" << false;
        QTest::addRow("French words") << QStringList{"Vrai", "Faux", "1"} << "10" << true;
        QTest::addRow("no Boolean keeps Non") << QStringList{"bof", "bof", "1"} << "01" << true;
        QTest::addRow("both false") << QStringList{"#FALSE#", "#FALSE#", "0"} << "00" << false;
        QTest::addRow("two true: the last") << QStringList{"#TRUE#", "#TRUE#", "0"} << "01" << false;
        // The tick takes only a number that converts to 0 or 1. Boolean words and 2 leave it
        // false.
        QTest::addRow("tick as Boolean is refused") << QStringList{"#TRUE#", "#FALSE#", "#TRUE#"} << "10" << false;
        QTest::addRow("tick 2 is refused") << QStringList{"#TRUE#", "#FALSE#", "2"} << "10" << false;
        // The tick is an integer as the platform converts a number: rounded, a half to the even one.
        QTest::addRow("tick 1.0") << QStringList{"#TRUE#", "#FALSE#", "1.0"} << "10" << true;
        QTest::addRow("tick +1") << QStringList{"#TRUE#", "#FALSE#", "+1"} << "10" << true;
        QTest::addRow("tick 0.6 is 1") << QStringList{"#TRUE#", "#FALSE#", "0.6"} << "10" << true;
        // Rounding a half to the even integer turns 0.5 into 0 (false) and 1.5 into 2, which is
        // refused.
        QTest::addRow("tick 0.5 is 0") << QStringList{"#TRUE#", "#FALSE#", "0.5"} << "10" << false;
        QTest::addRow("tick 1.5 is 2, refused") << QStringList{"#TRUE#", "#FALSE#", "1.5"} << "10" << false;
        QTest::addRow("tick Vrai is refused") << QStringList{"#TRUE#", "#FALSE#", "Vrai"} << "10" << false;
    }
    void optionsEtCoche()
    {
        QFETCH(QStringList, articles);
        QFETCH(QString, sr);
        QFETCH(bool, cordon);
        // Booleans and the tick are bare words in the saved form, so the replacements are built as
        // Mot items.
        const auto mot = [](const QString &t) { return ElementBloc{ElementBloc::Forme::Mot, t}; };
        const LectureBloc l = BlocDonnees::lire(variante(
            "V6Long.Tmp",
            {{ElementSR, mot(articles[0])}, {ElementSR + 1, mot(articles[1])}, {ElementCordon, mot(articles[2])}}));
        QCOMPARE(drapeaux(l.fiche.optSR), sr);
        QCOMPARE(l.fiche.cordonConforme, cordon);
    }

    // Blocks written by other tools open as sheets: the options give what their words say, any
    // other word leaves its option as emptied, and every other field is read as it stands, a
    // text without its quotes or with bytes after them included.
    void blocDAutreOutil_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("sens");
        QTest::addColumn<QString>("sr");
        // Each row's bytes and expected option strings come from blocsDAutresOutils.
        for (const BlocDAutreOutil &b : blocsDAutresOutils())
            QTest::addRow("%s", qPrintable(b.nom)) << b.bloc << b.phase << b.sens << b.sr;
    }
    void blocDAutreOutil()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QString, phase);
        QFETCH(QString, sens);
        QFETCH(QString, sr);
        ErreurFiche erreur;
        // lireEntier returns no value when it refuses a block, and the English message of erreur
        // is printed on failure.
        const std::optional<LectureBloc> l = BlocDonnees::lireEntier(bloc, &erreur);
        QVERIFY2(l, qPrintable(erreur.message(Langue::En)));
        QCOMPARE(valeur(*l, QStringLiteral("Option_Phase")), phase);
        QCOMPARE(valeur(*l, QStringLiteral("Option_Sens")), sens);
        QCOMPARE(valeur(*l, QStringLiteral("Opt_SR")), sr);
        QVERIFY(l->fiche.cordonConforme);
        // Apart from the options, each of these blocks must read to the same combo, comboMAG and
        // colour as the V6Long sample.
        const LectureBloc echantillonLu = BlocDonnees::lire(lireEchantillon(QStringLiteral("V6Long.Tmp")));
        QCOMPARE(l->fiche.combo, echantillonLu.fiche.combo);
        QCOMPARE(l->fiche.comboMAG, echantillonLu.fiche.comboMAG);
        QCOMPARE(l->fiche.couleur, echantillonLu.fiche.couleur);
    }

    void blocCourtOuEtranger_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("attendu");
        // Keeping 40 items leaves items 0 to 39. ComboMAG(26), at 13 + 26 = 39, is the last read,
        // and ComboMAG(27), at 40, is missing.
        const QByteArray coupe = variante("V6Long.Tmp", {}, 40);
        // clang-format off
        QTest::addRow("cut: last item read") << coupe << "ComboMAG(26)" << "%";
        QTest::addRow("cut: first item missing") << coupe << "ComboMAG(27)" << "";
        QTest::addRow("cut: options as emptied") << coupe << "Opt_SR" << "01";
        // Names past the cut read as never given. An empty block instead reads them as empty (the
        // next rows).
        QTest::addRow("cut: names never given") << coupe << "mem_Verificateur" << "<never>";
        QTest::addRow("empty: no layout") << QByteArray() << "format" << "FormatSansVersion";
        QTest::addRow("empty: names empty") << QByteArray() << "mem_Approbateur" << "";
        // lire, unlike lireEntier, still returns a reading for binary bytes, here with an empty
        // Combo(0).
        QTest::addRow("binary") << QByteArray("\x00\xff\"\x01,,\r", 7) << "Combo(0)" << "";
        // clang-format on
    }
    void blocCourtOuEtranger()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(QString, champ);
        QFETCH(QString, attendu);
        QCOMPARE(valeur(BlocDonnees::lire(bloc), champ), attendu);
    }

    // The writer's 92 items, at the places readers of every generation expect them.
    void ecriture_data()
    {
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QByteArray>("attendu");
        // Item 0 is the mark the writer always uses. Item 1 is a quoted single blank.
        QTest::addRow("mark") << 0 << QByteArray("\"Version 6.8\"");
        QTest::addRow("spare") << 1 << QByteArray("\" \"");
        // Header fields are written as typed, blanks included, while the welding designation below
        // is trimmed.
        QTest::addRow("header kept as typed") << 2 + 3 << QByteArray("\" DUPONT \"");
        QTest::addRow("welding text trimmed") << 13 + 14 << QByteArray("\"Cordon 1\"");
        QTest::addRow("travel speed") << 13 + 28 << QByteArray("\"12,5\"");
        // The degree sign is written as the single byte 0xB0.
        QTest::addRow("orientation") << 13 + 60 << QByteArray("\"+10\xB0\"");
        QTest::addRow("reserved") << 77 << QByteArray("\"#\"");
        // optionPhase[2] set in ecriture() lands at item 80 = 78 + 2.
        QTest::addRow("phase") << 80 << QByteArray("#TRUE#");
        QTest::addRow("safety bead Oui") << 84 << QByteArray("#FALSE#");
        // A verifier never given writes an empty item. An approver set to an empty string writes
        // two quotes, so the reader can tell the two apart.
        QTest::addRow("verifier never given") << 88 << QByteArray("");
        QTest::addRow("approver") << 89 << QByteArray("\"\"");
        QTest::addRow("tick") << 90 << QByteArray("1");
        // "mauve" is no known word, so the writer stores "jaune".
        QTest::addRow("colour of an unknown word") << 91 << QByteArray("\"jaune\"");
    }
    void ecriture()
    {
        QFETCH(int, ligne);
        QFETCH(QByteArray, attendu);
        FicheParametres f = BlocDonnees::ficheVidee();
        f.combo[ChampEntete::Auteur] = QStringLiteral(" DUPONT ");
        f.comboMAG[ChampMAG::Designation] = QStringLiteral("  Cordon 1 ");
        f.comboMAG[ChampMAG::VitesseSoudage] = QStringLiteral("12,5");
        f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("+10°");
        f.optionPhase[2] = true;
        f.approbateur = QString();
        f.cordonConforme = true;
        f.couleur = QStringLiteral("mauve");
        const QByteArray bloc = BlocDonnees::ecrire(f);
        QVERIFY(bloc.endsWith("\r\n"));
        const QList<QByteArray> lignes = bloc.chopped(2).split('\n');
        QCOMPARE(lignes.size(), 92);
        QCOMPARE(lignes[ligne], attendu + (ligne < 91 ? "\r" : ""));
    }

    // Any generation, written back, is the current layout, and a second round changes no byte.
    void ecrireLireEcrire_data()
    {
        QTest::addColumn<QString>("echantillon");
        for (const QString &e : kEchantillons)
            QTest::addRow("%s", qPrintable(e)) << e;
    }
    void ecrireLireEcrire()
    {
        QFETCH(QString, echantillon);
        const LectureBloc lu = BlocDonnees::lire(lireEchantillon(echantillon));
        // The first write turns any generation into the long 6 layout. The second write of its
        // reading must give the same bytes.
        const QByteArray premier = BlocDonnees::ecrire(lu.fiche);
        const LectureBloc relu = BlocDonnees::lire(premier);
        QCOMPARE(relu.format, FormatBloc::FormatV6Long);
        QCOMPARE(relu.nombreElements, 92);
        QCOMPARE(relu.fiche.comboMAG, lu.fiche.comboMAG);
        QCOMPARE(BlocDonnees::ecrire(relu.fiche), premier);
    }

    // Golden outputs: what the writer makes of each generation once read, compared whole with the
    // frozen block beside the sample ("V3.Tmp" -> "V3-ref.Tmp").
    void sortieDeReference_data()
    {
        QTest::addColumn<QString>("echantillon");
        for (const QString &e : kEchantillons)
            QTest::addRow("%s", qPrintable(e)) << e;
    }
    void sortieDeReference()
    {
        QFETCH(QString, echantillon);
        const QByteArray ecrit = BlocDonnees::ecrire(BlocDonnees::lire(lireEchantillon(echantillon)).fiche);
        // The sample name is copied first because QString::replace changes the string in place.
        QCOMPARE(ecrit,
                 lireEchantillon(QString(echantillon).replace(QStringLiteral(".Tmp"), QStringLiteral("-ref.Tmp"))));
    }

    void blocEnregistreRelu()
    {
        const QByteArray bloc = lireEchantillon(QStringLiteral("V6Long.Tmp"));
        // The V6Long sample is already in the writer's form, so reading and writing it gives back
        // its bytes.
        QCOMPARE(BlocDonnees::ecrire(BlocDonnees::lire(bloc).fiche), bloc);
        // An empty verifier item reads as never given and is written back empty, not as two
        // quotes.
        const QByteArray sansVerificateur = variante("V6Long.Tmp", {{ElementVerificateur, ElementBloc::vide()}});
        QCOMPARE(BlocDonnees::ecrire(BlocDonnees::lire(sansVerificateur).fiche), sansVerificateur);
    }

    // The layout has no escape: a double quote typed into a text must not cut the item.
    void guillemetDansUnTexte()
    {
        // The writer turns each double quote into ”, so every line holds zero or two quotes and
        // the text cannot end early.
        FicheParametres f = BlocDonnees::ficheVidee();
        f.combo[ChampEntete::Machine] = QStringLiteral("Robot \"A\", 2");
        f.comboMAG[ChampMAG::Designation] = QStringLiteral("Tube 1/2\"");
        f.verificateur = QStringLiteral("\"");
        f.resistivite = QStringLiteral("12\"5");
        const QByteArray bloc = BlocDonnees::ecrire(f);
        for (const QByteArray &l : bloc.split('\n'))
            QVERIFY2(l.count('"') == 0 || l.count('"') == 2, l.constData());
        const LectureBloc l = BlocDonnees::lire(bloc);
        // The comma and the quotes in the machine name spill into no other item: the block still
        // reads as 92 items, and Position stays empty.
        QCOMPARE(l.nombreElements, 92);
        QCOMPARE(l.fiche.combo[ChampEntete::Machine], QStringLiteral("Robot ”A”, 2"));
        QCOMPARE(l.fiche.comboMAG[ChampMAG::Designation], QStringLiteral("Tube 1/2”"));
        QCOMPARE(l.fiche.comboMAG[ChampMAG::Position], QString());
        QCOMPARE(l.fiche.verificateur, QStringLiteral("”"));
        QCOMPARE(l.fiche.resistivite, QStringLiteral("12”5"));
        // Writing the reading again reproduces the bytes, so ” survives a round trip unchanged.
        QCOMPARE(BlocDonnees::ecrire(l.fiche), bloc);
    }

    // A block is a few kilobytes: one above the cap is refused as too large, whether it comes as
    // bytes or as a file, and one at the cap is read.
    void blocTropGrand_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<bool>("refuse");
        QTest::addRow("at the cap") << BlocDonnees::TailleMax << false;
        QTest::addRow("one byte over") << BlocDonnees::TailleMax + 1 << true;
    }
    void blocTropGrand()
    {
        QFETCH(qint64, taille);
        QFETCH(bool, refuse);
        QByteArray bloc = lireEchantillon(QStringLiteral("V6Long.Tmp"));
        // The padding is a quoted run of blanks, two quotes plus taille - size - 2 blanks, so the
        // block is exactly taille bytes. It reads as one extra item after the 92.
        bloc.append('"' + QByteArray(taille - bloc.size() - 2, ' ') + '"');
        const ErreurFiche::Cause cause = refuse ? ErreurFiche::Cause::BlocTropGrand : ErreurFiche::Cause::Aucune;
        ErreurFiche erreur;
        QCOMPARE(BlocDonnees::lireEntier(bloc, &erreur).has_value(), !refuse);
        // At the cap the error is left at Aucune. One byte over gives BlocTropGrand.
        QCOMPARE(erreur.cause(), cause);

        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("Donnees.Tmp"));
        ecrireOctets(chemin, bloc);
        ErreurFiche erreurFichier;
        // The file path must refuse with the same cause as the bytes.
        QCOMPARE(LireBlocDonnees(chemin, &erreurFichier).has_value(), !refuse);
        QCOMPARE(erreurFichier.cause(), cause);
    }

    // A block is read as its readers take it, whatever the form of its items and wherever they
    // fall: only bytes that cannot be a block are no sheet's.
    void formeDeBloc_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<bool>("lu");
        for (const QString &e : kEchantillons)
            QTest::addRow("%s", qPrintable(e)) << lireEchantillon(e) << true;
        const auto mot = [](const char *t) { return ElementBloc{ElementBloc::Forme::Mot, QString::fromUtf8(t)}; };
        // Each V6Long item fills one line, so line k is item k. Every line but the empty remainder
        // after the final LF ends in CR, which is why the replacement gets '\r' back.
        const auto ligne = [](int element, const QByteArray &octets) {
            QList<QByteArray> lignes = lireEchantillon(QStringLiteral("V6Long.Tmp")).split('\n');
            lignes[element] = octets + '\r';
            return lignes.join('\n');
        };
        const QByteArray v6 = lireEchantillon(QStringLiteral("V6Long.Tmp"));
        // clang-format off
        QTest::addRow("options a batch run wrote")
            << variante("V6Long.Tmp", {{ElementSR, mot("Vrai")}, {ElementSR + 1, mot("Faux")}, {78, mot("True")},
                                       {79, mot("False")}}) << true;
        QTest::addRow("numbers") << variante("V6Long.Tmp", {{ElementCordon, mot("2")}, {ElementSR, mot("0")},
                                                            {ElementSR + 1, mot("10")}}) << true;
        // The readers drop the blanks around an item, take a sign, a decimal point and a Boolean word
        // in any case, and end an item at a lone CR or LF as at CR LF: such a block is a sheet's,
        // written by another tool or edited by hand.
        QTest::addRow("blanks around a word") << ligne(ElementSR, "  #TRUE#\t") << true;
        QTest::addRow("a blank before a text") << ligne(13 + 8, " \"M21\"") << true;
        QTest::addRow("a blank after a text") << ligne(13 + 8, "\"M21\" ") << true;
        QTest::addRow("a signed number") << variante("V6Long.Tmp", {{ElementSR, mot("-1")}}) << true;
        QTest::addRow("a decimal number") << variante("V6Long.Tmp", {{ElementCordon, mot("0.5")}}) << true;
        QTest::addRow("a Boolean word in another case") << variante("V6Long.Tmp", {{ElementSR, mot("faux")}}) << true;
        QTest::addRow("a text that held a double quote") << ligne(13 + 14, "\"Tube 1/2\"\"") << true;
        QTest::addRow("a text that held a double quote and a comma")
            << ligne(13 + 14, "\"Soudure 1/2\", angle 45\"") << true;
        QTest::addRow("items apart by commas") << ligne(13 + 14, "\"a\",5,#TRUE#,,0") << true;
        QTest::addRow("a text that held two double quotes") << ligne(13 + 14, "\"a \"b\" c\"") << true;
        QTest::addRow("control characters in a text")
            << ligne(13 + 14, QByteArray("\"a\tb\x1B") + '\0' + "\rc\nd\"") << true;
        // The replacement ends in CR, and ligne adds another CR before the LF, giving CR CR LF.
        QTest::addRow("a line ended CR CR LF") << ligne(1, "\" \"\r") << true;
        QTest::addRow("a line ended LF alone") << QByteArray(v6).replace("\"Usine Nord\"\r\n", "\"Usine Nord\"\n")
                                               << true;
        QTest::addRow("a line ended CR alone") << QByteArray(v6).replace("#TRUE#\r\n", "#TRUE#\r") << true;
        // Kept: a block shorter than its layout (the readers count no items), one whose last line
        // has no line end (a batch run takes it and gives it one).
        QTest::addRow("cut after an item") << variante("V6Long.Tmp", {}, 35) << true;
        QTest::addRow("the last line without its line end") << v6.chopped(2) << true;
        // The cut falls inside a quoted text and leaves it unclosed, which lireEntier refuses even
        // though the splitter takes such a text to the end.
        QTest::addRow("cut inside a text") << v6.left(v6.indexOf("M21")) << false;
        QTest::addRow("a text never closed, 10 random bytes") << texteJamaisFerme(10) << false;
        QTest::addRow("a text never closed, 3,000 random bytes") << texteJamaisFerme(3000) << false;
        // Empty bytes are accepted.
        QTest::addRow("nothing") << QByteArray() << true;
        QTest::addRow("random bytes") << octetsAuHasard(3000) << false;
        // Where an option or the tick is read, a word that is none leaves only its field as emptied.
        QTest::addRow("a word no option takes") << variante("V6Long.Tmp", {{ElementSR, mot("bof")}}) << true;
        QTest::addRow("a word the tick does not take") << variante("V6Long.Tmp", {{ElementCordon, mot("oui")}}) << true;
        // A text is what stands bare up to its delimiter; what follows a closing quote up to it is
        // passed over.
        QTest::addRow("a word where a text is read") << ligne(13 + 8, "Arcal") << true;
        QTest::addRow("a text without its quotes") << ligne(13 + 8, "M21 Arcal") << true;
        QTest::addRow("the layout mark without its quotes") << ligne(0, "Version 6.8") << true;
        QTest::addRow("bytes after a text") << ligne(13 + 8, "\"M21\"Arcal") << true;
        QTest::addRow("a word after a text") << ligne(13 + 8, "\"M21\" x") << true;
        QTest::addRow("a word after a text, then a comma") << ligne(13 + 8, "\"M21\", Arcal") << true;
        QTest::addRow("a text file") << QByteArray("Soudure MIG, r\xE9glages\r\n") << true;
        // Control bytes are allowed inside quotes (the row above) but refused outside them, in a
        // bare word or after a closing quote.
        QTest::addRow("a control character outside quotes") << ligne(ElementSR, QByteArray("#TRUE#\0", 7)) << false;
        QTest::addRow("a control character in a bare word") << ligne(13 + 8, "M21\x1B Arcal") << false;
        QTest::addRow("a control character after a text") << ligne(13 + 8, QByteArray("\"M21\" \0", 7)) << false;
        // The three bytes before the mark make the block refused.
        QTest::addRow("a mark behind a byte order mark") << QByteArray("\xEF\xBB\xBF") + v6 << false;
        // clang-format on
    }
    void formeDeBloc()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(bool, lu);
        ErreurFiche erreur;
        QCOMPARE(BlocDonnees::lireEntier(bloc, &erreur).has_value(), lu);
        // Every refusal here carries FichierEndommage, unlike the size cap's BlocTropGrand.
        QCOMPARE(erreur.cause(), lu ? ErreurFiche::Cause::Aucune : ErreurFiche::Cause::FichierEndommage);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("Donnees.Tmp"));
        ecrireOctets(chemin, bloc);
        // No error pointer is passed here: only whether a reading comes back is checked.
        QCOMPARE(LireBlocDonnees(chemin).has_value(), lu);
    }

    void fichierIllisible()
    {
        EnvironnementTest env;
        // A file that cannot be opened still yields a reading, so value() does not throw. It is an
        // emptied sheet: no mark, empty fields and the "Non" option set.
        const LectureBloc l = LireBlocDonnees(env.chemin(QStringLiteral("absent/Donnees.Tmp"))).value();
        QCOMPARE(l.format, FormatBloc::FormatSansVersion);
        QCOMPARE(l.fiche.combo[ChampEntete::JourCreation], QString());
        QCOMPARE(l.fiche.verificateur, QString());
        QVERIFY(l.fiche.optSR[1]);
    }
};

// QTEST_GUILESS_MAIN builds main without a GUI application. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestBlocDonnees)
#include "TestBlocDonnees.moc"
