/*
 * Checks ReecrireBloc, which takes a sheet's data block and a ChoixRemplacement and returns either
 * the rewritten block or an error carrying a cause and a message. A case writes its choice as a
 * list of steps, which choixDe turns into a ChoixRemplacement through cocher for ticks and
 * drapeaux for option strings. The expected result is the reference block's lines with only the
 * listed ones replaced by their Windows-1252 text. blocDeReference puts a known value in every
 * field, so a change on any other line fails a line-by-line compare.
 */
#include "batch/ReecritureBloc.h"
#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"

#include <QRegularExpression>
#include <QTest>

// A step of a choice, as the cases write it:
//   "coche:Chk_RemplacerComboMAG(25)"   a tick set
//   "Combo(0)=05", "ComboMAG(26)=V"      a field's text
//   "Option_Phase=010", "Opt_SR=10"       option states
//   "TB_Resistivite=12", "TB_Inductance=3", "CB_Verificateur=X", "CB_Approbateur=Y"
//   "couleur=3", "langue=En"
// An expected line: "38=\"2.5\"" (line number, then its text).

namespace {

// A validated sheet with a value in every field the rewrite can touch, written as the save
// writes it: 92 lines, "Version 6.8".
QByteArray blocDeReference()
{
    FicheParametres f;
    // Field i holds "Ci" or "Mi", so each block line shows which field it came from: e.g. "M0" is
    // the robot and "M8" the gas.
    for (std::size_t i = 0; i < f.combo.size(); ++i)
        f.combo[i] = QStringLiteral("C%1").arg(i);
    for (std::size_t i = 0; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QStringLiteral("M%1").arg(i);
    f.optionPhase = {true, false, false};
    f.optionSens = {false, true, false};
    // Each option group has a different index set, so a rewrite that puts a group on the wrong
    // lines would show.
    f.optSR = {false, true};
    f.resistivite = QStringLiteral("8");
    f.inductance = QStringLiteral("9");
    f.verificateur = QStringLiteral("VERIF");
    f.approbateur = QStringLiteral("APPRO");
    f.cordonConforme = true;
    f.couleur = QStringLiteral("bleu");
    return BlocDonnees::ecrire(f);
}

QList<QByteArray> lignes(const QByteArray &bloc)
{
    // Lines are split at LF and one trailing CR is dropped, so CRLF and LF ends compare alike; a
    // block ending in CRLF gives an empty last element.
    QList<QByteArray> l = bloc.split('\n');
    for (QByteArray &ligne : l) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
    }
    return l;
}

void cocher(ChoixRemplacement &c, const QString &nom)
{
    static const QRegularExpression indexe(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const auto m = indexe.match(nom);
    // With no match captured(2) is empty and gives 0, but only the indexed branches use i;
    // std::array::at throws on an index past the array.
    const auto i = std::size_t(m.captured(2).toInt());
    // The colour tick has no index and is matched by its whole name before the indexed families.
    if (nom == u"Chk_RemplacerCouleur")
        c.cocheCouleur = true;
    else if (m.captured(1) == u"Chk_RemplacerCombo")
        c.cocheCombo.at(i) = true;
    else if (m.captured(1) == u"Chk_RemplacerComboMAG")
        c.cocheComboMAG.at(i) = true;
    else if (m.captured(1) == u"Chk_RemplacerNom")
        c.cocheNom.at(i) = true;
    else
        qFatal("unknown tick %s", qPrintable(nom));
}

// Character i set to '1' means true: "010" gives {false, true, false}. The text needs at least N
// characters.
template <std::size_t N>
std::array<bool, N> drapeaux(const QString &texte)
{
    std::array<bool, N> d{};
    for (std::size_t i = 0; i < N; ++i)
        d[i] = texte.at(qsizetype(i)) == u'1';
    return d;
}

ChoixRemplacement choixDe(const QStringList &etapes)
{
    ChoixRemplacement c;
    // French unless a "langue=" step says otherwise; the date placeholders written depend on it.
    c.langue = Langue::Fr;
    static const QRegularExpression champ(QStringLiteral("^(Combo|ComboMAG)\\((\\d+)\\)$"));
    for (const QString &etape : etapes) {
        if (etape.startsWith(u"coche:")) {
            cocher(c, etape.mid(6));
            continue;
        }
        // With no '=', left(-1) and mid(0) both give the whole step, so the step ends at qFatal
        // unless its whole text names a field.
        const qsizetype egal = etape.indexOf(u'=');
        const QString nom = etape.left(egal);
        const QString valeur = etape.mid(egal + 1);
        if (const auto m = champ.match(nom); m.hasMatch()) {
            if (m.captured(1) == u"Combo")
                c.combo.at(std::size_t(m.captured(2).toInt())) = valeur;
            else
                c.comboMAG.at(std::size_t(m.captured(2).toInt())) = valeur;
        } else if (nom == u"Option_Phase") {
            c.optionPhase = drapeaux<3>(valeur);
        } else if (nom == u"Opt_SR") {
            c.optSR = drapeaux<2>(valeur);
        } else if (nom == u"TB_Resistivite") {
            c.resistivite = valeur;
        } else if (nom == u"TB_Inductance") {
            c.inductance = valeur;
        } else if (nom == u"CB_Verificateur") {
            c.verificateur = valeur;
        } else if (nom == u"CB_Approbateur") {
            c.approbateur = valeur;
        } else if (nom == u"couleur") {
            // The colour as an index: 3 writes "rouge".
            c.couleur = valeur.toInt();
        } else if (nom == u"langue") {
            c.langue = langueDepuisTexte(valeur);
        } else {
            qFatal("unknown step %s", qPrintable(etape));
        }
    }
    return c;
}

} // namespace

class TestReecritureBloc : public QObject
{
    Q_OBJECT

private slots:
    // Each family of ticks writes its lines, and only those: every other line of the block comes
    // out byte for byte. Line 90 ("Cordon conforme", 1 in the reference) is listed where it
    // becomes 0.
    void familles_data()
    {
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QStringList>("attendu");

        // clang-format off
        QTest::addRow("no tick") << QStringList{"ComboMAG(8)=ARGON"} << QStringList{};
        QTest::addRow("photo ticks alone")
            << QStringList{"coche:Chk_RemplacerComboMAG(17)", "coche:Chk_RemplacerComboMAG(18)"} << QStringList{};

        // Dates and names of the header.
        QTest::addRow("creation date, French")
            << QStringList{"coche:Chk_RemplacerCombo(2)", "Combo(0)=05", "Combo(1)=03", "Combo(2)=2027",
                           "coche:Chk_RemplacerCombo(6)", "Combo(4)=01", "Combo(5)=01", "Combo(6)=2030",
                           "coche:Chk_RemplacerCombo(7)", "Combo(7)=PAUL"}
            << QStringList{"2=\"05\"", "3=\"03\"", "4=\"2027\"", "6=\"jj\"", "7=\"mm\"", "8=\"aaaa\"", "9=\"\""};
        QTest::addRow("creation date, English")
            << QStringList{"langue=En", "coche:Chk_RemplacerCombo(2)", "Combo(0)=jj", "Combo(1)=mm", "Combo(2)=aaaa"}
            << QStringList{"2=\"jj\"", "3=\"mm\"", "4=\"aaaa\"", "6=\"dd\"", "7=\"mm\"", "8=\"yyyy\"", "9=\"\""};
        // The month box is empty, so the creation date writes nothing and the modification ticks
        // write their lines instead.
        QTest::addRow("creation date with an empty box lets the modification ticks act")
            << QStringList{"coche:Chk_RemplacerCombo(2)", "Combo(0)=05", "Combo(2)=2027",
                           "coche:Chk_RemplacerCombo(6)", "Combo(4)=01", "Combo(5)=02", "Combo(6)=2030",
                           "coche:Chk_RemplacerCombo(7)", "Combo(7)=PAUL"}
            << QStringList{"6=\"01\"", "7=\"02\"", "8=\"2030\"", "9=\"PAUL\""};
        // The year box is empty, so the modification date writes nothing.
        QTest::addRow("modification date with an empty box")
            << QStringList{"coche:Chk_RemplacerCombo(6)", "Combo(4)=01", "Combo(5)=02"} << QStringList{};
        QTest::addRow("author, plant, machine, product")
            << QStringList{"coche:Chk_RemplacerCombo(3)", "Combo(3)=JEAN", "coche:Chk_RemplacerCombo(8)", "Combo(8)=Usine B",
                           "coche:Chk_RemplacerCombo(9)", "Combo(9)=R12", "coche:Chk_RemplacerCombo(10)", "Combo(10)=Cadre"}
            << QStringList{"5=\"JEAN\"", "10=\"Usine B\"", "11=\"R12\"", "12=\"Cadre\""};

        // Welding values: texts, the reset of line 90, value and unit pairs.
        QTest::addRow("robot to torch keep the sheet validated")
            << QStringList{"coche:Chk_RemplacerComboMAG(0)", "ComboMAG(0)=ABB", "coche:Chk_RemplacerComboMAG(7)", "ComboMAG(7)=BINZEL"}
            << QStringList{"13=\"ABB\"", "20=\"BINZEL\""};
        QTest::addRow("the gas clears the validation, even unchanged")
            << QStringList{"coche:Chk_RemplacerComboMAG(8)", "ComboMAG(8)=M8"} << QStringList{"21=\"M8\"", "90=0"};
        QTest::addRow("transfer mode keeps its trailing blank")
            << QStringList{"coche:Chk_RemplacerComboMAG(16)", "ComboMAG(16)=Pulvé Axial "}
            << QStringList{"29=\"Pulvé Axial \"", "90=0"};
        QTest::addRow("an empty box writes an empty text")
            << QStringList{"coche:Chk_RemplacerComboMAG(24)"} << QStringList{"37=\"\"", "90=0"};
        QTest::addRow("arc correction with its unit")
            << QStringList{"coche:Chk_RemplacerComboMAG(25)", "ComboMAG(25)=2.5", "ComboMAG(26)=V"}
            << QStringList{"38=\"2.5\"", "39=\"V\"", "90=0"};
        // A value and unit pair is written only with its unit; the validation is not reset either.
        QTest::addRow("arc correction without unit: nothing")
            << QStringList{"coche:Chk_RemplacerComboMAG(25)", "ComboMAG(25)=2.5"} << QStringList{};
        QTest::addRow("travel speed: an empty value goes with its unit")
            << QStringList{"coche:Chk_RemplacerComboMAG(28)", "ComboMAG(29)=cm/min"}
            << QStringList{"41=\"\"", "42=\"cm/min\"", "90=0"};
        // Arc-off is ticked with no unit, so only the arc-on pair is written.
        QTest::addRow("arc-on and arc-off currents keep the validation")
            << QStringList{"coche:Chk_RemplacerComboMAG(34)", "ComboMAG(34)=120", "ComboMAG(35)=%",
                           "coche:Chk_RemplacerComboMAG(38)", "ComboMAG(38)=80"}
            << QStringList{"47=\"120\"", "48=\"%\""};
        QTest::addRow("inductance setting resets, burnback and times do not")
            << QStringList{"coche:Chk_RemplacerComboMAG(30)", "ComboMAG(30)=1.0", "coche:Chk_RemplacerComboMAG(31)",
                           "ComboMAG(31)=0.50", "coche:Chk_RemplacerComboMAG(41)", "ComboMAG(41)=0.2"}
            << QStringList{"43=\"1.0\"", "44=\"0.50\"", "54=\"0.2\"", "90=0"};
        QTest::addRow("specific parameters, material 2, standard")
            << QStringList{"coche:Chk_RemplacerComboMAG(42)", "ComboMAG(42)=Autre", "coche:Chk_RemplacerComboMAG(53)",
                           "ComboMAG(53)=7", "coche:Chk_RemplacerComboMAG(55)", "ComboMAG(55)=S235",
                           "coche:Chk_RemplacerComboMAG(59)", "ComboMAG(59)=ISO_15614"}
            << QStringList{"55=\"Autre\"", "66=\"7\"", "68=\"S235\"", "72=\"ISO_15614\"", "90=0"};

        // Options, circuit, names, colour.
        QTest::addRow("phase, as #TRUE#/#FALSE#")
            << QStringList{"coche:Chk_RemplacerCombo(0)", "Option_Phase=010"}
            << QStringList{"78=#FALSE#", "79=#TRUE#", "80=#FALSE#"};
        QTest::addRow("safety bead resets")
            << QStringList{"coche:Chk_RemplacerComboMAG(15)", "Opt_SR=10"} << QStringList{"84=#TRUE#", "85=#FALSE#", "90=0"};
        QTest::addRow("resistance and inductance")
            << QStringList{"coche:Chk_RemplacerComboMAG(13)", "TB_Resistivite=12.5", "coche:Chk_RemplacerComboMAG(14)",
                           "TB_Inductance=3"}
            << QStringList{"86=\"12.5\"", "87=\"3\""};
        QTest::addRow("names and colour")
            << QStringList{"coche:Chk_RemplacerNom(0)", "CB_Verificateur=DUPONT", "coche:Chk_RemplacerNom(1)",
                           "CB_Approbateur=MARTIN", "coche:Chk_RemplacerCouleur", "couleur=3"}
            << QStringList{"88=\"DUPONT\"", "89=\"MARTIN\"", "91=\"rouge\""};
        // clang-format on
    }
    void familles()
    {
        QFETCH(QStringList, etapes);
        QFETCH(QStringList, attendu);
        const QByteArray bloc = blocDeReference();
        QList<QByteArray> lignesAttendues = lignes(bloc);
        for (const QString &a : attendu) {
            const qsizetype egal = a.indexOf(u'=');
            // Replaced lines are encoded as the block stores them, e.g. the "é" of "Pulvé" as one
            // byte.
            lignesAttendues[a.left(egal).toInt()] = Cp1252::encode(a.mid(egal + 1));
        }

        const Resultat<QByteArray> r = ReecrireBloc(bloc, choixDe(etapes));
        QVERIFY(r.ok());
        QCOMPARE(lignes(*r.valeur), lignesAttendues);
        // The rewritten block ends with CRLF.
        QVERIFY(r.valeur->endsWith("\r\n"));
    }

