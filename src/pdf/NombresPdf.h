#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

// Numbers as the PDF writer puts them into the file: always with a point, never with an exponent,
// never in the system's number format.

// The forms below written at `sortie`, which has room for kLongueurNombre characters; they give
// back the end of what they wrote.
constexpr int kLongueurNombre = 340;

// The value with exactly `decimales` decimals (at most 9), halves rounded away from zero. The
// rounding works on the shortest decimal form of the value, so 2.675 gives 2.68 as the user wrote
// it; a value that rounds to zero is written without a minus sign.
inline char *FormatNumber(char *sortie, double valeur, int decimales);
void FormatNumber(QByteArray &sortie, double valeur, int decimales);
QByteArray FormatNumber(double valeur, int decimales);

// The value with at most 15 significant digits, without trailing zeros or trailing point
// (595.28, 612, 28.3464566929134): media boxes and link rectangles.
char *FormatCourt(char *sortie, double valeur);
void FormatCourt(QByteArray &sortie, double valeur);
QByteArray FormatCourt(double valeur);

// The value rounded to the nearest whole number, halves to the even neighbour, which must fit in
// 16 bits (32 bits); ErreurPlumet otherwise.
qint16 Entier16(double valeur);
qint32 Entier32(double valeur);

// Whole numbers in decimal.
char *ecrireEntier(char *sortie, qint64 valeur);
void ajouterEntier(QByteArray &sortie, qint64 valeur);

// How FormatNumber works. It writes every number of every page, so its usual path is compiled
// into each writer: a number of a known count of decimals then costs a few operations.
namespace NombresPdf {

// Near a half, or too large to round as a whole number: on the shortest decimal form.
char *formatExact(char *sortie, double valeur, int decimales);

// The powers of ten of the decimals a number may have.
inline constexpr double kPuissancesDix[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// Below this scale, the scaled value is off from the scaled shortest decimal form by less than
// 5e-7 (half a unit in the value's last place, and the product's own rounding, each at most 2^-53
// of 2^31): well inside the margin around a half that sends a number to the exact path.
inline constexpr double kEchelleDirecte = 2147483648.0;
inline constexpr double kMargeDemi = 1e-6;

// "00", "01" ... "99": the digits are laid two at a time.
inline constexpr std::array<char, 200> kPaires = [] {
    std::array<char, 200> paires{};
    for (int i = 0; i < 100; ++i) {
        paires[std::size_t(2 * i)] = char('0' + i / 10);
        paires[std::size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return paires;
}();

// The last `chiffres` digits of n, laid back from p; gives back the first and takes them off n.
inline char *chiffresVersLaGauche(char *p, quint32 &n, int chiffres)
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

// How many digits n has: the bit length gives the power of ten within one.
inline int nombreDeChiffres(quint32 n)
{
    static constexpr quint32 kDizaines[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    const quint32 m = n | 1;
    const int estime = (std::bit_width(m) * 1233) >> 12; // 1233 / 4096 is just above log10(2)
    return estime + (m >= kDizaines[estime] ? 1 : 0);
}

// The whole number written with its last `decimales` digits after a point: 5 with 2 decimals is
// 0.05. The digits are laid in place from the last one back.
inline char *ecrireAvecPoint(char *sortie, bool negatif, quint32 n, int decimales)
{
    const int entiers = std::max(nombreDeChiffres(n) - decimales, 1);
    char *const fin = sortie + (negatif ? 1 : 0) + entiers + (decimales > 0 ? 1 + decimales : 0);
    char *p = chiffresVersLaGauche(fin, n, decimales);
    if (decimales > 0)
        *--p = '.';
    p = chiffresVersLaGauche(p, n, entiers);
    if (negatif)
        *--p = '-';
    return fin;
}

} // namespace NombresPdf

inline char *FormatNumber(char *sortie, double valeur, int decimales)
{
    using namespace NombresPdf;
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
