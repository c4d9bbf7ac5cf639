#include "TubeNomme.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough that no program that opens and checks the pipe at once is ever caught doing it.
constexpr auto kAttente = std::chrono::seconds(3);
constexpr auto kPas = std::chrono::milliseconds(20);

} // namespace

TubeNomme::TubeNomme(const QString &chemin)
    : m_nom(QFile::encodeName(chemin))
{
    ::unlink(m_nom.constData());
    m_cree = ::mkfifo(m_nom.constData(), 0600) == 0;
    if (m_cree)
        m_veille = std::thread([this] { surveiller(); });
}

TubeNomme::~TubeNomme()
{
    m_fin = true;
    if (m_veille.joinable())
        m_veille.join();
    if (m_cree)
        ::unlink(m_nom.constData());
}

void TubeNomme::surveiller()
{
    const auto echeance = std::chrono::steady_clock::now() + kAttente;
    while (!m_fin) {
        std::this_thread::sleep_for(kPas);
        if (std::chrono::steady_clock::now() < echeance)
            continue;
        // Opening the writing end without waiting succeeds only while a reader has the pipe
        // open, as one blocked in open() has; closing it at once ends that reader's read.
        const int fd = ::open(m_nom.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            m_bloque = true;
            ::close(fd);
        }
    }
}