    // Lines no tick writes stay exactly as they were: trailing blanks, bytes Windows-1252 leaves
    // undefined, LF line ends, and whatever follows line 91.
    void lignesNonEcritesIntactes()
    {
        QList<QByteArray> l = lignes(blocDeReference());
        // Each line here is changed from its reference text in a way a re-encoding would alter:
        // trailing blanks, bytes with no Windows-1252 meaning, "1 " on the validation line.
        l[5] = "\"JEAN\"   ";
        l[14] = "\"R\x81\x8D\x8F\x90\x9D\"";
        l[90] = "1 ";
        // The first 92 lines are joined with CRLF; the gas line that follows "M20" then gets a
        // bare LF.
        QByteArray bloc = l.mid(0, 92).join("\r\n") + "\r\n";
        bloc.replace("\"M20\"\r\n", "\"M20\"\n");
        // Text after the last field, with no final line end.
        bloc += "\"a line an older tool added\"\r\nno end";
        const Resultat<QByteArray> r =
            ReecrireBloc(bloc, choixDe({"coche:Chk_RemplacerComboMAG(0)", "ComboMAG(0)=FANUC"}));
        QVERIFY(r.ok());
        QByteArray attendu = bloc;
        // Only the robot's item changes; the robot tick does not reset the validation, so "1 "
        // stays.
        attendu.replace("\"M0\"", "\"FANUC\"");
        QCOMPARE(*r.valeur, attendu);
    }

