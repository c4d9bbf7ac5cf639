#include "Clavier.h"
#include "EnvironnementTest.h"
#include "SondeForm1.h"

#include "sheet/Form1.h"
#include "widgets/BoiteCombo.h"
#include "widgets/FinFenetre.h"
#include "widgets/Touches.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtCore/private/qobject_p_p.h>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <memory>
#include <typeinfo>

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
    FenetreEssai() { fin.partie(&partie); }

    QLineEdit *champ = new QLineEdit(this);
    QLabel *voisin = new QLabel(this);
    QTimer *minuterie = new QTimer(this);
    QTimer *minuteriePartie = nullptr;
    Compteur partie; // a part the window holds as a member
    FinFenetre fin{*this};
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

// The name of an object's own class, as its code declares it: Qt's classes, its controls' private
// parts included, begin with a Q.
QString classe(const QObject &objet)
{
    int etat = 0;
    const std::unique_ptr<char, decltype(&std::free)> nom(
        abi::__cxa_demangle(typeid(objet).name(), nullptr, nullptr, &etat), &std::free);
    return QString::fromLatin1(etat == 0 ? nom.get() : typeid(objet).name());
}

QString nomme(const QObject &objet)
{
    return objet.objectName().isEmpty() ? classe(objet) : classe(objet) + u' ' + objet.objectName();
}

// What reaches code from an object, read in Qt's own records of it: the objects that filter its
// events, and those its signals reach (a slot's object, a function's context).
QList<QObject *> filtres(QObject &objet)
{
    QList<QObject *> liste;
    if (const QObjectPrivate::ExtraData *extra = QObjectPrivate::get(&objet)->extraData) {
        for (const QPointer<QObject> &filtre : extra->eventFilters) {
            if (filtre)
                liste.append(filtre);
        }
    }
    return liste;
}

QList<QObject *> recepteurs(QObject &objet)
{
    QList<QObject *> liste;
    const QObjectPrivate::ConnectionData *liens = QObjectPrivate::get(&objet)->connections.loadAcquire();
    const QObjectPrivate::SignalVector *signaux = liens ? liens->signalVector.loadAcquire() : nullptr;
    // Index -1 holds the connections to every signal of the object.
    for (int i = -1; signaux && i < signaux->count(); ++i) {
        for (auto *c = signaux->at(i).first.loadRelaxed(); c; c = c->nextConnectionList.loadRelaxed()) {
            if (QObject *recepteur = c->receiver.loadRelaxed())
                liste.append(recepteur);
        }
    }
    return liste;
}

// Whether an object is this one or lies under it.
bool sous(const QObject &objet, const QObject &haut)
{
    for (const QObject *o = &objet; o; o = o->parent()) {
        if (o == &haut)
            return true;
    }
    return false;
}

// Whether code reached from an object is the window's own: the window, or an object of the
// program's classes but a control's or another window's own code over its own controls (a widget
// that is the object or holds it) and the windows others tied to the window (a widget outside it).
bool codeDeLaFenetre(const QObject &code, const QObject &objet, const QWidget &fenetre)
{
    if (&code == &fenetre)
        return true;
    if (classe(code).startsWith(u'Q'))
        return false;
    if (!code.isWidgetType())
        return true;
    return sous(code, fenetre) && !sous(objet, code);
}

// Every filter and every slot of the window's code over an object of the window, named.
QStringList codeAtteint(QWidget &fenetre)
{
    QStringList atteint;
    QList<QObject *> objets = fenetre.findChildren<QObject *>();
    objets.prepend(&fenetre);
    for (QObject *objet : std::as_const(objets)) {
        for (QObject *filtre : filtres(*objet)) {
            if (codeDeLaFenetre(*filtre, *objet, fenetre))
                atteint.append(nomme(*filtre) + QStringLiteral(" filters ") + nomme(*objet));
        }
        for (QObject *recepteur : recepteurs(*objet)) {
            if (codeDeLaFenetre(*recepteur, *objet, fenetre))
                atteint.append(nomme(*recepteur) + QStringLiteral(" takes a signal of ") + nomme(*objet));
        }
    }
    return atteint;
}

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
    void partiesDeLaFenetre();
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

    delete w.fin.partie(new Compteur); // a part deleted before the window goes is passed over
    w.fin.couper();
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

    w.fin.couper();
    w.champ->setText(QStringLiteral("a"));
    w.setObjectName(QStringLiteral("w"));

    QCOMPARE(w.voisin->text(), QStringLiteral("a"));
    QCOMPARE(suivi, 1);
}

// Every part of the main window is cut off with it, however the window holds it: once its end has
// cut it, every object of the window is walked, with what filters its events and what its signals
// reach, and no object of the program's classes is left among them but a control's or another
// window's own code over its own controls. The walk sees the parts before the cut, and a part the
// window made without handing it to its end after it.
void TestFinFenetre::partiesDeLaFenetre()
{
    EnvironnementTest env;
    Form1 f;
    SondeForm1 s(f);
    const QStringList avant = codeAtteint(f);
    QVERIFY(avant.contains(QStringLiteral("EvenementsChamps filters BoiteCombo Combo(0)")));
    QVERIFY(avant.contains(QStringLiteral("CommandeFichiers takes a signal of QAction mnuOuvrir")));

    s.fin.couper();

    QVERIFY2(codeAtteint(f).isEmpty(), qPrintable(codeAtteint(f).join(u'\n')));
    auto *oubliee = new Compteur;
    oubliee->setParent(&f);
    s.Combo[0]->installEventFilter(oubliee);
    QObject::connect(s.mnu(QStringLiteral("mnuOuvrir")), &QAction::triggered, oubliee, [] {});
    QStringList restes = codeAtteint(f);
    restes.sort();
    QCOMPARE(restes,
             QStringList({QStringLiteral("(anonymous namespace)::Compteur filters BoiteCombo Combo(0)"),
                          QStringLiteral("(anonymous namespace)::Compteur takes a signal of QAction mnuOuvrir")}));
}

QTEST_MAIN(TestFinFenetre)
#include "TestFinFenetre.moc"
