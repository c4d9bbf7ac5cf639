#include "Etiquette.h"

#include <QPainter>

void Etiquette::paintEvent(QPaintEvent *event)
{
    const QString t = text();
    const QRect zone = contentsRect();
    QFont police = font();
    if (wordWrap() || t.isEmpty() || police.pixelSize() <= 0
        || QFontMetrics(police).horizontalAdvance(t) <= zone.width()) {
        QLabel::paintEvent(event);
        return;
    }
    constexpr int PlusPetite = 7;
    while (police.pixelSize() > PlusPetite && QFontMetrics(police).horizontalAdvance(t) > zone.width())
        police.setPixelSize(police.pixelSize() - 1);
    QPainter p(this);
    p.setFont(police);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(zone, int(alignment()) | Qt::TextSingleLine, t);
}

void Etiquette::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClic();
}
