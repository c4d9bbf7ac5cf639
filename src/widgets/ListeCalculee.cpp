#include "ListeCalculee.h"

#include <utility>

ListeCalculee::ListeCalculee(int nombre, std::function<QString(int)> texte, QObject *parent)
    : QAbstractListModel(parent)
    , m_nombre(nombre)
    , m_texte(std::move(texte))
{}

int ListeCalculee::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_nombre;
}

QVariant ListeCalculee::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_nombre || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_texte(index.row());
}
