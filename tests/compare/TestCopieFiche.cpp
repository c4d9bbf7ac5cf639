#include "AppelsDisque.h"
#include "CiblesProgramme.h"
#include "Echantillons.h"
#include "OctetsHostiles.h"

#include "compare/CopieFiche.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using C = ChampBloc::Contenu;

QByteArray sansCouleur(const QByteArray &v6Court)
{
    QList<ElementBloc> e = DecouperElements(v6Court);
    e.removeLast();
    e[0] = ElementBloc::deTexte(QStringLiteral("Version 6.0"));
    return EcrireElements(e);
}

QByteArray avecMarque(const QByteArray &bloc, const char *marque)
{
    QList<ElementBloc> e = DecouperElements(bloc);
    e[0] = texte(marque);
    return EcrireElements(e);
}

// The "Version 4" sample, its materials item (both materials) replaced.
QByteArray avecMatieresV4(QByteArrayView matieres)
{
    QByteArray bloc = echantillon(QStringLiteral("V4"));
    bloc.replace("\"ACIER + INOX\"", '"' + matieres.toByteArray() + '"');
    return bloc;
}

QList<ElementBloc> elementsCopie(const QByteArray &source, const QString &numero = QStringLiteral("7"))
{
    return DecouperElements(RecopierBlocDonnees(source, numero));
}

QByteArray attendu(const QString &nom)
{
    QFile f(QFINDTESTDATA(QStringLiteral("copies/") + nom));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing expected copy %s", qPrintable(nom));
    return f.readAll();
}

// A block whose mark "Version\x16" "4.0" holds a control character, which the copy must read as
// the reader does: its items cut short and mangled, NULs among them.
QByteArray marqueControleTrouvee()
{
    // clang-format off
    static constexpr char octets[] =
    "\"Version\x16" "4.0\"\r\n"
    "\" \"\r\n"
    "\"12\"\r\n"
    "\"03\"\r\n"
    "\"2009\"\r\n"
    "\"DUPONT\"\r\n"
    "\"14\"\r\n"
    "\"05\"\r\n"
    "\"2010\"\r\n"
    "\"MARTIN\"\r\n"
    "\"Usine Nord\"\r\n"
    "\"Robot 4\"\r\n"
    "\"Berceau arKUKAri\xe8re\"\r\n"
    "\"FANUC\"\r\n"
    "\"ARC Mate 100iC\"\r\n"
    "\"FRONIUS\"\r\n"
    "\"TPS 4000\"\r\n"
    "\"FRONIUS\"\r\n"
    "\"VR 7000\"\r\n"
    "\"CWT 1.2 G3Si1\"\r\n"
    "\"BIN\n\"\"\r\n"
    "\"Autre\"\r\n"
    "\"\"\r\n"
    "\"Autre\"\r\n"
    "\"\"\r\n"
    "\"#\"4\"\r\n"
    "\"Berceau arri\xe8re\"\r\n"
    "\"FANUC\"\r\n"
    "\"ARC Mate 099iC\"\r\n"
    "\"FRONIUS\"\r\n"
    "\"TPS 400\xb3 \"\r\n"
    "LSE#\r\n"
    "#TRUE#\r\n"
    "\"12.5\"\r\n"
    "\"\x00\x00\x00\xf3\r\n"
    "\"LEROY\"\r\n"
    "\"BERNARD\"\r\n";
    // clang-format on
    return QByteArray(octets, sizeof octets - 1);
}

// The "Version 4" sample mangled: its materials ending with a control character, a NUL before an
// item, a field of many bytes.
QByteArray matieresControleTrouvees()
{
    QByteArray bloc = avecMatieresV4("ACIER + INOX\x14");
    bloc.replace("\r\n\"G3 Si 1\"", QByteArray("\r\n\0\"G3 Si 1\"", 12));
    bloc.replace("\"0.4\"", "\"0" + QByteArray(41, '\xbe') + ".4\"");
    return bloc;
}

