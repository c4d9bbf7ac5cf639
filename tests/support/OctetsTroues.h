#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// Bytes of which some stretches are holes that no reader may look into: the segments and chunks a
// decoder passes over. In a file, holes of the file system, which read as zeros and cost the disk
// nothing, so that gigabytes cost the test little; in memory, pages that can be neither read nor
// written (those wholly within a hole), so that a reader that looks into one stops the test there,
// in any build. Linux.
struct MorceauTroue
{
    QByteArray octets;
    qint64 trou = 0; // after the bytes
};

// All the bytes the pieces stand for, holes included.
qint64 tailleTroue(const QList<MorceauTroue> &morceaux);

// The file of these pieces, its holes left as holes.
void ecrireTroue(const QString &chemin, const QList<MorceauTroue> &morceaux);

class OctetsTroues
{
public:
    explicit OctetsTroues(const QList<MorceauTroue> &morceaux);
    ~OctetsTroues();
    OctetsTroues(const OctetsTroues &) = delete;
    OctetsTroues &operator=(const OctetsTroues &) = delete;

    QByteArrayView vue() const { return QByteArrayView(m_pages, m_taille); }

private:
    char *m_pages = nullptr;
    qsizetype m_taille = 0;
    qsizetype m_tailleMappee = 0;
};
