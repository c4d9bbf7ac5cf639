/*
 * Starts a program with posix_spawnp, with its three standard streams on pipes, and follows its
 * end through a pidfd. lire is the one reading loop. It polls the output, the error output and the
 * pidfd together, so that neither pipe fills up and holds the program. noterFin reaps the process
 * once the pidfd turns readable. ligne and attendre are lire with different ends. executer runs a
 * program to its end with its input closed.
 */
#include "ProgrammeExterne.h"

#include <QDeadlineTimer>
#include <QFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The variables of the test's environment, with those given added or put in place of its own.
std::vector<QByteArray> environnementDe(const QStringList &ajouts)
{
    std::vector<QByteArray> variables;
    for (char **v = environ; *v; ++v)
        variables.emplace_back(*v);
    for (const QString &ajout : ajouts) {
        const QByteArray variable = ajout.toLocal8Bit();
        const qsizetype egal = variable.indexOf('=');
        // egal < 1 means there is no '=' at all (-1) or the name is empty (0).
        if (egal < 1)
            qFatal("not a variable of the environment: %s", variable.constData());
        // The name keeps its '=', so "HOME=x" replaces "HOME=…" but not "HOMEDIR=…".
        const QByteArray nom = variable.left(egal + 1);
        std::erase_if(variables, [&nom](const QByteArray &v) { return v.startsWith(nom); });
        variables.push_back(variable);
    }
    return variables;
}

// Pointers to the texts, ended by a null one, as exec takes them.
std::vector<char *> tableau(std::vector<QByteArray> &textes)
{
    // The pointers lead into textes, which must outlive them and stay unchanged until the spawn.
    std::vector<char *> pointeurs;
    for (QByteArray &t : textes)
        pointeurs.push_back(t.data());
    pointeurs.push_back(nullptr);
    return pointeurs;
}

void fermer(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    // A descriptor of -1 makes a second close harmless, and poll skips it.
    fd = -1;
}

// Appends what fd holds now to octets; closes fd at its end.
void prendre(int &fd, QByteArray &octets)
{
    std::array<char, 65536> tampon;
    const ssize_t lus = ::read(fd, tampon.data(), tampon.size());
    if (lus > 0)
        octets.append(tampon.data(), lus);
    else if (lus == 0 || errno != EINTR)
        fermer(fd);
}

} // namespace