// The "Version 6.8" sample with items as another tool writes them, bare: texts, a number, a word
// holding a double quote, an option's word in the user's language and in lower case, the tick.
QByteArray avecMotsNus()
{
    const auto mot = [](const char *t) { return ElementBloc{ElementBloc::Forme::Mot, QString::fromUtf8(t)}; };
    return avecChamps(echantillon(QStringLiteral("V6Long")),
                      {{{C::Combo, ChampEntete::Auteur}, mot("DUPONT")},
                       {mag(ChampMAG::TypeGenerateur), mot("TPS 4000")},
                       {mag(ChampMAG::Matiere1), mot("S355")},
                       {mag(ChampMAG::VitesseFil), mot("8.5")},
                       {mag(ChampMAG::Epaisseur1), mot("1/2\"")},
                       {{C::OptionPhase, 0}, mot("Vrai")},
                       {{C::OptionPhase, 1}, mot("#false#")},
                       {{C::CordonOK, 0}, mot("1")}});
}

QStringList noms(const QList<MembreConteneur> &membres)
{
    QStringList n;
    for (const MembreConteneur &m : membres)
        n.append(m.nom);
    return n;
}

} // namespace

// The copy of a sheet file: its data block rewritten per source layout with the new number, its
// members, and a file written whole or not at all.
class TestCopieFiche : public QObject
{
    Q_OBJECT

private slots:
    void numero_data();
    void numero();
    void recopie_data();
    void recopie();
    void copiesAttendues_data();
    void copiesAttendues();
    void motsNus();
    void blocCourtComplete();
    void numeroSansControle_data();
    void numeroSansControle();
    void trouvailles_data();
    void trouvailles();
    void membres();
    void fichierCopie();
    void nomsDeMembres_data();
    void nomsDeMembres();
    void destinationSource_data();
    void destinationSource();
    void fichiersDuProgramme_data();
    void fichiersDuProgramme();
    void echecEcriture_data();
    void echecEcriture();
    void copieAlteree_data();
    void copieAlteree();
    void sourceIllisible_data();
    void sourceIllisible();
    void blocDAutreOutil_data();
    void blocDAutreOutil();
};

void TestCopieFiche::numero_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("valide");
    QTest::addRow("0") << "0" << true;
    QTest::addRow("999") << "999" << true;
    QTest::addRow("12") << "12" << true;
    QTest::addRow("decimal comma") << "12,5" << true;
    QTest::addRow("1000") << "1000" << false;
    QTest::addRow("-1") << "-1" << false;
    QTest::addRow("a word") << "douze" << false;
    QTest::addRow("group-task-programme") << "1-12-5" << false;
    QTest::addRow("empty") << "" << false;
}

void TestCopieFiche::numero()
{
    QFETCH(QString, numero);
    QFETCH(bool, valide);
    QCOMPARE(numeroCopieValide(numero), valide);
}

