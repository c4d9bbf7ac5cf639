#include "AngleAvance.h"

#include <cmath>
#include <vector>

namespace Joint {

namespace {

struct Bande
{
    double de;
    double a;
    int numero;
};

// Chooses the band that holds the angle, or the nearer of the two around a gap between bands.
// The caller handles the angles before the first band and after the last.
int bandeProche(const std::vector<Bande> &bandes, double angle)
{
    for (size_t i = 0; i < bandes.size(); ++i) {
        if (angle <= bandes[i].a) {
            if (angle >= bandes[i].de || i == 0)
                return bandes[i].numero;
            const double versBas = angle - bandes[i - 1].a;
            const double versHaut = bandes[i].de - angle;
            // A middle computed in binary may miss by a hair; such a tie goes up.
            return versBas < versHaut - 1e-9 ? bandes[i - 1].numero : bandes[i].numero;
        }
    }
    return bandes.back().numero;
}

std::vector<Bande> bandesFenetre()
{
    std::vector<Bande> bandes = {{0, 1, 0}, {1.1, 37.5, 35}, {37.51, 42.5, 40}, {42.51, 45.5, 45}, {45.51, 52.5, 50}};
    for (int n = 55; n <= 140; n += 5)
        bandes.push_back({n - 2.49, n + 2.5, n});
    bandes.push_back({142.51, 1e300, 145});
    return bandes;
}

// Bounds in tenths, divided once, so that each is the double its text reads as ("42.9").
std::vector<Bande> bandesPage()
{
    std::vector<Bande> bandes = {{0, 379 / 10.0, 35}};
    for (int n = 40; n <= 145; n += 5)
        bandes.push_back({n - 2.0, (n * 10 + 29) / 10.0, n});
    return bandes;
}

} // namespace

double nombreEnTete(QStringView texte)
{
    qsizetype i = 0;
    while (i < texte.size() && texte[i] == u' ')
        ++i;
    const qsizetype debut = i;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+'))
        ++i;
    const qsizetype chiffres = i;
    while (i < texte.size() && texte[i].isDigit() && texte[i].unicode() < 128)
        ++i;
    if (i < texte.size() && texte[i] == u'.') {
        ++i;
        while (i < texte.size() && texte[i].isDigit() && texte[i].unicode() < 128)
            ++i;
    }
    if (i == chiffres || (i == chiffres + 1 && texte[chiffres] == u'.'))
        return 0;
    return texte.mid(debut, i - debut).toString().toDouble();
}

Sens sensPourAngle(double angle)
{
    if (angle < 90)
        return Sens::Pousse;
    return angle > 90 ? Sens::Tire : Sens::Neutre;
}

int numeroImageAvance(double angle)
{
    static const std::vector<Bande> bandes = bandesFenetre();
    return angle < 0 ? 0 : bandeProche(bandes, angle);
}

int numeroImageAvancePage(double angle)
{
    static const std::vector<Bande> bandes = bandesPage();
    for (const Bande &b : bandes) {
        if (angle >= b.de && angle <= b.a)
            return b.numero;
    }
    return 90;
}

QString fichierImageAvance(int numero)
{
    return QStringLiteral("Images\\Angle%1.jpg").arg(numero);
}

} // namespace Joint
