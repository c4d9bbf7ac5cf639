// Background work where the system starts no thread more: every command that hands work to Qt's
// pool, Qt's own work on it and the program's end, as a user whose processes are capped
// (RLIMIT_NPROC: the user's `ulimit -u`, or a container's pids limit, which the system counts
// alike). A child process (this program, TREVOLUX_FILS_REFUSES naming the case) runs as a user who
// is not root, caps its user's processes at those it has (a few more where the case says), does
// the case's work, says what it got, and ends as the program does.
#include "BasesLettres.h"

#include "ProgrammeExterne.h"
#include "UtilisateurAPart.h"

#include "archive/BaseArchive.h"
#include "archive/BoitesRecherche.h"
#include "archive/ConcatenationArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "platform/TravailFond.h"
#include "sheetpdf/EncodageImagesPage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr char VariableCas[] = "TREVOLUX_FILS_REFUSES";
// What the child says as it ends where the pool holds a thread the system refused to start.
constexpr char FinSansLePool[] = "ended without the pool";

QByteArray taches()
{
    std::vector<int> runs(8, 0);
    QList<std::function<void()>> liste;
    for (std::size_t i = 0; i < runs.size(); ++i)
        liste.append([&runs, i] { ++runs[i]; });
    TravailFond::ensemble(liste);
    return runs == std::vector<int>(runs.size(), 1) ? "each task once" : "a task not run once";
}

// Tasks handed over while the caller's own task waits, a few seconds at most, for one of them to
// run on a thread of the pool.
QByteArray surLePool()
{
    const QThread *appelant = QThread::currentThread();
    std::atomic<int> ailleurs = 0;
    QList<std::function<void()>> liste{[&ailleurs] {
        const QDeadlineTimer echeance(10000);
        while (ailleurs == 0 && !echeance.hasExpired())
            QThread::msleep(1);
    }};
    for (int i = 0; i < 3; ++i)
        liste.append([&ailleurs, appelant] {
            if (QThread::currentThread() != appelant)
                ++ailleurs;
        });
    TravailFond::ensemble(liste);
    return ailleurs > 0 ? "on the pool" : "all on the caller";
}

QByteArray taillePool()
{
    return "pool of " + QByteArray::number(QThreadPool::globalInstance()->maxThreadCount());
}

