#include "EnvironnementTest.h"
#include "FicheArchivee.h"
#include "PlafondMemoire.h"

#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/ExportBaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/QuestionArchivageScriptee.h"
#include "archive/RechercheArchive.h"
#include "archive/SuppressionArchive.h"
#include "export/BaseExportee.h"
#include "export/CreerXLS.h"
#include "export/ExportCsv.h"
#include "platform/MemoireRefusee.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

// Every command that reads an archive database, as the browser and the main window run it: an
// error, or nothing when it did its work.
enum class Commande { Recherche, Archivage, Suppression, Concatenation, Csv, Classeur, Copie };

// Records that differ as real ones do; every other one of 1.2 mm wire, which the search finds.
// A long specific value that packs badly makes the file itself large, as the text is, so that
// what reads the file whole (the copy) needs memory too.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::DiametreFil] = n % 2 == 0 ? QStringLiteral("1.2") : QStringLiteral("1.0");
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    QRandomGenerator hasard{quint32(n)};
    QString valeur(200, QLatin1Char(' '));
    for (QChar &c : valeur)
        c = QLatin1Char(char('A' + hasard.bounded(26)));
    f.comboMAG[std::size_t(ChampMAG::valeurParamSpecif(0))] = valeur;
    return f;
}

// An archive folder with the position's database, another database of the position to merge
// (half its records the database's own), and the old files the exports and the copy replace.
struct Dossiers
{
    explicit Dossiers(int nombre)
        : records(nombre)
        , archives(env.chemin(QStringLiteral("Archives")))
        , base(archives + QStringLiteral("/ArchivePA.trvd"))
        , sorties(env.chemin(QStringLiteral("sorties")))
        , choisie(sorties + QStringLiteral("/autre.trvd"))
    {
        QDir().mkpath(archives);
        QDir().mkpath(sorties);
        QVERIFY(FichierCompresse::ecrire(base, texteBase(records, fiche)));
        const auto autre = [moitie = records / 2](int n) { return fiche(n + moitie); };
        QVERIFY(FichierCompresse::ecrire(choisie, texteBase(records, autre)));
        for (const char *nom : {"export.csv", "export.xlsx", "copie.trvd"})
            ecrireOctets(sortie(QString::fromLatin1(nom)), "old file\r\n");
    }

    QString sortie(const QString &nom) const { return sorties + QLatin1Char('/') + nom; }

    // Every file of both folders with its bytes: nothing written, nothing left behind.
    QHash<QString, QByteArray> fichiers() const
    {
        QHash<QString, QByteArray> tous;
        for (const QString &dossier : {archives, sorties}) {
            QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                tous.insert(f, lireOctets(f));
            }
        }
        return tous;
    }

    int records;
    EnvironnementTest env;
    QString archives;
    QString base;
    QString sorties;
    QString choisie;
};

// The command run once; the file its success changes, checked.
struct Lancement
{
    std::function<Erreur()> lancer;
    std::function<bool()> reussie;
};

Lancement lancement(Commande commande, Dossiers &d)
{
    const CriteresRecherche criteres{QStringLiteral("1.2"), {}, {}, {}};
    switch (commande) {
    case Commande::Recherche: {
        auto trouves = std::make_shared<qsizetype>(-1);
        return {[&d, criteres, trouves] {
                    const Resultat<Recherche> r = RechercheArchive::rechercherBase(d.base, criteres);
                    *trouves = r.ok() ? r.valeur->trouves.size() : -1;
                    return r.erreur;
                },
                [&d, trouves] { return *trouves == d.records / 2; }};
    }
    case Commande::Archivage: {
        auto issue = std::make_shared<IssueArchivage>();
        return {[&d, issue] {
                    QuestionArchivageScriptee question;
                    question.repondre(true);
                    bool memo = false;
                    *issue = Archive(fiche(d.records), {d.archives, QStringLiteral("fiche.trvx"), Langue::Fr, true},
                                     question, memo);
                    if (issue->erreur && issue->resultat != ResultatArchivage::MemoireRefusee)
                        return Erreur(
                            Erreur::Cause::Refus,
                            QStringLiteral("not said as memory refused: ") + issue->erreur.message(Langue::Fr), {});
                    return issue->erreur;
                },
                [issue] { return issue->resultat == ResultatArchivage::Archivee; }};
    }
    case Commande::Suppression: {
        // The browser keeps its last search, whose match the command deletes.
        auto recherche = std::make_shared<Recherche>(*RechercheArchive::rechercherBase(d.base, criteres).valeur);
        return {[&d, recherche] {
                    const Resultat<SuppressionArchive::Issue> r =
                        SuppressionArchive::supprimerDansBase(d.base, recherche->trouves[7], [] { return true; });
                    return r.erreur;
                },
                [&d] { return FichierCompresse::lire(d.base)->count('\n') == d.records - 1; }};
    }
    case Commande::Concatenation:
        return {
            [&d] { return ConcatenationArchive::concatenerBases(d.base, d.choisie, BaseArchive::Positions[0], [] {}); },
            [&d] { return FichierCompresse::lire(d.base)->count('\n') == d.records + d.records / 2; }};
    case Commande::Csv:
        return {[&d] {
                    return ExportCsv::exporterCsv(d.base, d.sortie(QStringLiteral("export.csv")), QStringLiteral(","),
                                                  Langue::Fr);
                },
                [&d] { return lireOctets(d.sortie(QStringLiteral("export.csv"))).count('\n') == d.records + 1; }};
    case Commande::Classeur:
        return {[&d]() -> Erreur {
                    const Resultat<BaseExportee> base = lireBaseExportee(d.base);
                    if (!base.ok())
                        return base.erreur;
                    return CreerXLS(d.sortie(QStringLiteral("export.xlsx")), base.valeur->enregistrements(),
                                    {Langue::Fr, {}, OptionsXLS::toutesCochees()})
                        .erreur;
                },
                [&d] { return lireOctets(d.sortie(QStringLiteral("export.xlsx"))).startsWith("PK"); }};
    case Commande::Copie:
        return {[&d] { return ExportBaseArchive::copierBase(d.base, d.sortie(QStringLiteral("copie.trvd")), {}); },
                [&d] { return lireOctets(d.sortie(QStringLiteral("copie.trvd"))) == lireOctets(d.base); }};
    }
    Q_UNREACHABLE();
}

} // namespace

