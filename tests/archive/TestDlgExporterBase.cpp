#include "ArchivesTest.h"
#include "BasesLettres.h"
#include "CiblesProgramme.h"
#include "DisquePlein.h"

#include "archive/Dlg_ExporterBase.h"
#include "widgets/BoutonOption.h"

#include <QDialog>
#include <QLabel>

namespace {

// The export dialog of the database menu, its steps run while it is shown.
void exporter(Archives &a, std::function<void(Dlg_ExporterBase &)> etapes)
{
    pendantModale(&a.f, [etapes](QDialog *d) {
        auto *dialogue = qobject_cast<Dlg_ExporterBase *>(d);
        QVERIFY(dialogue);
        etapes(*dialogue);
    });
    a.s.mnu(QStringLiteral("mnuExporterBase"))->trigger();
}

// A click on the option's button, as the user chooses it.
void choisirOption(Dlg_ExporterBase &d, int i)
{
    BoutonOption *o = d.Opt_Base[std::size_t(i)];
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
}

QList<bool> actives(const Dlg_ExporterBase &d)
{
    QList<bool> l;
    for (const BoutonOption *o : d.Opt_Base)
        l << o->isEnabled();
    return l;
}

QList<bool> menus(Form1 &f)
{
    SondeForm1 s(f);
    QList<bool> l;
    for (const BaseArchive::Position &p : BaseArchive::Positions)
        l << s.mnu(p.menu)->isEnabled();
    return l;
}

} // namespace

class TestDlgExporterBase : public QObject
{
    Q_OBJECT

private slots:
    // Each option is usable exactly when its position's item of the database menu is; OK waits
    // for a choice.
    void optionsDesMenus_data()
    {
        QTest::addColumn<QStringList>("bases");
        QTest::addColumn<bool>("menusRelus");
        QTest::addRow("none") << QStringList{} << true;
        QTest::addRow("PA, HL and JL") << QStringList{"PA", "HL", "JL"} << true;
        QTest::addRow("all nine") << QStringList{"PA", "PB", "PC", "PD", "PE", "PF", "PG", "HL", "JL"} << true;
        QTest::addRow("a database the menu has not seen yet") << QStringList{"PC"} << false;
    }
    void optionsDesMenus()
    {
        QFETCH(QStringList, bases);
        QFETCH(bool, menusRelus);
        Archives a(texteLettres("AB"));
        for (const QString &code : bases)
            QVERIFY(FichierCompresse::ecrire(a.base(code), texteLettres("AB")));
        if (menusRelus)
            a.s.commandeArchive().CtrlMenuAssemblage();
        bool vu = false;
        exporter(a, [&](Dlg_ExporterBase &d) {
            vu = true;
            QCOMPARE(actives(d), menus(a.f));
            QCOMPARE(actives(d).count(true), menusRelus ? bases.size() : 0);
            QVERIFY(!d.OKButton->isEnabled());
            if (!bases.isEmpty() && menusRelus) {
                choisirOption(d, int(actives(d).indexOf(true)));
                QVERIFY(d.OKButton->isEnabled());
            }
        });
        QVERIFY(vu);
    }

