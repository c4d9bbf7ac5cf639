/*
 * Fills an EtatFichier from one look at the path, following links. A missing path, or one that
 * cannot be looked at, gives nothing. On Windows the device, node and change time stay 0, so two
 * states there differ only by kind, size or write time.
 */
#include "EtatFichier.h"

#include "Chemins.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <filesystem>
#else
#include <sys/stat.h>
#endif

#ifdef Q_OS_WIN

// Windows gives no node through the standard library; the kind, size and time are enough there.
std::optional<EtatFichier> etatFichier(const QString &chemin)
{
    const std::filesystem::path p(cheminNatif(chemin).toStdWString());
    std::error_code ec;
    const auto statut = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(statut))
        return std::nullopt;
    EtatFichier etat;
    etat.ordinaire = std::filesystem::is_regular_file(statut);
    etat.taille = etat.ordinaire ? qint64(std::filesystem::file_size(p, ec)) : 0;
    // The count is in the file clock's own ticks and epoch, not necessarily nanoseconds.
    etat.modifieNs = std::filesystem::last_write_time(p, ec).time_since_epoch().count();
    return etat;
}

#else

namespace {

qint64 nanosecondes(const timespec &t)
{
    // Example: 2 s and 5 ns give 2000000005.
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

std::optional<EtatFichier> etatFichier(const QString &chemin)
{
    struct stat e = {};
    // stat follows links, so a link reports its target's state.
    if (::stat(QFile::encodeName(cheminNatif(chemin)).constData(), &e) != 0)
        return std::nullopt;
    return EtatFichier{quint64(e.st_dev), quint64(e.st_ino),       S_ISREG(e.st_mode),
                       qint64(e.st_size), nanosecondes(e.st_mtim), nanosecondes(e.st_ctim)};
}

#endif
