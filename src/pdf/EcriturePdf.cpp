#include "EcriturePdf.h"

#include <algorithm>
#include <utility>

namespace {

// A page's content is some kilobytes: the first room holds most of one.
constexpr qsizetype kPremiereTaille = 16 * 1024;

} // namespace

QByteArray TamponPdf::prendre()
{
    m_octets.resize(size());
    m_debut = m_fin = m_limite = nullptr;
    return std::exchange(m_octets, QByteArray());
}

void TamponPdf::reserver(qsizetype n)
{
    if (m_limite - m_fin < n)
        etendre(size() + n);
}

// The room doubles, so that a buffer written piece by piece is copied a few times in all.
void TamponPdf::agrandir(qsizetype n)
{
    etendre(std::max({size() + n, 2 * m_octets.size(), kPremiereTaille}));
}

// Room of exactly `taille` bytes, what was written kept.
void TamponPdf::etendre(qsizetype taille)
{
    const qsizetype ecrits = size();
    m_octets.reserve(taille);
    m_octets.resize(taille);
    m_debut = m_octets.data();
    m_fin = m_debut + ecrits;
    m_limite = m_debut + m_octets.size();
}