    // A value Windows-1252 cannot hold, or one holding a control character (the sheet would read a
    // blank there), leaves its line, and its pair, as they were and clears nothing.
    void valeurNonEcrite_data()
    {
        QTest::addColumn<QString>("valeur");
        QTest::addRow("outside Windows-1252") << QStringLiteral("1\u03A9");
        QTest::addRow("a tab") << QStringLiteral("1\t5");
        QTest::addRow("a line end") << QStringLiteral("1\r\n5");
    }
    void valeurNonEcrite()
    {
        QFETCH(QString, valeur);
        const QByteArray bloc = blocDeReference();
        ChoixRemplacement c =
            choixDe({"coche:Chk_RemplacerComboMAG(25)", "ComboMAG(26)=V", "coche:Chk_RemplacerComboMAG(11)"});
        c.comboMAG[25] = valeur;
        c.comboMAG[11] = QStringLiteral("G3") + valeur;
        const Resultat<QByteArray> r = ReecrireBloc(bloc, c);
        QVERIFY(r.ok());
        // Byte for byte the block returned is the one given, validation included.
        QCOMPARE(*r.valeur, bloc);
        // BlocDonnees::lireEntier still gives a value for the returned block.
        QVERIFY(BlocDonnees::lireEntier(*r.valeur).has_value());
    }

