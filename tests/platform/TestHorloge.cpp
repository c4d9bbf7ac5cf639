#include "Utilisateur.h"

#include "platform/Horloge.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

// The program's one wait inside a command: the windows repaint and the timers run, the user's keys
// and clicks stay queued until the command has returned, and come then in the order they were
// given. A dialog the command opens takes its own.
class TestHorloge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_fenetre.reset(); }

    void saisieRetenue_data();
    void saisieRetenue();
    void peintureEtMinuteries();
    void dialogueDeLaCommande();

private:
    // A window of a line and a button, shown and active, the focus in the line.
    std::unique_ptr<QWidget> m_fenetre;
    QLineEdit *m_ligne = nullptr;
    QPushButton *m_bouton = nullptr;
    int m_clics = 0;
};

void TestHorloge::init()
{
    Horloge::definirEchelle(1);
    m_fenetre = std::make_unique<QWidget>();
    auto *disposition = new QVBoxLayout(m_fenetre.get());
    disposition->addWidget(m_ligne = new QLineEdit);
    disposition->addWidget(m_bouton = new QPushButton(QStringLiteral("OK")));
    m_clics = 0;
    connect(m_bouton, &QPushButton::clicked, this, [this] { ++m_clics; });
    m_fenetre->show();
    m_fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenetre.get()));
    m_ligne->setFocus();
}

void TestHorloge::saisieRetenue_data()
{
    QTest::addColumn<int>("duree");    // ms; 0 is one pass
    QTest::addColumn<bool>("pendant"); // given while the wait runs, else just before it
    QTest::addRow("one pass, given before") << 0 << false;
    QTest::addRow("a wait, given before") << 50 << false;
    QTest::addRow("a wait, given while it runs") << 50 << true;
}

void TestHorloge::saisieRetenue()
{
    QFETCH(int, duree);
    QFETCH(bool, pendant);
    const auto donner = [this] {
        Utilisateur::frapper(Qt::Key_A);
        Utilisateur::cliquer(m_bouton);
        Utilisateur::frapper(Qt::Key_B);
    };
    if (pendant)
        QTimer::singleShot(duree / 5, this, donner);
    else
        donner();
    Horloge::attendre(duree);
    QCOMPARE(m_ligne->text(), QString());
    QCOMPARE(m_clics, 0);

    Utilisateur::livrer();
    QCOMPARE(m_clics, 1);
    // The click took the focus from the line: "b" came after it, as it was given.
    QCOMPARE(m_ligne->text(), QStringLiteral("a"));
}

void TestHorloge::peintureEtMinuteries()
{
    int peintures = 0;
    struct Temoin : QObject
    {
        int &compte;
        explicit Temoin(int &c)
            : compte(c)
        {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            compte += e->type() == QEvent::Paint;
            return false;
        }
    } temoin(peintures);
    QCoreApplication::processEvents();
    m_ligne->installEventFilter(&temoin);
    m_ligne->update();
    bool minuterie = false;
    QTimer::singleShot(0, this, [&] { minuterie = true; });
    Horloge::attendre(0);
    QVERIFY(peintures > 0);
    QVERIFY(minuterie);
}

// The dialog's own loop is not the command's wait: the user answers it.
void TestHorloge::dialogueDeLaCommande()
{
    Horloge::attendre(10);
    QDialog dialogue(m_fenetre.get());
    auto *reponse = new QLineEdit(&dialogue);
    connect(reponse, &QLineEdit::returnPressed, &dialogue, &QDialog::accept);
    QTimer::singleShot(0, this, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dialogue));
        reponse->setFocus();
        Utilisateur::frapper(Qt::Key_O);
        Utilisateur::frapper(Qt::Key_Return);
    });
    QCOMPARE(dialogue.exec(), int(QDialog::Accepted));
    QCOMPARE(reponse->text(), QStringLiteral("o"));
}

QTEST_MAIN(TestHorloge)
#include "TestHorloge.moc"
