/*
 * Reads and writes numbers as text without the locale. lirePoint reads a dot number leniently,
 * stopping at the first foreign character, and lireVirgule reads a comma or dot number strictly.
 * The writers go through decimal(), which spells a double with 15 significant digits as integer
 * and fraction digit strings. ecrireCourt prints those digits as they are, and ecrireMotif rounds
 * them half up to a fixed count of decimals. ecrireUnites writes a whole count of the last decimal
 * place, and separateurLocal gives the system's decimal point.
 */
#include "NombreTexte.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool estBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The digits of |valeur| in plain notation with "." (at most 15 significant digits, no trailing
// zeros), and whether it is negative.
struct Decimal
{
    bool negatif = false;
    QString entier;
    QString fraction;
};

Decimal decimal(double valeur)
{
    Decimal d;
    // 'e' with 14 decimals: exactly 15 significant digits, the precision the sheet has always
    // shown and compared numbers with.
    const QString e = QString::number(valeur, 'e', 14);
    qsizetype i = 0;
    if (e.startsWith(u'-')) {
        d.negatif = true;
        ++i;
    }
    const qsizetype posE = e.indexOf(u'e');
    QString chiffres = e.mid(i, posE - i).remove(u'.');
    const int exposant = e.mid(posE + 1).toInt();
    while (chiffres.size() > 1 && chiffres.endsWith(u'0'))
        chiffres.chop(1);
    // Zero, including -0, is written "0" without a sign.
    if (chiffres == u"0") {
        d.negatif = false;
        d.entier = QStringLiteral("0");
        return d;
    }
    const int nbEntiers = exposant + 1;
    if (nbEntiers <= 0) {
        d.entier = QStringLiteral("0");
        d.fraction = QString(-nbEntiers, u'0') + chiffres;
    } else if (nbEntiers >= chiffres.size()) {
        // 1200 gives the digits "12" with exponent 3, so 4 integer digits give "1200".
        d.entier = chiffres + QString(nbEntiers - chiffres.size(), u'0');
    } else {
        // 73.5 gives the digits "735" with exponent 1, so "73" and "5".
        d.entier = chiffres.left(nbEntiers);
        d.fraction = chiffres.mid(nbEntiers);
    }
    return d;
}

// Adds one unit in the last place of a digit string; "99" gives "100".
QString plusUn(QString chiffres)
{
    for (qsizetype i = chiffres.size() - 1; i >= 0; --i) {
        if (chiffres[i] != u'9') {
            chiffres[i] = QChar(chiffres[i].unicode() + 1);
            return chiffres;
        }
        chiffres[i] = u'0';
    }
    // Reached only when every digit was 9 and became 0: "99" gives "00", then "100".
    return u'1' + chiffres;
}

bool toutZero(const QString &chiffres)
{
    for (QChar c : chiffres) {
        if (c != u'0')
            return false;
    }
    return true;
}

} // namespace

