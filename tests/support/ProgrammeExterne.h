#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// A program a test starts and waits for: a reader of the files the program writes, a copy of the
// program, a child test. It is started with posix_spawn, whose child runs nothing of the test's
// process before the program replaces it. A fork, and Qt's QProcess, run the thread sanitizer's
// fork handlers in a child that shares the test's memory until the program replaces it: the
// sanitizer then takes the test for a child forked from several threads and checks no thread
// started after that.
class ProgrammeExterne
{
public:
    // Starts chemin (looked up in PATH when it holds no slash) with the arguments, in the test's
    // environment, where each "NAME=value" of environnement is added or replaces the test's own.
    ProgrammeExterne(const QString &chemin, const QStringList &arguments, const QStringList &environnement = {});
    // Kills the program if it still runs, and waits for it.
    ~ProgrammeExterne();
    ProgrammeExterne(const ProgrammeExterne &) = delete;
    ProgrammeExterne &operator=(const ProgrammeExterne &) = delete;

    // Whether it started; when it did not, erreurs() says why.
    bool demarre() const { return m_pid > 0; }
    // Its process number, as a record of the running processes names it.
    pid_t pid() const { return m_pid; }

    // The next line it writes on its output, without its end, once it is whole within delaiMs.
    std::optional<QByteArray> ligne(int delaiMs);
    // Its input ends: a program that reads it sees the end of the file.
    void fermerEntree();
    void tuer();
    // Waits for its end, reading what it writes meanwhile: whether it ended within delaiMs.
    bool attendre(int delaiMs);

    // Once it ended: its exit code (-1 when a signal ended it), the signal (0 when it exited).
    int code() const;
    int signal() const;
    // What it wrote on its output (but the lines ligne() took) and on its error output.
    const QByteArray &sortie() const { return m_sortie; }
    const QByteArray &erreurs() const { return m_erreurs; }

private:
    // Reads what the program writes until fini() or delaiMs; notes its end when it comes.
    template <typename Fini>
    bool lire(int delaiMs, Fini fini);
    void noterFin();

    pid_t m_pid = -1;
    int m_entree = -1;
    int m_sortieFd = -1;
    int m_erreursFd = -1;
    int m_pidFd = -1; // readable once the program ended
    std::optional<int> m_statut;
    QByteArray m_sortie;
    QByteArray m_erreurs;
};

// Runs a program to its end, its input empty: its standard output, its exit code in *code (-1 when
// it did not end by itself in time, or a signal ended it) and its error output in *erreurs.
QByteArray executer(const QString &chemin, const QStringList &arguments, int *code = nullptr,
                    QByteArray *erreurs = nullptr, int delaiMs = 30000);