ProgrammeExterne::ProgrammeExterne(const QString &chemin, const QStringList &arguments,
                                   const QStringList &environnement)
{
    std::vector<QByteArray> args{QFile::encodeName(chemin)};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<QByteArray> variables = environnementDe(environnement);
    std::vector<char *> argv = tableau(args);
    std::vector<char *> envp = tableau(variables);

    int entree[2], sortie[2], erreurs[2];
    // O_CLOEXEC keeps these ends out of the program, except the three put on 0, 1 and 2 by dup2,
    // which do not inherit the flag.
    if (::pipe2(entree, O_CLOEXEC) != 0 || ::pipe2(sortie, O_CLOEXEC) != 0 || ::pipe2(erreurs, O_CLOEXEC) != 0)
        qFatal("pipe2: %s", std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, entree[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, sortie[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, erreurs[1], STDERR_FILENO);
    pid_t pid = -1;
    const int echec = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here. If the test held a write end, reading the output would
    // never see its end.
    for (int fd : {entree[0], sortie[1], erreurs[1]})
        ::close(fd);
    m_entree = entree[1];
    m_sortieFd = sortie[0];
    m_erreursFd = erreurs[0];
    // When the spawn fails, m_pid stays -1, so demarre() is false, and the reason is put in the
    // error output.
    if (echec != 0) {
        m_erreurs = "cannot start " + args.front() + ": " + std::strerror(echec);
        fermerEntree();
        fermer(m_sortieFd);
        fermer(m_erreursFd);
        return;
    }
    m_pid = pid;
    m_pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (m_pidFd < 0)
        qFatal("pidfd_open: %s", std::strerror(errno));
}

ProgrammeExterne::~ProgrammeExterne()
{
    // Only a program not yet reaped is killed. waitpid then reaps it, so no process is left
    // behind.
    if (demarre() && !m_statut) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    fermerEntree();
    fermer(m_sortieFd);
    fermer(m_erreursFd);
    fermer(m_pidFd);
}

template <typename Fini>
bool ProgrammeExterne::lire(int delaiMs, Fini fini)
{
    const QDeadlineTimer echeance(delaiMs);
    while (!fini()) {
        // The program ended and both outputs are closed: fini() can no longer become true.
        if (m_statut && m_sortieFd < 0 && m_erreursFd < 0)
            return false;
        std::array<pollfd, 3> fds{pollfd{m_sortieFd, POLLIN, 0}, pollfd{m_erreursFd, POLLIN, 0},
                                  pollfd{m_statut ? -1 : m_pidFd, POLLIN, 0}};
        // Once the program ended, what it wrote is all there: whatever keeps its outputs open
        // is not waited for.
        const int attente = m_statut ? 0 : int(echeance.remainingTime());
        const int prets = ::poll(fds.data(), fds.size(), attente);
        if (prets < 0 && errno != EINTR)
            qFatal("poll: %s", std::strerror(errno));
        // The program ended and nothing is ready: the pipes are closed even if a process it
        // started still holds them.
        if (prets == 0 && m_statut) {
            fermer(m_sortieFd);
            fermer(m_erreursFd);
        } else if (prets == 0 && echeance.hasExpired()) {
            return false;
        }
        if (fds[0].revents)
            prendre(m_sortieFd, m_sortie);
        if (fds[1].revents)
            prendre(m_erreursFd, m_erreurs);
        if (fds[2].revents)
            noterFin();
    }
    return true;
}

void ProgrammeExterne::noterFin()
{
    int statut = 0;
    // If waitpid fails (EINTR, for instance), the status stays unset. The pidfd stays readable, so
    // the next poll tries again.
    if (::waitpid(m_pid, &statut, 0) == m_pid)
        m_statut = statut;
}

std::optional<QByteArray> ProgrammeExterne::ligne(int delaiMs)
{
    if (!lire(delaiMs, [this] { return m_sortie.contains('\n'); }))
        return std::nullopt;
    const qsizetype fin = m_sortie.indexOf('\n');
    // With "un\ndeux" read so far, this returns "un" and keeps "deux" for the next call.
    QByteArray l = m_sortie.left(fin);
    m_sortie.remove(0, fin + 1);
    return l;
}

void ProgrammeExterne::fermerEntree()
{
    fermer(m_entree);
}

void ProgrammeExterne::tuer()
{
    if (demarre() && !m_statut)
        ::kill(m_pid, SIGKILL);
}

bool ProgrammeExterne::attendre(int delaiMs)
{
    // The end counts only once the status is noted and both pipes have reached their end, so that
    // all the output has been read.
    return demarre() && lire(delaiMs, [this] { return m_statut && m_sortieFd < 0 && m_erreursFd < 0; });
}

int ProgrammeExterne::code() const
{
    return m_statut && WIFEXITED(*m_statut) ? WEXITSTATUS(*m_statut) : -1;
}

int ProgrammeExterne::signal() const
{
    return m_statut && WIFSIGNALED(*m_statut) ? WTERMSIG(*m_statut) : 0;
}

QByteArray executer(const QString &chemin, const QStringList &arguments, int *code, QByteArray *erreurs, int delaiMs)
{
    ProgrammeExterne programme(chemin, arguments);
    programme.fermerEntree();
    const bool fini = programme.attendre(delaiMs);
    // A program still running at the deadline gives -1, even though the destructor then kills it.
    if (code)
        *code = fini ? programme.code() : -1;
    if (erreurs)
        *erreurs = programme.erreurs();
    return programme.sortie();
}