    // A quote left open on the last line runs, for the readers, to the end of the block: that
    // item is still line 91's, and the rewrite replaces or keeps it whole.
    void derniereLigneOuverte_data()
    {
        QTest::addColumn<bool>("couleur");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("kept") << false << "jaune)\r\n";
        QTest::addRow("replaced") << true << "rouge";
    }
    void derniereLigneOuverte()
    {
        QFETCH(bool, couleur);
        QFETCH(QString, attendu);
        QByteArray bloc = blocDeReference();
        // The colour item loses its closing quote, so its text runs to the block's end and takes
        // in ")" and the final CRLF: "jaune)\r\n".
        bloc.replace("\"bleu\"\r\n", "\"jaune)\r\n");
        // couleur=3 is given in both rows; only the row's tick decides whether "rouge" is written.
        ChoixRemplacement c = choixDe({"coche:Chk_RemplacerComboMAG(0)", "ComboMAG(0)=FANUC", "couleur=3"});
        c.cocheCouleur = couleur;
        const Resultat<QByteArray> r = ReecrireBloc(bloc, c);
        QVERIFY(r.ok());
        const QList<ElementBloc> elements = DecouperElements(*r.valeur);
        // The block still splits into 92 items, the open one last.
        QCOMPARE(elements.size(), 92);
        QCOMPARE(elements[13].texte, QStringLiteral("FANUC"));
        QCOMPARE(elements[91].texte, attendu);
    }

