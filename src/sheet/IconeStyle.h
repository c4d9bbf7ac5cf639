#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QStyle>

// A standard picture of the style that the style is asked for only when the picture is first
// drawn. The style reads and decodes its pictures, in several sizes, when asked: the menus' ones
// need not hold up start-up, since a menu shows them only once it opens.
class IconeStyle : public QIconEngine
{
public:
    explicit IconeStyle(QStyle::StandardPixmap image)
        : m_image(image)
    {}

    void paint(QPainter *peintre, const QRect &zone, QIcon::Mode mode, QIcon::State etat) override;
    QPixmap pixmap(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override;
    QSize actualSize(const QSize &taille, QIcon::Mode mode, QIcon::State etat) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State etat) override;
    QIconEngine *clone() const override { return new IconeStyle(m_image); }

private:
    const QIcon &icone();

    QStyle::StandardPixmap m_image;
    QIcon m_icone;
};