namespace NombreTexte {

namespace {

char16_t unite(QChar c)
{
    return c.unicode();
}

char16_t unite(char c)
{
    return char16_t(uchar(c));
}

// Called for every record of an archive search, so the usual numbers (fewer than 16 digits, few
// decimals) are computed here: a whole number of units and a power of ten, both exact as doubles,
// divide into the correctly rounded value, the same as the general conversion gives. Longer
// numbers go through that conversion.
template <typename Texte>
double lirePointDe(Texte texte)
{
    constexpr quint64 MantisseExacte = quint64(1) << 53;
    constexpr int DecimalesExactes = 22;
    QVarLengthArray<char, 32> nombre;
    bool chiffres = false;
    bool point = false;
    quint64 mantisse = 0;
    int decimales = 0;
    bool exact = true;
    for (const auto caractere : texte) {
        // One template serves both text and byte views; a byte is taken as its unsigned value.
        const char16_t c = unite(caractere);
        if (estBlanc(QChar(c)))
            continue;
        if (nombre.isEmpty() && (c == u'-' || c == u'+')) {
            nombre.append(char(c));
        } else if (estChiffre(QChar(c))) {
            nombre.append(char(c));
            chiffres = true;
            mantisse = mantisse * 10 + (c - u'0');
            // Once the mantissa reaches 2^53, it stays inexact and the general conversion is used.
            exact = exact && mantisse < MantisseExacte;
            decimales += point ? 1 : 0;
        } else if (c == u'.' && !point) {
            nombre.append('.');
            point = true;
        } else {
            // Reading stops at the first other character: "12,5" reads as 12, and "1.2.3" reads as
            // 1.2.
            break;
        }
    }
    // A text without any digit, an empty one included, reads as 0.
    if (!chiffres)
        return 0;
    if (exact && decimales <= DecimalesExactes) {
        static constexpr std::array<double, DecimalesExactes + 1> puissances = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        // "12.34" gives 1234 / 100; both operands are exact, so one division is correctly rounded.
        const double v = double(mantisse) / puissances[std::size_t(decimales)];
        return nombre[0] == '-' ? -v : v;
    }
    const double v = QByteArrayView(nombre.constData(), nombre.size()).toDouble();
    // An overflowing value gives 0, not infinity.
    return std::isfinite(v) ? v : 0;
}

} // namespace

double lirePoint(QStringView texte)
{
    return lirePointDe(texte);
}

double lirePoint(QByteArrayView texte)
{
    return lirePointDe(texte);
}

std::optional<double> lireVirgule(QStringView texte)
{
    // Only the ends are trimmed; an inner blank, a second separator or a sign after the first
    // character rejects the text. "1,5" reads as 1.5, and "," alone gives nothing.
    const QStringView t = texte.trimmed();
    QByteArray nombre;
    bool chiffres = false;
    bool separateur = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (i == 0 && (c == u'-' || c == u'+')) {
            nombre += char(c.unicode());
        } else if (estChiffre(c)) {
            nombre += char(c.unicode());
            chiffres = true;
        } else if ((c == u',' || c == u'.') && !separateur) {
            nombre += '.';
            separateur = true;
        } else {
            return std::nullopt;
        }
    }
    if (!chiffres)
        return std::nullopt;
    bool ok = false;
    const double v = nombre.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString ecrireCourt(double valeur, QChar separateur)
{
    if (!std::isfinite(valeur))
        return {};
    const Decimal d = decimal(valeur);
    QString texte = d.negatif ? QStringLiteral("-") : QString();
    texte += d.entier;
    if (!d.fraction.isEmpty())
        texte += separateur + d.fraction;
    return texte;
}

QString ecrireMotif(double valeur, int decimales, QChar separateur)
{
    if (!std::isfinite(valeur))
        return {};
    const Decimal d = decimal(valeur);
    QString chiffres = d.entier + d.fraction.left(decimales);
    // Half up on the first dropped digit: 2.345 to two decimals keeps "234", sees "5", and gives
    // "2,35".
    if (d.fraction.size() > decimales && d.fraction[decimales] >= u'5')
        chiffres = plusUn(chiffres);
    // Missing decimals are padded: 1.5 to two decimals gives "1,50".
    chiffres += QString(std::max<qsizetype>(0, decimales - d.fraction.size()), u'0');
    const qsizetype nbEntiers = chiffres.size() - decimales;
    // A value that rounds to all zeros loses its sign: -0.004 to two decimals gives "0,00".
    QString texte = (d.negatif && !toutZero(chiffres)) ? QStringLiteral("-") : QString();
    texte += chiffres.left(nbEntiers);
    if (decimales > 0)
        texte += separateur + chiffres.mid(nbEntiers);
    return texte;
}

QString ecrireUnites(int unites, int decimales, QChar separateur)
{
    // ecrireUnites(-5, 1, '.') pads "5" to "05", inserts the point to give "0.5", and returns
    // "-0.5". Widening to 64 bits keeps the absolute value of the smallest int.
    QString chiffres = QString::number(std::abs(qint64(unites))).rightJustified(decimales + 1, u'0');
    if (decimales > 0)
        chiffres.insert(chiffres.size() - decimales, separateur);
    return unites < 0 ? u'-' + chiffres : chiffres;
}

QChar separateurLocal()
{
    const QString point = QLocale().decimalPoint();
    // An empty decimal point falls back to "."; a longer one contributes its first character only.
    return point.isEmpty() ? QChar(u'.') : point.front();
}

} // namespace NombreTexte
