/*
 * Paints a caption in the font policeAffichee picks, keeping QLabel's own painting whenever no
 * smaller size is needed, and reports each double click as doubleClic.
 */
#include "Etiquette.h"

#include "LegendeAjustee.h"

#include <QPainter>

QFont Etiquette::policeAffichee() const
{
    return wordWrap() ? font() : policeQuiTient(font(), text(), contentsRect().width());
}

void Etiquette::paintEvent(QPaintEvent *event)
{
    const QFont police = policeAffichee();
    if (police == font()) {
        QLabel::paintEvent(event);
        return;
    }
    const QString t = text();
    const QRect zone = contentsRect();
    QPainter p(this);
    p.setFont(police);
    p.setPen(palette().color(foregroundRole()));
    // Single line keeps the shrunk caption from wrapping inside the box.
    p.drawText(zone, int(alignment()) | Qt::TextSingleLine, t);
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClic();
}
