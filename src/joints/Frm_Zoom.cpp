/*
 * Shows one of the sheet's stored photos (assembly or macro) in a fixed-size tool dialog whose
 * slider shrinks the picture from 100 % down to 10 %. preparer writes the mode and the zoom tag
 * into the shared EtatImages before asking ImageRedim1 to load an empty name; the control then
 * finds the tag and shows the stored photo instead. The percentage label follows every slider
 * move, but the photo is resized only through the CurseurZoom callback, on an arrow key or a mouse
 * release. Closing the dialog, or destroying it, sets the tag back to "False" so that later loads
 * read their files again.
 */
#include "Frm_Zoom.h"

#include "Cadrage.h"
#include "ImageRedim.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <functional>

namespace {

// The slider changes the photo's size only when an arrow key has moved it or the mouse lets go of
// it; the other keys move it and the percentage alone.
class CurseurZoom final : public QSlider
{
public:
    explicit CurseurZoom(QWidget *parent)
        : QSlider(Qt::Horizontal, parent)
    {}
    // Called with no check, so it must be set before the slider gets a key or a release; the
    // constructor sets it right after creating the slider.
    std::function<void()> pasDeZoom;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The base class moves the slider first, so value() already holds the new position when
        // the callback reads it.
        QSlider::keyPressEvent(event);
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Page Up, Page Down, Home and End still change the value and the label, but the photo
            // keeps its size until an arrow key or a mouse release.
            pasDeZoom();
            break;
        default:
            break;
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QSlider::mouseReleaseEvent(event);
        pasDeZoom();
    }
};

} // namespace

Frm_Zoom::Frm_Zoom(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_etat(&EtatImages::programme())
{
    setObjectName(QStringLiteral("Frm_Zoom"));
    // The dialog's size is given in twips and rounded to pixels; setFixedSize keeps the user from
    // resizing it.
    setFixedSize(Twips::enPixelsArrondis(QRectF(0, 0, 10365, 8970)).size());
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);
    setPalette(blanc);
    setAutoFillBackground(true);

    ImageRedim1 = new ImageRedim(this);
    ImageRedim1->setObjectName(QStringLiteral("ImageRedim1"));
    ImageRedim1->setGeometry(Twips::enPixelsArrondis(QRectF(120, 120, 10095, 8175)));

    auto *curseur = new CurseurZoom(this);
    // The callback re-lays out the picture from Slider1's current value through appliquerZoom.
    curseur->pasDeZoom = [this] { appliquerZoom(); };
    Slider1 = curseur;
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(Twips::enPixelsArrondis(QRectF(840, 8520, 8130, 375)));
    // The value is the zoom percentage that appliquerZoom passes to Cadrage::dispositionZoom; 5
    // per arrow key and 10 per page step.
    Slider1->setRange(10, 100);
    Slider1->setSingleStep(5);
    Slider1->setPageStep(10);
    Slider1->setValue(100);
    // The label tracks every value change, including during a drag, while the photo waits for the
    // release.
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int valeur) { Lbl_Pourcent->setText(QStringLiteral("%1 %").arg(valeur)); });

    Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::enPixelsArrondis(QRectF(120, 8320, 615, 615)));
    Command1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Command1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command1->setIconSize(Command1->size() * 2 / 3);
    connect(Command1, &QToolButton::clicked, this, &Frm_Zoom::accept);

    auto *cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("Shape1"));
    cadre->setFrameShape(QFrame::Box);
    cadre->setGeometry(Twips::enPixelsArrondis(QRectF(9000, 8520, 735, 375)));

    Lbl_Pourcent = new QLabel(QStringLiteral("100%"), this);
    Lbl_Pourcent->setObjectName(QStringLiteral("Lbl_Pourcent"));
    // The label takes the frame's geometry, so the percentage is centred inside the drawn box.
    Lbl_Pourcent->setGeometry(cadre->geometry());
    Lbl_Pourcent->setAlignment(Qt::AlignCenter);
    QFont policePourcent(QStringLiteral("Comic Sans MS"));
    policePourcent.setPointSizeF(9.75);
    policePourcent.setBold(true);
    Lbl_Pourcent->setFont(policePourcent);

    auto *marque = new QLabel(QStringLiteral("Dornel"), this);
    marque->setObjectName(QStringLiteral("Lbl_ComboMAG2(84)"));
    QFont policeMarque(QStringLiteral("Comic Sans MS"));
    policeMarque.setPointSizeF(8.25);
    policeMarque.setBold(true);
    marque->setFont(policeMarque);
    QPalette gris = marque->palette();
    gris.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    marque->setPalette(gris);
    marque->move(Twips::enPixelsArrondis(QRectF(9840, 8640, 0, 0)).topLeft());
    marque->adjustSize();

    Caption_Frm_Zoom_Fr();
}

