#include "VerrouAilleurs.h"

#include <QStandardPaths>

namespace {

// Long past any bounded wait of the program, short enough for a test that waits for good to end.
constexpr auto kDureeMax = "20";

} // namespace

VerrouAilleurs::VerrouAilleurs(const QString &chemin)
{
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    if (flock.isEmpty()) {
        m_raison = QStringLiteral("flock(1) is not installed");
        return;
    }
    // -o: the lock stays with flock(1) alone, not with the command it runs, so it goes when
    // flock(1) ends or is killed.
    m_programme = std::make_unique<ProgrammeExterne>(
        flock,
        QStringList{QStringLiteral("-o"), chemin, QStringLiteral("timeout"), QLatin1String(kDureeMax),
                    QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo tenu; read ligne")});
    m_tenu = m_programme->ligne(10000) == QByteArray("tenu");
    if (!m_tenu)
        m_raison = QStringLiteral("flock(1) did not take the lock: ") + QString::fromLocal8Bit(m_programme->erreurs());
}

void VerrouAilleurs::lacher()
{
    if (m_programme)
        m_programme->fermerEntree();
}

bool VerrouAilleurs::fini(int delaiMs)
{
    return !m_programme || m_programme->attendre(delaiMs);
}
