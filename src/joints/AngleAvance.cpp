#include "AngleAvance.h"

#include <vector>

namespace Joint {

namespace {

struct Bande
{
    double de;
    double a;
    int numero;
};

// The number of the first band that holds the angle, bounds included; horsBandes for any other.
int numeroDeBande(const std::vector<Bande> &bandes, double angle, int horsBandes)
{
    for (const Bande &b : bandes) {
        if (angle >= b.de && angle <= b.a)
            return b.numero;
    }
    return horsBandes;
}

// Bounds in hundredths, divided once, so that each is the double its text reads as ("52.51"):
// an angle read from a file on a bound falls in its band.
std::vector<Bande> bandesFenetre()
{
    std::vector<Bande> bandes = {{0, 1, 0}, {1.1, 37.5, 35}, {37.51, 42.5, 40}, {42.51, 45.5, 45}, {45.51, 52.5, 50}};
    for (int n = 55; n <= 140; n += 5)
        bandes.push_back({(n * 100 - 249) / 100.0, (n * 100 + 250) / 100.0, n});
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
    return numeroDeBande(bandes, angle, 145);
}

int numeroImageAvancePage(double angle)
{
    static const std::vector<Bande> bandes = bandesPage();
    return numeroDeBande(bandes, angle, 90);
}

QString fichierImageAvance(int numero)
{
    return QStringLiteral("Images\\Angle%1.jpg").arg(numero);
}

} // namespace Joint