void TestCopieFiche::recopie_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("entete");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("format"); // as a reader takes the copy
    QTest::addColumn<QString>("verificateur");
    QTest::addColumn<bool>("cordon");

    const QByteArray v3 = echantillon(QStringLiteral("V3"));
    // clang-format off
    QTest::addRow("3.0") << avecMarque(v3, "Version 3.0") << "Version 3.4" << 81 << "FormatV3_4" << "" << false;
    QTest::addRow("3.4") << echantillon(QStringLiteral("V3_4")) << "Version 3.4" << 81 << "FormatV3_4" << "LEROY" << false;
    QTest::addRow("4.0") << echantillon(QStringLiteral("V4")) << "Version 5.0" << 81 << "FormatV5" << "LEROY" << false;
    QTest::addRow("5.0") << echantillon(QStringLiteral("V5")) << "Version 5.0" << 81 << "FormatV5" << "LEROY" << false;
    // The materials split as the source shows them, its control characters as blanks ("ACIER",
    // "INOX"; "ACIER" and nothing).
    QTest::addRow("4.0, a tab in the second material") << avecMatieresV4("ACIER + \tINOX") << "Version 5.0"
                                                       << 81 << "FormatV5" << "LEROY" << false;
    QTest::addRow("4.0, NULs for the second material") << avecMatieresV4(QByteArrayView("ACIER + \0\0\0", 11)) << "Version 5.0" << 81
                                                       << "FormatV5" << "LEROY" << false;
    QTest::addRow("6.0") << sansCouleur(echantillon(QStringLiteral("V6Court"))) << "Version 6.2" << 92 << "FormatV6Long"
                         << "LEROY" << false;
    // clang-format on
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    // clang-format off
    QTest::addRow("6.2") << avecMarque(v6, "Version 6.2") << "Version 6.2" << 92 << "FormatV6Long" << "LEROY" << true;
    QTest::addRow("6.8") << v6 << "Version 6.2" << 92 << "FormatV6Long" << "LEROY" << true;
    // A lone CR ends an item for the reader, which then reads every later field one item on; the
    // copy takes the items as the reader does, so each field keeps the text the source shows.
    QByteArray crCrLf = v6;
    // clang-format on
    crCrLf.replace(crCrLf.indexOf("\" \"\r\n") + 3, 2, "\r\r\n");
    // clang-format off
    QTest::addRow("6.8, a line ended CR CR LF") << crCrLf << "Version 6.2" << 92 << "FormatV6Long" << "3.2" << false;
    QTest::addRow("no version") << echantillon(QStringLiteral("SansVersion")) << "" << 76 << "FormatSansVersion" << ""
                                << false;
    // A control character in the mark is a blank to the reader, which opens the sheet in the
    // mark's layout: the copy is made in it too.
    QTest::addRow("4.0, a control character for its blank") << avecMarque(echantillon(QStringLiteral("V4")), "Version\x16" "4.0")
                                                            << "Version 5.0" << 81 << "FormatV5" << "LEROY" << false;
    // The materials of a "Version 4" block are split as the reader splits them, a control
    // character read as a blank.
    QTest::addRow("4.0, a control character after its materials") << avecMatieresV4("ACIER + INOX\x14")
                                                                 << "Version 5.0" << 81 << "FormatV5" << "LEROY" << false;
    QTest::addRow("4.0, a tab for the blank before +") << avecMatieresV4("ACIER\t+ INOX") << "Version 5.0" << 81
                                                       << "FormatV5" << "LEROY" << false;
    QTest::addRow("6.8, a tab for its blank") << avecMarque(v6, "Version\t6.8") << "Version 6.2" << 92 << "FormatV6Long"
                                              << "LEROY" << true;
    QTest::addRow("6.8, bare words") << avecMotsNus() << "Version 6.2" << 92 << "FormatV6Long" << "LEROY" << true;
    // clang-format on
}

void TestCopieFiche::recopie()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, entete);
    QFETCH(int, nombre);
    QFETCH(QString, format);
    QFETCH(QString, verificateur);
    QFETCH(bool, cordon);
    const QByteArray copie = RecopierBlocDonnees(source, QStringLiteral("7"));
    const QList<ElementBloc> elements = DecouperElements(copie);
    QCOMPARE(elements.size(), nombre);
    QCOMPARE(elements.first(), ElementBloc::deTexte(entete));

    const LectureBloc lu = BlocDonnees::lire(copie);
    const LectureBloc avant = BlocDonnees::lire(source);
    QCOMPARE(FormatsBloc::nom(lu.format), format);
    QCOMPARE(lu.fiche.comboMAG[ChampMAG::NumeroParam], QStringLiteral("7"));
    QCOMPARE(lu.fiche.verificateur.value_or(QString()), verificateur);
    QCOMPARE(lu.fiche.cordonConforme, cordon);
    // Every field the source gives reads back the same, but the number.
    FicheParametres attendue = avant.fiche;
    attendue.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("7");
    QCOMPARE(lu.fiche.combo, attendue.combo);
    QCOMPARE(QList<QString>(lu.fiche.comboMAG.begin(), lu.fiche.comboMAG.begin() + 56),
             QList<QString>(attendue.comboMAG.begin(), attendue.comboMAG.begin() + 56));
    QCOMPARE(lu.fiche.optionPhase, attendue.optionPhase);
    QCOMPARE(lu.fiche.optSR, attendue.optSR);
}

