/*
 * Exercises the archive browser's export menus against a database file written into a test folder:
 * the separator dialog, the CSV and workbook exports, their failures and the column-options
 * window. Navigateur builds the main window on one position's database and opens the browser.
 * declencher fires a menu item, and dansLaFenetre runs a callback on the modal window that item
 * opens. File dialogs and message boxes are answered from choices queued on env.dialogues before
 * the menu fires, and each test then reads back stored settings, written files and message texts.
 * DossierFige provides a folder nobody can write in for the read-only failure.
 */
#include "BaseExport.h"
#include "FenetreTest.h"
#include "LectureClasseur.h"

#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/Frm_Base.h"
#include "archive/TexteArchive.h"
#include "export/BaseExportee.h"
#include "export/Dlg_Separateur.h"
#include "export/ExportCsv.h"
#include "export/Frm_OptionExcel.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "platform/VerrouFichier.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

namespace C = ChampArchive;
namespace I = InterrupteurXLS;

// Three records of the PA position, the third a repeat of the first.
QByteArray baseDeTest()
{
    using namespace BaseExport;
    // This is the default database for every Navigateur, and through BaseExportee it also gives
    // the expected CSV content in the csv test.
    return ligne(champs()) + ligne(avec({{C::Intensite, "230"}})) + ligne(champs());
}

// The main window with an archive folder and the browser opened on one position's database,
// shown without its modal loop.
class Navigateur : public FenetreTest
{
public:
    // position indexes BaseArchive::Positions, with 0 giving the ArchivePA.trvd database checked
    // in the failure tests; texte is written compressed as that position's database.
    explicit Navigateur(const QString &langue = QStringLiteral("Fr"), int position = 0,
                        const QByteArray &texte = baseDeTest())
    {
        dossier = env.chemin(QStringLiteral("Archives"));
        QDir().mkpath(dossier);
        f.str_AdresseArchive = dossier;
        f.str_Language = langue;
        const BaseArchive::Position &p = BaseArchive::Positions[std::size_t(position)];
        // Any backslash in the built path becomes a slash; the failure tests later remove or lock
        // the database through this path.
        base = cheminBaseArchive(dossier, p.code).replace(u'\\', u'/');
        // QVERIFY here would only return from the constructor and leave the test running without a
        // database, so qFatal ends the run.
        if (!FichierCompresse::ecrire(base, texte))
            qFatal("database not written");
        // b points at the browser window; the tests reach its menus, its separator field and its
        // dialogs through it.
        b = &f.Frm_Base();
        b->ouvrirSur(p);
        b->show();
    }

    // QAction::trigger calls the handler synchronously, so a modal window opened by the handler
    // runs its own event loop inside this call.
    void declencher(const char *menu) { b->mnu(QString::fromLatin1(menu))->trigger(); }

    // The menu item's modal window, handled by `pendant`, which must close it.
    template<class Fenetre>
    void dansLaFenetre(const char *menu, const std::function<void(Fenetre &)> &pendant)
    {
        bool vu = false;
        // The zero-delay timer fires inside the modal loop started by declencher, so the active
        // modal widget is the menu's window. The references to locals stay valid only because that
        // loop runs before this method returns.
        QTimer::singleShot(0, [&] {
            auto *fenetre = qobject_cast<Fenetre *>(QApplication::activeModalWidget());
            QVERIFY(fenetre);
            vu = true;
            pendant(*fenetre);
            // A check that failed inside leaves the window open: close it, or the test would wait.
            if (fenetre->isVisible())
                fenetre->done(QDialog::Rejected);
        });
        declencher(menu);
        // This fails when the timer never ran, or when a failed QVERIFY inside returned before vu
        // was set.
        QVERIFY(vu);
    }

    QString dossier;
    // This is the full path of the database written for the chosen position.
    QString base;
    Frm_Base *b = nullptr;
};

// A folder nobody may write in, the superuser included (an immutable folder when the test runs
// as root); skips the test where that cannot be made.
class DossierFige
{
public:
    // With owner read and execute only, files can be listed and read but not created or replaced.
    explicit DossierFige(const QString &dossier) : m_dossier(dossier)
    {
        QFile::setPermissions(m_dossier, QFile::ReadOwner | QFile::ExeOwner);
        // The superuser ignores permission bits, so under root the folder is also made immutable
        // with chattr, and m_immuable records whether that worked.
        m_immuable = geteuid() == 0 && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_dossier}) == 0;
    }
    ~DossierFige()
    {
        // The immutable flag is cleared first, because an immutable folder's permissions cannot be
        // changed; the owner's write bit then comes back.
        if (m_immuable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_dossier});
        QFile::setPermissions(m_dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // This is true when the permission bits alone bind (not root) or the immutable flag was set;
    // false makes the test skip.
    bool fige() const { return geteuid() != 0 || m_immuable; }

private:
    QString m_dossier;
    bool m_immuable = false;
};

