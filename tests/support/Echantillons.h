#pragma once

#include "EnvironnementTest.h"
#include "OctetsHostiles.h"

#include "platform/Cp1252.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ElementBloc.h"
#include "sheetmodel/FormatBloc.h"
#include "sheetmodel/NomsChamps.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <utility>

// The frozen data blocks of the sheet files, one per layout ("V6Long"), the same blocks with
// some fields changed, and sheet files made of them.

inline QByteArray echantillon(const QString &nom)
{
    QFile f(QFINDTESTDATA(QStringLiteral("../sheetfile/blocs/") + nom + QStringLiteral(".Tmp")));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(nom));
    return f.readAll();
}

// The "Version 6.8" sample up to its item 34, then a text opened that never closes: `octets`
// bytes drawn at random, none of them a double quote. A block no writer makes, as a sheet file cut
// short would hold, but inside a whole container.
inline QByteArray texteJamaisFerme(qsizetype octets)
{
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    qsizetype fin = 0;
    for (int element = 0; element <= 34; ++element)
        fin = v6.indexOf("\r\n", fin) + 2;
    return v6.first(fin) + '"' + octetsAuHasard(octets).replace('"', '\'');
}

// An option group as the tests write it: "010" when the second of three is set.
inline QString drapeaux(const auto &groupe)
{
    QString s;
    for (bool b : groupe)
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

using Changement = std::pair<ChampBloc, ElementBloc>;

// The block with the items of some fields replaced, where its own layout places them.
inline QByteArray avecChamps(const QByteArray &bloc, const QList<Changement> &changements)
{
    QList<ElementBloc> elements = DecouperElements(bloc);
    const FormatBloc format = FormatsBloc::reconnaitre(elements.value(0).texte);
    for (const auto &[champ, element] : changements) {
        const std::optional<int> i = FormatsBloc::position(format, champ);
        if (!i)
            qFatal("the layout does not hold that field");
        elements[*i] = element;
    }
    return EcrireElements(elements);
}

inline ElementBloc texte(const char *t)
{
    return ElementBloc::deTexte(QString::fromUtf8(t));
}

constexpr ChampBloc mag(int index)
{
    return {ChampBloc::Contenu::ComboMAG, index};
}

// The position PA with a pulled torch at the travel angle given, the other directions unticked.
inline QList<Changement> tireEnPA(const char *angle)
{
    using C = ChampBloc::Contenu;
    return {{mag(ChampMAG::Position), texte("PA Position à Plat")},
            {mag(ChampMAG::AngleAvance), texte(angle)},
            {{C::OptionSens, 0}, ElementBloc::deBooleen(true)},
            {{C::OptionSens, 1}, ElementBloc::deBooleen(false)},
            {{C::OptionSens, 2}, ElementBloc::deBooleen(false)}};
}

// A sheet file holding the data block and the other members given.
inline void ecrireFiche(const QString &chemin, const QByteArray &bloc, const QList<MembreConteneur> &autres = {})
{
    const auto octets = ConteneurFiche::assembler(QList<MembreConteneur>{{MembreFiche::Donnees, bloc}} + autres);
    if (!octets)
        qFatal("cannot build the sheet file");
    ecrireOctets(chemin, *octets);
}

// A sheet file built byte by byte, for members the program never writes (an empty block, a name
// no working folder holds).
inline QByteArray conteneurBrut(const QList<MembreConteneur> &membres)
{
    const auto entier = [](qsizetype n) {
        QByteArray o(4, '\0');
        qToLittleEndian(qint32(n), o.data());
        return o;
    };
    QByteArray o = entier(membres.size());
    for (const MembreConteneur &m : membres) {
        const QByteArray nom = Cp1252::encode(m.nom);
        o += entier(nom.size()) + nom + entier(m.donnees.size()) + m.donnees;
    }
    return o;
}

// Member names another tool may have stored, and whether the working folder can hold each as a
// file of its own. Every reader of a sheet file takes those it can, and leaves out only the others.
struct NomDeMembre
{
    const char *cas;
    QString nom;
    bool tenu;
};

inline QList<NomDeMembre> nomsStockes()
{
    // clang-format off
    return {
        {"two dots inside", QStringLiteral("Notes..Tmp"), true},
        {"dots first", QStringLiteral("...Tmp"), true},
        {"a folder", QStringLiteral("sous/x.Tmp"), false},
        {"the parent folder", QStringLiteral("../x.Tmp"), false},
        {"the parent folder, the Windows way", QStringLiteral("..\\x.Tmp"), false},
        {"absolute", QStringLiteral("/tmp/x.Tmp"), false},
        {"a drive", QStringLiteral("C:x.Tmp"), false},
        {"two dots alone", QStringLiteral(".."), false},
        {"a dot alone", QStringLiteral("."), false},
        {"the working folder's mark", QStringLiteral("..Trevolux"), false},
        {"a line end", QStringLiteral("x\n.Tmp"), false},
        {"a NUL", QStringLiteral("x") + QChar(0) + QStringLiteral(".Tmp"), false},
        // A file name holds 255 bytes: the container's names have no such limit.
        {"255 characters", QString(251, u'n') + QStringLiteral(".Tmp"), true},
        {"256 characters", QString(252, u'n') + QStringLiteral(".Tmp"), false},
        {"204 characters, 404 bytes as a file name", QString(200, u'é') + QStringLiteral(".Tmp"), false},
    };
    // clang-format on
}

// The rows of a test over those names: the name and whether the working folder holds it.
inline void lignesNomsStockes()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("tenu");
    for (const NomDeMembre &n : nomsStockes())
        QTest::addRow("%s", n.cas) << n.nom << n.tenu;
}