Frm_Zoom::~Frm_Zoom()
{
    // Resets the tag even when the dialog is destroyed without going through done.
    m_etat->tagZoom = QStringLiteral("False");
}

void Frm_Zoom::definirEtat(EtatImages *etat)
{
    // The picture control gets the same state, because it reads the zoom tag and the mode from the
    // state it holds, not from this dialog's.
    m_etat = etat;
    ImageRedim1->definirEtat(etat);
}

void Frm_Zoom::Caption_Frm_Zoom_Fr()
{
    Command1->setText(QStringLiteral("Fermer"));
    Command1->setToolTip(QStringLiteral("Fermer"));
}

void Frm_Zoom::Caption_Frm_Zoom_En()
{
    Command1->setText(QStringLiteral("Close"));
    Command1->setToolTip(QStringLiteral("Close"));
}

void Frm_Zoom::preparer(Photo photo, Langue langue)
{
    const bool assemblage = photo == Photo::Assemblage;
    // The mode must be set before LoadImage: montrer reads it to centre the picture and hide the
    // frame, then empties it.
    m_etat->str_MemMenu = ModeImage::SansCadre;
    // Setting the tag before the load makes charger show ImageSave's stored photo instead of the
    // file, so the empty name below does not clear the picture.
    m_etat->tagZoom = assemblage ? QStringLiteral("assemblage") : QStringLiteral("macro");
    // A language other than Fr or En leaves the title as it was.
    if (langue == Langue::Fr)
        setWindowTitle(assemblage ? QStringLiteral("Zoom photo Assemblage")
                                  : QStringLiteral("Zoom photo Coupe Macro. / Examen Visuel"));
    else if (langue == Langue::En)
        setWindowTitle(assemblage ? QStringLiteral("Zoom photo Assembly")
                                  : QStringLiteral("Zoom photo Cuts Macro. / visual inspection"));
    ImageRedim1->LoadImage(QString());
    Lbl_Pourcent->setText(QStringLiteral("100%"));
    {
        // The label has already been set directly, so the blocker only keeps setValue from
        // emitting; the layout is applied once, explicitly, just after.
        const QSignalBlocker bloque(Slider1);
        Slider1->setValue(100);
    }
    // Runs even when the slider was already at 100, so each opening starts from the full-size
    // layout.
    appliquerZoom();
}

void Frm_Zoom::ouvrir(Photo photo, Langue langue)
{
    preparer(photo, langue);
    exec();
}

void Frm_Zoom::appliquerZoom()
{
    // The percentage becomes a rectangle in twips, then pixels; ImageRedim refits the photo to the
    // new box with its proportions the next time rectImage is read.
    ImageRedim1->setGeometry(Twips::enPixelsArrondis(Cadrage::dispositionZoom(Slider1->value())));
}

void Frm_Zoom::done(int resultat)
{
    // Every closing path ends here, so the tag is cleared before the dialog returns from exec.
    m_etat->tagZoom = QStringLiteral("False");
    QDialog::done(resultat);
}
