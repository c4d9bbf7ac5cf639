/*
 * Turns the text of an AFM file into a table of 256 advance widths, and chooses from a PostScript
 * font name which of two encodings indexes that table. lireMetriquesAfm takes the file one trimmed
 * line at a time through prochaineLigne and skips to the character-metrics section. lireCaractere
 * splits each line there into a code, a width and a name, and ranger files the width. For the
 * WinAnsi encoding it files the width under every byte whose glyph carries that name, looked up in
 * a multimap built once from kWinAnsi. For the Propre encoding it files the width directly under
 * the code.
 */
#include "MetriquesAfm.h"

#include <QMultiMap>

#include <cmath>

namespace {

// The glyph of every byte in WinAnsiEncoding, from 32 on; the bytes that encoding leaves unused
// show the bullet, as PDF readers draw them.
// clang-format off
constexpr const char *kWinAnsi[256 - 32] = {
    "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle",
    "parenleft", "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash",
    "zero", "one", "two", "three", "four", "five", "six", "seven",
    "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
    "at", "A", "B", "C", "D", "E", "F", "G",
    "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
    "grave", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w",
    "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", "bullet",
    "Euro", "bullet", "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl",
    "circumflex", "perthousand", "Scaron", "guilsinglleft", "OE", "bullet", "Zcaron", "bullet",
    "bullet", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash",
    "tilde", "trademark", "scaron", "guilsinglright", "oe", "bullet", "zcaron", "Ydieresis",
    "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section",
    "dieresis", "copyright", "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron",
    "degree", "plusminus", "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered",
    "cedilla", "onesuperior", "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
    "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla",
    "Egrave", "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis",
    "Eth", "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", "multiply",
    "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn", "germandbls",
    "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla",
    "egrave", "eacute", "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis",
    "eth", "ntilde", "ograve", "oacute", "ocircumflex", "otilde", "odieresis", "divide",
    "oslash", "ugrave", "uacute", "ucircumflex", "udieresis", "yacute", "thorn", "ydieresis",
};
// clang-format on

// The bytes of each glyph name; a few glyphs stand at two places (space, hyphen, bullet). A map,
// made at the first document, maybe where memory is short: it throws where the system refuses
// the memory of an entry, where Qt's hash tables end the program.
const QMultiMap<QByteArray, int> &octetsParNom()
{
    // Built on the first call only. Entry i stands for byte 32 + i, so a repeated name gets one
    // entry per byte: "space" is at index 0 and index 128, which gives bytes 32 and 160.
    static const QMultiMap<QByteArray, int> table = [] {
        QMultiMap<QByteArray, int> t;
        for (int i = 0; i < int(std::size(kWinAnsi)); ++i)
            t.insert(QByteArray(kWinAnsi[i]), 32 + i);
        return t;
    }();
    return table;
}

// Cuts the next line off the front of `reste` and moves `reste` past its LF. A last line without
// an LF takes all that is left. A trailing CR is dropped, then the surrounding whitespace. Both
// results are views into the file's bytes.
QByteArrayView prochaineLigne(QByteArrayView &reste)
{
    const qsizetype fin = reste.indexOf('\n');
    QByteArrayView ligne = fin < 0 ? reste : reste.first(fin);
    reste = fin < 0 ? QByteArrayView() : reste.sliced(fin + 1);
    if (ligne.endsWith('\r'))
        ligne.chop(1);
    return ligne.trimmed();
}

// The code stays -1 when the line has none or it cannot be read. The width stays empty when no
// width field gives a readable value. The name views part of the line.
struct Caractere
{
    int code = -1;
    std::optional<int> largeur;
    QByteArrayView nom;
};

// Reads the value from a copy. The result is empty when the text is not a whole number in that
// base.
std::optional<int> entier(QByteArrayView texte, int base)
{
    bool ok = false;
    const int valeur = texte.toByteArray().toInt(&ok, base);
    return ok ? std::optional<int>(valeur) : std::nullopt;
}

// A width of at most 65535 thousandths, rounded down; nothing for anything else.
std::optional<int> largeur(QByteArrayView texte)
{
    // The upper bound matches the quint16 cells of the table. The negated test also rejects NaN.
    // For example, "556.7" gives 556.
    bool ok = false;
    const double valeur = texte.toByteArray().toDouble(&ok);
    if (!ok || !(valeur >= 0 && valeur < 65536))
        return std::nullopt;
    return int(std::floor(valeur));
}

// One line of the character metrics: "C 233 ; WX 556 ; N eacute ; B 40 -15 516 734 ;". The
// fields are told apart by their key, so a bounding box with "-1" in it means nothing.
Caractere lireCaractere(QByteArrayView ligne)
{
    // Each field ends at a ';' and its key is the first word. When a key appears twice, the later
    // field wins. A "W 600 0" field keeps only its first number, 600.
    Caractere c;
    while (!ligne.isEmpty()) {
        const qsizetype fin = ligne.indexOf(';');
        const QByteArrayView champ = (fin < 0 ? ligne : ligne.first(fin)).trimmed();
        ligne = fin < 0 ? QByteArrayView() : ligne.sliced(fin + 1);
        const qsizetype espace = champ.indexOf(' ');
        const QByteArrayView cle = espace < 0 ? champ : champ.first(espace);
        const QByteArrayView valeur = espace < 0 ? QByteArrayView() : champ.sliced(espace + 1).trimmed();
        // A hex code is written as "CH <E9>", which gives 233. Empty brackets fail to parse and
        // leave -1.
        if (cle == "C")
            c.code = entier(valeur, 10).value_or(-1);
        else if (cle == "CH" && valeur.startsWith('<') && valeur.endsWith('>'))
            c.code = entier(valeur.sliced(1, valeur.size() - 2), 16).value_or(-1);
        else if (cle == "WX" || cle == "W0X")
            c.largeur = largeur(valeur);
        else if (cle == "W" || cle == "W0")
            c.largeur = largeur(valeur.indexOf(' ') < 0 ? valeur : valeur.first(valeur.indexOf(' ')));
        else if (cle == "N")
            c.nom = valeur;
    }
    return c;
}

void ranger(LargeursPolice &largeurs, const Caractere &c, CodagePolice codage)
{
    // Unencoded glyphs have code -1 and are dropped here, like any code above 255. The width is
    // always present, because the caller has already refused lines without one.
    if (codage == CodagePolice::Propre) {
        if (c.code >= 0 && c.code <= 255)
            largeurs[c.code] = quint16(*c.largeur);
        return;
    }
    // In WinAnsi the code is ignored. A name the table lacks sets nothing, so its bytes keep 0.
    const auto &table = octetsParNom();
    // constFind gives the first of the equal keys, and the loop walks the following ones while the
    // key still matches.
    for (auto it = table.constFind(c.nom.toByteArray()); it != table.cend() && it.key() == c.nom; ++it)
        largeurs[it.value()] = quint16(*c.largeur);
}

} // namespace