// Large enough that Qt hands the scaling to its pool in parts, and waits for them.
QByteArray reduction()
{
    QImage image(3000, 3000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::darkCyan);
    const QImage reduite = image.scaled(600, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QByteArray::number(reduite.width()) + 'x' + QByteArray::number(reduite.height());
}

QByteArray imagesPage()
{
    ImagesPage images;
    for (const ImagePage quelle : {ImagePage::Logo, ImagePage::Macro, ImagePage::Assemblage}) {
        image(images, quelle) = QImage(640, 480, QImage::Format_RGB32);
        image(images, quelle).fill(Qt::darkYellow);
    }
    int jpegs = 0;
    for (const QByteArray &j : encoderImagesPage(images))
        jpegs += j.startsWith("\xff\xd8") ? 1 : 0;
    return QByteArray::number(jpegs) + " JPEG pictures";
}

QByteArray fusion()
{
    const QTemporaryDir dossier;
    const QString base = dossier.filePath(QStringLiteral("Base.trvd"));
    const QString choisi = dossier.filePath(QStringLiteral("Autre.trvd"));
    if (!FichierCompresse::ecrire(base, texteLettres(QStringLiteral("ABC")))
        || !FichierCompresse::ecrire(choisi, texteLettres(QStringLiteral("DBE"))))
        return "the databases cannot be written";
    if (const Erreur e =
            ConcatenationArchive::concatenerBases(base, choisi, *BaseArchive::position(QStringLiteral("PA")), [] {}))
        return e.message(Langue::En).toUtf8();
    return FichierCompresse::lire(base) == texteLettres(QStringLiteral("ABCDE")) ? "merged" : "merged wrong";
}

// Enough matches that the browser reads their records in parts: the gas's longest item on one.
QByteArray largeursListes()
{
    constexpr int Lignes = 520000;
    constexpr int Longue = 400000;
    QByteArray texte;
    texte.reserve(Lignes * 16);
    for (int i = 0; i < Lignes; ++i)
        texte += i == Longue ? "\"ABCDEFGH;15;1.2\r\"\r\n" : "\"M21;15;1.2\r\"\r\n";
    const QList<ResultatArchive> trouves = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
    const QList<int> plusLongs = BoitesRecherche::plusLongs(trouves, Langue::Fr);
    const auto boites = BoitesRecherche::resultats();
    for (std::size_t i = 0; i < boites.size(); ++i) {
        if (plusLongs[qsizetype(i)] != (boites[i].boite == 2 ? Longue : 0))
            return "list " + BoitesRecherche::nom(boites[i].boite).toUtf8() + " wrong";
    }
    return "longest items found";
}

// Qt's own start of a task, which keeps it for a thread the system refused.
QByteArray confieeAuPool()
{
    QThreadPool::globalInstance()->start([] {});
    return "handed to the pool";
}

// When the pool's threads are started: not at all; as the program starts them (its first thread,
// then the others), before the cap or under it; all at once under the cap.
enum class Preparation { Aucune, Avant, Demarrage, Sous };

struct Cas
{
    const char *nom;
    Preparation preparation;
    int place; // the threads the cap leaves room for
    QByteArray (*travail)();
    QByteArray ligne; // what the work gives
    bool refus;       // the system refused a thread the pool wanted
};

// clang-format off
const std::vector<Cas> &cas()
{
    static const std::vector<Cas> liste{
        {"tasks handed over",                                      Preparation::Aucune,    0, taches,         "each task once",       false},
        {"tasks handed over, the pool's threads started",          Preparation::Avant,     0, taches,         "each task once",       false},
        {"the pool's threads started take the tasks",              Preparation::Avant,     0, surLePool,      "on the pool",          false},
        {"the program's start",                                    Preparation::Demarrage, 0, taillePool,     "first thread refused", false},
        {"the program's start, room for one thread",               Preparation::Demarrage, 1, taillePool,     "first thread refused", false},
        {"the program's start, room for two threads",              Preparation::Demarrage, 2, taillePool,     "pool of 2",            false},
        {"the pool's threads started under the cap",               Preparation::Sous,      0, taillePool,     "pool of 1",            false},
        {"the pool's threads started, room for two",               Preparation::Sous,      2, taillePool,     "pool of 2",            false},
        {"Qt's scaling, the pool's threads started",               Preparation::Avant,     0, reduction,      "600x600",              false},
        {"Qt's scaling, the program's start, room for two threads",Preparation::Demarrage, 2, reduction,      "600x600",              false},
        {"Qt's scaling, room for two threads",                     Preparation::Sous,      2, reduction,      "600x600",              false},
        {"the sheet page's pictures",                              Preparation::Aucune,    0, imagesPage,     "3 JPEG pictures",      false},
        {"the merge of two databases",                             Preparation::Aucune,    0, fusion,         "merged",               false},
        {"the widths of the browser's lists",                      Preparation::Aucune,    0, largeursListes, "longest items found",  false},
        {"a thread Qt's pool could not start",                     Preparation::Aucune,    0, confieeAuPool,  "handed to the pool",   true},
    };
    return liste;
}
// clang-format on

// The threads of this process now.
int filsDuProcessus()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

void *rien(void *)
{
    return nullptr;
}

void *noterNumero(void *numero)
{
    *static_cast<pid_t *>(numero) = gettid();
    return nullptr;
}

// The thread sanitizer starts a thread of its own, kept for the run, as the process starts its first:
// under the cap, it took the room the case leaves for the pool. One thread started and let go before
// the count starts it there; the system lets that thread go a little after its end is seen, once
// its number is gone from the process's threads.
bool filDuSanitiseurDemarre()
{
    pid_t numero = 0;
    pthread_t fil;
    if (pthread_create(&fil, nullptr, noterNumero, &numero) != 0)
        return false;
    pthread_join(fil, nullptr);
    const QString entree = QStringLiteral("/proc/self/task/") + QString::number(numero);
    const QDeadlineTimer echeance(10000);
    while (QFileInfo::exists(entree) && !echeance.hasExpired())
        QThread::msleep(1);
    return !QFileInfo::exists(entree);
}

// Whether the system starts one thread more.
bool unFilDePlus()
{
    pthread_t fil;
    if (pthread_create(&fil, nullptr, rien, nullptr) != 0)
        return false;
    pthread_join(fil, nullptr);
    return true;
}

#if defined(__SANITIZE_ADDRESS__)
// The leak checker stops the program's threads from a thread of its own once the program has
// ended: the cap is lifted for it, after the end under test.
rlimit g_avant{};
void releverPlafond()
{
    setrlimit(RLIMIT_NPROC, &g_avant);
}
#endif

// The pool's threads started as the program starts them: whether its first was.
bool commeLeProgramme()
{
    if (TravailFond::preparerPremierFil())
        return false;
    TravailFond::preparerFils();
    return true;
}

// The child: its user's processes capped, then the case's work, then the program's end.
int executerCas(const QByteArray &nom)
{
    const auto trouve = std::find_if(cas().cbegin(), cas().cend(), [&nom](const Cas &c) { return nom == c.nom; });
    if (trouve == cas().cend())
        return 2;
    if (trouve->preparation == Preparation::Avant && !commeLeProgramme())
        return 3;
    if (!filDuSanitiseurDemarre())
        return 3;
    // The threads the process has now, and every process of its user, count against the cap.
    rlimit limite{};
    getrlimit(RLIMIT_NPROC, &limite);
#if defined(__SANITIZE_ADDRESS__)
    g_avant = limite;
    std::atexit(releverPlafond);
#endif
    limite.rlim_cur = rlim_t(filsDuProcessus() + trouve->place);
    if (setrlimit(RLIMIT_NPROC, &limite) != 0)
        return 3;
    if (trouve->place == 0 && unFilDePlus()) {
        std::printf("the cap does not bite\n");
        return 3;
    }
    if (trouve->preparation == Preparation::Sous)
        TravailFond::preparerFils();
    if (trouve->preparation == Preparation::Demarrage && !commeLeProgramme())
        std::printf("first thread refused\n");
    else
        std::printf("%s\n", trouve->travail().constData());
    std::fflush(stdout);
    if (!TravailFond::laisserFils()) {
        std::printf("%s\n", FinSansLePool);
        std::fflush(stdout);
        std::_Exit(0);
    }
    return 0;
}

} // namespace

