/*
 * Tests the browser's CSV and workbook exports by driving a Navigateur whose file dialogs and
 * message boxes are scripted in advance: each test queues the file to choose and the answers to
 * give, triggers a menu, then checks the file written, the messages recorded, the menus and the
 * cursor. DossierFige makes a folder unwritable for the length of a test, and DebutsOccupation
 * watches mnuFermer being disabled to tell when the export's busy state began relative to the
 * messages shown. Both set-up and checks rely on these scripted queues being filled before the
 * menu is triggered.
 */
#include "CiblesProgramme.h"
#include "DisquePlein.h"
#include "LectureClasseur.h"
#include "NavigateurExport.h"
#include "ProgrammeExterne.h"

#include "export/BaseExportee.h"
#include "export/ExportCsv.h"
#include "export/OptionsXLS.h"
#include "platform/OuvertureDocument.h"
#include "platform/VerrouFichier.h"

#include <QApplication>
#include <QFileInfo>

#include <optional>
#include <unistd.h>

namespace {

namespace C = ChampArchive;
namespace I = InterrupteurXLS;

// A folder nobody may write in, the superuser included (an immutable folder when the test runs
// as root); skips the test where that cannot be made.
class DossierFige
{
public:
    explicit DossierFige(const QString &dossier)
        : m_dossier(dossier)
    {
        // Dropping owner write is enough for an ordinary user; a superuser ignores these bits,
        // hence the immutable attribute below, tried only under root.
        QFile::setPermissions(m_dossier, QFile::ReadOwner | QFile::ExeOwner);
        m_immuable = geteuid() == 0 && chattr(QStringLiteral("+i"));
    }
    // The immutable attribute is cleared first, since an immutable folder's permissions cannot be
    // changed; write is then restored so the folder can be cleaned up.
    ~DossierFige()
    {
        if (m_immuable)
            chattr(QStringLiteral("-i"));
        QFile::setPermissions(m_dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // An ordinary user is stopped by permissions alone; root only if chattr succeeded. For
    // example, root where chattr is unavailable gives false and the test skips.
    bool fige() const { return geteuid() != 0 || m_immuable; }

private:
    bool chattr(const QString &option) const
    {
        // Starts at -1, so success is reported only when executer writes back an exit code of 0.
        int code = -1;
        executer(QStringLiteral("chattr"), {option, m_dossier}, &code);
        return code == 0;
    }

    QString m_dossier;
    bool m_immuable = false;
};

// How many messages had been shown each time the workbook export's busy state began.
class DebutsOccupation
{
public:
    explicit DebutsOccupation(Navigateur &n)
    {
        // Disabling mnuFermer marks the start of the busy state; the count recorded is how many
        // messages had been shown by then.
        QAction *fermer = n.b->mnu(QStringLiteral("mnuFermer"));
        // m_contexte as the connection's context ends the connection when this object is
        // destroyed; n is captured by reference, so the Navigateur must outlive it.
        QObject::connect(fermer, &QAction::changed, &m_contexte, [this, fermer, &n] {
            if (!fermer->isEnabled())
                messages << n.env.dialogues.messages().size();
        });
    }

    // One entry per start of the busy state: {0} means it began once before any message, {1} after
    // the cap's message, and an empty list means it never began.
    QList<qsizetype> messages;

private:
    QObject m_contexte;
};

} // namespace

class TestFrmBaseExport : public QObject
{
    Q_OBJECT

private slots:
    // The dialog proposes the caption's opening words; the file is written under the exact name
    // chosen, with the stored separator, and holds the database's records; cancelling writes
    // nothing.
    void csv_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("propose");
        // An empty separator means none is stored, and the export then uses a comma.
        QTest::addColumn<QString>("separateur");
        // clang-format off
        QTest::addRow("French, PA, semicolon") << Langue::Fr << 0 << "Base de données PA" << ";";
        QTest::addRow("English, PA, none stored") << Langue::En << 0 << "Database PA" << "";
        QTest::addRow("French, HL045") << Langue::Fr << 7 << "Base de données HL" << ",";
        // clang-format on
    }
    void csv()
    {
        QFETCH(Langue, langue);
        QFETCH(int, position);
        QFETCH(QString, propose);
        QFETCH(QString, separateur);
        Navigateur n(langue, position);
        if (!separateur.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Separateur, separateur);
        const QString cible = n.env.chemin(QStringLiteral("export"));
        // An empty choice cancels the dialog, which must leave no file behind.
        n.env.dialogues.choisir(QString());
        n.declencher("mnuConvertirCSV");
        QVERIFY(!QFile::exists(cible));
        // The target has no extension: with no default suffix, the file must be written under
        // exactly this name.
        n.env.dialogues.choisir(cible);
        n.declencher("mnuConvertirCSV");

        const QList<DialogueFichier> &d = n.env.dialogues.dialoguesFichier();
        // Both dialogs are recorded, the cancelled one and the accepted one.
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[0].nomPropose, propose);
        // The title is checked as the same French text whatever the language of the run.
        QCOMPARE(d[0].titre, QStringLiteral("Convertion de la base en fichier *.csv"));
        QCOMPARE(d[0].filtre, QStringLiteral("Fichier Comma-Separated Value *.CSV (*.csv)"));
        QCOMPARE(d[0].suffixeDefaut, QString());
        QVERIFY(n.env.dialogues.messages().isEmpty());
        QCOMPARE(lireOctets(cible),
                 ExportCsv::texteCsv(baseDeTest(), separateur.isEmpty() ? QStringLiteral(",") : separateur, langue));
        // The separator stored is left as found: empty when none was stored, so the comma default
        // is not written back.
        QCOMPARE(n.convertir().str_separateur, separateur);
        // The program's Base folder must hold no file after the export.
        QCOMPARE(QDir(n.env.dossierProgramme() + QStringLiteral("/Base")).entryList(QDir::Files), QStringList());