// A "Version 6.8" block as a tool other than the save writes it, which every reader of a block
// takes (the window, the comparison, the copy, the batch replacement), with the options its
// reading gives ("010": Option_Phase, Option_Sens, Opt_SR) and whether each of its first 92 lines
// holds one item as the readers read them, which a rewrite line by line needs.
struct BlocDAutreOutil
{
    QString nom;
    QByteArray bloc;
    QString phase;
    QString sens;
    QString sr;
    bool uneValeurParLigne = true;
};

// The "Version 6.8" sample with its eight option lines (Proto, Démarrage, Série, Tiré, Poussé,
// Neutre, Oui, Non) holding these bare words.
inline QByteArray avecOptions(const QStringList &mots)
{
    using C = ChampBloc::Contenu;
    const ChampBloc options[] = {{C::OptionPhase, 0}, {C::OptionPhase, 1}, {C::OptionPhase, 2}, {C::OptionSens, 0},
                                 {C::OptionSens, 1},  {C::OptionSens, 2},  {C::OptSR, 0},       {C::OptSR, 1}};
    QList<Changement> changements;
    for (int i = 0; i < 8; ++i)
        changements.append({options[i], ElementBloc{ElementBloc::Forme::Mot, mots.at(i)}});
    return avecChamps(echantillon(QStringLiteral("V6Long")), changements);
}

// The block with each line (ended by CR LF) given to `changer` with its number.
inline QByteArray avecLignes(const QByteArray &bloc, const std::function<QByteArray(int, QByteArray)> &changer)
{
    QList<QByteArray> lignes = bloc.split('\n');
    QByteArray resultat;
    for (int i = 0; i < lignes.size(); ++i) {
        if (lignes[i].isEmpty())
            continue;
        resultat += changer(i, lignes[i].chopped(1));
    }
    return resultat;
}

// A quoted text as the readers take it bare: one whose text holds no comma (which would end it)
// and no blank at either end (which they drop).
inline bool texteNu(const QByteArray &ligne)
{
    return ligne.size() >= 2 && ligne.startsWith('"') && ligne.endsWith('"') && !ligne.contains(',')
        && ligne.count('"') == 2 && (ligne.size() == 2 || (ligne[1] != ' ' && ligne[ligne.size() - 2] != ' '));
}

