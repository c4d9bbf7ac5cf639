#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QSize>

#include <algorithm>
#include <memory>

class OctetsImage;
class SuiviImage;

// A picture's bytes as the image reader reads them, a piece at a time from where they are
// (OctetsImage), and no further than the picture's own, as its format's structure tells them
// (SuiviImage), nor than its reading allows: permisEntete() while its header is read, then that
// and what its pixels may take (decodage). Whatever follows in the file, or whatever a header claims, the
// decoder reads no more than its picture could need. Whether the picture decoded is whole is told
// from what its decoder was given and asked for, never by reading the rest of the file.
class AppareilImage final : public QIODevice
{
public:
    // Open, at the bytes' start; `octets` outlives it.
    explicit AppareilImage(OctetsImage &octets);
    ~AppareilImage() override;

    // The bytes a header may take where its decoder takes memory in proportion to what it reads
    // (a text picture whose first string never closes): a camera's metadata hold a few megabytes.
    static constexpr qint64 EnteteMax = qint64(16) << 20;

    // The bytes the header may take: all of them where the format's follower follows every block
    // to the picture's end (a GIF's), EnteteMax otherwise.
    qint64 permisEntete() const;

    bool isSequential() const override { return false; }
    // The picture's bytes as far as they are known and allowed: fewer once their end is found.
    qint64 size() const override { return std::min(m_fin, m_permis); }

    // The picture is about to be decoded, in at most `permis` bytes from its start: whether its
    // decoder asks for bytes past their end is noted from now on (the image reader reads the
    // whole of a GIF for its size, and the whole of an XBM to tell its format).
    void decodage(qint64 permis)
    {
        m_auBout = false;
        m_permis = permis;
    }
    // Whether the picture decoded since is whole.
    bool entiere() const;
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
    // Before the follower, whose first bytes it holds.
    QByteArray m_tampon;
    std::unique_ptr<SuiviImage> m_suivi;
    qint64 m_fin;
    qint64 m_permis;
    qint64 m_suivis = 0; // the bytes the follower has been given
    bool m_auBout = false;
    bool m_memoireRefusee = false;
    // The piece of the bytes last read, from m_debut: decoders that read a byte at a time (text
    // pictures) take theirs from it. From a file it lies in the device's own buffer.
    QByteArrayView m_piece;
    qint64 m_debut = 0;
};