    // OK copies the chosen position's database, byte for byte, and the dialog stays for another;
    // the next save dialog starts where the last copy went.
    void copie()
    {
        Archives a(texteLettres("AB", QStringLiteral("J-L045 Position Descendante")));
        a.ecrire(QStringLiteral("JL"));
        a.ecrire(QStringLiteral("HL"), texteLettres("C", QStringLiteral("H-L045 Position Montante")));
        const QString premiere = a.env.chemin(QStringLiteral("Copies/JL.trvd"));
        const QString seconde = a.env.chemin(QStringLiteral("Copies/HL.trvd"));
        QDir().mkpath(QFileInfo(premiere).path());
        a.env.dialogues.choisir(premiere);
        a.env.dialogues.choisir(seconde);
        exporter(a, [&](Dlg_ExporterBase &d) {
            QCOMPARE(d.Opt_Base[8]->text(), QStringLiteral("JL045 Position Descendante Axe à 45°"));
            choisirOption(d, 8);
            cliquer(&d, QStringLiteral("OKButton"));
            QVERIFY(d.isVisible());
            choisirOption(d, 7);
            cliquer(&d, QStringLiteral("OKButton"));
            QVERIFY(d.isVisible());
        });
        QCOMPARE(lireOctets(premiere), lireOctets(a.base(QStringLiteral("JL"))));
        QCOMPARE(lireOctets(seconde), lireOctets(a.base(QStringLiteral("HL"))));
        QVERIFY(a.env.dialogues.messages().isEmpty());

        const QList<DialogueFichier> &d = a.env.dialogues.dialoguesFichier();
        QCOMPARE(d.size(), 2);
        QCOMPARE(d[0].sorte, DialogueFichier::Sorte::Enregistrer);
        QCOMPARE(d[0].titre, QStringLiteral("Exporter une base de données"));
        QCOMPARE(d[0].filtre, QStringLiteral("Fichier base de données *.trvd (*.trvd)"));
        QCOMPARE(d[0].nomPropose, QStringLiteral("ArchiveJL.trvd"));
        QCOMPARE(d[0].dossierDepart, QString());
        QCOMPARE(d[1].nomPropose, QStringLiteral("ArchiveHL.trvd"));
        QCOMPARE(d[1].dossierDepart, QFileInfo(premiere).absolutePath());
    }

    // A failed or refused copy is said; the dialog stays with its choice and the old file stays.
    void copieRefusee()
    {
        Archives a(texteLettres("AB"));
        a.ecrire(QStringLiteral("PA"));
        a.env.dialogues.choisir(a.base(QStringLiteral("PA")));
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        exporter(a, [&](Dlg_ExporterBase &d) {
            choisirOption(d, 0);
            cliquer(&d, QStringLiteral("OKButton"));
            QVERIFY(d.isVisible());
            QVERIFY(d.Opt_Base[0]->valeur());
        });
        QCOMPARE(a.env.dialogues.messages().size(), 1);
        QVERIFY(a.env.dialogues.dernierTexte().startsWith(QStringLiteral("La copie ne peut pas remplacer")));
        QCOMPARE(a.env.dialogues.messages().first().icone, Icone::Information);
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
    }

    // The copy meets the program's files: another position's database, the open sheet and the
    // program's folders are refused, naming the file, and keep their bytes.
    void fichiersDuProgramme_data()
    {
        QTest::addColumn<CiblesProgramme::Cible>("cas");
        QTest::addRow("another position's database") << CiblesProgramme::Cible::AutrePosition;
        QTest::addRow("the open sheet") << CiblesProgramme::Cible::FicheOuverteLienDur;
        QTest::addRow("the program's list file") << CiblesProgramme::Cible::ListeProgramme;
        QTest::addRow("a new file in the program's working folder") << CiblesProgramme::Cible::NouveauProgramme;
    }
    void fichiersDuProgramme()
    {
        QFETCH(CiblesProgramme::Cible, cas);
        Archives a(texteLettres("AB"));
        a.ecrire(QStringLiteral("PC"));
        const CiblesProgramme cibles(a.dossier, a.env.chemin(QStringLiteral("Sorties")));
        a.s.str_CheminTravail[SlotTravail::FicheEnCours] = cibles.ficheOuverte;
        const QString cible = cibles.cible(cas, QStringLiteral("copie.trvd"));
        const auto avant = cibles.octets();
        a.env.dialogues.choisir(cible);
        exporter(a, [&](Dlg_ExporterBase &d) {
            choisirOption(d, 2);
            cliquer(&d, QStringLiteral("OKButton"));
        });
        QCOMPARE(a.env.dialogues.messages().size(), 1);
        QVERIFY(a.env.dialogues.dernierTexte().contains(QDir::toNativeSeparators(cible)));
        QCOMPARE(cibles.octets(), avant);
    }

