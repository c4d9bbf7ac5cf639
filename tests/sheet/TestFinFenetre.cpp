#include "widgets/FinFenetre.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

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
    void codeCoupe_data();
    void codeCoupe();
    void liensDesAutresGardes();
};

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
