#include "GuetOuverture.h"

#include <QFile>

#include <atomic>
#include <cstdarg>
#include <string>
#include <string_view>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>

namespace {

// Set before the watch is armed and left alone until it ends: the other threads only read `arme`
// before they look at the rest, and only the watching thread runs the action.
struct Guet
{
    std::atomic<bool> arme{false};
    std::thread::id fil;
    std::string debut;
    std::function<void(const QString &)> action;
};

Guet &guet()
{
    static Guet g;
    return g;
}

// The action of the first opening that matches, once; an opening made by the action itself passes.
void voir(const char *chemin)
{
    Guet &g = guet();
    if (!chemin || !g.arme.load(std::memory_order_acquire) || std::this_thread::get_id() != g.fil
        || std::string_view(chemin).substr(0, g.debut.size()) != g.debut)
        return;
    g.arme.store(false, std::memory_order_release);
    const auto action = std::move(g.action);
    action(QFile::decodeName(chemin));
}

// The mode follows the flags only when the call creates a file.
mode_t modeDe(int options, va_list &suite)
{
    return (options & O_CREAT) || (options & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(suite, int)) : 0;
}

using Ouvrir = int (*)(const char *, int, ...);

// The opening looked at, then made by the system's call.
int passer(Ouvrir systeme, const char *chemin, int options, mode_t mode)
{
    voir(chemin);
    return systeme(chemin, options, mode);
}

} // namespace

// The program opens through open, Qt through open64.
extern "C" int open(const char *chemin, int options, ...)
{
    static const auto systeme = reinterpret_cast<Ouvrir>(dlsym(RTLD_NEXT, "open"));
    va_list suite;
    va_start(suite, options);
    const mode_t mode = modeDe(options, suite);
    va_end(suite);
    return passer(systeme, chemin, options, mode);
}

extern "C" int open64(const char *chemin, int options, ...)
{
    static const auto systeme = reinterpret_cast<Ouvrir>(dlsym(RTLD_NEXT, "open64"));
    va_list suite;
    va_start(suite, options);
    const mode_t mode = modeDe(options, suite);
    va_end(suite);
    return passer(systeme, chemin, options, mode);
}

namespace GuetOuverture {

void guetter(const QString &debut, std::function<void(const QString &)> action)
{
    Guet &g = guet();
    g.arme.store(false, std::memory_order_release);
    g.fil = std::this_thread::get_id();
    g.debut = QFile::encodeName(debut).toStdString();
    g.action = std::move(action);
    g.arme.store(true, std::memory_order_release);
}

void arreter()
{
    guet().arme.store(false, std::memory_order_release);
}

} // namespace GuetOuverture
