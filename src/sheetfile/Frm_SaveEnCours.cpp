/*
 * Builds the save banner as a frameless tool window of fixed size, painted in the palette's base
 * colour, with one centred label in a large bold font. montrerSur places it over another window
 * and shows it before the caller starts its long work.
 */
#include "Frm_SaveEnCours.h"

#include "platform/Horloge.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QLabel>

Frm_SaveEnCours::Frm_SaveEnCours(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , Label1(new QLabel(QStringLiteral("SAUVEGARDE EN COURS ..."), this))
{
    setObjectName(QStringLiteral("Frm_SaveEnCours"));
    // The window the user works in keeps the focus while the banner shows.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(enPixels(0, 0, 8190, 975).size());
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(enPixels(120, 120, 7935, 735));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(policeConception(Police::Ronde, 24, true));
}

void Frm_SaveEnCours::montrerSur(const QWidget *fenetre)
{
    const QRect cadre = fenetre->frameGeometry();
    // Subtracting the banner's own centre from the window frame's centre puts the two centres on
    // the same point.
    move(cadre.center() - rect().center());
    show();
    // A zero wait lets the banner paint now, before the caller's blocking work begins, as the
    // header promises.
    Horloge::attendre(0);
}
