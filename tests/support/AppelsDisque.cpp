#include "AppelsDisque.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Suivi
{
    std::mutex garde;
    bool actif = false;
    QHash<QByteArray, int> refus; // errno by call
    std::vector<AppelDisque> appels;
    QByteArray altere;                    // the text whose writes are changed
    std::atomic<bool> alteration = false; // looked at without the lock, by every write

    int refusDe(const char *appel) const { return actif ? refus.value(appel) : 0; }
};

Suivi &suivi()
{
    static Suivi s;
    return s;
}

// Notes a sync and says the code it must fail with (0: none).
int noterSynchro(const char *appel, int fd)
{
    struct stat etat
    {};
    const bool connu = ::fstat(fd, &etat) == 0;
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    if (s.actif && connu)
        s.appels.push_back({AppelDisque::Synchro, etat.st_ino, {}});
    return s.refusDe(appel);
}

// The same for a name given to `fichier`, looked at before the call, while it still has the name
// it is known by.
int noterNommage(const char *appel, const char *fichier, const char *nom)
{
    struct stat etat
    {};
    const bool connu = ::stat(fichier, &etat) == 0;
    const QString cible = QFileInfo(QFile::decodeName(nom)).absoluteFilePath();
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    if (s.actif && connu)
        s.appels.push_back({AppelDisque::Nommage, etat.st_ino, cible});
    return s.refusDe(appel);
}

int refuser(int code)
{
    errno = code;
    return -1;
}

template <typename Fonction>
Fonction systeme(const char *nom)
{
    return reinterpret_cast<Fonction>(dlsym(RTLD_NEXT, nom));
}

} // namespace

extern "C" int fdatasync(int fd)
{
    static const auto appel = systeme<int (*)(int)>("fdatasync");
    const int code = noterSynchro("fdatasync", fd);
    return code ? refuser(code) : appel(fd);
}

extern "C" int fsync(int fd)
{
    static const auto appel = systeme<int (*)(int)>("fsync");
    const int code = noterSynchro("fsync", fd);
    return code ? refuser(code) : appel(fd);
}

extern "C" int rename(const char *ancien, const char *nouveau)
{
    static const auto appel = systeme<int (*)(const char *, const char *)>("rename");
    const int code = noterNommage("rename", ancien, nouveau);
    return code ? refuser(code) : appel(ancien, nouveau);
}

// How a file made without a name gets one: its /proc/self/fd link given as the old path.
extern "C" int linkat(int dossierAncien, const char *ancien, int dossierNouveau, const char *nouveau, int options)
{
    static const auto appel = systeme<int (*)(int, const char *, int, const char *, int)>("linkat");
    const int code =
        dossierAncien == AT_FDCWD && dossierNouveau == AT_FDCWD ? noterNommage("linkat", ancien, nouveau) : 0;
    return code ? refuser(code) : appel(dossierAncien, ancien, dossierNouveau, nouveau, options);
}

// Every write of the process: those of the test itself too, which never hold the text.
extern "C" ssize_t write(int fd, const void *donnees, size_t taille)
{
    static const auto appel = systeme<ssize_t (*)(int, const void *, size_t)>("write");
    Suivi &s = suivi();
    if (!s.alteration.load())
        return appel(fd, donnees, taille);
    QByteArray change;
    {
        const std::lock_guard verrou(s.garde);
        const QByteArrayView octets(static_cast<const char *>(donnees), qsizetype(taille));
        const qsizetype ou = s.altere.isEmpty() ? -1 : octets.indexOf(s.altere);
        if (ou >= 0) {
            change = octets.toByteArray();
            change[ou] = char(change[ou] ^ 0x20);
        }
    }
    return appel(fd, change.isEmpty() ? donnees : change.constData(), taille);
}

SuiviDisque::SuiviDisque()
{
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    s.actif = true;
    s.refus.clear();
    s.appels.clear();
}

SuiviDisque::~SuiviDisque()
{
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    s.actif = false;
    s.refus.clear();
    s.altere.clear();
    s.alteration = false;
    s.appels.clear();
}

std::vector<AppelDisque> SuiviDisque::appels() const
{
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    return s.appels;
}

void SuiviDisque::refuser(const QByteArray &appel, int code)
{
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    s.refus.insert(appel, code);
}

void SuiviDisque::alterer(const QByteArray &texte)
{
    Suivi &s = suivi();
    const std::lock_guard verrou(s.garde);
    s.altere = texte;
    s.alteration = !texte.isEmpty();
}
