#pragma once

#include "EtatImages.h"
#include "platform/Langue.h"

#include <QDialog>

class ImageRedim;
class QLabel;
class QSlider;
class QToolButton;

// The sheet's assembly or macro-cut photo, as the sheet keeps it, in a large modal window whose
// slider makes it smaller. While it is open it tells every picture load to show that photo.
class Frm_Zoom : public QDialog
{
    Q_OBJECT

public:
    enum class Photo { Assemblage, Macro };

    explicit Frm_Zoom(QWidget *parent = nullptr);
    ~Frm_Zoom() override;

    // The opening of a zoom button: the photo at 100 %, with its proportions, titled in the
    // language; then the window is modal until it is closed.
    void ouvrir(Photo photo, Langue langue);
    // The same without waiting for the window to close.
    void preparer(Photo photo, Langue langue);

    void Caption_Frm_Zoom_Fr();
    void Caption_Frm_Zoom_En();

    void definirEtat(EtatImages *etat);

    ImageRedim *ImageRedim1;
    QSlider *Slider1;
    QToolButton *Command1;
    QLabel *Lbl_Pourcent;

    // However the window goes (its button, its close box, Escape), loads read files again.
    void done(int resultat) override;

private:
    void appliquerZoom();

    EtatImages *m_etat;
};
