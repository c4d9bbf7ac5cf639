#pragma once

#include "SuiviImage.h"

#include <QByteArray>

// A JPEG's markers and segments as its decoder reads them. Its bytes end after its end marker,
// where a marker must stand and another byte does, and where the data of one scan run on past
// what its blocks can take at their worst: the decoder, every block read, would look for the next
// marker through whatever follows, however large. Whole when the decoder never asked for bytes
// past their end: its source then gives it an end marker of its own, and the blocks not read
// come out grey.
class SuiviJpeg final : public SuiviImage
{
public:
    qint64 suivre(QByteArrayView octets, qint64 position) override;
    bool entiere(bool auBout) const override { return !auBout; }
    QSize horsLimite() const override;

    // The most rows and columns the decoder takes.
    static constexpr int CoteMax = 65500;

private:
    enum class Etat { Ff, Marqueur, Longueur1, Longueur2, Segment, Donnees, DonneesFf };
    enum class Fin { Aucune, Avant, Apres };

    Fin octet(uchar octet);
    void segment(QByteArrayView octets, qsizetype &i);
    bool donnees(QByteArrayView octets, qsizetype &i);
    void finSegment();
    void lireTrame();

    Etat m_etat = Etat::Ff;
    int m_marqueur = 0;
    qint64 m_reste = 0; // of the segment
    QByteArray m_trame; // the frame's header, as it is read
    QSize m_taille;     // the frame's
    qint64 m_blocs = 0; // of the frame, in all its components
    qint64 m_octetsBloc = 0;
    qint64 m_permis = 0;  // the bytes the scan's data may still take
    qint64 m_remplis = 0; // fill bytes before the marker
};