    // A copy over an old file on a full disk, or over a read-only one whoever runs the program:
    // said with the file named, and the old file stays as it was.
    void copieNonEcrite_data()
    {
        QTest::addColumn<bool>("plein"); // the disk is full; otherwise the old file is read-only
        QTest::addColumn<QString>("raison");
        QTest::addRow("disk full") << true << "disque plein";
        QTest::addRow("read-only file") << false << "lecture seule";
    }
    void copieNonEcrite()
    {
        QFETCH(bool, plein);
        QFETCH(QString, raison);
        Archives a(texteLettres("AB"));
        a.ecrire(QStringLiteral("PA"));
        DisquePlein disque;
        if (plein)
            SAUTER_SANS_DISQUE_PLEIN(disque);
        const QString cible =
            plein ? disque.chemin(QStringLiteral("copie.trvd")) : a.env.chemin(QStringLiteral("copie.trvd"));
        ecrireOctets(cible, "ancienne copie");
        if (plein)
            disque.remplir();
        else
            QVERIFY(QFile::setPermissions(cible, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        a.env.dialogues.choisir(cible);
        exporter(a, [&](Dlg_ExporterBase &d) {
            choisirOption(d, 0);
            cliquer(&d, QStringLiteral("OKButton"));
        });
        QCOMPARE(lireOctets(cible), QByteArray("ancienne copie"));
        const QString message = a.env.dialogues.dernierTexte();
        QVERIFY2(message.contains(raison), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(cible)), qPrintable(message));
    }

    // A database gone since the menu was opened: the dialog goes, the message of the language
    // says so, and the next opening keeps the choice.
    void baseDisparue_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::addRow("French") << Langue::Fr
                                << "Base de données ArchivePB.trvd inexistante";
        QTest::addRow("English") << Langue::En
                                 << "Database ArchivePB.trvd nonexistent";
        // clang-format on
    }
    void baseDisparue()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, message);
        Archives a(texteLettres("AB"));
        a.s.str_Language = langue;
        a.ecrire(QStringLiteral("PB"));
        exporter(a, [&](Dlg_ExporterBase &d) {
            choisirOption(d, 1);
            QFile::remove(a.base(QStringLiteral("PB")));
            cliquer(&d, QStringLiteral("OKButton"));
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(a.env.dialogues.dernierTexte(), message);
        QVERIFY(a.env.dialogues.dialoguesFichier().isEmpty());
        exporter(a, [](Dlg_ExporterBase &d) {
            QVERIFY(d.Opt_Base[1]->valeur());
            QVERIFY(d.OKButton->isEnabled());
        });
    }

    // "Fermer" and the close box leave no choice for the next opening; the close box also
    // forgets where the last copy went.
    void fermeture_data()
    {
        QTest::addColumn<bool>("caseFermeture");
        QTest::addRow("Fermer") << false;
        QTest::addRow("close box") << true;
    }
    void fermeture()
    {
        QFETCH(bool, caseFermeture);
        Archives a(texteLettres("AB"));
        a.ecrire(QStringLiteral("PA"));
        const QString copie = a.env.chemin(QStringLiteral("PA.trvd"));
        a.env.dialogues.choisir(copie);
        exporter(a, [&](Dlg_ExporterBase &d) {
            choisirOption(d, 0);
            cliquer(&d, QStringLiteral("OKButton"));
            if (caseFermeture)
                d.close();
            else
                cliquer(&d, QStringLiteral("CancelButton"));
            QVERIFY(!d.isVisible());
        });
        a.env.dialogues.choisir(QString());
        exporter(a, [](Dlg_ExporterBase &d) {
            QVERIFY(!d.Opt_Base[0]->valeur());
            QVERIFY(!d.OKButton->isEnabled());
            choisirOption(d, 0);
            cliquer(&d, QStringLiteral("OKButton"));
        });
        const QString depart = a.env.dialogues.dialoguesFichier().last().dossierDepart;
        QCOMPARE(depart, caseFermeture ? QString() : QFileInfo(copie).absolutePath());
    }

    // In English the caption and the close button change; the options stay French.
    void anglais()
    {
        Archives a(texteLettres("AB"));
        a.s.str_Language = Langue::En;
        exporter(a, [](Dlg_ExporterBase &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Exporting a database"));
            QCOMPARE(d.CancelButton->text(), QStringLiteral("Exit"));
            QCOMPARE(d.OKButton->text(), QStringLiteral("OK"));
            QCOMPARE(d.Opt_Base[0]->text(), QStringLiteral("PA Position à Plat"));
            QVERIFY(!controle<QLabel>(&d, QStringLiteral("Image1"))->pixmap().isNull());
        });
    }
};

QTEST_MAIN(TestDlgExporterBase)
#include "TestDlgExporterBase.moc"
