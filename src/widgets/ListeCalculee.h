#pragma once

#include <QAbstractListModel>
#include <QSize>
#include <QString>

#include <functional>

// The items of a long list made when they are shown or read, never kept: a list of a row for each
// of a million matches is no million texts. Read-only: its rows are all there from the start.
class ListeCalculee : public QAbstractListModel
{
public:
    // plusLong: the row of the widest item, which its maker knows from what the rows hold (the
    // list cannot make every item to find it), or -1. That item is made once, here, and kept, so
    // that measuring the list makes no text.
    ListeCalculee(int nombre, std::function<QString(int)> texte, int plusLong = -1, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString texte(int ligne) const { return ligne == m_plusLong ? m_textePlusLong : m_texte(ligne); }
    int plusLong() const { return m_plusLong; }

    // The size of every row (Qt::SizeHintRole; none: each row's own), which the box takes from the
    // widest item: Qt measures a list of rows of one size on its last row, whose text it would
    // otherwise make at every opening.
    void poserTailleLignes(QSize taille) { m_tailleLignes = taille; }

private:
    int m_nombre;
    std::function<QString(int)> m_texte;
    int m_plusLong;
    QString m_textePlusLong;
    QSize m_tailleLignes;
};
