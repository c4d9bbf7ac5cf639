#include "DisquePlein.h"

#include "EnvironnementTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <filesystem>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

namespace {

// A limit, not memory taken: a tmpfs holds only the pages written to it.
constexpr quint64 kTailleLibre = quint64(256) << 20;

QString systeme(const char *appel)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(appel), QString::fromLocal8Bit(std::strerror(errno)));
}

QByteArray nom(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

QString reel(const QString &chemin)
{
    const QString canonique = QFileInfo(chemin).canonicalFilePath();
    return canonique.isEmpty() ? QDir::cleanPath(QDir::current().absoluteFilePath(chemin)) : canonique;
}

// Why a disk over `dossier` would hide what is not the test's to hide, empty where nothing: the
// test's own program and the folder it runs in (its data), which may lie anywhere, the system's
// temporary folder included, or that folder itself, which every program shares.
QString cacherait(const QString &dossier)
{
    const QString d = reel(dossier);
    const auto dedans = [&d](const QString &chemin) { return chemin == d || chemin.startsWith(d + QLatin1Char('/')); };
    if (dedans(reel(QCoreApplication::applicationFilePath())))
        return QStringLiteral("a disk over %1 would hide the test's own program").arg(d);
    if (dedans(reel(QDir::currentPath())))
        return QStringLiteral("a disk over %1 would hide the folder the test runs in").arg(d);
    if (d == reel(QStringLiteral(P_tmpdir)))
        return QStringLiteral("a disk over %1 would hide the system's temporary folder from every program of the "
                              "test, its own files included: name a folder of the test's (SystemeTemporaire)")
            .arg(d);
    return {};
}

#ifdef Q_OS_LINUX

// A mount namespace belongs to a thread, and the threads a thread starts inherit it: entered
// before main(), while the process has one thread, it is the whole process's. Its mounts are
// private, so nothing mounted here reaches the rest of the system.
QString entrerEspacePropre()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return QStringLiteral("no small file system for a full disk (needs the superuser): ") + systeme("unshare");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no small file system for a full disk: ") + systeme("mount");
    return {};
}

#else

QString entrerEspacePropre()
{
    return QStringLiteral("no small file system for a full disk: Linux only");
}

#endif

const QString &raisonEspace()
{
    static const QString raison = entrerEspacePropre();
    return raison;
}

[[maybe_unused]] const bool g_espaceAuDemarrage = !raisonEspace().isNull();

} // namespace

DisquePlein::DisquePlein(const QString &dossier)
    : m_dossier(dossier.isEmpty() ? m_racine.filePath(QStringLiteral("disque")) : QDir::cleanPath(dossier))
    , m_raison(raisonEspace())
{
    if (const QString raison = cacherait(m_dossier); !raison.isEmpty()) {
        m_raison = raison;
        QFAIL(qPrintable(raison));
    }
#ifdef Q_OS_LINUX
    if (!pret())
        return;
    // Mounted beside, filled with what the folder holds where it keeps it, then moved over it.
    const QString point = m_racine.filePath(QStringLiteral("montage"));
    QDir().mkpath(point);
    QDir().mkpath(m_dossier);
    const QByteArray options = "size=" + QByteArray::number(kTailleLibre);
    if (::mount("tmpfs", nom(point).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        m_raison = QStringLiteral("no small file system for a full disk: ") + systeme("mount tmpfs");
        return;
    }
    namespace fs = std::filesystem;
    std::error_code erreur;
    fs::copy(nom(m_dossier).toStdString(), nom(point).toStdString(), fs::copy_options::recursive, erreur);
    if (erreur || ::mount(nom(point).constData(), nom(m_dossier).constData(), nullptr, MS_MOVE, nullptr) != 0) {
        m_raison = erreur ? QString::fromStdString(erreur.message()) : systeme("mount --move");
        ::umount2(nom(point).constData(), MNT_DETACH);
        QFAIL(qPrintable(m_raison));
    }
    m_monte = true;
#endif
}

DisquePlein::~DisquePlein()
{
#ifdef Q_OS_LINUX
    if (m_monte)
        ::umount2(nom(m_dossier).constData(), MNT_DETACH);
#endif
}

QString DisquePlein::chemin(const QString &relatif) const
{
    return m_dossier + QLatin1Char('/') + relatif;
}

void DisquePlein::remplir(qint64 libre)
{
#ifdef Q_OS_LINUX
    struct statvfs etat = {};
    QVERIFY2(::statvfs(nom(m_dossier).constData(), &etat) == 0, qPrintable(systeme("statvfs")));
    const quint64 occupe = quint64(etat.f_blocks - etat.f_bfree) * etat.f_frsize;
    if (occupe + quint64(libre) == 0) {
        // A size of 0 would mean no limit at all: one page taken by a hidden file of its own.
        ecrireOctets(chemin(QStringLiteral(".plein")), "x");
        remplir(libre);
        return;
    }
    QVERIFY(redimensionner(occupe + quint64(libre)));
#else
    Q_UNUSED(libre);
#endif
}

void DisquePlein::liberer()
{
    QVERIFY(redimensionner(kTailleLibre));
}

void DisquePlein::figer()
{
#ifdef Q_OS_LINUX
    QVERIFY2(
        ::mount(nullptr, nom(m_dossier).constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr)
            == 0,
        qPrintable(systeme("mount -o remount,ro")));
#endif
}

bool DisquePlein::redimensionner(quint64 octets)
{
#ifdef Q_OS_LINUX
    const QByteArray options = "size=" + QByteArray::number(octets);
    if (::mount(nullptr, nom(m_dossier).constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, options.constData())
        == 0)
        return true;
    qWarning("%s", qPrintable(systeme("mount -o remount")));
#else
    Q_UNUSED(octets);
#endif
    return false;
}
