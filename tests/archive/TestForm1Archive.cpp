#include "DisquePlein.h"
#include "FenetreTest.h"
#include "FicheArchivee.h"

#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/CommandeArchive.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/FichierCompresse.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/FichierFiche.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QQueue>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// Answers the archiving question each time it shows, as a user would, and notes what it showed.
// A question nobody scripted is answered "Non".
class Repondeur : public QObject
{
public:
    struct Vue
    {
        QString titre;
        QString nomFichier;
        bool caseCochee = false;
    };

    Repondeur()
    {
        connect(&m_veille, &QTimer::timeout, this, &Repondeur::regarder);
        m_veille.start(0);
    }

    // archiver: "Oui" or "Non"; cocher: the box ticked or cleared first, or left as it shows.
    void repondre(bool archiver, std::optional<bool> cocher = {}) { m_gestes.enqueue({archiver, cocher}); }
    const QList<Vue> &vues() const { return m_vues; }

private:
    struct Geste
    {
        bool archiver = false;
        std::optional<bool> cocher;
    };

    void regarder()
    {
        auto *d = qobject_cast<Dlg_ArchiveBase *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        auto *boite = d->findChild<QCheckBox *>(QStringLiteral("Chk_AfficheArchivage"));
        m_vues.append(
            {d->windowTitle(), d->findChild<QLabel *>(QStringLiteral("Lbl_NomFichier"))->text(), boite->isChecked()});
        const Geste g = m_gestes.isEmpty() ? Geste{} : m_gestes.dequeue();
        if (g.cocher && boite->isChecked() != *g.cocher)
            boite->click();
        d->findChild<QPushButton *>(QLatin1String(g.archiver ? "OKButton" : "CancelButton"))->click();
    }

    QTimer m_veille;
    QQueue<Geste> m_gestes;
    QList<Vue> m_vues;
};

// The records of a database, one line each.
int nombreEnregistrements(const QString &base)
{
    const std::optional<QByteArray> texte = FichierCompresse::lire(base);
    return texte ? int(texte->count("\r\n")) : -1;
}

} // namespace

// Archiving as the main window does it: Save of a validated sheet, the menu command, the
// question's box for the rest of the run, and the position menus that follow the databases.
class TestForm1Archive : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void enregistrerArchiveUneFois();
    void nonEtNePlusAfficher();
    void ficheNonValidee();
    void archiverAuClavierApresOuverture();
    void baseNonEcrite_data();
    void baseNonEcrite();
    void menusDesPositions();

private:
    // The validated sheet, saved in a file and opened from the command line, with an archive
    // folder in the settings that holds the databases of these position codes.
    Form1 &ouvrir(const FicheParametres &fiche = ficheArchivee(), const QStringList &bases = {});
    void enregistrer() { m->s.mnu(QStringLiteral("mnuEnregistrer"))->trigger(); }
    QString base(const QString &code) const { return m_dossier + QStringLiteral("/Archive") + code + ".trvd"; }

    std::unique_ptr<FenetreTest> m;
    QString m_dossier;
    QString m_fiche;
};

void TestForm1Archive::cleanup()
{
    m.reset();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

Form1 &TestForm1Archive::ouvrir(const FicheParametres &fiche, const QStringList &bases)
{
    m = std::make_unique<FenetreTest>([this, &fiche, &bases](EnvironnementTest &env) {
        m_dossier = env.chemin(QStringLiteral("Archives"));
        QDir().mkpath(m_dossier);
        for (const QString &code : bases)
            ecrireOctets(base(code), "x");
        ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, m_dossier);
        m_fiche = env.chemin(QStringLiteral("Fiche soudure PA avec un nom de plus de quarante lettres.trvx"));
        if (!EnregistrerFiche(m_fiche, fiche))
            qFatal("cannot write the sheet");
        return m_fiche;
    });
    return m->f;
}

