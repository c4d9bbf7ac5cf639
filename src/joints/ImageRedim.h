#pragma once

#include "EtatImages.h"
#include "images/LectureImage.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

#include <optional>

// The program's one picture control: it shows a picture fitted into its box with its proportions
// kept, placed by the mode the caller put into str_MemMenu, inside a frame line that the sketch
// modes hide. The sheet window's three picture places also keep what they load as the sheet's
// stored pictures; any other control only shows.
class ImageRedim : public QWidget
{
    Q_OBJECT

public:
    explicit ImageRedim(QWidget *parent = nullptr);

    // The picture control of a window built from its design.
    static QWidget *creer(QWidget *parent) { return new ImageRedim(parent); }

    // Loads a picture file (empty: no picture) by the mode in EtatImages::str_MemMenu, then
    // empties the mode. A file that cannot be read, or whose memory the system refuses, leaves
    // the picture as it was, silently: the program's pictures are loaded so. While the zoom
    // window shows a stored photo, that photo is shown instead of the file.
    void LoadImage(const QString &Filename);
    // Shows a picture already read from a file as LoadImage shows that file, the sheet place
    // storing it as it is: the sheet reader has each stored picture decoded once.
    void montrerImageLue(const QImage &image);
    // Shows a picture place of a sheet as its file gave it (PlaceImage::image, by the mode in
    // str_MemMenu), the sheet place keeping the whole place, the member its saves write back
    // included.
    void montrerPlace(const PlaceImage &place);
    // Shows a photo already read from its file (CommandesImages::lirePhoto) as LoadImage shows
    // that file: the insert and paste commands have it decoded once. Memory refused for the photo
    // the place keeps throws std::bad_alloc, the place as it was.
    void montrerPhotoLue(const LectureImage::ImageLue &photo);

    // Makes this control one of the sheet's picture places: its loads in the modes "Assemblage",
    // "macro" and "logoG" replace the sheet's stored picture (and the logo's size on the page).
    void definirPlaceFiche(bool placeFiche);

    // The shared state this control reads and writes (the program's by default).
    void definirEtat(EtatImages *etat);
    EtatImages &etat() const { return *m_etat; }

    QImage image() const { return m_image; }
    // Where the picture lies in the box, in twips. A box that has changed size since the last
    // load fits the picture again with its proportions, where the last mode placed it.
    QRectF rectImage() const;
    bool cadreVisible() const { return m_cadre; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Placement { Aucune, Centre, HautGauche };

    // How a sheet place stores what it shows: as it is, or reduced on the work canvas.
    enum class Stockage { TelleQuelle, SurToile };

    bool stockeSurToile() const;
    // The sheet's place a load in the present mode stores, if any.
    std::optional<EtatImages::Place> placeStockee() const;
    void charger(const QString &Filename);
    void montrer(QImage image, QSize taille, Stockage stockage);
    QSizeF boite() const;
    QRectF placer(Placement placement, QSizeF taille, QPointF origine) const;
    void ajuster(Placement placement, bool calculerLogo);

    EtatImages *m_etat;
    QImage m_image;
    QSize m_taille; // the picture's own size, which m_image, decoded reduced, may be smaller than
    QRectF m_rect;
    QSizeF m_boiteAjustee; // the box m_rect was fitted into
    Placement m_placement = Placement::Aucune;
    bool m_cadre = true;
    bool m_placeFiche = false;
};