class TestFilsRefuses : public QObject
{
    Q_OBJECT

private slots:
    // Each command ends with its result, on the calling thread where no thread can start, and the
    // program ends, once its pool's work is over or without a thread the system refused to start.
    void filsRefuses_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<bool>("refus");
        // A pool that wants fewer threads than the room (a machine of one processor) keeps to them.
        const QByteArray voulus = QByteArray::number(QThreadPool::globalInstance()->maxThreadCount());
        for (const Cas &c : cas()) {
            const QByteArray ligne =
                c.travail == taillePool && c.place > voulus.toInt() ? "pool of " + voulus : c.ligne;
            QTest::addRow("%s", c.nom) << c.place << ligne << c.refus;
        }
    }
    void filsRefuses()
    {
        QFETCH(int, place);
        QFETCH(QByteArray, ligne);
        QFETCH(bool, refus);
        QTemporaryDir zone;
        QVERIFY(zone.isValid());
        QStringList lanceur;
        if (::geteuid() == 0) {
            const uid_t utilisateur = utilisateurAPart();
            QVERIFY(donnerA(zone.path(), utilisateur));
            lanceur = commeUtilisateur(utilisateur);
            QVERIFY2(!lanceur.first().isEmpty(), "setpriv (util-linux) is missing");
        } else if (place > 0) {
            // The user's other processes count against the cap too.
            QSKIP("room for a number of threads is left to a user of the test's own, which needs the superuser");
        }
        lanceur << QCoreApplication::applicationFilePath();
        ProgrammeExterne enfant(
            lanceur.first(), lanceur.mid(1),
            {QString::fromLatin1(VariableCas) + QLatin1Char('=') + QString::fromLatin1(QTest::currentDataTag()),
             QStringLiteral("TMPDIR=") + zone.path()});
        enfant.fermerEntree();
        const bool fini = enfant.attendre(60000);
        const QByteArray &erreurs = enfant.erreurs();
        QVERIFY2(fini, ("the work or the end waited for good: " + erreurs).constData());
        QVERIFY2(enfant.code() == 0, erreurs.constData());
        const QByteArray attendu = ligne + (refus ? QByteArray("\n") + FinSansLePool : QByteArray()) + QByteArray("\n");
        QCOMPARE(enfant.sortie(), attendu);
        QVERIFY2(erreurs.contains("Thread creation error") == refus, erreurs.constData());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(VariableCas))
        return executerCas(qgetenv(VariableCas));
    TestFilsRefuses test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestFilsRefuses.moc"