// Golden copies: a block of each kind of rewrite, compared whole.
void TestCopieFiche::copiesAttendues_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addRow("3.2 under 3.4, names added") << "V3";
    QTest::addRow("4.0 under 5.0, materials split") << "V4";
    QTest::addRow("6.1 under 6.2, fields 57 to 60, reserved items and tick added") << "V6Court";
}

void TestCopieFiche::copiesAttendues()
{
    QFETCH(QString, nom);
    QCOMPARE(RecopierBlocDonnees(echantillon(nom.section(QLatin1Char('.'), 0, 0)), QStringLiteral("7")),
             attendu(nom + QStringLiteral(".Tmp")));
}

// A bare word reads as the text it is: the copy writes it between quotes, as every text, and the
// tick, #TRUE#, #FALSE# and numbers bare. A word holding a double quote stays bare: between quotes
// it would end at that quote. Golden copy, compared whole.
void TestCopieFiche::motsNus()
{
    QCOMPARE(RecopierBlocDonnees(avecMotsNus(), QStringLiteral("7")), attendu(QStringLiteral("V6LongMotsNus.Tmp")));
}

// A control character in the number, which the reader would read as a blank, is written as one.
void TestCopieFiche::numeroSansControle_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("ecrit");
    QTest::addRow("tab after the number") << echantillon(QStringLiteral("V6Long")) << "7\t"
                                          << "7 ";
    // No block at all, the number CR "0".
    QTest::addRow("found by the fuzzer") << QByteArray() << "\r0"
                                         << " 0";
}

void TestCopieFiche::numeroSansControle()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, numero);
    QFETCH(QString, ecrit);
    QVERIFY(numeroCopieValide(numero));
    const QByteArray copie = RecopierBlocDonnees(source, numero);
    const FormatBloc format = BlocDonnees::lire(copie).format;
    QCOMPARE(DecouperElements(copie).value(*FormatsBloc::position(format, {C::ComboMAG, ChampMAG::NumeroParam})),
             ElementBloc::deTexte(ecrit));
    QCOMPARE(BlocDonnees::lire(copie).fiche.comboMAG[ChampMAG::NumeroParam], ecrit);
}

// Blocks whose control characters the copy must read as the reader does: a mark "Version\x16"
// "4.0", its items cut short and mangled; a "Version 4" block whose materials end with a control
// character. The copy is in the layout the reader opens the source in, and holds its texts.
void TestCopieFiche::trouvailles_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addRow("control character in the mark") << marqueControleTrouvee();
    QTest::addRow("control character after the materials") << matieresControleTrouvees();
}

void TestCopieFiche::trouvailles()
{
    QFETCH(QByteArray, source);
    const LectureBloc copie = BlocDonnees::lire(RecopierBlocDonnees(source, QStringLiteral("7")));
    QCOMPARE(FormatsBloc::nom(copie.format), QStringLiteral("FormatV5"));
    QCOMPARE(copie.nombreElements, 81);
    FicheParametres attendue = BlocDonnees::lire(source).fiche;
    attendue.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("7");
    QCOMPARE(copie.fiche.combo, attendue.combo);
    QCOMPARE(copie.fiche.comboMAG, attendue.comboMAG);
}

// Items missing at the end of a short source are empty, the validated line 0.
void TestCopieFiche::blocCourtComplete()
{
    const QList<ElementBloc> source = DecouperElements(echantillon(QStringLiteral("V6Long")));
    const QList<ElementBloc> copie = elementsCopie(EcrireElements(source.first(60)));
    QCOMPARE(copie.size(), 92);
    QCOMPARE(copie.first(59), [&] {
        QList<ElementBloc> e = source.first(59);
        e[0] = texte("Version 6.2");
        e[26] = texte("7");
        return e;
    }());
    for (int i = 60; i < 92; ++i)
        QCOMPARE(copie[i], i == 90 ? ElementBloc::dEntier(0) : ElementBloc::deTexte(QString()));
}

