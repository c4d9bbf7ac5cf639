// Starts a program and waits for it as the tests do (ProgrammeExterne), then plants a race between
// two tasks of TravailFond, for TestProgrammeExterne to see the thread sanitizer report it:
//   CourseApresDemarrage taches   both tasks write one number
//   CourseApresDemarrage qt       a task writes a buffer that Qt's code reads on the other thread
//   CourseApresDemarrage aucune   each task writes its own number: nothing to report
// Exits 0, or 2 when the program did not run, 3 when the second task never started, 4 on another
// argument.
#include "ProgrammeExterne.h"

#include "platform/TravailFond.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>
#include <cstddef>
#include <functional>

namespace {

// Runs premier on this thread, then waits until second has started on another thread; second,
// once started, says so, then runs. Nothing orders premier's accesses and second's: the wait
// comes after premier, the word before second.
bool planter(const std::function<void()> &premier, const std::function<void()> &second)
{
    std::atomic<bool> partie = false;
    bool rejointe = false;
    TravailFond::ensemble({[&] {
                               premier();
                               const QDeadlineTimer echeance(10000);
                               while (!partie.load() && !echeance.hasExpired()) {
                               }
                               rejointe = partie.load();
                           },
                           [&] {
                               partie.store(true);
                               second();
                           }});
    return rejointe;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QByteArray sorte = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    int code = -1;
    executer(QStringLiteral("true"), {}, &code);
    if (code != 0)
        return 2;

    bool rejointe = false;
    if (sorte == "taches") {
        int partage = 0;
        rejointe = planter([&partage] { partage = 1; }, [&partage] { partage = 2; });
    } else if (sorte == "qt") {
        char tampon[64] = {};
        QByteArray copie;
        // Written byte by byte: gcc does not instrument a memset it expands in place.
        rejointe = planter([&] { copie.append(tampon, sizeof tampon); },
                           [&tampon] {
                               for (std::size_t i = 0; i < sizeof tampon; ++i)
                                   tampon[i] = char('a' + i % 26);
                           });
    } else if (sorte == "aucune") {
        int premier = 0;
        int second = 0;
        rejointe = planter([&premier] { premier = 1; }, [&second] { second = 2; });
    } else {
        return 4;
    }
    return rejointe ? 0 : 3;
}