    void deuxFoisLeMemeBloc()
    {
        const ChoixRemplacement c =
            choixDe({"coche:Chk_RemplacerCombo(0)", "Option_Phase=001", "coche:Chk_RemplacerComboMAG(9)",
                     "ComboMAG(9)=15", "coche:Chk_RemplacerCombo(2)", "Combo(0)=01", "Combo(1)=02", "Combo(2)=2024"});
        // Writing the output again with the same choice gives the same bytes: e.g. the phase
        // written as #TRUE#/#FALSE# and the dates are stable.
        const Resultat<QByteArray> une = ReecrireBloc(blocDeReference(), c);
        QVERIFY(une.ok());
        const Resultat<QByteArray> deux = ReecrireBloc(*une.valeur, c);
        QVERIFY(deux.ok());
        QCOMPARE(*deux.valeur, *une.valeur);
    }

    // Blocks the rewrite does not handle are refused whole: nothing is returned to write.
    void refus_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        QTest::addColumn<int>("cause");
        const QByteArray reference = blocDeReference();
        const QList<QByteArray> l = lignes(reference);
        // Lines are joined with CRLF and no line end after the last, unless a row adds one.
        const auto joindre = [](QList<QByteArray> lignesBloc) { return lignesBloc.join("\r\n"); };
        using C = Erreur::Cause;