void TestForm1Archive::enregistrerArchiveUneFois()
{
    Form1 &f = ouvrir();
    SondeForm1 s(f);
    QVERIFY(!s.mnu(QStringLiteral("mnuAssemblagePA"))->isEnabled());
    Repondeur repondeur;
    repondeur.repondre(true);
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 1);
    QCOMPARE(repondeur.vues()[0].titre, QStringLiteral("Archivage dans la base ArchivePA.trvd"));
    QCOMPARE(repondeur.vues()[0].nomFichier, QStringLiteral("Fiche soudure PA avec un nom de plus de "));
    QCOMPARE(nombreEnregistrements(base("PA")), 1);
    QCOMPARE(m->env.dialogues.dernierTexte(), MessagesArchivage::Termine);
    QVERIFY(s.mnu(QStringLiteral("mnuAssemblagePA"))->isEnabled());
    QVERIFY(!s.mnu(QStringLiteral("mnuAssemblagePB"))->isEnabled());

    // The second save finds the sheet there already: nothing asked, the database as it was.
    const QByteArray octets = lireOctets(base("PA"));
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 1);
    QCOMPARE(m->env.dialogues.dernierTexte(), MessagesArchivage::DejaArchive);
    QCOMPARE(lireOctets(base("PA")), octets);
}

// "Non" appends nothing; once the box is ticked, no save asks or appends for the rest of the run,
// while the menu command still asks, shows the box ticked, and appends on "Oui" without saving.
void TestForm1Archive::nonEtNePlusAfficher()
{
    Form1 &f = ouvrir();
    SondeForm1 s(f);
    Repondeur repondeur;
    repondeur.repondre(false);
    enregistrer();
    QVERIFY(!QFile::exists(base("PA")));

    repondeur.repondre(false, true);
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 2);
    QVERIFY(!repondeur.vues()[1].caseCochee);
    QVERIFY(!QFile::exists(base("PA")));
    QVERIFY(s.commandeArchive().b_MemoAfficheArchivage);

    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("16"));
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 2);
    QVERIFY(!QFile::exists(base("PA")));
    QVERIFY(!s.Mem_ChangeCombo);

    const QByteArray fiche = lireOctets(m_fiche);
    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("17"));
    repondeur.repondre(true);
    s.mnu(QStringLiteral("mnuArchiverFiche"))->trigger();
    QCOMPARE(repondeur.vues().size(), 3);
    QVERIFY(repondeur.vues()[2].caseCochee);
    QCOMPARE(nombreEnregistrements(base("PA")), 1);
    QCOMPARE(lireOctets(m_fiche), fiche); // archived, not saved
    QCOMPARE(f.DemandeSauvegarde(QuestionSauvegarde::Quitter), int(Reponse::Annuler));
    // The menu's asking ends with it: while the box is ticked, Save still does not ask.
    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("15"));
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 3);
    QCOMPARE(nombreEnregistrements(base("PA")), 1);

    // Cleared in the menu's question, the box lets Save ask again.
    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("18"));
    repondeur.repondre(false, false);
    s.mnu(QStringLiteral("mnuArchiverFiche"))->trigger();
    QVERIFY(!s.commandeArchive().b_MemoAfficheArchivage);
    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("19"));
    repondeur.repondre(false);
    enregistrer();
    QCOMPARE(repondeur.vues().size(), 5);
    QCOMPARE(nombreEnregistrements(base("PA")), 1);
}

// A sheet not validated is saved and never offered to the archive, from Save or the menu; nor is
// a validated one while the archive folder is missing.
void TestForm1Archive::ficheNonValidee()
{
    FicheParametres fiche = ficheArchivee();
    fiche.cordonConforme = false;
    Form1 &f = ouvrir(fiche);
    SondeForm1 s(f);
    Repondeur repondeur;
    s.ComboMAG[ChampMAG::DebitGaz]->setTexte(QStringLiteral("16"));
    enregistrer();
    s.mnu(QStringLiteral("mnuArchiverFiche"))->trigger();
    QVERIFY(repondeur.vues().isEmpty());
    QVERIFY(!QFile::exists(base("PA")));
    QVERIFY(lireOctets(m_fiche).contains("\"16\""));

    s.Check_CordonOK->setChecked(true);
    QVERIFY(QDir(m_dossier).removeRecursively());
    enregistrer();
    QVERIFY(repondeur.vues().isEmpty());
    QVERIFY(m->env.dialogues.messages().isEmpty());
}

