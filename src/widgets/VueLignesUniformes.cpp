/*
 * A one-column item view whose rows share one height, so every place is arithmetic: the scroll
 * bar's value is the first row shown, and a row's rectangle is its distance from that row times
 * the height. Painting walks only the damaged rows. The height comes from the model's size hint,
 * or from the first row measured once, kept until setModel or reset clears it.
 */
#include "VueLignesUniformes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

VueLignesUniformes::VueLignesUniformes(QWidget *parent)
    : QAbstractItemView(parent)
{
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void VueLignesUniformes::setModel(QAbstractItemModel *model)
{
    // A new model may have other rows, so the measured height is dropped.
    m_hauteur = 0;
    QAbstractItemView::setModel(model);
}

void VueLignesUniformes::reset()
{
    m_hauteur = 0;
    QAbstractItemView::reset();
}

int VueLignesUniformes::lignes() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex VueLignesUniformes::ligne(int rang) const
{
    return model() && rang >= 0 && rang < lignes() ? model()->index(rang, 0, rootIndex()) : QModelIndex();
}

int VueLignesUniformes::hauteurLigne() const
{
    const QModelIndex premiere = ligne(0);
    // An empty list answers 1, so divisions by the height never divide by zero.
    if (!premiere.isValid())
        return 1;
    // The model's size, read again at each call, wins over the kept measure; a height under 1 is
    // raised to 1.
    if (const QVariant taille = premiere.data(Qt::SizeHintRole); taille.isValid())
        return std::max(1, taille.toSize().height());
    if (m_hauteur <= 0)
        m_hauteur = std::max(1, sizeHintForIndex(premiere).height());
    return m_hauteur;
}

int VueLignesUniformes::premiereVisible() const
{
    return verticalScrollBar()->value();
}

int VueLignesUniformes::nombreVisibles() const
{
    // At least one row, even in a viewport shorter than a row: with rows 16 high, 100 pixels show
    // 6.
    return std::max(1, viewport()->height() / hauteurLigne());
}

int VueLignesUniformes::verticalOffset() const
{
    return premiereVisible() * hauteurLigne();
}

QRect VueLignesUniformes::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.parent() != rootIndex())
        return {};
    const int h = hauteurLigne();
    // Rows above the first shown get negative tops: with height 16 and row 3 first, row 5 starts
    // at 32.
    return {0, (index.row() - premiereVisible()) * h, viewport()->width(), h};
}

QModelIndex VueLignesUniformes::indexAt(const QPoint &point) const
{
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    // With height 16 and first row 10, y 40 is row 12; ligne() gives no index past the end.
    return ligne(premiereVisible() + point.y() / hauteurLigne());
}

void VueLignesUniformes::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int rang = index.row();
    const int visibles = nombreVisibles();
    int premiere = premiereVisible();
    switch (hint) {
    case EnsureVisible:
        if (rang < premiere)
            premiere = rang;
        else if (rang >= premiere + visibles)
            premiere = rang - visibles + 1;
        break;
    case PositionAtTop:
        premiere = rang;
        break;
    case PositionAtBottom:
        premiere = rang - visibles + 1;
        break;
    case PositionAtCenter:
        premiere = rang - visibles / 2;
        break;
    }
    verticalScrollBar()->setValue(premiere);
}

QModelIndex VueLignesUniformes::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int courante = currentIndex().isValid() ? currentIndex().row() : -1;
    int rang = courante;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        rang = courante - 1;
        break;
    case MoveDown:
    case MoveNext:
        rang = courante + 1;
        break;
    case MovePageUp:
        rang = courante - nombreVisibles();
        break;
    case MovePageDown:
        rang = courante + nombreVisibles();
        break;
    case MoveHome:
        rang = 0;
        break;
    case MoveEnd:
        rang = lignes() - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Clamped into the list: Page Down from row 95 of 100 with 10 visible lands on 99; an empty
    // list gives no index.
    return ligne(std::clamp(rang, 0, std::max(0, lignes() - 1)));
}

void VueLignesUniformes::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect r = rect.normalized();
    const int h = hauteurLigne();
    const int dernier = lignes() - 1;
    if (dernier < 0)
        return;
    const int haut = std::clamp(premiereVisible() + r.top() / h, 0, dernier);
    const int bas = std::clamp(premiereVisible() + r.bottom() / h, 0, dernier);
    selectionModel()->select(QItemSelection(ligne(haut), ligne(bas)), command);
}

QRegion VueLignesUniformes::visualRegionForSelection(const QItemSelection &selection) const
{
    // Only the rows shown have a place on the viewport.
    const int premiere = premiereVisible();
    // Includes the row after the whole ones, which can show in part at the bottom.
    const int derniere = premiere + nombreVisibles();
    QRegion region;
    for (const QItemSelectionRange &plage : selection) {
        if (plage.parent() != rootIndex())
            continue;
        const int haut = std::max(plage.top(), premiere);
        const int bas = std::min(plage.bottom(), derniere);
        if (haut <= bas)
            region += visualRect(ligne(haut)).united(visualRect(ligne(bas)));
    }
    return region;
}

void VueLignesUniformes::updateGeometries()
{
    const int visibles = nombreVisibles();
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setPageStep(visibles);
    // The bar stops when the last row reaches the bottom: 100 rows with 10 visible give values 0
    // to 90.
    verticalScrollBar()->setRange(0, std::max(0, lignes() - visibles));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void VueLignesUniformes::scrollContentsBy(int, int)
{
    // Rows are placed from the bar's value at paint time, so a full repaint takes the place of
    // pixel scrolling.
    viewport()->update();
}

void VueLignesUniformes::paintEvent(QPaintEvent *event)
{
    QPainter peintre(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const int h = hauteurLigne();
    // Only the rows crossing the damaged rectangle are drawn, the last one capped at the list's
    // end.
    const int premiere = premiereVisible() + event->rect().top() / h;
    const int derniere = std::min(lignes() - 1, premiereVisible() + event->rect().bottom() / h);
    const QModelIndex courante = currentIndex();
    for (int rang = premiere; rang <= derniere; ++rang) {
        const QModelIndex index = ligne(rang);
        QStyleOptionViewItem option = base;
        option.rect = visualRect(index);
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == courante && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&peintre, option, index);
    }
}
