#include "NombresPdf.h"

#include "ErreurPlumet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Enough for the longest fixed form of a double (a denormal has 324 decimals).
constexpr int kTailleTampon = 400;

// Adds one to the number written in the digits [debut, fin), which may hold a point; true when the
// carry leaves the first digit.
bool incrementer(char *debut, char *fin)
{
    for (char *p = fin; p != debut;) {
        --p;
        if (*p == '.')
            continue;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

// The powers of ten of the decimals a number may have.
constexpr double kPuissancesDix[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Below this scale, the scaled value is off from the scaled shortest decimal form by less than
// 5e-7 (half a unit in the value's last place, and the product's own rounding, each at most 2^-53
// of 2^31): well inside the margin around a half that sends a number to the exact path.
constexpr double kEchelleDirecte = 2147483648.0;
constexpr double kMargeDemi = 1e-6;

// "00", "01" ... "99": the digits are laid two at a time.
constexpr std::array<char, 200> kPaires = [] {
    std::array<char, 200> paires{};
    for (int i = 0; i < 100; ++i) {
        paires[std::size_t(2 * i)] = char('0' + i / 10);
        paires[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return paires;
}();

// The last `chiffres` digits of n, laid back from p; gives back the first and takes them off n.
char *chiffresVersLaGauche(char *p, quint32 &n, int chiffres)
{
    for (; chiffres >= 2; chiffres -= 2) {
        p -= 2;
        std::memcpy(p, &kPaires[2 * (n % 100)], 2);
        n /= 100;
    }
    if (chiffres == 1) {
        *--p = char('0' + n % 10);
        n /= 10;
    }
    return p;
}

// The whole number written with its last `decimales` digits after a point: 5 with 2 decimals is
// 0.05. The digits are laid from the last one back into a small buffer, which goes out in one
// copy of a fixed size: the output has room for far more than a number of at most 12 characters.
char *ecrireAvecPoint(char *sortie, bool negatif, quint32 n, int decimales)
{
    constexpr int kCopie = 16;
    char tampon[2 * kCopie] = {};
    char *const fin = tampon + kCopie;
    char *p = chiffresVersLaGauche(fin, n, decimales);
    if (decimales > 0)
        *--p = '.';
    while (n >= 100)
        p = chiffresVersLaGauche(p, n, 2);
    p = chiffresVersLaGauche(p, n, n >= 10 ? 2 : 1);
    if (negatif)
        *--p = '-';
    std::memcpy(sortie, p, kCopie);
    return sortie + (fin - p);
}

// The value rounded on its shortest decimal form, digit by digit: exact whatever the value.
char *formatExact(char *sortie, double valeur, int decimales)
{
    // The shortest form that reads back as the same double: its digits are those the value was
    // written with, so the half is decided on them and not on the binary approximation.
    char tampon[kTailleTampon];
    const auto [finCourt, ec] = std::to_chars(tampon, tampon + kTailleTampon, valeur, std::chars_format::fixed);
    Q_ASSERT(ec == std::errc());
    const bool negatif = tampon[0] == '-';
    char *chiffres = tampon + (negatif ? 1 : 0);
    char *point = std::find(chiffres, finCourt, '.');
    const qsizetype decimalesLues = point == finCourt ? 0 : finCourt - point - 1;

    // Result: one leading spare digit for the carry, the whole part, the point, the decimals.
    char resultat[kTailleTampon + 12];
    char *r = resultat;
    *r++ = '0';
    r = std::copy(chiffres, point, r);
    char *pointResultat = r;
    *r++ = '.';
    for (int i = 0; i < decimales; ++i)
        *r++ = i < decimalesLues ? point[1 + i] : '0';
    if (decimalesLues > decimales && point[1 + decimales] >= '5')
        incrementer(resultat, r);
    char *fin = decimales > 0 ? r : pointResultat;

    // The spare digit stays only when the carry reached it.
    char *debut = resultat[0] == '0' ? resultat + 1 : resultat;
    const bool zero = std::all_of(debut, fin, [](char c) { return c == '0' || c == '.'; });
    if (negatif && !zero)
        *sortie++ = '-';
    return std::copy(debut, fin, sortie);
}

} // namespace

char *FormatNumber(char *sortie, double valeur, int decimales)
{
    Q_ASSERT(decimales >= 0 && decimales <= 9);
    if (!std::isfinite(valeur))
        valeur = 0;
    // A page holds thousands of numbers, nearly all far from a half at their last decimal: the
    // scaled value rounds as it is. Near a half the binary approximation may lie on the wrong
    // side of it, and the shortest decimal form decides.
    const double echelle = std::fabs(valeur) * kPuissancesDix[decimales];
    if (echelle >= kEchelleDirecte)
        return formatExact(sortie, valeur, decimales);
    const quint32 entier = quint32(echelle); // the floor: the value is positive
    const double reste = echelle - entier;
    if (std::fabs(reste - 0.5) <= kMargeDemi)
        return formatExact(sortie, valeur, decimales);
    const quint32 arrondi = entier + (reste > 0.5 ? 1 : 0);
    return ecrireAvecPoint(sortie, valeur < 0 && arrondi != 0, arrondi, decimales);
}

void FormatNumber(QByteArray &sortie, double valeur, int decimales)
{
    char tampon[kLongueurNombre];
    sortie.append(tampon, FormatNumber(tampon, valeur, decimales) - tampon);
}

QByteArray FormatNumber(double valeur, int decimales)
{
    QByteArray texte;
    FormatNumber(texte, valeur, decimales);
    return texte;
}

char *FormatCourt(char *sortie, double valeur)
{
    if (!std::isfinite(valeur) || valeur == 0) {
        *sortie = '0';
        return sortie + 1;
    }
    const int exposant = int(std::floor(std::log10(std::fabs(valeur))));
    const int decimales = std::clamp(14 - exposant, 0, kTailleTampon / 2);
    char tampon[kTailleTampon];
    const auto [fin, ec] = std::to_chars(tampon, tampon + kTailleTampon, valeur, std::chars_format::fixed, decimales);
    Q_ASSERT(ec == std::errc());
    char *dernier = fin;
    if (std::find(tampon, fin, '.') != fin) {
        while (dernier[-1] == '0')
            --dernier;
        if (dernier[-1] == '.')
            --dernier;
    }
    if (dernier - tampon == 2 && tampon[0] == '-' && tampon[1] == '0') {
        *sortie = '0';
        return sortie + 1;
    }
    return std::copy(tampon, dernier, sortie);
}

void FormatCourt(QByteArray &sortie, double valeur)
{
    char tampon[kLongueurNombre];
    sortie.append(tampon, FormatCourt(tampon, valeur) - tampon);
}

QByteArray FormatCourt(double valeur)
{
    QByteArray texte;
    FormatCourt(texte, valeur);
    return texte;
}

qint16 Entier16(double valeur)
{
    const double arrondi = std::nearbyint(valeur);
    if (!(arrondi >= -32768 && arrondi <= 32767))
        throw ErreurPlumet(QStringLiteral("Dépassement de capacité : %1 ne tient pas dans un entier de 16 bits.")
                               .arg(valeur));
    return qint16(arrondi);
}

char *ecrireEntier(char *sortie, qint64 valeur)
{
    const auto [fin, ec] = std::to_chars(sortie, sortie + 24, valeur);
    Q_ASSERT(ec == std::errc());
    return fin;
}

void ajouterEntier(QByteArray &sortie, qint64 valeur)
{
    char tampon[24];
    sortie.append(tampon, ecrireEntier(tampon, valeur) - tampon);
}
