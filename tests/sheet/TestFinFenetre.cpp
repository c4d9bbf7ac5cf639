#include "Clavier.h"
#include "EnvironnementTest.h"
#include "SondeForm1.h"

#include "sheet/Form1.h"
#include "widgets/FinFenetre.h"
#include "widgets/Touches.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Every file under a folder with its bytes.
QMap<QString, QByteArray> contenu(const QString &dossier)
{
    QMap<QString, QByteArray> fichiers;
    for (QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString chemin = it.next();
        fichiers.insert(chemin, lireOctets(chemin));
    }
    return fichiers;
}

// What of a window's own code reaches it: its filter, its slots, its timer, and those of a part of
// it held outside its objects (a command held by a member), each counted.
class Compteur : public QObject
{
public:
    int atteint = 0;

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        atteint += evenement->type() == QEvent::KeyPress;
        return false;
    }
};

class FenetreEssai : public QWidget
{
public:
    QLineEdit *champ = new QLineEdit(this);
    QLabel *voisin = new QLabel(this);
    QTimer *minuterie = new QTimer(this);
    QTimer *minuteriePartie = nullptr;
    Compteur partie; // a part the window holds as a member
    int atteint = 0;

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        atteint += evenement->type() == QEvent::KeyPress;
        return false;
    }
};

// How a row ties the window's code to what would set it off, and sets it off.
struct Lien
{
    std::function<void(FenetreEssai &)> lier;
    std::function<void(FenetreEssai &)> declencher;
};

} // namespace

Q_DECLARE_METATYPE(Lien)

class TestFinFenetre : public QObject
{
    Q_OBJECT

private slots:
    void champAuDepart_data();
    void champAuDepart();
    void codeCoupe_data();
    void codeCoupe();
    void liensDesAutresGardes();
};

// The program ends, by Quit or the close box, and its window is destroyed after, as the program's
// main does, with a field entered and typed into: ended at the first pass of the event loop after
// the window shows, as the program's start-only run ends it, the window is made active once hidden,
// its field focused. The focus that field gives up as it goes sets off none of its leave rules,
// whose window is being destroyed: no pick list takes the value, no message about it shows.
void TestFinFenetre::champAuDepart_data()
{
    QTest::addColumn<QString>("champ");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("fin"); // the menu item that ends the program, "" for the close box
    // clang-format off
    QTest::addRow("header field, Quit")         << "Combo(8)"       << "USINESUD" << "mnuQuitter";
    QTest::addRow("header field, close box")    << "Combo(8)"       << "USINESUD" << "";
    QTest::addRow("welding field")              << "ComboMAG(8)"    << "HELIUM"   << "mnuQuitter";
    QTest::addRow("welding field out of range") << "ComboMAG(23)"   << "45"       << "mnuQuitter";
    QTest::addRow("circuit box")                << "TB_Resistivite" << "15"       << "mnuQuitter";
    // clang-format on
}

void TestFinFenetre::champAuDepart()
{
    QFETCH(QString, champ);
    QFETCH(QString, tape);
    QFETCH(QString, fin);
    EnvironnementTest env;
    auto f = std::make_unique<Form1>();
    SondeForm1 s(*f);
    f->show();
    QTimer::singleShot(0, f.get(), [&] {
        if (fin.isEmpty())
            f->close();
        else
            s.mnu(fin)->trigger();
    });
    QApplication::exec();
    QVERIFY(!f->isVisible());
    QCOMPARE(QApplication::activeWindow(), f.get());
    auto *controle = f->centralWidget()->findChild<QWidget *>(champ);
    QVERIFY(controle);
    Clavier::entrer(controle);
    QLineEdit *ligne = Touches::ligne(controle);
    ligne->selectAll();
    Clavier::frapper(controle, tape);
    QCOMPARE(ligne->text(), tape);
    QCOMPARE(Clavier::focus(), champ);
    const QString menu = env.dossierProgramme() + QStringLiteral("/Menu");
    const QMap<QString, QByteArray> listes = contenu(menu);
    const qsizetype messages = env.dialogues.messages().size();

    f.reset();

    QCOMPARE(env.dialogues.messages().size(), messages);
    QCOMPARE(contenu(menu), listes);
}

