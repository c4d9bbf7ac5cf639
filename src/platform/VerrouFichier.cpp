#include "VerrouFichier.h"

#include "Chemins.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

VerrouFichier::VerrouFichier(const QString &chemin)
{
    const std::wstring nom = cheminNatif(chemin).toStdWString();
    HANDLE h = CreateFileW(nom.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = GetLastError();
        m_refuse = erreur == ERROR_SHARING_VIOLATION || erreur == ERROR_LOCK_VIOLATION;
        return;
    }
    m_poignee = reinterpret_cast<qintptr>(h);
}

VerrouFichier::~VerrouFichier()
{
    if (m_poignee != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_poignee));
}

#else

VerrouFichier::VerrouFichier(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(cheminNatif(chemin));
    const int fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_refuse = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    m_poignee = fd;
}

VerrouFichier::~VerrouFichier()
{
    if (m_poignee != -1)
        ::close(int(m_poignee)); // closing releases the lock
}

#endif

bool VerrouFichier::tenu() const
{
    return m_poignee != -1;
}