void TestCopieFiche::membres()
{
    // clang-format off
    const QList<MembreConteneur> source = {
        {QStringLiteral("Donnees.Tmp"), "old"},        {QStringLiteral("Pic0.Tmp"), "assembly"},
        {QStringLiteral("Pic1.Tmp"), "macro"},         {QStringLiteral("Pic2.Tmp"), "logo"},
        {QStringLiteral("Copie de Donnees.Tmp"), "x"}, {QStringLiteral("Copie (6) de Donnees.Tmp"), "x"},
        {QStringLiteral("Copie (7) de Donnees.Tmp"), "kept"}, {QStringLiteral("Copie.Tmp"), "x"},
        {QStringLiteral("Notes.txt"), "x"},
    };
    // clang-format on
    const QList<MembreConteneur> copie = membresCopie(source, "new");
    QCOMPARE(noms(copie), (QStringList{"Donnees.Tmp", "Pic2.Tmp", "Copie (7) de Donnees.Tmp"}));
    QCOMPARE(copie[0].donnees, QByteArray("new"));
    QCOMPARE(copie[1].donnees, QByteArray("logo"));
}

// The copy on disk: the logo kept, the photos dropped, nothing taken from the working folder.
void TestCopieFiche::fichierCopie()
{
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("fiches/Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("copies/Trevolux_7.trvx"));
    QDir().mkpath(env.chemin(QStringLiteral("copies")));
    ecrireFiche(source, echantillon(QStringLiteral("V6Long")),
                {{QStringLiteral("Pic0.Tmp"), "BM assembly"},
                 {QStringLiteral("Pic1.Tmp"), "BM macro"},
                 {QStringLiteral("Pic2.Tmp"), "BM logo"}});
    const QByteArray sourceAvant = lireOctets(source);
    ecrireOctets(DossierTemp() + QStringLiteral("/Stray.Tmp"), "left by someone");

    QVERIFY(!CopierFiche(source, copie, QStringLiteral("7"), {}));
    const auto membres = ConteneurFiche::desassembler(lireOctets(copie));
    QVERIFY(membres);
    QCOMPARE(noms(*membres), (QStringList{"Donnees.Tmp", "Pic2.Tmp"}));
    QCOMPARE(membres->at(0).donnees, RecopierBlocDonnees(echantillon(QStringLiteral("V6Long")), QStringLiteral("7")));
    QCOMPARE(membres->at(1).donnees, QByteArray("BM logo"));
    QCOMPARE(lireOctets(source), sourceAvant);
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList{"Stray.Tmp"});
}

// A member whose name the working folder cannot hold is left out of the copy, alone, as the
// opening of the source leaves it out; one it can hold is copied as any other.
void TestCopieFiche::nomsDeMembres_data()
{
    lignesNomsStockes();
}

void TestCopieFiche::nomsDeMembres()
{
    QFETCH(QString, nom);
    QFETCH(bool, tenu);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("Trevolux_7.trvx"));
    const MembreConteneur membre{nom, "x"};
    const MembreConteneur apres{QStringLiteral("Apres.Tmp"), "after it"};
    ecrireOctets(source, conteneurBrut({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}, membre, apres}));
    const Erreur e = CopierFiche(source, copie, QStringLiteral("7"), {});
    QVERIFY2(!e, qPrintable(e.message(Langue::En)));
    const auto membres = ConteneurFiche::desassembler(lireOctets(copie));
    QVERIFY(membres);
    QCOMPARE(noms(*membres),
             tenu ? (QStringList{"Donnees.Tmp", nom, "Apres.Tmp"}) : (QStringList{"Donnees.Tmp", "Apres.Tmp"}));
    QCOMPARE(membres->last(), apres);
    QCOMPARE(OuvrirFiche(copie)->fiche.comboMAG[ChampMAG::NumeroParam], QStringLiteral("7"));
}

