#pragma once

#include <QAbstractItemView>

// The drop-down list of a box whose rows all have one height, one column: the browser's result
// lists, a row for each of up to a million matches. Each row's place is arithmetic, so an opening
// costs the rows it shows. Qt's list view lays every row out and keeps two tables of their places
// at each opening: for a million rows, tens of milliseconds and 8 MB each time, for each of the
// 46 lists. The view scrolls a row at a time and draws the rows it shows with the box's delegate.
class VueLignesUniformes : public QAbstractItemView
{
public:
    explicit VueLignesUniformes(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void setModel(QAbstractItemModel *model) override;
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int lignes() const;
    // The height of every row: the size the model gives its rows (a computed list measures its
    // widest item once), or else its first row's, measured once a list.
    int hauteurLigne() const;
    int premiereVisible() const;
    int nombreVisibles() const;
    QModelIndex ligne(int rang) const;

    mutable int m_hauteur = 0; // measured on the first row; 0: not yet
};
