/*
 * Builds the start-up splash window: frameless, fixed size, white, with a wait cursor, two emblems
 * at its sides and two centred lines of text between them. It is centred on the primary screen's
 * free area, and paintEvent draws a black border around it.
 */
#include "Frm_Start.h"

#include "widgets/DessinsConception.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int Largeur = Twips::enPixels(11850);
constexpr int Hauteur = Twips::enPixels(1515);
// Cadre is the border thickness and Image the emblem's side, both in pixels.
constexpr int Cadre = 4;
constexpr int Image = 72;

QLabel *texte(QWidget *parent, const char *nom, double points, int haut, int hauteur, const QString &t)
{
    auto *l = new QLabel(t, parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFont(policeConception(Police::SansSerif, points, true));
    l->setAlignment(Qt::AlignCenter);
    // The text spans the gap between the emblems; with Image 72 and Cadre 4 it starts at 80 and is
    // Largeur − 160 wide.
    l->setGeometry(Image + 2 * Cadre, haut, Largeur - 2 * (Image + 2 * Cadre), hauteur);
    return l;
}

QLabel *image(QWidget *parent, const char *nom, int gauche)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setPixmap(QPixmap::fromImage(dessinConception(DessinConception::Embleme, QSize(Image, Image))));
    // The emblem is centred vertically in the window.
    l->setGeometry(gauche, (Hauteur - Image) / 2, Image, Image);
    return l;
}

} // namespace

Frm_Start::Frm_Start(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Frm_Start"));
    setFixedSize(Largeur, Hauteur);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setCursor(Qt::WaitCursor);

    Label1 = texte(this, "Label1", 14.25, 18, 30, QStringLiteral("Programme pour créer des fiches paramètres"));
    Lbl_Copy = texte(this, "Lbl_Copy", 9.75, 58, 22, NoticeFabricant);
    Image1 = image(this, "Image1", 2 * Cadre);
    Image2 = image(this, "Image2", Largeur - Image - 2 * Cadre);

    // primaryScreen can return null; the window then stays where it was placed.
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect r = ecran->availableGeometry();
        move(r.center() - QPoint(Largeur / 2, Hauteur / 2));
    }
}

void Frm_Start::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(Qt::black, Cadre));
    // A pen Cadre wide is centred on its line, so insetting the rectangle by Cadre/2 keeps the
    // whole stroke inside the window: a 4-pixel pen at 2 covers pixels 0 to 4.
    p.drawRect(QRectF(Cadre / 2.0, Cadre / 2.0, width() - Cadre, height() - Cadre));
}
