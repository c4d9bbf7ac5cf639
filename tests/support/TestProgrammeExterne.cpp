#include "ProgrammeExterne.h"

#include <QTest>

#include <csignal>

#ifdef COURSE_APRES_DEMARRAGE
namespace {

// Whether the thread sanitizer reported something: each of its reports opens with a warning line
// and closes with a summary line. Its other lines are no report: the suppressions a run matched,
// which it lists where TSAN_OPTIONS asks for them (print_suppressions=1), name it too.
bool rapportDeCourse(const QByteArray &erreurs)
{
    return erreurs.contains("WARNING: ThreadSanitizer:") || erreurs.contains("SUMMARY: ThreadSanitizer:");
}

} // namespace
#endif

class TestProgrammeExterne : public QObject
{
    Q_OBJECT

private slots:
    // What a test reads of a program it ran: how it ended, and both its outputs whole, however
    // long, whichever it writes first.
    void fin_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("environnement");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QByteArray>("sortie");
        QTest::addColumn<QByteArray>("erreurs");
        QTest::addRow("exit code") << "echo un; echo deux >&2; exit 3" << QStringList() << 3 << 0 << QByteArray("un\n")
                                   << QByteArray("deux\n");
        QTest::addRow("killed") << "kill -KILL $$" << QStringList() << -1 << SIGKILL << QByteArray() << QByteArray();
        const QByteArray zeros(1 << 20, '\0');
        QTest::addRow("outputs beyond a pipe's room, errors first")
            << "head -c 1048576 /dev/zero >&2; head -c 1048576 /dev/zero" << QStringList() << 0 << 0 << zeros << zeros;
        QTest::addRow("variable of the test replaced") << "printf %s \"$HOME\"" << QStringList{"HOME=/nulle/part"} << 0
                                                       << 0 << QByteArray("/nulle/part") << QByteArray();
    }
    void fin()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, environnement);
        QFETCH(int, code);
        QFETCH(int, signal);
        QFETCH(QByteArray, sortie);
        QFETCH(QByteArray, erreurs);
        ProgrammeExterne programme(QStringLiteral("sh"), {QStringLiteral("-c"), script}, environnement);
        QVERIFY(programme.attendre(30000));
        QCOMPARE(programme.code(), code);
        QCOMPARE(programme.signal(), signal);
        QCOMPARE(programme.sortie(), sortie);
        QCOMPARE(programme.erreurs(), erreurs);
    }

    // Lines are read as the program writes them, while it runs and waits for its input.
    void ligneParLigne()
    {
        ProgrammeExterne programme(QStringLiteral("sh"),
                                   {QStringLiteral("-c"), QStringLiteral("echo un; read x; echo deux")});
        QCOMPARE(programme.ligne(30000).value_or("nothing"), QByteArray("un"));
        QVERIFY(!programme.ligne(200));
        programme.fermerEntree();
        QCOMPARE(programme.ligne(30000).value_or("nothing"), QByteArray("deux"));
        QVERIFY(programme.attendre(30000));
        QCOMPARE(programme.code(), 0);
    }

    void programmeAbsent()
    {
        ProgrammeExterne programme(QStringLiteral("/nulle/part/programme"), {});
        QVERIFY(!programme.demarre());
        QVERIFY(!programme.attendre(1000));
        QVERIFY2(programme.erreurs().contains("/nulle/part/programme"), programme.erreurs().constData());
    }

    // A race planted after a program start is reported by the thread sanitizer, in the test's own
    // process, on the pool of one thread that the sanitizer's build gives every program of its
    // tests: between a task on the calling thread and one on the pool, and where Qt's code reads
    // what a task writes (a buffer, a picture's pixels). Several pooled threads going idle in turn
    // are reported too, in Qt's own bookkeeping, which the one thread spares; on the pool of
    // several threads of the runs PLUSIEURS_FILS, whose bookkeeping has its room ahead, they are
    // not, and two tasks on two pooled threads are.
    void courseApresDemarrage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environnement");
        QTest::addColumn<QByteArray>("signe"); // what the report names
        const QStringList plusieursFils{QStringLiteral("TREVOLUX_POOL_PLUSIEURS_FILS=1")};
        QTest::addRow("between two tasks")
            << QStringList{"taches"} << QStringList() << QByteArray("CourseApresDemarrage.cpp");
        QTest::addRow("between two tasks, the first making a call of its own")
            << QStringList{"imbriquee"} << QStringList() << QByteArray("courseImbriquee");
        QTest::addRow("a task's buffer read by Qt")
            << QStringList{"qt"} << QStringList() << QByteArray("QByteArray::insert");
        // The copy is Qt's GUI library's; the pixels are the program's, and stay checked.
        QTest::addRow("a picture's pixels copied by Qt")
            << QStringList{"image"} << QStringList() << QByteArray("QImage::copy");
        QTest::addRow("no race") << QStringList{"aucune"} << QStringList() << QByteArray();
        QTest::addRow("rounds of tasks on the build's pool") << QStringList{"pool"} << QStringList() << QByteArray();
        // A frame of Qt's core library without a name: the idle threads' list moved by memmove.
        QTest::addRow("rounds of tasks on a pool of four threads")
            << QStringList{"pool", "4"} << QStringList() << QByteArray("<null> <null> (libQt6Core.so.6+");
        QTest::addRow("rounds of tasks on a pool of four threads, its lists' room ahead")
            << QStringList{"pool", "4"} << plusieursFils << QByteArray();
        QTest::addRow("between two tasks on two pooled threads")
            << QStringList{"fils"} << plusieursFils << QByteArray("courseEntreFils");
    }
    void courseApresDemarrage()
    {
#ifdef COURSE_APRES_DEMARRAGE
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environnement);
        QFETCH(QByteArray, signe);
        ProgrammeExterne enfant(QStringLiteral(COURSE_APRES_DEMARRAGE), arguments, environnement);
        enfant.fermerEntree();
        QVERIFY(enfant.attendre(60000));
        const QByteArray &rapport = enfant.erreurs();
        if (signe.isEmpty()) {
            QVERIFY2(enfant.code() == 0 && !rapportDeCourse(rapport), rapport.constData());
        } else {
            // 66: the sanitizer's exit code once it reported.
            QVERIFY2(enfant.code() == 66 && rapport.contains("WARNING: ThreadSanitizer: data race")
                         && rapport.contains(signe),
                     rapport.constData());
        }
