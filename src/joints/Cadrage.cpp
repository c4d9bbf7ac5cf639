#include "Cadrage.h"

#include "images/LectureImage.h"

#include "platform/MemoireRefusee.h"

#include <QPainter>

#include <cmath>

namespace Cadrage {

namespace {

// Logo sizes are whole points rounded as the product always rounded them: halves to even.
int arrondi(double valeur)
{
    return int(std::nearbyint(valeur));
}

// The zoom window as designed: its client area and the title band and borders around it, whose
// sum the layout is centred in.
constexpr double HauteurFenetreZoom = 8970 + 285 + 45;
constexpr double LargeurFenetreZoom = 10365 + 2 * 45;
constexpr double LargeurPhotoZoom = 10095;
constexpr double HauteurPhotoZoom = 8175;

} // namespace

QSizeF enTwips(QSize pixels)
{
    return QSizeF(pixels) * TwipsParPixel;
}

Ajustement ajuster(QSizeF boite, QSize image)
{
    const double W = boite.width();
    const double H = boite.height();
    const double pw = image.width();
    const double ph = image.height();
    if (pw <= 0 || ph <= 0)
        return {QSizeF(W, 0), QSize(LargeurLogoPage, 0)};

    Ajustement a;
    int largeurLogo = 0;
    int hauteurLogo = 0;
    const auto parLargeur = [&] {
        largeurLogo = LargeurLogoPage;
        a.taille = QSizeF(W, W * ph / pw);
        hauteurLogo = arrondi(LargeurLogoPage * ph / pw);
    };
    const auto parHauteur = [&](bool premier) {
        if (premier || hauteurLogo > HauteurLogoPage)
            hauteurLogo = HauteurLogoPage;
        a.taille = QSizeF(H * pw / ph, H);
        largeurLogo = arrondi(hauteurLogo * pw / ph);
    };
    if (pw >= ph) {
        parLargeur();
        if (a.taille.height() > H)
            parHauteur(false);
    } else {
        parHauteur(true);
        if (a.taille.width() > W)
            parLargeur();
    }
    a.logo = QSize(largeurLogo, hauteurLogo);
    return a;
}

QPointF centre(QSizeF boite, QSizeF taille)
{
    return QPointF((boite.width() - taille.width()) / 2, (boite.height() - taille.height()) / 2);
}

Toile toile(QSizeF photo)
{
    const double pw = photo.width();
    const double ph = photo.height();
    const QRectF propre(0, 0, pw, ph);
    // The ratio is single precision, as the canvas has always computed it.
    const float r = ph > 0 ? float(pw) / float(ph) : 0.f;
    if (ph < pw) {
        if (ph <= HauteurToile)
            return {photo, propre};
        const QSizeF canevas(LargeurToile, HauteurToile);
        if (r * float(HauteurToile) > float(LargeurToile)) {
            const double h = double(float(LargeurToile) / r);
            return {canevas, QRectF(0, (HauteurToile - h) / 2, LargeurToile, h)};
        }
        const double w = double(r * float(HauteurToile));
        return {canevas, QRectF((LargeurToile - w) / 2, 0, w, HauteurToile)};
    }
    if (pw <= LargeurMaxPortrait)
        return {photo, propre};
    const double w = double(r * float(HauteurToile));
    return {QSizeF(w, HauteurToile), QRectF(0, 0, w, HauteurToile)};
}

QImage photoSurToile(const QImage &photo)
{
    return photoSurToile(photo, photo.size());
}

QImage photoSurToile(const QImage &photo, QSize taille)
{
    if (photo.isNull())
        return {};
    const Toile t = toile(enTwips(taille));
    QSize pixels((t.taille / TwipsParPixel).toSize());
    QRectF dessin(t.dessin.topLeft() / TwipsParPixel, t.dessin.size() / TwipsParPixel);
    // A strip narrow enough to keep its own size may hold more pixels than the program reads of a
    // picture: it is kept smaller, its proportions kept, so that the sheet saved with it opens
    // with its photo again.
    const double exces = double(pixels.width()) * pixels.height() / double(LectureImage::PixelsMax);
    if (exces > 1) {
        const double echelle = 1 / std::sqrt(exces);
        pixels = QSize(int(pixels.width() * echelle), int(pixels.height() * echelle));
        dessin = QRectF(dessin.topLeft() * echelle, dessin.size() * echelle);
    }
    QImage canevas = exigerImage(QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32));
    canevas.fill(Qt::white);
    exigerMemoireQt();
    QPainter p(&canevas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(dessin, photo);
    return canevas;
}

QSize tailleSurToile(QSize photo)
{
    const QSizeF dessin = toile(enTwips(photo)).dessin.size() / TwipsParPixel;
    return QSize(int(std::ceil(dessin.width())), int(std::ceil(dessin.height()))).boundedTo(photo);
}

QRectF dispositionZoom(int pourcent)
{
    const double echelle = double(float(pourcent) / 100.f);
    const double h = echelle * HauteurPhotoZoom;
    const double w = echelle * LargeurPhotoZoom;
    return QRectF((LargeurFenetreZoom - w) / 2 - 60, (HauteurFenetreZoom - h) / 2 - 440, w, h);
}

} // namespace Cadrage
