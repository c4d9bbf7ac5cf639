/*
 * Builds the cost window by hand: three titled, read-only boxes in a left column, two pictures
 * drawn at run time on the right, a close button and a small grey label in the lower right corner.
 * The boxes are public members that the caller fills with the figures; the window holds no other
 * state. Closing only hides the window, so the same object and its texts stay ready for the next
 * montrer(), which shows it or brings it forward.
 */
#include "Frm_Cout.h"

#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// Layout values given to enPixels: the text column starts at Gauche and is LargeurColonne wide,
// ending at 3615, so the pictures at DroiteImages never overlap it.
constexpr int Gauche = 120;
constexpr int LargeurColonne = 3495;
constexpr int DroiteImages = 3720;
constexpr int LargeurImages = 1935;

// A spool of wire and a gas cylinder, the two things the window prices.
QPixmap bobine(QSize taille)
{
    QPixmap pixmap(taille);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is 45% of the smaller side, so the spool fits inside any label shape; for a 100 ×
    // 80 pixmap, r = 36.
    const double r = std::min(taille.width(), taille.height()) * 0.45;
    const QPointF c(taille.width() / 2.0, taille.height() / 2.0);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(190, 120, 60));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(150, 90, 40));
    // The rings at 80% and 60% are painted over the outer disc, and the white hub at 25% is
    // painted last, on top of them.
    for (double k : {0.8, 0.6})
        p.drawEllipse(c, r * k, r * k);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.25, r * 0.25);
    return pixmap;
}

QPixmap bouteille(QSize taille)
{
    QPixmap pixmap(taille);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // For a 100 × 120 pixmap the body is 30 wide at x = 35, 96 high, and starts at y = 20; the
    // valve then spans y = 8 to 21.5 and overlaps the body's top.
    const double l = taille.width() * 0.3;
    const double x = (taille.width() - l) / 2;
    const double h = taille.height() * 0.8;
    const double y = taille.height() - h - 4;
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(40, 110, 60));
    p.drawRoundedRect(QRectF(x, y, l, h), l / 2, l / 3);
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(x + l * 0.35, y - l * 0.4, l * 0.3, l * 0.45));
    return pixmap;
}

QLabel *titre(QWidget *parent, const QString &texte, int haut)
{
    auto *l = new QLabel(texte, parent);
    l->setFont(policeConception(Police::Ronde, 9.75, true));
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(enPixels(Gauche, haut, LargeurColonne, 300));
    return l;
}

// Disabled, the box cannot take the focus or an edit; the palette below sets the disabled colours,
// which would otherwise grey out the text.
QLineEdit *boite(QWidget *parent, const char *nom, int haut)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setFont(policeConception(Police::Ronde, 15.75, true));
    b->setAlignment(Qt::AlignCenter);
    b->setFrame(false);
    b->setReadOnly(true);
    b->setEnabled(false);
    // Shown, not greyed: the costs are the window's whole content.
    QPalette p = b->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    b->setPalette(p);
    b->setGeometry(enPixels(Gauche, haut, LargeurColonne, 495));
    return b;
}

QLabel *image(QWidget *parent, const char *nom, int haut, int hauteur, QPixmap (*dessin)(QSize))
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(enPixels(DroiteImages, haut, LargeurImages, hauteur));
    // The picture is drawn at the label's size, which is known only after setGeometry.
    l->setPixmap(dessin(l->size()));
    return l;
}

} // namespace

// No parent makes this a top-level window; the hints keep only a title bar and a close button.
Frm_Cout::Frm_Cout()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Frm_Cout"));
    setWindowTitle(QStringLiteral("Coût du cordon"));
    setFixedSize(Twips::enPixels(5775), Twips::enPixels(3315));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    // Each box sits 360 below its title, and each title/box pair sits 1080 below the one before
    // it.
    titre(this, QStringLiteral("Poids du fil déposé"), 120);
    TB_Poids = boite(this, "TB_Poids", 480);
    titre(this, QStringLiteral("Coût du fil déposé"), 1200);
    TB_PrixFil = boite(this, "TB_PrixFil", 1560);
    titre(this, QStringLiteral("Coût du gaz consommé"), 2280);
    TB_PrixGaz = boite(this, "TB_PrixGaz", 2640);

    image(this, "Image1", 120, 1215, bobine);
    image(this, "Image2", 1380, 1335, bouteille);
    CMD_Fermer = new QPushButton(QStringLiteral("Fermer"), this);
    CMD_Fermer->setObjectName(QStringLiteral("CMD_Fermer"));
    CMD_Fermer->setFont(policeConception(Police::Ronde, 9.75, false));
    CMD_Fermer->setGeometry(enPixels(DroiteImages, 2835, 1095, 375));
    // Hide, not close: the same object and its contents stay for the next montrer().
    connect(CMD_Fermer, &QPushButton::clicked, this, &QWidget::hide);

    auto *marque = new QLabel(QStringLiteral("Dornel"), this);
    marque->setObjectName(QStringLiteral("Label16"));
    marque->setFont(policeConception(Police::Ronde, 8.25, true));
    QPalette gris = marque->palette();
    gris.setColor(QPalette::WindowText, Qt::gray);
    marque->setPalette(gris);
    marque->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    marque->setGeometry(enPixels(4920, 2955, 735, 255));
}

void Frm_Cout::montrer()
{
    // raise and activateWindow bring the window forward and give it the focus when it is already
    // shown behind another.
    show();
    raise();
    activateWindow();
}