void TestCopieFiche::destinationSource_data()
{
    QTest::addColumn<QString>("destination"); // relative to the temporary folder
    QTest::addRow("same path") << "fiches/Poste 12.trvx";
    QTest::addRow("same file by another path") << "fiches/../fiches/./Poste 12.trvx";
    QTest::addRow("through a link") << "lien.trvx";
}

void TestCopieFiche::destinationSource()
{
    QFETCH(QString, destination);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("fiches/Poste 12.trvx"));
    ecrireFiche(source, echantillon(QStringLiteral("V5")));
    QFile::link(source, env.chemin(QStringLiteral("lien.trvx")));
    const QByteArray avant = lireOctets(source);
    const Erreur e = CopierFiche(source, env.chemin(destination), QStringLiteral("7"), {});
    QCOMPARE(e.cause(), Erreur::Cause::Refus);
    QVERIFY(e.message(Langue::En).contains(QStringLiteral("cannot replace")));
    QCOMPARE(lireOctets(source), avant);
}

void TestCopieFiche::fichiersDuProgramme_data()
{
    CiblesProgramme::tableau(ProduitExport::Fiche);
}

// A copy replaces another sheet, never one of the program's files nor a database; a refused
// destination keeps its bytes, and so does every other file.
void TestCopieFiche::fichiersDuProgramme()
{
    QFETCH(CiblesProgramme::Cible, cas);
    QFETCH(QString, refus);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("fiches/Poste 12.trvx"));
    ecrireFiche(source, echantillon(QStringLiteral("V6Long")));
    const CiblesProgramme cibles(env.chemin(QStringLiteral("Archives")), env.chemin(QStringLiteral("Sorties")));
    const QString destination = cibles.cible(cas, QStringLiteral("Trevolux_7.trvx"));
    const auto autres = cibles.octets(destination);
    const QByteArray ancienne = lireOctets(destination);

    const Erreur e = CopierFiche(source, destination, QStringLiteral("7"), cibles.fichiers());
    QCOMPARE(cibles.octets(destination), autres);
    if (refus.isEmpty()) {
        QVERIFY2(!e, qPrintable(e.message(Langue::Fr)));
        QCOMPARE(ConteneurFiche::desassembler(lireOctets(destination))->at(0).donnees,
                 RecopierBlocDonnees(echantillon(QStringLiteral("V6Long")), QStringLiteral("7")));
        return;
    }
    QCOMPARE(e.cause(), Erreur::Cause::Refus);
    QVERIFY2(e.message(Langue::Fr).contains(refus), qPrintable(e.message(Langue::Fr)));
    QVERIFY(e.message(Langue::Fr).contains(QDir::toNativeSeparators(destination)));
    QCOMPARE(lireOctets(destination), ancienne);
}

void TestCopieFiche::echecEcriture_data()
{
    QTest::addColumn<bool>("existante");
    QTest::addRow("new destination") << false;
    QTest::addRow("destination replaced") << true;
}

// A write that fails leaves no copy, or the old file whole, and says why.
void TestCopieFiche::echecEcriture()
{
    QFETCH(bool, existante);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("Trevolux_7.trvx"));
    ecrireFiche(source, echantillon(QStringLiteral("V6Long")));
    if (existante)
        ecrireOctets(copie, "the old copy");
    Erreur e;
    {
        const EchecEcriture echec(100);
        e = CopierFiche(source, copie, QStringLiteral("7"), {});
    }
    QCOMPARE(e.cause(), Erreur::Cause::EcritureImpossible);
    QVERIFY(e.message(Langue::Fr).contains(QStringLiteral("Trevolux_7.trvx")));
    if (existante)
        QCOMPARE(lireOctets(copie), QByteArray("the old copy"));
    else
        QVERIFY(!QFile::exists(copie));
    QCOMPARE(QDir(env.chemin(QString())).entryList(QDir::Files).size(), existante ? 2 : 1);
}

void TestCopieFiche::copieAlteree_data()
{
    QTest::addColumn<bool>("existante");
    QTest::addRow("new destination") << false;
    QTest::addRow("destination replaced") << true;
}