        // The next dialog starts where the file was chosen.
        n.env.dialogues.choisir(QString());
        // The workbook dialog is opened only to read its starting folder; its empty choice cancels
        // it.
        n.declencher("mnuConvertirXLS");
        QCOMPARE(n.env.dialogues.dialoguesFichier().last().dossierDepart, QFileInfo(cible).absolutePath());
    }

    // Each failure is said, naming the file, and leaves an old file whole. The workbook export says
    // what stops it before its busy state shows, and only a failure of the writing within it.
    void echecs_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icone");
        QTest::addColumn<bool>("occupe");
        const int attention = int(Icone::Exclamation);
        // occupe is true only for workbook failures met while writing (read-only folder, full
        // disk, read-only file); a removed or locked database is said before the busy state.
        for (const char *menu : {"mnuConvertirCSV", "mnuConvertirXLS"}) {
            const bool classeur = qstrcmp(menu, "mnuConvertirXLS") == 0;
            QTest::addRow("%s, folder read-only", menu) << menu << "lecture seule"
                                                        << "Écriture impossible" << attention << classeur;
            QTest::addRow("%s, database removed", menu) << menu << "base absente"
                                                        << "ArchivePA.trvd" << attention << false;
            QTest::addRow("%s, database in use", menu) << menu << "base en usage"
                                                       << "ArchivePA.trvd" << attention << false;
            QTest::addRow("%s, disk full", menu) << menu << "disque plein"
                                                 << "disque plein" << attention << classeur;
            QTest::addRow("%s, file read-only", menu) << menu << "cible en lecture seule"
                                                      << "fichier en lecture seule" << attention << classeur;
        }
        // The workbook is written in the run's working folder first: a full one is said as well.
        QTest::addRow("workbook, temporary folder full") << "mnuConvertirXLS"
                                                         << "temporaire plein"
                                                         << "disque plein" << attention << true;
        // A workbook locked elsewhere is refused before the busy state, with a critical icon and a
        // request to close the file.
        QTest::addRow("workbook open elsewhere") << "mnuConvertirXLS"
                                                 << "cible en usage"
                                                 << "Fermer le fichier \"" << int(Icone::Critique) << false;
    }
    void echecs()
    {
        QFETCH(QString, menu);
        QFETCH(QString, cas);
        QFETCH(QString, message);
        QFETCH(int, icone);
        QFETCH(bool, occupe);
        Navigateur n;
        // Created before the menu is triggered so the first disabling of mnuFermer is seen.
        const DebutsOccupation debuts(n);
        const QString dossier = n.env.chemin(QStringLiteral("sorties"));
        QDir().mkpath(dossier);
        const QString cible = dossier + QStringLiteral("/export.out");
        // These old bytes must survive every failure.
        ecrireOctets(cible, "ancien");
        // Each obstacle is built only in its own case and undone when the test ends.
        std::optional<DossierFige> fige;
        std::optional<VerrouFichier> autreCopie;
        std::optional<DisquePlein> disque;
        if (cas.endsWith(u"plein")) {
            // "disque plein" fills the output folder; "temporaire plein" fills the program's TEMP
            // folder, where the workbook is written first.
            disque.emplace(cas == u"disque plein" ? dossier : n.env.dossierProgramme() + QStringLiteral("/TEMP"));
            SAUTER_SANS_DISQUE_PLEIN(*disque);
            disque->remplir();
        } else if (cas == u"cible en lecture seule") {
            QVERIFY(QFile::setPermissions(cible, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (cas == u"lecture seule") {
            fige.emplace(dossier);
            if (!fige->fige())
                QSKIP("no folder can be made read-only for the superuser here");
        } else if (cas == u"base absente") {
            QFile::remove(n.baseOuverte);
        } else {
            // The remaining cases lock the database for "base en usage" and the target for "cible
            // en usage".
            autreCopie.emplace(cas == u"base en usage" ? n.baseOuverte : cible);
        }
        n.env.dialogues.choisir(cible);
        n.declencher(qPrintable(menu));

        QCOMPARE(n.env.dialogues.messages().size(), 1);
        const QString texte = n.env.dialogues.dernierTexte();
        QVERIFY2(texte.contains(message), qPrintable(texte));
        QCOMPARE(int(n.env.dialogues.messages().first().icone), icone);
        // With occupe, the busy state began exactly once and before the single message; otherwise
        // it never began.
        QCOMPARE(debuts.messages, occupe ? QList<qsizetype>{0} : QList<qsizetype>());
        // clang-format off
        QVERIFY2(texte.contains(cas.startsWith(u"base") ? QStringLiteral("ArchivePA.trvd") : QStringLiteral("export.out")),
                 qPrintable(texte));
        // clang-format on
        fige.reset();
        QCOMPARE(lireOctets(cible), QByteArray("ancien"));
        // A failed export opens no document.
        QVERIFY(n.env.documentsOuverts.isEmpty());
        QVERIFY(n.b->mnu(QStringLiteral("mnuConvertir"))->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Neither export replaces a file of the program, a sheet or a database, whatever the path the
    // user gives: it says so, naming the file, before anything is written, and every file keeps
    // its bytes. A plain file is replaced.
    void fichiersDuProgramme_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<CiblesProgramme::Cible>("cas");
        QTest::addColumn<QString>("refus");
        for (const char *menu : {"mnuConvertirCSV", "mnuConvertirXLS"}) {
            for (const CiblesProgramme::Ligne &l : CiblesProgramme::lignes(ProduitExport::Document))
                QTest::addRow("%s, %s", menu, l.nom) << menu << l.cas << l.refus;
        }
    }
    void fichiersDuProgramme()
    {
        QFETCH(QString, menu);
        QFETCH(CiblesProgramme::Cible, cas);
        QFETCH(QString, refus);
        Navigateur n;
        // The open sheet is set to the sheet file the cases use, so that file counts as in use.
        const CiblesProgramme cibles(n.dossier, n.env.chemin(QStringLiteral("Sorties")));
        n.s.str_CheminTravail[SlotTravail::FicheEnCours] = cibles.ficheOuverte;
        const QString cible = cibles.cible(cas);
        // The bytes of every other file, to prove the export touched none of them.
        const auto autres = cibles.octets(cible);
        const QByteArray ancienne = lireOctets(cible);
        n.env.dialogues.choisir(cible);
        // Only the workbook export asks this question.
        n.env.dialogues.repondre(Reponse::Non); // the workbook's question
        n.declencher(qPrintable(menu));

        QCOMPARE(cibles.octets(cible), autres);
        // An empty refusal marks a plain file, which must be replaced.
        if (refus.isEmpty()) {
            QVERIFY(lireOctets(cible) != ancienne);
            return;
        }
        QCOMPARE(n.env.dialogues.messages().size(), 1);
        const QString texte = n.env.dialogues.dernierTexte();
        // The message names the file by its native path.
        QVERIFY2(texte.contains(refus) && texte.contains(QDir::toNativeSeparators(cible)), qPrintable(texte));
        QCOMPARE(lireOctets(cible), ancienne);
        QVERIFY(n.b->mnu(QStringLiteral("mnuConvertir"))->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The workbook export: its dialog, the busy state while it works (menus that could re-enter
    // it disabled, the frame shown), the workbook, then the question; Yes opens the workbook.
    void classeur_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<int>("reponse");
        QTest::addRow("French, yes") << Langue::Fr << int(Reponse::Oui);
        QTest::addRow("English, no") << Langue::En << int(Reponse::Non);
        QTest::addRow("other language: no question") << Langue::Autre << 0;
    }
    void classeur()
    {
        QFETCH(Langue, langue);
        QFETCH(int, reponse);
        Navigateur n(langue);
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        if (reponse)
            n.env.dialogues.repondre(reponse);
        // Enabled beforehand so the test can check it is enabled again after the busy state.
        n.b->mnu(QStringLiteral("mnuOption"))->setEnabled(true);
        QStringList pendant;
        // Each change of mnuFermer records, as 0 or 1, whether it is enabled, whether the frame is
        // visible and whether a busy cursor is set.
        connect(n.b->mnu(QStringLiteral("mnuFermer")), &QAction::changed, this, [&] {
            const QWidget *cadre = n.b->findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"));
            // clang-format off
            pendant << QStringLiteral("%1 %2 %3").arg(n.b->mnu(QStringLiteral("mnuFermer"))->isEnabled())
                           .arg(cadre->isVisible()).arg(QApplication::overrideCursor() != nullptr);
            // clang-format on
        });
        n.declencher("mnuConvertirXLS");

        const DialogueFichier &d = n.env.dialogues.dialoguesFichier().first();
        QCOMPARE(d.titre, QStringLiteral("Convertion de la base en fichier *.xlsx"));
        QCOMPARE(d.filtre, QStringLiteral("Fichier Excel *.XLSX (*.xlsx)"));
        QCOMPARE(d.suffixeDefaut, QStringLiteral("xlsx"));
        // On entry Fermer is disabled, the frame shown and the cursor overridden ("0 1 1"); at the
        // end all three are undone ("1 0 0").
        QCOMPARE(pendant, (QStringList{"0 1 1", "1 0 0"}));
        for (const char *menu : {"mnuFermer", "mnuOption", "mnuConvertir"})
            QVERIFY(n.b->mnu(QLatin1String(menu))->isEnabled());

        const Classeur c(cible);
        QCOMPARE(c.lignes(), 3); // the repeat of the first record gives no row
        // clang-format off
        QCOMPARE(c.feuilles().first(), langue == Langue::Fr ? QStringLiteral("Base de données PA")
                                       : langue == Langue::En ? QStringLiteral("Database PA") : QStringLiteral("Sheet1"));
        // clang-format on
        const QStringList questions = {"Voulez-vous ouvrir le fichier excel ?", "Would you open the excel file ?"};
        // With no question in other languages, no message is shown at all.
        QCOMPARE(n.env.dialogues.messages().size(), reponse ? 1 : 0);
        if (reponse)
            QCOMPARE(n.env.dialogues.dernierTexte(), questions[langue == Langue::En]);
        QCOMPARE(n.env.documentsOuverts, reponse == Reponse::Oui ? QStringList{cible} : QStringList());
    }

    // A workbook the desktop cannot show is said.
    void ouvertureImpossible()
    {
        Navigateur n;
        // An opener returning false stands for a desktop that cannot show the workbook.
        definirOuvreurDocuments([](const QString &) { return false; });
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        n.env.dialogues.repondre(Reponse::Oui);
        n.declencher("mnuConvertirXLS");
        // The question, then the message saying the workbook could not be opened.
        QCOMPARE(n.env.dialogues.messages().size(), 2);
        QVERIFY(n.env.dialogues.dernierTexte().contains(QStringLiteral("export.xlsx")));
        // The workbook stays on disk even though it could not be shown.
        QVERIFY(QFile::exists(cible));
    }

    // More records than the workbook takes: the message gives the true counts before the busy
    // state shows, and the first 65,529 records are exported.
    void plafond()
    {
        // One record more than the 65,529 the workbook takes.
        const int records = 65530;
        QByteArray texte;
        for (int i = 0; i < records; ++i)
            texte += BaseExport::ligne(BaseExport::avec({{C::Gaz, QString::number(i)}}));
        Navigateur n(Langue::Fr, 0, texte);
        OptionsXLS::Etats seulGaz{};
        seulGaz[I::TypeGaz] = OptionsXLS::Coche;
        OptionsXLS::ecrire(seulGaz, OptionsXLS::toutesCochees());
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        // OK closes the cap's box; No answers the question about opening the workbook.
        n.env.dialogues.repondre(Reponse::OK);
        n.env.dialogues.repondre(Reponse::Non);
        const DebutsOccupation debuts(n);
        n.declencher("mnuConvertirXLS");
        QCOMPARE(n.env.dialogues.messages().first().texte,
                 QStringLiteral("Vous avez 65530 données dans la base\r\nLes 65529 données seront traitées."));
        QCOMPARE(n.env.dialogues.messages().first().icone, Icone::Information);
        // {1}: the busy state began after the cap's message was shown.
        QCOMPARE(debuts.messages, QList<qsizetype>{1});
        const Classeur c(cible);
        // A header row plus the 65,529 records kept.
        QCOMPARE(c.lignes(), 1 + 65529);
        // The last row holds the gas value 65528, the 65,529th record, so only the record with
        // value 65529 is dropped.
        QCOMPARE(c.texte(65529, 1), QStringLiteral("65528"));
    }
};

// Expands to the main function that runs every private slot of TestFrmBaseExport, each _data slot
// feeding its test.
QTEST_MAIN(TestFrmBaseExport)
#include "TestFrmBaseExport.moc"