// A key with nothing stored reads back as an empty string, which the option tests compare against.
QString texteStocke(const QString &cle)
{
    return ReglagesRegistre::lire(cle);
}

} // namespace

class TestExportFenetre : public QObject
{
    Q_OBJECT

private slots:
    // The dialog opens on the stored separator (";" exactly, otherwise the comma) and OK stores
    // the choice; Annuler and the close box store nothing.
    void separateur_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<int>("preselection");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("apres");
        // Only a stored ";" preselects the semicolon button, at index 1; tab and " ;" open on the
        // comma, index 0, yet remain stored after Annuler.
        QTest::addRow("nothing stored, OK") << "" << 0 << "OK" << ",";
        QTest::addRow("semicolon stored, comma chosen, OK") << ";" << 1 << "OK virgule" << ",";
        QTest::addRow("comma stored, semicolon chosen, OK") << "," << 0 << "OK point-virgule" << ";";
        QTest::addRow("semicolon stored, comma chosen, Annuler") << ";" << 1 << "Annuler" << ";";
        QTest::addRow("semicolon stored, close box") << ";" << 1 << "fermer" << ";";
        QTest::addRow("tab stored") << "\t" << 0 << "Annuler" << "\t";
        QTest::addRow("\" ;\" stored") << " ;" << 0 << "Annuler" << " ;";
    }
    void separateur()
    {
        QFETCH(QString, stocke);
        QFETCH(int, preselection);
        QFETCH(QString, fin);
        QFETCH(QString, apres);
        Navigateur n;
        if (!stocke.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Separateur, stocke);
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [&](Dlg_Separateur &d) {
            QVERIFY(d.Opt_Separateur[std::size_t(preselection)]->isChecked());
            // The close-box row clicks the comma before closing, so it shows that the click alone
            // stores nothing.
            if (fin.endsWith(u"point-virgule"))
                d.Opt_Separateur[1]->click();
            else
                d.Opt_Separateur[0]->click();
            if (fin.startsWith(u"OK"))
                d.OKButton->click();
            else if (fin == u"Annuler")
                d.CancelButton->click();
            else
                d.close();
        });
        // The dialog must be hidden whichever way it ended.
        QVERIFY(!n.b->Dlg_Separateur().isVisible());
        QCOMPARE(texteStocke(CleRegistre::Separateur), apres);
        // The field holds the text stored before the menu was used, not the choice made in the
        // dialog, and stays empty when nothing was stored.
        QCOMPARE(n.b->str_separateur, stocke);
    }

    // An abandoned choice is not shown again: each opening starts from the stored value.
    void separateurAbandonne()
    {
        Navigateur n(QStringLiteral("En"));
        ReglagesRegistre::ecrire(CleRegistre::Separateur, QStringLiteral(";"));
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [](Dlg_Separateur &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Dividing choice for file *.CSV"));
            QCOMPARE(d.CancelButton->text(), QStringLiteral("Cancel"));
            d.Opt_Separateur[0]->click();
            d.CancelButton->click();
        });
        n.dansLaFenetre<Dlg_Separateur>("mnuSeparateur", [](Dlg_Separateur &d) {
            QVERIFY(d.Opt_Separateur[1]->isChecked());
            d.CancelButton->click();
        });
    }

    // The dialog proposes the caption's opening words; the file is written under the exact name
    // chosen, with the stored separator, and holds the database's records; cancelling writes
    // nothing.
    void csv_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("propose");
        QTest::addColumn<QString>("separateur");
        // propose is the name the file dialog offers; position 7, the HL045 position, gets a
        // proposal ending in HL.
        QTest::addRow("French, PA, semicolon") << "Fr" << 0 << "Base de données PA" << ";";
        QTest::addRow("English, PA, none stored") << "En" << 0 << "Database PA" << "";
        QTest::addRow("French, HL045") << "Fr" << 7 << "Base de données HL" << ",";
    }
    void csv()
    {
        QFETCH(QString, langue);
        QFETCH(int, position);
        QFETCH(QString, propose);
        QFETCH(QString, separateur);
        Navigateur n(langue, position);
        if (!separateur.isEmpty())
            ReglagesRegistre::ecrire(CleRegistre::Separateur, separateur);
        const QString cible = n.env.chemin(QStringLiteral("export"));
        // An empty choice answers the first file dialog as a cancel, and the next check shows that
        // nothing was written.
        n.env.dialogues.choisir(QString());
        n.declencher("mnuConvertirCSV");
        QVERIFY(!QFile::exists(cible));
        // The second run gets the path export with no suffix, and because suffixeDefaut is empty
        // the file keeps exactly that name.
        n.env.dialogues.choisir(cible);
        n.declencher("mnuConvertirCSV");

        const QList<DialogueFichier> &d = n.env.dialogues.dialoguesFichier();
        // Both openings are recorded, and d[0] is the cancelled one; its French title is expected
        // in every row, the English one included.
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[0].nomPropose, propose);
        QCOMPARE(d[0].titre, QStringLiteral("Convertion de la base en fichier *.csv"));
        QCOMPARE(d[0].filtre, QStringLiteral("Fichier Comma-Separated Value *.CSV (*.csv)"));
        QCOMPARE(d[0].suffixeDefaut, QString());
        QVERIFY(n.env.dialogues.messages().isEmpty());
        // The expected bytes are the CSV text of the same database, using the comma when no
        // separator is stored.
        QCOMPARE(lireOctets(cible),
                 ExportCsv::texteCsv(BaseExportee(baseDeTest()), separateur.isEmpty() ? QStringLiteral(",") : separateur, langue));
        // str_separateur stays empty when nothing is stored, although the file used the comma.
        QCOMPARE(n.b->str_separateur, separateur);
        // The export leaves no file in the program folder's Base directory.
        QCOMPARE(QDir(n.env.dossierProgramme() + QStringLiteral("/Base")).entryList(QDir::Files), QStringList());

        // The next dialog starts where the file was chosen.
        n.env.dialogues.choisir(QString());
        n.declencher("mnuConvertirXLS");
        // This dialog was cancelled, so only its recorded start folder is compared with the CSV
        // target's folder.
        QCOMPARE(n.env.dialogues.dialoguesFichier().last().dossierDepart, QFileInfo(cible).absolutePath());
    }

    // Each failure is said, naming the file, and leaves an old file whole.
    void echecs_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        // Each failure case runs for both menus; the locked-target case runs only for the workbook
        // menu.
        for (const char *menu : {"mnuConvertirCSV", "mnuConvertirXLS"}) {
            QTest::addRow("%s, folder read-only", menu) << menu << "lecture seule" << "Écriture impossible";
            QTest::addRow("%s, database removed", menu) << menu << "base absente" << "ArchivePA.trvd";
            QTest::addRow("%s, database in use", menu) << menu << "base en usage" << "ArchivePA.trvd";
        }
        QTest::addRow("workbook open elsewhere") << "mnuConvertirXLS" << "cible en usage" << "Fermer le fichier \"";
    }
    void echecs()
    {
        QFETCH(QString, menu);
        QFETCH(QString, cas);
        QFETCH(QString, message);
        Navigateur n;
        const QString dossier = n.env.chemin(QStringLiteral("sorties"));
        QDir().mkpath(dossier);
        // The target is written first with "ancien" so that every case can check it was left
        // whole.
        const QString cible = dossier + QStringLiteral("/export.out");
        ecrireOctets(cible, "ancien");
        std::optional<DossierFige> fige;
        std::optional<VerrouFichier> autreCopie;
        if (cas == u"lecture seule") {
            fige.emplace(dossier);
            // The test is skipped rather than failed where neither permissions nor the immutable
            // flag can stop writes.
            if (!fige->fige())
                QSKIP("no folder can be made read-only for the superuser here");
        } else if (cas == u"base absente") {
            QFile::remove(n.base);
        } else {
            // This branch covers both locks: the database for "base en usage", the target itself
            // for "cible en usage".
            autreCopie.emplace(cas == u"base en usage" ? n.base : cible);
        }
        n.env.dialogues.choisir(cible);
        n.declencher(qPrintable(menu));

        // Exactly one message is shown per failure.
        QCOMPARE(n.env.dialogues.messages().size(), 1);
        const QString texte = n.env.dialogues.dernierTexte();
        QVERIFY2(texte.contains(message), qPrintable(texte));
        // The database cases must name ArchivePA.trvd, and the other cases must name the target
        // export.out.
        QVERIFY2(texte.contains(cas.startsWith(u"base") ? QStringLiteral("ArchivePA.trvd") : QStringLiteral("export.out")),
                 qPrintable(texte));
        fige.reset();
        QCOMPARE(lireOctets(cible), QByteArray("ancien"));
        // After a failure nothing is opened, the Convertir menu is enabled again and no override
        // cursor is left set.
        QVERIFY(n.env.documentsOuverts.isEmpty());
        QVERIFY(n.b->mnu(QStringLiteral("mnuConvertir"))->isEnabled());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The workbook export: its dialog, the busy state while it works (menus that could re-enter
    // it disabled, the frame shown), the workbook, then the question; Yes opens the workbook.
    void classeur_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<int>("reponse");
        // reponse is queued as the answer to the closing question; 0 queues nothing, for a
        // language where the question is not asked.
        QTest::addRow("French, yes") << "Fr" << int(Reponse::Oui);
        QTest::addRow("English, no") << "En" << int(Reponse::Non);
        QTest::addRow("other language: no question") << "De" << 0;
    }
    void classeur()
    {
        QFETCH(QString, langue);
        QFETCH(int, reponse);
        Navigateur n(langue);
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        if (reponse)
            n.env.dialogues.repondre(reponse);
        // mnuOption is enabled beforehand, so the check after the export shows it is enabled once
        // the busy state ends.
        n.b->mnu(QStringLiteral("mnuOption"))->setEnabled(true);
        QStringList pendant;
        // Each change of the Fermer item logs, as 0 or 1, its enabled state, whether
        // Frame_XLSEncours is visible and whether an override cursor is set.
        connect(n.b->mnu(QStringLiteral("mnuFermer")), &QAction::changed, this, [&] {
            const QWidget *cadre = n.b->findChild<QWidget *>(QStringLiteral("Frame_XLSEncours"));
            pendant << QStringLiteral("%1 %2 %3").arg(n.b->mnu(QStringLiteral("mnuFermer"))->isEnabled())
                           .arg(cadre->isVisible()).arg(QApplication::overrideCursor() != nullptr);
        });
        n.declencher("mnuConvertirXLS");

        const DialogueFichier &d = n.env.dialogues.dialoguesFichier().first();
        QCOMPARE(d.titre, QStringLiteral("Convertion de la base en fichier *.xlsx"));
        QCOMPARE(d.filtre, QStringLiteral("Fichier Excel *.XLSX (*.xlsx)"));
        QCOMPARE(d.suffixeDefaut, QStringLiteral("xlsx"));
        // Only two changes are expected: "0 1 1" entering the busy state (Fermer disabled, frame
        // shown, cursor set) and "1 0 0" leaving it.
        QCOMPARE(pendant, (QStringList{"0 1 1", "1 0 0"}));
        for (const char *menu : {"mnuFermer", "mnuOption", "mnuConvertir"})
            QVERIFY(n.b->mnu(QLatin1String(menu))->isEnabled());

        const Classeur c(cible);
        QCOMPARE(c.lignes(), 3); // the repeat of the first record gives no row
        // The sheet takes the caption in French or English and is Sheet1 for any other language.
        QCOMPARE(c.feuilles().first(), langue == u"Fr" ? QStringLiteral("Base de données PA")
                                       : langue == u"En" ? QStringLiteral("Database PA") : QStringLiteral("Sheet1"));
        const QStringList questions = {"Voulez-vous ouvrir le fichier excel ?", "Would you open the excel file ?"};
        QCOMPARE(n.env.dialogues.messages().size(), reponse ? 1 : 0);
        if (reponse)
            QCOMPARE(n.env.dialogues.dernierTexte(), questions[langue == u"En"]);
        // Only Oui opens the workbook; Non and the unasked question leave nothing opened.
        QCOMPARE(n.env.documentsOuverts, reponse == Reponse::Oui ? QStringList{cible} : QStringList());
    }

    // A workbook the desktop cannot show is said.
    void ouvertureImpossible()
    {
        Navigateur n;
        // The document opener is replaced by one that reports failure for any path.
        definirOuvreurDocuments([](const QString &) { return false; });
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        n.env.dialogues.repondre(Reponse::Oui);
        n.declencher("mnuConvertirXLS");
        // Two messages appear: the question answered Oui, then the opening failure naming the
        // file, and the workbook stays written.
        QCOMPARE(n.env.dialogues.messages().size(), 2);
        QVERIFY(n.env.dialogues.dernierTexte().contains(QStringLiteral("export.xlsx")));
        QVERIFY(QFile::exists(cible));
    }

    // More records than the workbook takes: the message gives the true counts, and the first
    // 65,529 records are exported.
    void plafond()
    {
        // Each record's gas is its index, 0 to 65529, so the last row shows which record was the
        // last one kept.
        const int records = 65530;
        QByteArray texte;
        for (int i = 0; i < records; ++i)
            texte += BaseExport::ligne(BaseExport::avec({{C::Gaz, QString::number(i)}}));
        Navigateur n(QStringLiteral("Fr"), 0, texte);
        // Only the gas column is ticked; every other state keeps its value-initialized 0, the
        // unticked value.
        OptionsXLS::Etats seulGaz{};
        seulGaz[I::TypeGaz] = OptionsXLS::Coche;
        OptionsXLS::ecrire(seulGaz);
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        // The answers are taken in order: OK for the count message, then Non for the question to
        // open the file.
        n.env.dialogues.repondre(Reponse::OK);
        n.env.dialogues.repondre(Reponse::Non);
        n.declencher("mnuConvertirXLS");
        QCOMPARE(n.env.dialogues.messages().first().texte,
                 QStringLiteral("Vous avez 65530 données dans la base\r\nLes 65529 données seront traitées."));
        const Classeur c(cible);
        // There is one title row plus 65529 record rows, so the last row, 65529, holds gas 65528
        // and the 65530th record is left out.
        QCOMPARE(c.lignes(), 1 + 65529);
        QCOMPARE(c.texte(65529, 1), QStringLiteral("65528"));
    }

    // The column switches: all ticked in a fresh window; Valider stores the 45 states and is
    // enabled only while a box is ticked (a greyed box does not count).
    void optionsValider()
    {
        Navigateur n;
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            QCOMPARE(o.windowTitle(), QStringLiteral("Options colonnes pour fichier *.xls"));
            QCOMPARE(o.etats(), OptionsXLS::toutesCochees());
            QVERIFY(o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Intensite]->click();
            o.Cmd_Valider->click();
        });
        // Each switch is stored under its own key as "0" or "1", and here only Intensite was
        // unticked.
        for (int i = 0; i < I::Nombre; ++i)
            QCOMPARE(texteStocke(OptionsXLS::cle(i)), QString(i == I::Intensite ? "0" : "1"));

        // Etats{} sets every state to 0 and then only Self is greyed, so no box is ticked and
        // Valider starts disabled.
        OptionsXLS::Etats etats{};
        etats[I::Self] = OptionsXLS::Grise;
        OptionsXLS::ecrire(etats);
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::PartiallyChecked);
            QVERIFY(!o.Cmd_Valider->isEnabled());
            // Ticking Tension enables Valider and unticking it disables Valider again; the third
            // click ticks it for good.
            o.Check_Param[I::Tension]->click();
            QVERIFY(o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Tension]->click();
            QVERIFY(!o.Cmd_Valider->isEnabled());
            o.Check_Param[I::Tension]->click();
            o.Cmd_Valider->click();
        });
        // Self was never clicked, so it stays greyed and is stored as "2"; TypeGaz keeps the 0 it
        // was given.
        QCOMPARE(texteStocke(OptionsXLS::cle(I::Self)), QStringLiteral("2"));
        QCOMPARE(texteStocke(OptionsXLS::cle(I::Tension)), QStringLiteral("1"));
        QCOMPARE(texteStocke(OptionsXLS::cle(I::TypeGaz)), QStringLiteral("0"));
    }

    // A click ticks a greyed box; the user only ticks and unticks.
    void caseGrisee()
    {
        Navigateur n;
        // The window is set up directly through definirEtats, without opening it from the menu.
        Frm_OptionExcel &o = n.f.Frm_OptionExcel();
        OptionsXLS::Etats etats = OptionsXLS::toutesCochees();
        etats[I::Self] = OptionsXLS::Grise;
        o.definirEtats(etats);
        o.Check_Param[I::Self]->click();
        QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::Checked);
        // Two more clicks give unticked, then ticked; the greyed state never comes back.
        o.Check_Param[I::Self]->click();
        o.Check_Param[I::Self]->click();
        QCOMPARE(o.Check_Param[I::Self]->checkState(), Qt::Checked);
    }

    // Annuler keeps the boxes for the rest of the run (and for the export) without storing them;
    // the close box ends the window, and the next one starts all ticked under the stored values.
    void optionsAnnulerEtFermer()
    {
        Navigateur n;
        // TypeGaz is stored as "1" while DiaFil has nothing stored, so reopening shows how stored
        // and unstored keys differ.
        ReglagesRegistre::ecrire(OptionsXLS::cle(I::TypeGaz), QStringLiteral("1"));
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            o.Check_Param[I::DiaFil]->click();
            o.Check_Param[I::TypeGaz]->click();
            o.Cmd_Annuler->click();
        });
        QCOMPARE(texteStocke(OptionsXLS::cle(I::DiaFil)), QString());
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            // On reopening, DiaFil keeps the unticked state from Annuler, while TypeGaz shows its
            // stored "1" again despite the click.
            QCOMPARE(o.Check_Param[I::DiaFil]->checkState(), Qt::Unchecked);
            QCOMPARE(o.Check_Param[I::TypeGaz]->checkState(), Qt::Checked);
            o.Cmd_Annuler->click();
        });
        const QString cible = n.env.chemin(QStringLiteral("export.xlsx"));
        n.env.dialogues.choisir(cible);
        n.declencher("mnuConvertirXLS");
        // The export follows the kept boxes, so the unticked DiaFil gives no Diamètre column.
        QVERIFY(!Classeur(cible).titres().contains(QStringLiteral("Diamètre")));

        // The QPointer becomes null once the closed window is deleted, and QTRY_VERIFY waits for
        // that deletion.
        QPointer<Frm_OptionExcel> premiere;
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [&](Frm_OptionExcel &o) {
            premiere = &o;
            o.Check_Param[I::StickOut]->click();
            o.close();
        });
        QTRY_VERIFY(!premiere);
        QCOMPARE(texteStocke(OptionsXLS::cle(I::StickOut)), QString());
        // The window handed out afterwards reports every box ticked, StickOut included, and
        // nothing was stored for StickOut.
        QCOMPARE(n.f.Frm_OptionExcel().etats(), OptionsXLS::toutesCochees());
    }

    // Enter moves along the chain; Valider disabled, Enter in the last box stays there; Escape
    // closes nothing.
    void optionsClavier()
    {
        Navigateur n;
        // This is called so the dialog can become the active window, which the key clicks below
        // need.
        n.afficher();
        n.dansLaFenetre<Frm_OptionExcel>("mnuOptionsXLS", [](Frm_OptionExcel &o) {
            o.activateWindow();
            // QTRY_COMPARE waits until the window system has activated it.
            QTRY_COMPARE(QApplication::activeWindow(), &o);
            // Each pair is a box index and the box that Enter moves focus to; the chain skips
            // around the indexes, for example 43 to 5 and 44 to 28.
            for (const auto &[de, vers] : {std::pair{4, 19}, std::pair{27, 42}, std::pair{43, 5}, std::pair{44, 28},
                                          std::pair{39, 12}, std::pair{38, 39}, std::pair{7, 40}}) {
                o.Check_Param[std::size_t(de)]->setFocus();
                    QTest::keyClick(o.Check_Param[std::size_t(de)], Qt::Key_Return);
                QCOMPARE(QApplication::focusWidget(), o.Check_Param[std::size_t(vers)]);
                // Enter moves focus without toggling, so the box stays ticked as it was in the
                // fresh window.
                QCOMPARE(o.Check_Param[std::size_t(de)]->checkState(), Qt::Checked);
            }
            o.Check_Param[I::Self]->setFocus();
            QTest::keyClick(o.Check_Param[I::Self], Qt::Key_Return);
            // While Valider is enabled, Enter in the Self box hands focus to Valider.
            QCOMPARE(QApplication::focusWidget(), o.Cmd_Valider);
            QTest::keyClick(&o, Qt::Key_Escape);
            QVERIFY(o.isVisible());

            // With no box ticked, Valider is disabled, so Enter in Self keeps the focus there.
            OptionsXLS::Etats rien{};
            o.definirEtats(rien);
            o.Check_Param[I::Self]->setFocus();
            QTest::keyClick(o.Check_Param[I::Self], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), o.Check_Param[I::Self]);
            // Annuler ends the modal window so that dansLaFenetre can return.
            o.Cmd_Annuler->click();
        });
    }
};

QTEST_MAIN(TestExportFenetre)
#include "TestExportFenetre.moc"
