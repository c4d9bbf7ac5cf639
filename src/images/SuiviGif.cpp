#include "SuiviGif.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr uchar Extension = 0x21, Image = 0x2C, Queue = 0x3B;

// The most a code takes (12 bits), and a clear code more, for each pixel: a frame's codes, its
// first clear code and its end code included, take no more.
constexpr qint64 OctetsParPixel = 3;

// The colour table a descriptor's flags announce.
qint64 table(uchar drapeaux)
{
    return drapeaux & 0x80 ? 3 << ((drapeaux & 7) + 1) : 0;
}

} // namespace

qint64 SuiviGif::suivre(QByteArrayView octets, qint64 position)
{
    qsizetype i = 0;
    while (i < octets.size()) {
        if (m_etat == Etat::Entete || m_etat == Etat::Descripteur || m_etat == Etat::Table || m_etat == Etat::Donnees) {
            if (!passer(octets, i))
                return position + i;
        } else if (const Fin fin = octet(uchar(octets[i++])); fin != Fin::Aucune) {
            return position + i - (fin == Fin::Avant ? 1 : 0);
        }
    }
    return -1;
}

bool SuiviGif::entiere(bool) const
{
    return m_premiereFinie && m_pixels.nombre() >= m_attendus;
}

SuiviGif::Fin SuiviGif::octet(uchar o)
{
    switch (m_etat) {
    case Etat::Bloc:
        m_image = o == Image;
        if (o == Queue)
            return Fin::Apres;
        if (o != Extension && o != Image)
            return Fin::Avant;
        m_etat = m_image ? Etat::Descripteur : Etat::Etiquette;
        m_reste = 9;
        m_entete.clear();
        return Fin::Aucune;
    case Etat::Etiquette:
        m_etat = Etat::SousBloc;
        return Fin::Aucune;
    case Etat::TailleCode:
        if (m_images == 1)
            m_pixels.commencer(o);
        m_etat = Etat::SousBloc;
        return Fin::Aucune;
    case Etat::SousBloc:
        if (o == 0) {
            m_premiereFinie = m_premiereFinie || (m_image && m_images == 1);
            m_etat = Etat::Bloc;
            return Fin::Aucune;
        }
        m_reste = o;
        m_etat = Etat::Donnees;
        return Fin::Aucune;
    case Etat::Entete:
    case Etat::Table:
    case Etat::Descripteur:
    case Etat::Donnees:
        break;
    }
    return Fin::Aucune;
}

// The bytes of a part of known length: gathered for a header, counted for a frame's data, passed
// over otherwise. False where the bytes end: the frame's data would take more than its pixels can.
bool SuiviGif::passer(QByteArrayView octets, qsizetype &i)
{
    const QByteArrayView part = octets.sliced(i, qsizetype(std::min<qint64>(m_reste, octets.size() - i)));
    const bool donnees = m_etat == Etat::Donnees && m_image;
    if (donnees && part.size() > m_permis) {
        i += qsizetype(m_permis);
        return false;
    }
    i += part.size();
    m_reste -= part.size();
    if (m_etat == Etat::Entete || m_etat == Etat::Descripteur)
        m_entete += part;
    if (donnees) {
        m_permis -= part.size();
        if (m_images == 1) {
            for (const char o : part)
                m_pixels.octet(uchar(o));
        }
    }
    if (m_reste == 0)
        finPartie();
    return true;
}

void SuiviGif::finPartie()
{
    switch (m_etat) {
    case Etat::Entete:
        m_reste = table(uchar(m_entete[10]));
        m_etat = Etat::Table;
        break;
    case Etat::Descripteur: {
        const qint64 pixels = qint64(qFromLittleEndian<quint16>(m_entete.constData() + 4))
            * qFromLittleEndian<quint16>(m_entete.constData() + 6);
        ++m_images;
        if (m_images == 1)
            m_attendus = pixels;
        m_permis = (pixels + 2) * OctetsParPixel;
        m_reste = table(uchar(m_entete[8]));
        m_etat = Etat::Table;
        break;
    }
    case Etat::Table:
        m_etat = m_image ? Etat::TailleCode : Etat::Bloc;
        break;
    case Etat::Donnees:
        m_etat = Etat::SousBloc;
        break;
    case Etat::Bloc:
    case Etat::Etiquette:
    case Etat::TailleCode:
    case Etat::SousBloc:
        break;
    }
    // A table of no colours is passed at once.
    if (m_etat == Etat::Table && m_reste == 0)
        finPartie();
}

void SuiviGif::Pixels::commencer(int tailleMin)
{
    m_tailleMin = std::min(tailleMin, 11);
    m_racines = 1 << m_tailleMin;
    m_largeur = m_tailleMin + 1;
    m_prochain = m_racines + 2;
}

void SuiviGif::Pixels::octet(uchar octet)
{
    // The decoder stops at the end code: the bytes after it give no pixel, and gathered, their bits
    // would pass the word's width.
    if (m_fini)
        return;
    m_bits |= quint32(octet) << m_nbBits;
    m_nbBits += 8;
    while (!m_fini && m_nbBits >= m_largeur) {
        const int c = int(m_bits & ((1u << m_largeur) - 1));
        m_bits >>= m_largeur;
        m_nbBits -= m_largeur;
        code(c);
    }
}

// As the decoder takes them: the first code after a clear gives one pixel; any other the string of
// its entry, or, past the table's end, the string before it and one pixel more; the table grows by
// that string and one pixel with each code, and its codes by one bit each time it fills their
// width.
void SuiviGif::Pixels::code(int c)
{
    if (c == m_racines) {
        m_largeur = m_tailleMin + 1;
        m_prochain = m_racines + 2;
        m_precedente = 0;
        return;
    }
    if (c == m_racines + 1) {
        m_fini = true;
        return;
    }
    qint64 donnee = 1;
    if (m_precedente > 0) {
        donnee = c < m_racines ? 1 : c < m_prochain ? m_longueurs[std::size_t(c)] : m_precedente + 1;
        if (m_prochain < int(m_longueurs.size())) {
            m_longueurs[std::size_t(m_prochain++)] = m_precedente + 1;
            if (m_prochain == 1 << m_largeur && m_largeur < 12)
                ++m_largeur;
        }
    }
    m_nombre += donnee;
    m_precedente = donnee;
}