        QList<QByteArray> v5 = l.mid(0, 81);
        v5[0] = "\"Version 5.0\"";
        // The version decides: an older version is refused whatever the length, while a current
        // version with too few lines is a damaged file.
        QTest::addRow("an older layout") << joindre(v5) + "\r\n" << int(C::Refus);
        QList<QByteArray> v5Long = l;
        v5Long[0] = "\"Version 5.0\"";
        QTest::addRow("an older layout, however long") << joindre(v5Long) << int(C::Refus);
        // A block whose first item is no version is refused, as an empty one is.
        QTest::addRow("no version line") << QByteArray("\"12\"\r\n\"03\"\r\n") << int(C::Refus);
        QTest::addRow("an empty block") << QByteArray() << int(C::Refus);
        QTest::addRow("shorter than 92 lines") << joindre(l.mid(0, 91)) + "\r\n" << int(C::FichierEndommage);
        QList<QByteArray> deuxParLigne = l;
        // Two items on one line keep 92 items but only 91 lines, so items and lines no longer
        // match.
        deuxParLigne[30] = "\"M17\",\"M18\"";
        deuxParLigne.removeAt(31);
        QTest::addRow("two items on a line") << joindre(deuxParLigne) << int(C::FichierEndommage);
        QList<QByteArray> guillemetOuvert = l;
        // An open quote joins the next line into the same item, and every later field moves.
        guillemetOuvert[40] = "\"M27";
        QTest::addRow("a text running into the next line") << joindre(guillemetOuvert) << int(C::FichierEndommage);
        // The readers end an item at a lone CR: the spare line would hold two items, and every
        // field after it would move by one.
        QTest::addRow("a line ending in two CRs")
            << QByteArray("\"Version 6.8\"\r\n\r\r\n") + QByteArray("\r\n").repeated(90) << int(C::FichierEndommage);
        QList<QByteArray> crSeul = l;
        // A CR alone ends an item for the readers, so this line holds two items.
        crSeul[30] = "\"M17\"\r\"M18\"";
        crSeul.removeAt(31);
        QTest::addRow("a lone CR between two items") << joindre(crSeul) << int(C::FichierEndommage);
    }
    void refus()
    {
        QFETCH(QByteArray, bloc);
        QFETCH(int, cause);
        const Resultat<QByteArray> r =
            ReecrireBloc(bloc, choixDe({"coche:Chk_RemplacerComboMAG(8)", "ComboMAG(8)=M21"}));
        QVERIFY(!r.ok());
        QCOMPARE(int(r.erreur.cause()), cause);
    }

    void messageAncienFormat()
    {
        // The version text is read from the refused block and appears in the message in each
        // language; an empty choice is enough.
        const Resultat<QByteArray> r = ReecrireBloc("\"Version 4.2\"\r\n\" \"\r\n", {});
        QCOMPARE(r.erreur.message(Langue::Fr),
                 QStringLiteral("Données d'un ancien format (Version 4.2) : non remplacées."));
        QCOMPARE(r.erreur.message(Langue::En), QStringLiteral("Data of an older layout (Version 4.2): not replaced."));
    }
};

// No QApplication is built: these cases use no widgets.
QTEST_APPLESS_MAIN(TestReecritureBloc)
#include "TestReecritureBloc.moc"