// Once its destructor has cut it off, nothing of the window's code is reached: neither its filter
// nor a part's, its slots, a part's, nor its timer's tick. Each link reaches it before the cut.
void TestFinFenetre::codeCoupe_data()
{
    QTest::addColumn<Lien>("lien");
    const auto touche = [](FenetreEssai &w) { QTest::keyClick(w.champ, Qt::Key_A); };
    const auto texte = [](FenetreEssai &w) { w.champ->setText(w.champ->text() + u'a'); };
    const auto tic = [](FenetreEssai &w) {
        QTimer *t = w.minuteriePartie ? w.minuteriePartie : w.minuterie;
        QSignalSpy tics(t, &QTimer::timeout);
        t->setSingleShot(true);
        t->start(0);
        QVERIFY(tics.wait());
    };
    QTest::addRow("the window's filter of a control")
        << Lien{[](FenetreEssai &w) { w.champ->installEventFilter(&w); }, touche};
    QTest::addRow("a part's filter of a control")
        << Lien{[](FenetreEssai &w) { w.champ->installEventFilter(&w.partie); }, touche};
    QTest::addRow("a part's filter of the window") << Lien{[](FenetreEssai &w) { w.installEventFilter(&w.partie); },
                                                           [](FenetreEssai &w) { QTest::keyClick(&w, Qt::Key_A); }};
    QTest::addRow("the window's slot") << Lien{
        [](FenetreEssai &w) { QObject::connect(w.champ, &QLineEdit::textChanged, &w, [&w] { ++w.atteint; }); }, texte};
    QTest::addRow("a part's slot") << Lien{[](FenetreEssai &w) {
                                               QObject::connect(w.champ, &QLineEdit::textChanged, &w.partie,
                                                                [&w] { ++w.partie.atteint; });
                                           },
                                           texte};
    QTest::addRow("the window's timer") << Lien{
        [](FenetreEssai &w) { QObject::connect(w.minuterie, &QTimer::timeout, &w, [&w] { ++w.atteint; }); }, tic};
    QTest::addRow("the timer of a part held outside the window")
        << Lien{[](FenetreEssai &w) {
                    w.minuteriePartie = new QTimer(&w.partie);
                    QObject::connect(w.minuteriePartie, &QTimer::timeout, &w.partie, [&w] { ++w.partie.atteint; });
                },
                tic};
}

void TestFinFenetre::codeCoupe()
{
    QFETCH(Lien, lien);
    FenetreEssai w;
    lien.lier(w);
    lien.declencher(w);
    QCOMPARE(w.atteint + w.partie.atteint, 1);

    FinFenetre::couper(w, {&w.partie, nullptr});
    lien.declencher(w);

    QCOMPARE(w.atteint + w.partie.atteint, 1);
}

// The cut is the window's code only: its controls keep their own links, and what others tied to the
// window (the main window's cost window goes when the main window does) still follows it.
void TestFinFenetre::liensDesAutresGardes()
{
    FenetreEssai w;
    QObject::connect(w.champ, &QLineEdit::textChanged, w.voisin, &QLabel::setText);
    QObject autre;
    int suivi = 0;
    QObject::connect(&w, &QObject::objectNameChanged, &autre, [&suivi] { ++suivi; });

    FinFenetre::couper(w, {&w.partie});
    w.champ->setText(QStringLiteral("a"));
    w.setObjectName(QStringLiteral("w"));

    QCOMPARE(w.voisin->text(), QStringLiteral("a"));
    QCOMPARE(suivi, 1);
}

QTEST_MAIN(TestFinFenetre)
#include "TestFinFenetre.moc"
