#include "Echantillons.h"
#include "FenetreTest.h"
#include "Utilisateur.h"

#include "compare/Frm_Compare.h"
#include "platform/Horloge.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <memory>

namespace {

// The command that waits (a banner to be read, a pause, a pass to paint) while the user gives the
// next one.
enum class Premiere {
    Enregistrer, // the save banner
    Ouvrir,      // the sheet's reading
    Copier,      // the copy's banner
    Comparer,    // the pause between the two files, the comparison's banner
    Pdf,         // the PDF being written
};

// The next command, as the user gives it.
enum class Seconde {
    Nouvelle,      // Ctrl+N
    Ouvrir,        // Ctrl+O
    RecentClavier, // Alt+F, R, 2: the second recent file
    OuvrirSouris,  // a click on the File menu, then on its Open
    Enregistrer,   // Ctrl+S
};

} // namespace

Q_DECLARE_METATYPE(Premiere)
Q_DECLARE_METATYPE(Seconde)

// A command runs to its end before the user's next one: what the user gives while a command waits
// stays queued until it has returned, and what the command writes is what it was given.
class TestForm1Attentes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandeApresLAttente_data();
    void commandeApresLAttente();
    void fichiersEcrits_data();
    void fichiersEcrits();

private:
    QAction *mnu(const QString &nom) { return m->s.mnu(nom); }
    void preparer(Premiere premiere);
    void donner(Seconde seconde);
    // A click on the File menu's title, then, once the menu shows, on its item.
    void cliquerDansLeMenu(const QString &menu, const QString &item);
    FicheParametres ficheDe(const QString &chemin);

    std::unique_ptr<FenetreTest> m;
    QString m_a; // the sheet in the window, "Version 6.8", parameter number 42
    QString m_b; // another sheet, parameter number 43
    QTimer m_menus;
};

void TestForm1Attentes::init()
{
    m = std::make_unique<FenetreTest>([this](EnvironnementTest &env) {
        const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
        m_a = env.chemin(QStringLiteral("fiches/Poste 42.trvx"));
        m_b = env.chemin(QStringLiteral("fiches/Poste 43.trvx"));
        ecrireFiche(
            m_b,
            avecChamps(v6,
                       {{mag(ChampMAG::NumeroParam), texte("43")}, {mag(ChampMAG::Designation), texte("Cordon B")}}));
        AffectFichierRecent(m_b);
        ecrireFiche(m_a, v6);
        return m_a;
    });
    m->afficher();
}

void TestForm1Attentes::cleanup()
{
    m_menus.stop();
    m_menus.disconnect();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m.reset();
}

FicheParametres TestForm1Attentes::ficheDe(const QString &chemin)
{
    const std::optional<LectureBloc> lu = OuvrirFiche(chemin);
    if (!lu)
        qFatal("unreadable sheet %s", qPrintable(chemin));
    return lu->fiche;
}

void TestForm1Attentes::preparer(Premiere premiere)
{
    DialoguesScriptes &d = m->env.dialogues;
    switch (premiere) {
    case Premiere::Enregistrer:
        break;
    case Premiere::Ouvrir:
        d.choisir(m_b);
        break;
    case Premiere::Copier:
        d.choisir(m_b);
        d.saisir(QStringLiteral("7"));
        d.choisir(m->env.chemin(QStringLiteral("fiches/Trevolux_7.trvx")));
        break;
    case Premiere::Comparer:
        d.choisir(m_a);
        d.choisir(m_b);
        // The user closes the comparison window once it shows.
        connect(&m_menus, &QTimer::timeout, this, [this] {
            auto *w = qobject_cast<Frm_Compare *>(QApplication::activeModalWidget());
            if (!w || !w->isActiveWindow())
                return;
            m_menus.stop();
            Utilisateur::frapper(Qt::Key_Escape, {}, w->windowHandle());
        });
        m_menus.start(5);
        break;
    case Premiere::Pdf:
        d.choisir(m->env.chemin(QStringLiteral("fiches/Poste 42.pdf")));
        break;
    }
}

void TestForm1Attentes::cliquerDansLeMenu(const QString &menu, const QString &item)
{
    QMenu *deroulant = m->s.sousMenu(menu);
    QMenuBar *barre = m->f.findChild<QMenuBar *>();
    Utilisateur::cliquer(barre, barre->actionGeometry(deroulant->menuAction()).center());
    QAction *action = mnu(item);
    connect(&m_menus, &QTimer::timeout, this, [this, deroulant, action] {
        if (!deroulant->isVisible())
            return;
        m_menus.stop();
        Utilisateur::cliquer(deroulant, deroulant->actionGeometry(action).center());
    });
    m_menus.start(5);
}

