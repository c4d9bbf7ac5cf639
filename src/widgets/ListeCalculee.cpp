/*
 * A read-only list model that makes each row's text on demand through the given function, keeping
 * only the widest row's text and an optional common row size.
 */
#include "ListeCalculee.h"

#include <utility>

ListeCalculee::ListeCalculee(int nombre, std::function<QString(int)> texte, int plusLong, QObject *parent)
    : QAbstractListModel(parent)
    , m_nombre(nombre)
    , m_texte(std::move(texte))
    , m_plusLong(plusLong >= 0 && plusLong < nombre ? plusLong : -1)
    , m_textePlusLong(m_plusLong >= 0 ? m_texte(m_plusLong) : QString())
{}

int ListeCalculee::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_nombre;
}

QVariant ListeCalculee::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_nombre)
        return {};
    if (role == Qt::SizeHintRole && m_tailleLignes.isValid())
        return m_tailleLignes;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return texte(index.row());
}