CodagePolice codagePolice(QStringView nomPostScript)
{
    // The family is the text before the first '-'. A name without '-' is taken whole, so "Symbol"
    // gives Propre and "Helvetica-Bold" gives WinAnsi.
    const QStringView famille = nomPostScript.left(nomPostScript.indexOf(QLatin1Char('-')));
    return famille == QLatin1String("Symbol") || famille == QLatin1String("ZapfDingbats") ? CodagePolice::Propre
                                                                                          : CodagePolice::WinAnsi;
}

std::optional<LargeursPolice> lireMetriquesAfm(QByteArrayView afm, CodagePolice codage, QString *erreur)
{
    // Writes the reason only when a place for it was given, and yields an empty result.
    auto refuser = [erreur](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return std::nullopt;
    };
    QByteArrayView reste = afm;
    // Consumes every line up to and including StartCharMetrics. Without that line `reste` runs out
    // and the file is refused at the end.
    while (!reste.isEmpty() && !prochaineLigne(reste).startsWith("StartCharMetrics")) {
    }
    // Zero-filled, so bytes no line names measure 0.
    LargeursPolice largeurs{};
    while (!reste.isEmpty()) {
        const QByteArrayView ligne = prochaineLigne(reste);
        // Only this line gives a result. A file that ends before it is refused below.
        if (ligne.startsWith("EndCharMetrics"))
            return largeurs;
        if (ligne.isEmpty() || ligne.startsWith("Comment"))
            continue;
        const Caractere c = lireCaractere(ligne);
        // The message quotes at most the first 80 bytes of the line, read as Latin-1.
        if (!c.largeur)
            return refuser(QStringLiteral("ligne de métriques sans largeur lisible : « %1 »")
                               .arg(QString::fromLatin1(ligne.first(std::min<qsizetype>(ligne.size(), 80)))));
        ranger(largeurs, c, codage);
    }
    return refuser(QStringLiteral("la section des métriques de caractères est absente ou incomplète"));
}
