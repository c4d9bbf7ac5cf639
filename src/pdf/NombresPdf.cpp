#include "NombresPdf.h"

#include "ErreurPlumet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

} // namespace

// The value rounded on its shortest decimal form, digit by digit: exact whatever the value.
char *NombresPdf::formatExact(char *sortie, double valeur, int decimales)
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

namespace {

template <typename Entier>
Entier entierArrondi(double valeur)
{
    using Bornes = std::numeric_limits<Entier>;
    const double arrondi = std::nearbyint(valeur);
    if (!(arrondi >= Bornes::min() && arrondi <= Bornes::max()))
        throw ErreurPlumet(QStringLiteral("Dépassement de capacité : %1 ne tient pas dans un entier de %2 bits.")
                               .arg(valeur)
                               .arg(Bornes::digits + 1));
    return Entier(arrondi);
}

} // namespace

qint16 Entier16(double valeur)
{
    return entierArrondi<qint16>(valeur);
}

qint32 Entier32(double valeur)
{
    return entierArrondi<qint32>(valeur);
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
