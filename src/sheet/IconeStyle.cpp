/*
 * Every draw and size query goes through icone(). On first use it asks the application's style for
 * the standard picture and keeps it in m_icone, and later calls reuse that copy.
 */
#include "IconeStyle.h"

#include <QApplication>

const QIcon &IconeStyle::icone()
{
    // A null result from the style is kept as null, so the style is asked again on the next call.
    if (m_icone.isNull())
        m_icone = QApplication::style()->standardIcon(m_image);
    return m_icone;
}

void IconeStyle::paint(QPainter *peintre, const QRect &zone, QIcon::Mode mode, QIcon::State etat)
{
    icone().paint(peintre, zone, Qt::AlignCenter, mode, etat);
}

QPixmap IconeStyle::pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat)
{
    return icone().pixmap(taille, mode, etat);
}

QSize IconeStyle::actualSize(const QSize &taille, QIcon::Mode mode, QIcon::State etat)
{
    return icone().actualSize(taille, mode, etat);
}

QList<QSize> IconeStyle::availableSizes(QIcon::Mode mode, QIcon::State etat)
{
    return icone().availableSizes(mode, etat);
}
