#pragma once

#include <QAbstractListModel>
#include <QString>

#include <functional>

// The items of a long list made when they are shown or read, never kept: a list of a row for each
// of a million matches is no million texts. Read-only: its rows are all there from the start.
class ListeCalculee : public QAbstractListModel
{
public:
    ListeCalculee(int nombre, std::function<QString(int)> texte, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    QString texte(int ligne) const { return m_texte(ligne); }

private:
    int m_nombre;
    std::function<QString(int)> m_texte;
};