// Ctrl+A on the sheet just opened archives it, although the focus then sits in the read-only
// heat-input box, whose own Ctrl+A selects its text.
void TestForm1Archive::archiverAuClavierApresOuverture()
{
    ouvrir();
    m->afficher();
    QCOMPARE(QApplication::focusWidget(), m->s.TB_Energie);
    Repondeur repondeur;
    repondeur.repondre(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(repondeur.vues().size(), 1);
    QCOMPARE(nombreEnregistrements(base("PA")), 1);
    QVERIFY(!m->s.TB_Energie->hasSelectedText());
}

// A database on a full disk, or read-only whoever runs the program: "Oui" is met with the reason
// and the database named, from Save or from the menu, and the database stays as it was.
void TestForm1Archive::baseNonEcrite_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<bool>("plein"); // the disk is full; otherwise the database is read-only
    QTest::addColumn<QString>("raison");
    for (const char *commande : {"mnuEnregistrer", "mnuArchiverFiche"}) {
        QTest::addRow("%s, disk full", commande) << commande << true << "disque plein";
        QTest::addRow("%s, read-only database", commande) << commande << false << "fichier en lecture seule";
    }
}

void TestForm1Archive::baseNonEcrite()
{
    QFETCH(QString, commande);
    QFETCH(bool, plein);
    QFETCH(QString, raison);
    Form1 &f = ouvrir();
    SondeForm1 s(f);
    FicheParametres autre = ficheArchivee();
    autre.comboMAG[ChampMAG::Intensite] = QStringLiteral("230");
    QVERIFY(FichierCompresse::ecrire(base("PA"), EnregistrementArchive::depuisFiche(autre).ligne()));
    std::optional<DisquePlein> disque;
    if (plein) {
        disque.emplace(m_dossier);
        SAUTER_SANS_DISQUE_PLEIN(*disque);
    }
    const QByteArray avant = lireOctets(base("PA"));
    if (disque)
        disque->remplir();
    else
        QVERIFY(QFile::setPermissions(base("PA"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Repondeur repondeur;
    repondeur.repondre(true);

    s.mnu(commande)->trigger();

    QCOMPARE(repondeur.vues().size(), 1);
    QCOMPARE(lireOctets(base("PA")), avant);
    const QString message = m->env.dialogues.dernierTexte();
    QVERIFY2(message.contains(raison), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(base("PA"))), qPrintable(message));
}

// Each position's menu is usable exactly while its database exists: at start-up, after a save
// and whenever the database menu opens.
void TestForm1Archive::menusDesPositions()
{
    Form1 &f = ouvrir(ficheArchivee(), {QStringLiteral("PB"), QStringLiteral("HL")});
    SondeForm1 s(f);
    const auto actives = [&s] {
        QStringList codes;
        for (const BaseArchive::Position &p : BaseArchive::Positions) {
            if (s.mnu(p.menu)->isEnabled())
                codes << p.code;
        }
        return codes;
    };
    QCOMPARE(actives(), (QStringList{"PB", "HL"}));
    ecrireOctets(base("PC"), "x");
    QVERIFY(QFile::remove(base("PB")));
    emit s.sousMenu(QStringLiteral("mnuBaseDonnee"))->aboutToShow();
    QCOMPARE(actives(), (QStringList{"PC", "HL"}));
    ecrireOctets(base("JL"), "x");
    Repondeur repondeur;
    repondeur.repondre(false);
    enregistrer();
    QCOMPARE(actives(), (QStringList{"PC", "HL", "JL"}));
}

QTEST_MAIN(TestForm1Archive)
#include "TestForm1Archive.moc"
