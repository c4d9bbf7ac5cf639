#include "AppelsDisque.h"
#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "PasUnFichier.h"
#include "platform/AttributsFichier.h"
#include "platform/EcritureAtomique.h"
#include "platform/LangueInterface.h"
#include "platform/RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

// What bears a scratch file's name before it is written.
enum class Occupant { Rien, Fichier, LectureSeule, Lien, LienMort };

namespace {

// Whether the system makes a temporary file of the folder without a name, named by a link once
// written (Linux's O_TMPFILE, which some file systems do not offer). The folder must be empty.
bool sansNomDAbord(const QString &dossier)
{
    QTemporaryFile sonde(dossier + QStringLiteral("/sonde"));
    return sonde.open() && QDir(dossier).isEmpty(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

class TestEcritureAtomique : public QObject
{
    Q_OBJECT

private slots:
    void remplaceLeFichier()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        QString erreur;
        QVERIFY(ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(lireOctets(fichier), QByteArray("nouveau"));
        QVERIFY(erreur.isEmpty());
    }

    // What the settings file relies on: who may read the file is kept, no other file is left
    // beside it, and a link stays a link, the file it names getting the bytes.
    void remplaceEnGardantLeFichier()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("reglages.ini"));
        ecrireOctets(fichier, "ancien contenu");
        const QFile::Permissions proprietaire =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(fichier, proprietaire));
        QString erreur;
        QVERIFY(ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(lireOctets(fichier), QByteArray("nouveau"));
        QCOMPARE(QFileInfo(fichier).permissions(), proprietaire);
        QVERIFY(ecrireFichierAtomique(fichier, QByteArray("encore"), &erreur));
        QCOMPARE(lireOctets(fichier), QByteArray("encore"));
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("reglages.ini")});
        QVERIFY(erreur.isEmpty());