#else
        QSKIP("only the thread sanitizer's build looks for races");
#endif
    }

    // A leak planted in a program is reported by the leak checker with the options the address
    // sanitizer's script gives it, and a block a thread keeps is not.
    void fuitePlantee_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<bool>("signalee");
        QTest::addRow("a block dropped") << "perdu" << true;
        QTest::addRow("a block the thread keeps") << "tenu" << false;
    }
    void fuitePlantee()
    {
#ifdef FUITE_PLANTEE
        QFETCH(QString, sorte);
        QFETCH(bool, signalee);
        ProgrammeExterne enfant(QStringLiteral(FUITE_PLANTEE), {sorte});
        enfant.fermerEntree();
        QVERIFY(enfant.attendre(60000));
        const QByteArray &rapport = enfant.erreurs();
        QVERIFY2(enfant.sortie() == "done\n", rapport.constData());
        if (signalee)
            QVERIFY2(enfant.code() != 0 && rapport.contains("ERROR: LeakSanitizer: detected memory leaks")
                         && rapport.contains("4242 byte(s) leaked"),
                     rapport.constData());
        else
            QVERIFY2(enfant.code() == 0 && !rapport.contains("LeakSanitizer"), rapport.constData());
#else
        QSKIP("only the address sanitizer's build looks for leaks");
#endif
    }

    // A double converted to an integer that cannot hold it, and a division by zero, stop a program
    // of the address sanitizer's build with the report of undefined behaviour; a number that fits
    // does not.
    void conversionPlantee_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("signe"); // what the report says; empty: no report
        QTest::addRow("above an int") << QStringList{"entier", "3e9"}
                                      << QByteArray("is outside the range of representable values of type 'int'");
        QTest::addRow("below an int") << QStringList{"entier", "-1e300"}
                                      << QByteArray("is outside the range of representable values of type 'int'");
        QTest::addRow("not a number") << QStringList{"entier", "nan"}
                                      << QByteArray("is outside the range of representable values of type 'int'");
        QTest::addRow("division by zero") << QStringList{"division", "0"} << QByteArray("division by zero");
        QTest::addRow("within an int") << QStringList{"entier", "-2147483648.9"} << QByteArray();
        QTest::addRow("division within an int") << QStringList{"division", "0.5"} << QByteArray();
    }
    void conversionPlantee()
    {
#ifdef CONVERSION_PLANTEE
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, signe);
        ProgrammeExterne enfant(QStringLiteral(CONVERSION_PLANTEE), arguments);
        enfant.fermerEntree();
        QVERIFY(enfant.attendre(60000));
        const QByteArray &rapport = enfant.erreurs();
        if (signe.isEmpty())
            QVERIFY2(enfant.code() == 0 && !rapport.contains("runtime error"), rapport.constData());
        else
            QVERIFY2(enfant.code() != 0 && rapport.contains("runtime error: ") && rapport.contains(signe),
                     rapport.constData());
#else
        QSKIP("only the address sanitizer's build looks for undefined behaviour");
#endif
    }
};

QTEST_GUILESS_MAIN(TestProgrammeExterne)
#include "TestProgrammeExterne.moc"