void TestForm1Attentes::donner(Seconde seconde)
{
    switch (seconde) {
    case Seconde::Nouvelle:
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_N);
        break;
    case Seconde::Ouvrir:
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_O);
        break;
    case Seconde::RecentClavier:
        Utilisateur::raccourci(Qt::ALT | Qt::Key_F);
        Utilisateur::frapper(Qt::Key_R);
        Utilisateur::frapper(Qt::Key_2);
        break;
    case Seconde::OuvrirSouris:
        cliquerDansLeMenu(QStringLiteral("mnuFichier"), QStringLiteral("mnuOuvrir"));
        break;
    case Seconde::Enregistrer:
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_S);
        break;
    }
}

// Ctrl+N given while each kind of command waits: New runs once that command has returned. A
// comparison ends in its own window, which takes what the user gave meanwhile; a PDF's banner
// holds the File menu for a while after it: there New does not run inside the command, and may
// not run at all.
void TestForm1Attentes::commandeApresLAttente_data()
{
    QTest::addColumn<Premiere>("premiere");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("ensuite"); // New runs after the command
    QTest::addRow("the save banner") << Premiere::Enregistrer << "mnuEnregistrer" << true;
    QTest::addRow("a sheet's reading") << Premiere::Ouvrir << "mnuOuvrir" << true;
    QTest::addRow("a copy") << Premiere::Copier << "mnuCopierParam" << true;
    QTest::addRow("a comparison") << Premiere::Comparer << "mnuComparerParam" << false;
    QTest::addRow("a PDF being written") << Premiere::Pdf << "mnuPDF" << false;
}

void TestForm1Attentes::commandeApresLAttente()
{
    QFETCH(Premiere, premiere);
    QFETCH(QString, menu);
    QFETCH(bool, ensuite);
    preparer(premiere);
    bool enCours = false;
    int pendant = 0;
    int apres = 0;
    connect(mnu(QStringLiteral("mnuNouvelleFiche")), &QAction::triggered, this, [&] { ++(enCours ? pendant : apres); });

    donner(Seconde::Nouvelle);
    enCours = true;
    mnu(menu)->trigger();
    enCours = false;
    QCOMPARE(pendant, 0);
    Utilisateur::livrer();
    QCOMPARE(pendant, 0);
    if (ensuite)
        QCOMPARE(apres, 1);
}

// A save given the next command at once writes the sheet it was given, and the next command then
// finds it saved; a save given while a sheet is read writes that sheet, into its own file.
void TestForm1Attentes::fichiersEcrits_data()
{
    QTest::addColumn<Seconde>("premiere");
    QTest::addColumn<Seconde>("seconde");
    QTest::addColumn<QString>("designation"); // in the window at the end
    QTest::addRow("save, then Ctrl+N") << Seconde::Enregistrer << Seconde::Nouvelle << "";
    QTest::addRow("save, then Ctrl+O") << Seconde::Enregistrer << Seconde::Ouvrir << "Cordon B";
    QTest::addRow("save, then File, Recent, 2") << Seconde::Enregistrer << Seconde::RecentClavier << "Cordon B";
    QTest::addRow("save, then File, Open by the mouse") << Seconde::Enregistrer << Seconde::OuvrirSouris << "Cordon B";
    QTest::addRow("Ctrl+O, then save") << Seconde::Ouvrir << Seconde::Enregistrer << "Cordon B";
}

void TestForm1Attentes::fichiersEcrits()
{
    QFETCH(Seconde, premiere);
    QFETCH(Seconde, seconde);
    QFETCH(QString, designation);
    // The menus are clicked while the banner stays.
    Horloge::definirEchelle(0.2);
    m->s.ComboMAG[ChampMAG::Designation]->setTexte(QStringLiteral("Cordon A"));
    const FicheParametres donnee = m->f.ficheActuelle();
    const FicheParametres a = ficheDe(m_a);
    // A question about the changed sheet is answered "No"; Open reads B.
    m->env.dialogues.repondre(Reponse::Non);
    m->env.dialogues.choisir(m_b);

    donner(premiere);
    donner(seconde);
    Utilisateur::livrer();
    QTRY_VERIFY(!m_menus.isActive());
    Utilisateur::livrer();

    QVERIFY(ficheDe(m_a).comboMAG == (premiere == Seconde::Enregistrer ? donnee : a).comboMAG);
    const FicheParametres b = ficheDe(m_b);
    QCOMPARE(b.comboMAG[ChampMAG::Designation], QStringLiteral("Cordon B"));
    QCOMPARE(b.comboMAG[ChampMAG::NumeroParam], QStringLiteral("43"));
    QCOMPARE(m->s.ComboMAG[ChampMAG::Designation]->texte(), designation);
}

QTEST_MAIN(TestForm1Attentes)
#include "TestForm1Attentes.moc"