Q_DECLARE_METATYPE(Commande)

class TestMemoireRefusee : public QObject
{
    Q_OBJECT

private slots:
    // The work of a command that throws for memory is said with the file named, its other
    // results pass as they are.
    void travailGarde()
    {
        const Erreur refus =
            gererMemoireRefusee(QStringLiteral("/archives/ArchivePA.trvd"), []() -> Erreur { throw std::bad_alloc(); });
        QCOMPARE(refus.cause(), Erreur::Cause::TropGrand);
        QCOMPARE(refus.message(Langue::Fr),
                 QStringLiteral("La mémoire de ce poste ne suffit pas pour traiter /archives/ArchivePA.trvd : aucun "
                                "fichier n'a été modifié."));
        QCOMPARE(refus.message(Langue::En),
                 QStringLiteral("This computer's memory is not enough to process /archives/ArchivePA.trvd: no file "
                                "was changed."));
        const Resultat<int> fait = gererMemoireRefusee(QString(), []() -> Resultat<int> { return 7; });
        QCOMPARE(fait.valeur, std::optional<int>(7));
    }

    // Each command run on a machine short of memory: the address space capped a little higher at
    // each run, from just above what the process uses to what the command needs, so that the
    // system refuses the memory at each of its steps in turn (reading and inflating the text, the
    // search's matches, the merge's keys and merged lines, the lines of a CSV file, the cells of
    // a workbook, packing and writing the new text). Every run ends with the honest message
    // naming the file and every file as it was, until the command has room and does its work;
    // never with the end of the program.
    void commandeSansMemoire_data()
    {
        QTest::addColumn<Commande>("commande");
        QTest::addColumn<int>("records");
        QTest::addRow("search") << Commande::Recherche << 2000;
        QTest::addRow("archiving") << Commande::Archivage << 2000;
        QTest::addRow("deleting a record") << Commande::Suppression << 2000;
        QTest::addRow("merging") << Commande::Concatenation << 2000;
        QTest::addRow("CSV export") << Commande::Csv << 2000;
        QTest::addRow("workbook export") << Commande::Classeur << 2000;
        // The copy holds the file only, which packs a database's text: a larger one, so that
        // its bytes take more than the memory freed in the program by what ran before.
        QTest::addRow("database copy") << Commande::Copie << 20000;
    }
    void commandeSansMemoire()
    {
        SAUTER_SOUS_SANITISEUR();
        QFETCH(Commande, commande);
        QFETCH(int, records);
        Dossiers d(records);
        const Lancement l = lancement(commande, d);
        const auto avant = d.fichiers();
        constexpr qint64 Pas = 96 * 1024;
        constexpr qint64 MargeMax = qint64(256) << 20;
        int refus = 0;
        for (qint64 marge = Pas;; marge += Pas) {
            QVERIFY2(marge < MargeMax, "the command never had room enough");
            Erreur erreur;
            {
                const PlafondMemoire plafond(marge);
                erreur = l.lancer();
            }
            if (!erreur)
                break;
            QVERIFY2(erreur.cause() == Erreur::Cause::TropGrand, qPrintable(erreur.message(Langue::Fr)));
            QVERIFY2(erreur.message(Langue::Fr)
                         .contains(QStringLiteral("la mémoire de ce poste ne suffit pas"), Qt::CaseInsensitive),
                     qPrintable(erreur.message(Langue::Fr)));
            QCOMPARE(d.fichiers(), avant);
            ++refus;
        }
        QVERIFY(refus > 0);
        QVERIFY(l.reussie());
    }
};

QTEST_GUILESS_MAIN(TestMemoireRefusee)
#include "TestMemoireRefusee.moc"