        QVERIFY(QDir(env.chemin({})).mkdir(QStringLiteral("ailleurs")));
        const QString vrai = env.chemin(QStringLiteral("ailleurs/reglages.ini"));
        ecrireOctets(vrai, "ancien");
        const QString lien = env.chemin(QStringLiteral("lien.ini"));
        QVERIFY(QFile::link(vrai, lien));
        QVERIFY(ecrireFichierAtomique(lien, QByteArray("par le lien"), &erreur));
        QVERIFY(QFileInfo(lien).isSymLink());
        QCOMPARE(lireOctets(vrai), QByteArray("par le lien"));
        QCOMPARE(QDir(env.chemin(QStringLiteral("ailleurs"))).entryList(QDir::Files),
                 QStringList{QStringLiteral("reglages.ini")});
    }

    // Only a plain file is replaced: what stands under the name (through links too) and is no
    // plain file is refused, with the reason, before the writer is asked for a byte, and stays as
    // it was. A device node needs the superuser to be made.
    void pasUnFichier_data()
    {
        QTest::addColumn<PasUnFichier>("sorte");
        QTest::addColumn<bool>("lien");
        QTest::addColumn<QString>("raison");
        for (const bool lien : {false, true}) {
            const char *par = lien ? ", through a link" : "";
            QTest::addRow("named pipe%s", par) << PasUnFichier::Tube << lien << "ce n'est pas un fichier";
            QTest::addRow("device%s", par) << PasUnFichier::Peripherique << lien << "ce n'est pas un fichier";
            QTest::addRow("folder%s", par) << PasUnFichier::Dossier << lien << "le chemin désigne un dossier";
        }
    }
    void pasUnFichier()
    {
        QFETCH(PasUnFichier, sorte);
        QFETCH(bool, lien);
        QFETCH(QString, raison);
        EnvironnementTest env;
        const QString existant = env.chemin(QStringLiteral("existant"));
        const QByteArray nom = QFile::encodeName(existant);
        if (!fairePasUnFichier(existant, sorte))
            QSKIP("making a device node needs the superuser");
        const QString cible = lien ? env.chemin(QStringLiteral("lien")) : existant;
        if (lien)
            QVERIFY(QFile::link(existant, cible));
        struct stat avant = {};
        QCOMPARE(::stat(nom.constData(), &avant), 0);
        const QStringList entrees =
            QDir(env.chemin({})).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        QString erreur;
        bool demande = false;
        QVERIFY(!ecrireFichierAtomique(
            cible,
            [&demande](QIODevice &d) {
                demande = true;
                return d.write("nouveau") == 7;
            },
            &erreur));
        QCOMPARE(erreur, raison);
        QVERIFY(!demande);
        struct stat apres = {};
        QCOMPARE(::stat(nom.constData(), &apres), 0);
        QCOMPARE(apres.st_ino, avant.st_ino);
        QCOMPARE(apres.st_mode, avant.st_mode);
        QCOMPARE(QFileInfo(cible).isSymLink(), lien);
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), entrees);
        QString dit;
        QVERIFY(refuserPasUnFichier(cible, &dit));
        QCOMPARE(dit, raison);
    }

    // A plain file, through a link too, and a name not taken are no refusal.
    void fichierOrdinaireNonRefuse()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("export.csv"));
        QVERIFY(!refuserPasUnFichier(fichier));
        ecrireOctets(fichier, "ancien");
        QVERIFY(!refuserPasUnFichier(fichier));
        const QString lien = env.chemin(QStringLiteral("lien.csv"));
        QVERIFY(QFile::link(fichier, lien));
        QVERIFY(!refuserPasUnFichier(lien));
    }

    // A write reaches the disk in one sync, made on the new file before it takes its name: the
    // disk's flush is the dearest step of a small write, and a second one adds nothing.
    void uneSynchroAvantDeNommer_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<qsizetype>("taille");
        QTest::addRow("a file replaced") << true << qsizetype(10);
        QTest::addRow("a new file") << false << qsizetype(10);
        QTest::addRow("past the write buffer") << true << qsizetype(100000);
    }
    void uneSynchroAvantDeNommer()
    {
        QFETCH(bool, existe);
        QFETCH(qsizetype, taille);
        EnvironnementTest env;
        const QString fichier = QFileInfo(env.chemin(QStringLiteral("fiche.trvx"))).absoluteFilePath();
        if (existe)
            ecrireOctets(fichier, "ancien contenu");
        const QByteArray contenu(taille, 'n');
        std::vector<AppelDisque> appels;
        {
            const SuiviDisque suivi;
            QVERIFY(ecrireFichierAtomique(fichier, contenu));
            appels = suivi.appels();
        }
        QCOMPARE(lireOctets(fichier), contenu);
        const auto nomme = std::find_if(appels.begin(), appels.end(), [&](const AppelDisque &a) {
            return a.sorte == AppelDisque::Nommage && a.cible == fichier;
        });
        QVERIFY2(nomme != appels.end(), "the file did not take its name by a rename or a link");
        const auto synchro = [](const AppelDisque &a) { return a.sorte == AppelDisque::Synchro; };
        QCOMPARE(std::count_if(appels.begin(), appels.end(), synchro), 1);
        const auto premiere = std::find_if(appels.begin(), appels.end(), synchro);
        QVERIFY2(premiere < nomme, "the file took its name before it was synced");
        QCOMPARE(premiere->noeud, nomme->noeud);
    }

    // A call the system refuses after the bytes are written (the sync on a failing disk or a
    // network share gone, the temporary name or the rename in a folder that fills up or is locked)
    // is the write's failure: the old file stays, nothing is left beside it, and the reason is the
    // system's.
    void appelRefuse_data()
    {
        QTest::addColumn<QByteArray>("appel");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("raison");
        // clang-format off
        QTest::addRow("sync, input/output error") << QByteArray("fdatasync") << EIO << "erreur d'entrée-sortie du disque";
        QTest::addRow("sync, no space on the share") << QByteArray("fdatasync") << ENOSPC << "disque plein";
        QTest::addRow("temporary name, folder full") << QByteArray("linkat") << ENOSPC << "disque plein";
        QTest::addRow("rename, access denied") << QByteArray("rename") << EACCES << "accès refusé";
        // clang-format on
    }
    void appelRefuse()
    {
        QFETCH(QByteArray, appel);
        QFETCH(int, code);
        QFETCH(QString, raison);
        EnvironnementTest env;
        QVERIFY(QDir().mkpath(env.chemin(QStringLiteral("vide"))));
        if (appel == "linkat" && !sansNomDAbord(env.chemin(QStringLiteral("vide"))))
            QSKIP("this file system names a temporary file when it makes it");
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        QString erreur;
        {
            SuiviDisque suivi;
            suivi.refuser(appel, code);
            QVERIFY(!ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        }
        QCOMPARE(erreur, raison);
        QCOMPARE(lireOctets(fichier), QByteArray("ancien contenu"));
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("fiche.trvx")});
    }

    // A file made anew may be read as any new file of the user's: by the others the creation mask
    // (umask) allows, not by its owner alone.
    void nouveauFichierAuxDroitsOrdinaires_data()
    {
        QTest::addColumn<int>("masque");
        QTest::addRow("umask 022") << 022;
        QTest::addRow("umask 027") << 027;
        QTest::addRow("umask 002") << 002;
    }
    void nouveauFichierAuxDroitsOrdinaires()
    {
        QFETCH(int, masque);
        EnvironnementTest env;
        const mode_t avant = ::umask(mode_t(masque));
        const QString fichier = env.chemin(QStringLiteral("export.csv"));
        const bool ecrit = ecrireFichierAtomique(fichier, QByteArray("nouveau"));
        QFile ordinaire(env.chemin(QStringLiteral("ordinaire.csv")));
        const bool cree = ordinaire.open(QIODevice::WriteOnly);
        ::umask(avant);
        QVERIFY(ecrit && cree);
        QCOMPARE(QFileInfo(fichier).permissions(), ordinaire.permissions());
    }

    void echecGardeLAncienFichier_data()
    {
        QTest::addColumn<qint64>("limite");
        QTest::addRow("nothing written") << qint64(0);
        QTest::addRow("half written") << qint64(5000);
    }
    void echecGardeLAncienFichier()
    {
        QFETCH(qint64, limite);
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        QString erreur;
        {
            EchecEcriture echec(limite);
            QVERIFY(!ecrireFichierAtomique(fichier, QByteArray(10000, 'n'), &erreur));
        }
        QCOMPARE(lireOctets(fichier), QByteArray("ancien contenu"));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(QDir(env.chemin({})).entryList(QDir::Files), QStringList{QStringLiteral("fiche.trvx")});
    }

    // On a disk that fills up, the system refuses the write itself: whatever the size, on either
    // side of the file buffer, in one write or in many, nothing replaces the old file and the
    // reason is the disk's.
    void disquePlein_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<qint64>("morceau");
        QTest::addColumn<qint64>("libre");
        for (const qint64 taille : {1, 4096, 16383, 16384, 16385, 100000}) {
            QTest::addRow("%lld bytes, disk full", taille) << taille << taille << qint64(0);
            QTest::addRow("%lld bytes in writes of 100, disk full", taille) << taille << qint64(100) << qint64(0);
        }
        for (const qint64 taille : {16385, 100000})
            QTest::addRow("%lld bytes, 8 kB free", taille) << taille << taille << qint64(8192);
    }
    void disquePlein()
    {
        QFETCH(qint64, taille);
        QFETCH(qint64, morceau);
        QFETCH(qint64, libre);
        EnvironnementTest env;
        DisquePlein disque;
        SAUTER_SANS_DISQUE_PLEIN(disque);
        const QString fichier = disque.chemin(QStringLiteral("fiche.trvx"));
        const QByteArray ancien = "ancien contenu";
        ecrireOctets(fichier, ancien);
        disque.remplir(libre);
        const QByteArray nouveau(taille, 'n');
        QString erreur;
        QVERIFY(!ecrireFichierAtomique(
            fichier,
            [&](QIODevice &d) {
                for (qint64 i = 0; i < nouveau.size(); i += morceau) {
                    const QByteArrayView bout = QByteArrayView(nouveau).sliced(i, std::min(morceau, taille - i));
                    if (d.write(bout.data(), bout.size()) != bout.size())
                        return false;
                }
                return true;
            },
            &erreur));
        QCOMPARE(erreur, QStringLiteral("disque plein"));
        QCOMPARE(lireOctets(fichier), ancien);
        QCOMPARE(QDir(disque.dossier()).entryList(QDir::Files), QStringList{QStringLiteral("fiche.trvx")});

        // A working file written plainly is removed, not left short.
        const QString travail = disque.chemin(QStringLiteral("Pic0.Tmp"));
        QVERIFY(!ecrireFichierSimple(travail, nouveau, &erreur));
        QCOMPARE(erreur, QStringLiteral("disque plein"));
        QVERIFY(!QFileInfo::exists(travail));
    }

    // A read-only file is refused with the same reason whoever runs the program, the superuser
    // too (the tests run as root); once the command has made it normal, it is replaced.
    void lectureSeule()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("export.csv"));
        ecrireOctets(fichier, "ancien");
        const QFile::Permissions lecture = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(fichier, lecture));
        QString erreur;
        QVERIFY(!ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(erreur, QStringLiteral("fichier en lecture seule"));
        QCOMPARE(lireOctets(fichier), QByteArray("ancien"));
        QCOMPARE(QFileInfo(fichier).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), lecture);
        LangueInterface::definir(Langue::En);
        QVERIFY(!ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(erreur, QStringLiteral("read-only file"));

        rendreNormal(fichier);
        QVERIFY(ecrireFichierAtomique(fichier, QByteArray("nouveau"), &erreur));
        QCOMPARE(lireOctets(fichier), QByteArray("nouveau"));
    }

    void ecrivainQuiAbandonne()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("liste"));
        ecrireOctets(fichier, "garde");
        QVERIFY(!ecrireFichierAtomique(fichier, [](QIODevice &d) {
            d.write("partiel");
            return false;
        }));
        QCOMPARE(lireOctets(fichier), QByteArray("garde"));
    }

    // Scratch files are made new: a name already taken is refused and left as it was, a link
    // included, and the file it leads to (or would make) is never written.
    void ecritureSimple_data()
    {
        QTest::addColumn<Occupant>("occupant");
        QTest::addRow("free name") << Occupant::Rien;
        QTest::addRow("a file") << Occupant::Fichier;
        QTest::addRow("a read-only file") << Occupant::LectureSeule;
        QTest::addRow("a link to the user's file") << Occupant::Lien;
        QTest::addRow("a link to no file yet") << Occupant::LienMort;
    }
    void ecritureSimple()
    {
        QFETCH(Occupant, occupant);
        EnvironnementTest env;
        const QString victime = env.chemin(QStringLiteral("documents/lettre.txt"));
        ecrireOctets(victime, "the user's letter");
        const QString absent = env.chemin(QStringLiteral("documents/nouveau.txt"));
        const QString fichier = env.chemin(QStringLiteral("Pic0.Tmp"));
        switch (occupant) {
        case Occupant::Rien:
            break;
        case Occupant::Fichier:
        case Occupant::LectureSeule:
            ecrireOctets(fichier, "ancien contenu plus long");
            if (occupant == Occupant::LectureSeule)
                QVERIFY(QFile::setPermissions(fichier, QFile::ReadOwner | QFile::ReadUser));
            break;
        case Occupant::Lien:
            QVERIFY(QFile::link(victime, fichier));
            break;
        case Occupant::LienMort:
            QVERIFY(QFile::link(absent, fichier));
            break;
        }
        QString erreur;
        const bool libre = occupant == Occupant::Rien;
        QCOMPARE(ecrireFichierSimple(fichier, "nouveau", &erreur), libre);
        QCOMPARE(erreur, libre ? QString() : QStringLiteral("le fichier existe déjà"));
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));
        QVERIFY(!QFileInfo::exists(absent));
        if (occupant == Occupant::Lien || occupant == Occupant::LienMort)
            QVERIFY(QFileInfo(fichier).isSymLink());
        else
            QCOMPARE(lireOctets(fichier), libre ? QByteArray("nouveau") : QByteArray("ancien contenu plus long"));
    }

    // A failure leaves no part of a scratch file behind.
    void ecritureSimpleEchouee()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("Pic0.Tmp"));
        QString erreur;
        {
            EchecEcriture echec(3);
            QVERIFY(!ecrireFichierSimple(fichier, "trop long", &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!QFileInfo::exists(fichier));
        QVERIFY(!ecrireFichierSimple(env.chemin(QStringLiteral("absent/Pic0.Tmp")), "x", &erreur));
    }

    // The reason of a failure is the system's, in the interface language where the program has
    // the words for it.
    void raisons_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("disquePlein");
        QTest::addColumn<QString>("introuvable");
        // clang-format off
        QTest::addRow("French") << Langue::Fr << "disque plein" << "fichier introuvable";
        QTest::addRow("English") << Langue::En << "disk full" << "file not found";
        // clang-format on
    }
    void raisons()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, disquePlein);
        QFETCH(QString, introuvable);
        EnvironnementTest env;
        LangueInterface::definir(langue);
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        QString erreur;
        {
            EchecEcriture echec(100);
            QVERIFY(!ecrireFichierAtomique(fichier, QByteArray(10000, 'n'), &erreur));
        }
        QCOMPARE(erreur, disquePlein);
        QVERIFY(!ecrireFichierAtomique(env.chemin(QStringLiteral("absent/fiche.trvx")), QByteArray("x"), &erreur));
        QCOMPARE(erreur, introuvable);
        // Working files, written plainly, give the same reasons.
        {
            EchecEcriture echec(100);
            QVERIFY(!ecrireFichierSimple(env.chemin(QStringLiteral("Pic0.Tmp")), QByteArray(10000, 'n'), &erreur));
        }
        QCOMPARE(erreur, disquePlein);
        QVERIFY(!ecrireFichierSimple(env.chemin(QStringLiteral("absent/Pic0.Tmp")), "x", &erreur));
        QCOMPARE(erreur, introuvable);
    }

    void raisonsDuSysteme_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        // clang-format off
        QTest::addRow("no space") << ENOSPC << "disque plein" << "disk full";
        QTest::addRow("quota") << EDQUOT << "disque plein" << "disk full";
        QTest::addRow("permission") << EACCES << "accès refusé" << "access denied";
        QTest::addRow("read-only file system") << EROFS << "système de fichiers en lecture seule"
                                               << "read-only file system";
        QTest::addRow("missing") << ENOENT << "fichier introuvable" << "file not found";
        QTest::addRow("input/output") << EIO << "erreur d'entrée-sortie du disque" << "disk input/output error";
        QTest::addRow("other, by its number") << ELOOP << QString("erreur du système n° %1").arg(ELOOP)
                                              << QString("system error %1").arg(ELOOP);
        // clang-format on
    }
    void raisonsDuSysteme()
    {
        QFETCH(int, code);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        EnvironnementTest env;
        QCOMPARE(raisonSysteme(code), francais);
        LangueInterface::definir(Langue::En);
        QCOMPARE(raisonSysteme(code), anglais);
        QCOMPARE(raisonSysteme(0, QFileDevice::ResourceError), QStringLiteral("disk full"));
    }

    // A write the system cuts short (here the process's file size limit, as a full disk does)
    // gives the system's reason, never Qt's "Unknown error".
    void ecritureInterrompueParLeSysteme()
    {
        EnvironnementTest env;
        const QString fichier = env.chemin(QStringLiteral("fiche.trvx"));
        ecrireOctets(fichier, "ancien contenu");
        rlimit avant{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &avant), 0);
        rlimit petite = avant;
        petite.rlim_cur = 20000;
        const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &petite), 0);
        QString erreur;
        const bool ecrit = ecrireFichierAtomique(fichier, QByteArray(100000, 'x'), &erreur);
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
        QVERIFY(!ecrit);
        QCOMPARE(erreur, QStringLiteral("fichier trop gros"));
        QCOMPARE(lireOctets(fichier), QByteArray("ancien contenu"));
    }
};

QTEST_GUILESS_MAIN(TestEcritureAtomique)
#include "TestEcritureAtomique.moc"
