#pragma once

#include "sheetmodel/NomsChamps.h"
#include "sheetpdf/EntreePage.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStringList>

// The sheets the page tests print, and what poppler reads back from a page.

// A photo-like picture: a coloured ground with a darker block and a diagonal.
inline QImage photoPage(int largeur, int hauteur, QColor fond)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(fond);
    QPainter p(&image);
    p.fillRect(largeur / 4, hauteur / 4, largeur / 2, hauteur / 2, fond.darker(160));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(0, hauteur - 1, largeur - 1, 0);
    return image;
}

// Every field of a numbered sheet filled as a welding engineer fills it, not validated, with a
// logo and both photos; printed on 5 March 2024.
inline EntreePage ficheComplete()
{
    EntreePage e;
    FicheParametres &f = e.fiche;
    // clang-format off
    const QStringList entete = {"03", "11", "2008", "J. Martin", "15", "06", "2022", "P. Durand", "Usine de Lyon",
                                "Cellule R12", "Support moteur"};
    // clang-format on
    for (int i = 0; i < entete.size(); ++i)
        f.combo[std::size_t(i)] = entete[i];
    // clang-format off
    const QStringList mag = {
        "ABB", "IRB 2600", "LINCOLN", "Power Wave S500", "LINCOLN", "AutoDrive 4R100", "Acier 1.0 Ar/CO2",
        "Binzel ABIROB A360", "M21 Ar 82% CO2 18%", "15", "1.0", "G3Si1", "15", "12", "Cordon d'angle a4",
        "PB Position à Plat Angle Interieur ", "Short Arc", "120", "70", "45", "2,5", "3", "S235", "8.5", "210", "5",
        "%", "22.4", "7,5", "mm/s", "2", "0.05", "0.1", "0.5", "80", "%", "0.2", "0.1", "60", "%", "0.1", "0.2",
        "Pulse", "On", "Dynamique", "-2", "Crater", "Off", "Gaz", "1", "Tremblement", "0", "Trigger", "2T", "Montante",
        "S355", "Tôles Angle intérieur en bord horizontal", "1.5", "0.5", "NF EN ISO 15609-1", "0°"};
    // clang-format on
    for (int i = 0; i < mag.size(); ++i)
        f.comboMAG[std::size_t(i)] = mag[i];
    f.optionPhase = {false, true, false};
    f.optionSens = {false, true, false};
    f.optSR = {true, false};
    f.resistivite = QStringLiteral("12");
    f.inductance = QStringLiteral("18");
    f.verificateur = QStringLiteral("A. Bernard");
    f.approbateur = QStringLiteral("C. Petit");
    f.couleur = QStringLiteral("bleu");
    f.images = {PlaceImage{photoPage(320, 240, QColor(120, 170, 220))},
                PlaceImage{photoPage(320, 240, QColor(230, 190, 120))},
                PlaceImage{photoPage(218, 100, QColor(250, 250, 250))}};
    e.couleurTitre = 16711680;
    e.energie = QStringLiteral("3,763");
    e.section = QStringLiteral("16,85");
    e.filConsomme = QStringLiteral("10200");
    e.gazConsomme = QStringLiteral("2,00");
    e.tpsArc = QStringLiteral("16,00");
    e.poids = QStringLiteral("61 g");
    e.prixFil = QStringLiteral("0,12 €");
    e.prixGaz = QStringLiteral("0,05 €");
    e.afficherCouts = true;
    e.tailleLogo = QSize(109, 50);
    e.date = QDate(2024, 3, 5);
    return e;
}

// The same sheet without parameter number: a blank form.
inline EntreePage ficheVierge()
{
    EntreePage e = ficheComplete();
    e.fiche.comboMAG[ChampMAG::NumeroParam].clear();
    return e;
}

// A word of the page as `pdftotext -bbox` gives it, in points from the top-left corner of the page.
struct MotPage
{
    QString texte;
    double xMin, yMin, xMax, yMax;

    // The writer's position: the left end of the baseline, without the writer's left margin of 1.
    // Poppler's box runs from the font's ascent to its descent; Helvetica's descent is 0.207 of
    // the size, and the writer's A4 page is 842 high where poppler's is 841.89.
    double taille() const { return (yMax - yMin) / 0.925; }
    double x() const { return xMin - 1; }
    double y() const { return yMax - 0.207 * taille() + 0.11; }
};

QList<MotPage> motsPage(const QString &pdf);
QStringList textesPage(const QList<MotPage> &mots);
// The first word reading `texte` whose box starts within 1 point of x on the baseline y; none
// when there is none.
std::optional<MotPage> motA(const QList<MotPage> &mots, const QString &texte, double x, double y);
