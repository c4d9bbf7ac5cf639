#pragma once

#include <QIODevice>
#include <QSize>

#include <memory>

class OctetsImage;
class SuiviImage;

// A picture's bytes as the image reader reads them, a piece at a time from where they are
// (OctetsImage), and no further than the picture's own, as its format's structure tells them
// (SuiviImage): whatever follows in the file, the decoder reads no more than its picture could
// need. Whether the picture decoded is whole is told from what its decoder was given and asked
// for, never by reading the rest of the file.
class AppareilImage final : public QIODevice
{
public:
    // Open, at the bytes' start; `octets` outlives it.
    explicit AppareilImage(OctetsImage &octets);
    ~AppareilImage() override;

    bool isSequential() const override { return false; }
    // The picture's bytes as far as they are known: fewer once their end is found.
    qint64 size() const override { return m_fin; }

    // The picture is about to be decoded: whether its decoder asks for bytes past their end is
    // noted from now on (the image reader reads the whole of a GIF for its size, and the whole of
    // an XBM to tell its format).
    void decodage() { m_auBout = false; }
    // Whether the picture decoded since is whole.
    bool entiere() const;
    // The size the header announced when the format's decoder refuses it for its size; invalid
    // otherwise.
    QSize horsLimite() const;
    // Whether the system refused the memory of a piece the decoder asked for: the read failed,
    // since no exception may pass through the decoders.
    bool memoireRefusee() const { return m_memoireRefusee; }

protected:
    qint64 readData(char *data, qint64 longueur) override;
    // A line at a time from the piece read, where the device's default takes a byte at a time
    // (an XBM is read so).
    qint64 readLineData(char *data, qint64 longueur) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 lire(char *data, qint64 longueur, bool ligne);
    qint64 lireMorceaux(char *data, qint64 longueur, bool ligne);
    QByteArrayView disponibles(qint64 position);
    void suivre(QByteArrayView octets, qint64 position);
    void suivreJusqua(qint64 position);

    OctetsImage &m_octets;
    std::unique_ptr<SuiviImage> m_suivi;
    qint64 m_fin;
    qint64 m_suivis = 0; // the bytes the follower has been given
    bool m_auBout = false;
    bool m_memoireRefusee = false;
    // The piece of the bytes last read, from m_debut: decoders that read a byte at a time (text
    // pictures) take theirs from it.
    QByteArray m_piece;
    qint64 m_debut = 0;
};