inline QList<BlocDAutreOutil> blocsDAutresOutils()
{
    const QStringList allemand = {"Falsch", "Wahr", "Falsch", "Wahr", "Falsch", "Falsch", "Falsch", "Wahr"};
    const auto fin = [](const char *finLigne) {
        return [finLigne](int, const QByteArray &ligne) { return ligne + finLigne; };
    };
    const int couleur = 91;
    const int cordon = 90;
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    // What the readers pass over after a closing quote, up to the line end.
    const QByteArray apresGuillemet[] = {"x", " x", "\t; fin", " \"autre\""};
    // clang-format off
    return {
        {"German words", avecOptions(allemand), "010", "100", "01"},
        {"Spanish words", avecOptions({"Verdadero", "Falso", "Falso", "Falso", "Falso", "Verdadero", "Verdadero",
                                       "Falso"}), "100", "001", "10"},
        {"Italian words", avecOptions({"Falso", "Falso", "Vero", "Falso", "Vero", "Falso", "Vero", "Falso"}),
         "001", "010", "10"},
        {"Portuguese words", avecOptions({"Falso", "Verdadeiro", "Falso", "Verdadeiro", "Falso", "Falso", "Falso",
                                          "Verdadeiro"}), "010", "100", "01"},
        {"Dutch words", avecOptions({"Onwaar", "Onwaar", "Waar", "Onwaar", "Waar", "Onwaar", "Waar", "Onwaar"}),
         "001", "010", "10"},
        {"Swedish, Danish, Norwegian and Finnish words",
         avecOptions({"Sant", "Falskt", "Falsk", "Usann", "Tosi", "Epätosi", "Falsk", "Sann"}), "100", "010", "01"},
        {"Boolean words in another case", avecOptions({"FALSCH", "wahr", "falsch", "vrai", "FAUX", "faux", "TRUE",
                                                       "false"}), "010", "100", "10"},
        {"numbers, signed and decimal", avecOptions({"0", "-1", "0", "0.5", "+0", "0.0", "0", "1"}),
         "010", "100", "01"},
        // What no option takes leaves that option as emptied, and only that one.
        {"words no option takes", avecOptions({"Ja", "Nein", "Ja", "Wahr", "Nein", "non défini", "bof", "Falsch"}),
         "000", "100", "00"},
        {"blanks around the items", avecLignes(avecOptions(allemand), [](int i, const QByteArray &ligne) {
             return (i % 2 ? " \t" + ligne + "  " : ligne + "\t") + "\r\n";
         }), "010", "100", "01"},
        {"lines ended by LF alone", avecLignes(avecOptions(allemand), fin("\n")), "010", "100", "01"},
        {"the last line ended by CR alone", avecLignes(avecOptions(allemand), [&](int i, const QByteArray &ligne) {
             return ligne + (i == couleur ? "\r" : "\r\n");
         }), "010", "100", "01"},
        {"lines ended by CR alone", avecLignes(avecOptions(allemand), fin("\r")), "010", "100", "01", false},
        {"the last line ended CR CR LF", avecLignes(avecOptions(allemand), [&](int i, const QByteArray &ligne) {
             return ligne + (i == couleur ? "\r\r\n" : "\r\n");
         }), "010", "100", "01", false},
        // The layout mark and every text as bare words (S355, TPS 4000, DUPONT): a bare word up to
        // its delimiter is the text.
        {"texts without their quotes", avecLignes(v6, [](int, const QByteArray &ligne) {
             return (texteNu(ligne) ? ligne.sliced(1, ligne.size() - 2) : ligne) + "\r\n";
         }), "001", "010", "01"},
        {"bytes after the closing quotes", avecLignes(v6, [&](int i, const QByteArray &ligne) {
             return (ligne.endsWith('"') ? ligne + apresGuillemet[i % 4] : ligne) + "\r\n";
         }), "001", "010", "01"},
        // The tick an integer as the platform converts "1.0".
        {"\"Cordon conforme\" as 1.0", avecLignes(v6, [&](int i, const QByteArray &ligne) {
             return (i == cordon ? QByteArray("1.0") : ligne) + "\r\n";
         }), "001", "010", "01"},
    };
    // clang-format on
}