// A copy whose bytes reach the disk changed (a failing disk or driver changes one, and the write
// reports success) never takes the destination's place: an older file there stays whole, no file
// is left, and the message names the copy.
void TestCopieFiche::copieAlteree()
{
    QFETCH(bool, existante);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("Trevolux_7.trvx"));
    ecrireFiche(source, echantillon(QStringLiteral("V6Long")), {{QStringLiteral("Pic2.Tmp"), "BM logo"}});
    if (existante)
        ecrireOctets(copie, "the old copy");
    Erreur e;
    {
        SuiviDisque disque;
        disque.alterer("BM logo");
        e = CopierFiche(source, copie, QStringLiteral("7"), {});
    }
    QCOMPARE(e.cause(), Erreur::Cause::EcritureImpossible);
    QVERIFY2(e.message(Langue::Fr).contains(QDir::toNativeSeparators(copie)), qPrintable(e.message(Langue::Fr)));
    if (existante)
        QCOMPARE(lireOctets(copie), QByteArray("the old copy"));
    else
        QVERIFY(!QFile::exists(copie));
    QCOMPARE(QDir(env.chemin(QString())).entryList(QDir::Files).size(), existante ? 2 : 1);
}

void TestCopieFiche::sourceIllisible_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addRow("not a sheet at all") << QByteArray("not a sheet at all");
    QTest::addRow("random bytes as its data block")
        << *ConteneurFiche::assembler({{MembreFiche::Donnees, octetsAuHasard(3000)}});
    QTest::addRow("a text never closed") << *ConteneurFiche::assembler({{MembreFiche::Donnees, texteJamaisFerme(10)}});
    QTest::addRow("bytes after the last member")
        << *ConteneurFiche::assembler({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}}) + "fin";
}

void TestCopieFiche::sourceIllisible()
{
    QFETCH(QByteArray, octets);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("Trevolux_7.trvx"));
    ecrireOctets(source, octets);
    QCOMPARE(CopierFiche(source, copie, QStringLiteral("7"), {}).cause(), Erreur::Cause::FichierEndommage);
    QVERIFY(!QFile::exists(copie));
}

// A sheet whose block another tool wrote is copied: the copy reads with the options of its
// source and the new number.
void TestCopieFiche::blocDAutreOutil_data()
{
    QTest::addColumn<QByteArray>("bloc");
    QTest::addColumn<QString>("options"); // phase, direction, safety bead
    for (const BlocDAutreOutil &b : blocsDAutresOutils())
        QTest::addRow("%s", qPrintable(b.nom)) << b.bloc << b.phase + b.sens + b.sr;
}

void TestCopieFiche::blocDAutreOutil()
{
    QFETCH(QByteArray, bloc);
    QFETCH(QString, options);
    EnvironnementTest env;
    const QString source = env.chemin(QStringLiteral("Poste 12.trvx"));
    const QString copie = env.chemin(QStringLiteral("Trevolux_7.trvx"));
    ecrireFiche(source, bloc);
    const Erreur e = CopierFiche(source, copie, QStringLiteral("7"), {});
    QVERIFY2(!e, qPrintable(e.message(Langue::En)));
    const auto lue = OuvrirFiche(copie);
    QVERIFY(lue);
    const FicheParametres &f = lue->fiche;
    QCOMPARE(drapeaux(f.optionPhase) + drapeaux(f.optionSens) + drapeaux(f.optSR), options);
    QCOMPARE(f.comboMAG[ChampMAG::NumeroParam], QStringLiteral("7"));
    QCOMPARE(f.comboMAG[ChampMAG::Gaz], QStringLiteral("M21 82% Argon 18% CO2"));
    QCOMPARE(f.combo[ChampEntete::Auteur], QStringLiteral("DUPONT"));
    QVERIFY(f.cordonConforme);
}

QTEST_GUILESS_MAIN(TestCopieFiche)
#include "TestCopieFiche.moc"
