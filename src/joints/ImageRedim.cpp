#include "ImageRedim.h"

#include "Cadrage.h"
#include "CommandesImages.h"

#include <QPainter>

#include <cmath>
#include <new>

namespace {

// Which stored photo the zoom window asks every load to show.
const QImage *photoDuZoom(const EtatImages &etat)
{
    if (etat.tagZoom == QLatin1String("assemblage"))
        return &etat.ImageSave[EtatImages::Assemblage].image;
    if (etat.tagZoom == QLatin1String("macro"))
        return &etat.ImageSave[EtatImages::Macro].image;
    return nullptr;
}

} // namespace

ImageRedim::ImageRedim(QWidget *parent)
    : QWidget(parent)
    , m_etat(&EtatImages::programme())
{}

void ImageRedim::definirPlaceFiche(bool placeFiche)
{
    m_placeFiche = placeFiche;
}

void ImageRedim::definirEtat(EtatImages *etat)
{
    m_etat = etat;
}

QSizeF ImageRedim::boite() const
{
    return QSizeF(std::nearbyint(width() * Cadrage::TwipsParPixel), std::nearbyint(height() * Cadrage::TwipsParPixel));
}

void ImageRedim::LoadImage(const QString &Filename)
{
    // The files loaded so are the program's pictures, which the fields show as they change: one
    // whose memory is refused is as one that cannot be read, and a field's change goes on.
    try {
        charger(Filename);
    } catch (const std::bad_alloc &) {
        m_etat->str_MemMenu.clear();
    }
}

void ImageRedim::charger(const QString &Filename)
{
    const QImage *zoom = photoDuZoom(*m_etat);
    if (zoom) {
        montrerImageLue(*zoom);
        return;
    }
    if (Filename.isEmpty()) {
        montrerImageLue(QImage());
        return;
    }
    // A photo the sheet keeps is decoded no larger than the canvas keeps it; any other picture as
    // the boxes show it, the program's own kept decoded.
    if (stockeSurToile()) {
        if (const Resultat<LectureImage::ImageLue> photo = CommandesImages::lirePhoto(Filename); photo.ok()) {
            montrerPhotoLue(*photo.valeur);
            return;
        }
    } else if (const std::optional<QImage> lue = CommandesImages::lireImage(Filename)) {
        montrer(*lue, lue->size(), Stockage::SurToile);
        return;
    }
    montrer(m_image, m_taille, Stockage::SurToile);
}

void ImageRedim::montrerImageLue(const QImage &image)
{
    const QImage *zoom = photoDuZoom(*m_etat);
    const QImage montree = zoom ? *zoom : image;
    montrer(montree, montree.size(), Stockage::TelleQuelle);
}

void ImageRedim::montrerPlace(const PlaceImage &place)
{
    const std::optional<EtatImages::Place> stockee = placeStockee();
    montrerImageLue(place.image);
    if (stockee)
        m_etat->ImageSave[*stockee] = place;
}

void ImageRedim::montrerPhotoLue(const LectureImage::ImageLue &photo)
{
    // While the zoom window shows a stored photo, that photo is shown instead, as by LoadImage.
    if (photoDuZoom(*m_etat)) {
        montrerImageLue(QImage());
        return;
    }
    // A photo from a file is kept as reduced on the work canvas, so sheets stay small.
    montrer(photo.image, photo.taille, Stockage::SurToile);
}

std::optional<EtatImages::Place> ImageRedim::placeStockee() const
{
    if (!m_placeFiche)
        return std::nullopt;
    const QString &mode = m_etat->str_MemMenu;
    if (mode == ModeImage::Assemblage)
        return EtatImages::Assemblage;
    if (mode == ModeImage::Macro)
        return EtatImages::Macro;
    if (mode == ModeImage::LogoG)
        return EtatImages::Logo;
    return std::nullopt;
}

bool ImageRedim::stockeSurToile() const
{
    const std::optional<EtatImages::Place> place = placeStockee();
    return place && *place != EtatImages::Logo;
}

// The picture shown placed by the mode of str_MemMenu, stored by a sheet place, and the mode
// emptied. What a photo place stores is made first: memory refused for it (std::bad_alloc) leaves
// the place showing and storing what it had.
void ImageRedim::montrer(QImage image, QSize taille, Stockage stockage)
{
    const QString mode = m_etat->str_MemMenu;
    const bool logo = mode == ModeImage::LogoG;
    const bool photo = mode == ModeImage::Assemblage || mode == ModeImage::Macro;
    const std::optional<EtatImages::Place> place = placeStockee();
    const QImage stockee =
        place && photo && stockage == Stockage::SurToile ? Cadrage::photoSurToile(image, taille) : image;
    m_image = std::move(image);
    m_taille = taille;
    const bool centre = mode == ModeImage::AvecCadre || mode == ModeImage::SansCadre || photo;
    ajuster(logo ? Placement::HautGauche : centre ? Placement::Centre : Placement::Aucune, logo && m_placeFiche);
    if (mode == ModeImage::SansCadre || logo)
        m_cadre = false;

    // Another picture, or none: the place no longer holds the member a sheet file gave it.
    if (place)
        m_etat->ImageSave[*place] = PlaceImage{logo ? m_image : stockee};
    m_etat->str_MemMenu.clear();
    update();
}

QRectF ImageRedim::placer(Placement placement, QSizeF taille, QPointF origine) const
{
    if (placement == Placement::Centre)
        origine = Cadrage::centre(boite(), taille);
    else if (placement == Placement::HautGauche)
        origine = QPointF(0, 0);
    return QRectF(origine, taille);
}

QRectF ImageRedim::rectImage() const
{
    if (boite() == m_boiteAjustee)
        return m_rect;
    return placer(m_placement, Cadrage::ajuster(boite(), m_taille).taille, QPointF(0, 0));
}

void ImageRedim::ajuster(Placement placement, bool calculerLogo)
{
    const Cadrage::Ajustement a = Cadrage::ajuster(boite(), m_taille);
    if (placement != Placement::Aucune)
        m_placement = placement;
    m_rect = placer(placement, a.taille, rectImage().topLeft());
    m_boiteAjustee = boite();
    if (calculerLogo) {
        m_etat->l_LargeurImage = a.logo.width();
        m_etat->l_HauteurImage = a.logo.height();
    }
}

void ImageRedim::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF zone = rectImage();
    if (!m_image.isNull() && !zone.isEmpty()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF pixels(zone.topLeft() / Cadrage::TwipsParPixel, zone.size() / Cadrage::TwipsParPixel);
        p.drawImage(pixels, m_image);
    }
    if (m_cadre) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
}
