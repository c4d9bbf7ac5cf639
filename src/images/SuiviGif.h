#pragma once

#include "SuiviImage.h"

#include <QByteArray>

#include <array>

// A GIF's blocks as its decoder reads them. Its bytes end after its trailer, where a block must
// begin and another byte stands (the data of a GIF cut short and filled with zeros end at the
// first one), and where the data of a frame run on past what its pixels can take. Whole when the
// codes of its first frame, the picture shown, give all its pixels before their end: the decoder
// leaves the rest as the background and reports the picture as read.
class SuiviGif final : public SuiviImage
{
public:
    qint64 suivre(QByteArrayView octets, qint64 position) override;
    bool entiere(bool auBout) const override;
    bool suitSesBlocs() const override { return true; }

private:
    enum class Etat { Entete, Table, Bloc, Etiquette, Descripteur, TailleCode, SousBloc, Donnees };
    enum class Fin { Aucune, Avant, Apres };

    // The pixels the codes of a frame give, counted as the decoder decodes them: the length of
    // each string of the table, not its pixels.
    class Pixels
    {
    public:
        void commencer(int tailleMin);
        void octet(uchar octet);
        qint64 nombre() const { return m_nombre; }

    private:
        void code(int code);

        int m_tailleMin = 0;
        int m_racines = 0; // the clear code
        int m_largeur = 1; // bits a code
        int m_prochain = 0;
        qint64 m_precedente = 0; // the string of the code before, 0 after a clear
        quint32 m_bits = 0;
        int m_nbBits = 0;
        bool m_fini = false;
        qint64 m_nombre = 0;
        std::array<qint64, 4096> m_longueurs{};
    };

    Fin octet(uchar octet);
    bool passer(QByteArrayView octets, qsizetype &i);
    void finPartie();

    Etat m_etat = Etat::Entete;
    qint64 m_reste = 13;  // bytes of the part being passed or gathered
    QByteArray m_entete;  // the screen's or the frame's descriptor, as it is read
    bool m_image = false; // the sub-blocks are a frame's data
    int m_images = 0;
    qint64 m_permis = 0;   // the bytes the frame's data may still take
    qint64 m_attendus = 0; // pixels of the first frame
    bool m_premiereFinie = false;
    Pixels m_pixels;
};
