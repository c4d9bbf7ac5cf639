/*
 * Tests BoiteCombo, the combo box, and BoutonOption, the option button. They check when each
 * signal fires: clic for a choice made by code, key or mouse, and change for a new text. They also
 * cover locking, sorting, bulk filling, popup sizing, and lists whose million rows are computed on
 * demand and become ordinary lists again once edited. QtTest runs init before each slot and
 * cleanup after it, so a test using m_boite always starts from a shown box holding "%", "V", "A"
 * with no entry chosen. Tests that need their own font, size or window build a local box under a
 * local QWidget, which deletes it.
 */
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

class TestBoiteCombo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void indexDepuisLeCodeCliqueToujours();
    void texteSansClic();
    void texteTapeNEstPasUnChoix();
    void saisieSansCompletion();
    void choixAuClavier();
    void viderEfface();
    void verrouRefuseToutChangement();
    void triee_data();
    void triee();
    void remplissageEnBloc();
    void listeOuverteCommeLaBoite();
    void listeAussiLargeQueSesElements_data();
    void listeAussiLargeQueSesElements();
    void ajoutEnBlocGardeLeChoix();
    void retirerLeChoix();
    void optionCliqueToujours();
    void dernierIndexSuitLaListe_data();
    void dernierIndexSuitLaListe();
    void choixRemetLEdition_data();
    void choixRemetLEdition();
    void listeCalculee();
    void ouvertureListeCalculee();
    void choixDansListeCalculee_data();
    void choixDansListeCalculee();
    void listeCalculeeRedevientOrdinaire_data();
    void listeCalculeeRedevientOrdinaire();

private:
    // Created in init and deleted in cleanup; reset to null so nothing reaches a freed box between
    // tests.
    BoiteCombo *m_boite = nullptr;
};

void TestBoiteCombo::init()
{
    m_boite = new BoiteCombo;
    // Indices 0 "%", 1 "V", 2 "A": the tests below rely on these positions.
    m_boite->ajouterElements({QStringLiteral("%"), QStringLiteral("V"), QStringLiteral("A")});
    m_boite->show();
    // Waits until the box is on screen, so that focus and key events sent by QTest reach it.
    QVERIFY(QTest::qWaitForWindowExposed(m_boite));
}

void TestBoiteCombo::cleanup()
{
    delete m_boite;
    m_boite = nullptr;
}

void TestBoiteCombo::indexDepuisLeCodeCliqueToujours()
{
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    // Choosing the entry already chosen still emits clic, so two calls on index 1 count two clics.
    m_boite->setIndexListe(1);
    m_boite->setIndexListe(1);
    QCOMPARE(clics.count(), 2);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    QCOMPARE(m_boite->indexListe(), 1);

    m_boite->setIndexListe(7); // outside the list: nothing
    QCOMPARE(clics.count(), 2);
    QCOMPARE(m_boite->indexListe(), 1);

    // -1 clears both the choice and the text, and emits no clic.
    m_boite->setIndexListe(-1);
    QCOMPARE(m_boite->indexListe(), -1);
    QCOMPARE(m_boite->texte(), QString());
    QCOMPARE(clics.count(), 2);
}

void TestBoiteCombo::texteSansClic()
{
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    QSignalSpy changes(m_boite, &BoiteCombo::change);
    m_boite->setTexte(QStringLiteral("12"));
    // The same text set a second time emits no change, so two calls count one change.
    m_boite->setTexte(QStringLiteral("12"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(clics.count(), 0);
    // Choosing an entry is a click, not a change of text.
    m_boite->setIndexListe(0);
    QCOMPARE(changes.count(), 1);
}

void TestBoiteCombo::texteTapeNEstPasUnChoix()
{
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    QSignalSpy changes(m_boite, &BoiteCombo::change);
    // The spies start before this call, so it accounts for the single clic checked at the end.
    m_boite->setIndexListe(2);
    m_boite->lineEdit()->selectAll();
    // Typing "V" over the selected "A" makes text that equals entry 1, yet the index stays -1:
    // text equal to an entry is not a choice of it.
    QTest::keyClicks(m_boite, QStringLiteral("V"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    QCOMPARE(m_boite->indexListe(), -1);
    // Enter on a typed text that equals an entry keeps it typed.
    QTest::keyClick(m_boite, Qt::Key_Return);
    QCOMPARE(m_boite->indexListe(), -1);
    // This one clic is the one from setIndexListe(2), so Enter added none.
    QCOMPARE(clics.count(), 1);
}

// The start of an entry typed stays as typed: nothing completes it from the list.
void TestBoiteCombo::saisieSansCompletion()
{
    // "Argon" starts with the letters typed below, so any completion would show up as "Argon" or
    // as a selected remainder.
    m_boite->ajouterElements({QStringLiteral("10.0"), QStringLiteral("Argon")});
    m_boite->setFocus();
    QTRY_VERIFY(m_boite->hasFocus());
    QTest::keyClicks(m_boite, QStringLiteral("ar"));
    QCOMPARE(m_boite->texte(), QStringLiteral("ar"));
    QVERIFY(!m_boite->lineEdit()->hasSelectedText());
    QVERIFY(!m_boite->completer());
}

void TestBoiteCombo::choixAuClavier()
{
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    m_boite->setIndexListe(0);
    QTest::keyClick(m_boite, Qt::Key_Down);
    QCOMPARE(m_boite->indexListe(), 1);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    // One clic from setIndexListe(0) and one from the Down key that moved the choice to 1.
    QCOMPARE(clics.count(), 2);
}

void TestBoiteCombo::viderEfface()
{
    m_boite->setIndexListe(1);
    QSignalSpy changes(m_boite, &BoiteCombo::change);
    m_boite->vider();
    QCOMPARE(m_boite->nombreElements(), 0);
    QCOMPARE(m_boite->texte(), QString());
    QCOMPARE(m_boite->indexListe(), -1);
    // One change, for the text going from "V" to empty.
    QCOMPARE(changes.count(), 1);
}

void TestBoiteCombo::verrouRefuseToutChangement()
{
    m_boite->setIndexListe(0);
    m_boite->setVerrouille(true);
    m_boite->setFocus();
    QTRY_VERIFY(m_boite->hasFocus());
    // The spy starts after the choice by code, so only the keys below could add clics.
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    QTest::keyClicks(m_boite, QStringLiteral("12"));
    QTest::keyClick(m_boite, Qt::Key_Down);
    // Alt+Down would open the popup; the check below that the view stays hidden covers it.
    QTest::keyClick(m_boite, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(m_boite->texte(), QStringLiteral("%"));
    QCOMPARE(m_boite->indexListe(), 0);
    QCOMPARE(clics.count(), 0);
    QVERIFY(!m_boite->view()->isVisible());
    // Code still sets a locked field.
    m_boite->setIndexListe(2);
    QCOMPARE(m_boite->texte(), QStringLiteral("A"));
}

void TestBoiteCombo::triee_data()
{
    QTest::addColumn<bool>("enBloc");
    QTest::newRow("one by one") << false;
    QTest::newRow("in one pass") << true;
}

void TestBoiteCombo::triee()
{
    QFETCH(bool, enBloc);
    BoiteCombo b;
    // The order checked below is by text, case aside: "1.5" precedes "10.0" because '.' sorts
    // before '0', and "acier", "Alu", "INOX" interleave regardless of capitals.
    b.setTriee(true);
    const QStringList ajout = {QStringLiteral("2.0"), QStringLiteral("10.0"), QStringLiteral("acier"),
                               QStringLiteral("1.5"), QStringLiteral("INOX")};
    if (enBloc) {
        b.ajouterElements(ajout);
    } else {
        for (const QString &e : ajout)
            b.ajouterElement(e);
    }
    // An entry added after the others still lands in sorted place.
    b.ajouterElement(QStringLiteral("Alu"));
    // clang-format off
    QCOMPARE(b.elements(), (QStringList{QStringLiteral("1.5"), QStringLiteral("10.0"), QStringLiteral("2.0"),
                                        QStringLiteral("acier"), QStringLiteral("Alu"), QStringLiteral("INOX")}));
    // clang-format on
}

void TestBoiteCombo::remplissageEnBloc()
{
    QStringList longueurs;
    for (int i = 1; i <= 9999; ++i)
        longueurs << QString::number(i);
    BoiteCombo b;
    // The typed "250" equals entry 249 once the list is filled, but must not become a choice.
    b.setTexte(QStringLiteral("250"));
    QSignalSpy clics(&b, &BoiteCombo::clic);
    QSignalSpy changes(&b, &BoiteCombo::change);
    QSignalSpy index(&b, &QComboBox::currentIndexChanged);
    b.ajouterElements(longueurs);
    QCOMPARE(b.nombreElements(), 9999);
    QCOMPARE(b.element(9998), QStringLiteral("9999"));
    QCOMPARE(b.texte(), QStringLiteral("250"));
    QCOMPARE(b.indexListe(), -1);
    // Filling 9999 entries in one pass emits no clic, no change and no currentIndexChanged.
    QCOMPARE(clics.count() + changes.count() + index.count(), 0);
}

// The popup list is made when the box is first opened or measured: it has the box's font even
// when the font came before it, and a long list still does not size the box.
void TestBoiteCombo::listeOuverteCommeLaBoite()
{
    QWidget fenetre;
    auto *ordinaire = new BoiteCombo(&fenetre);
    auto *vide = new BoiteCombo(&fenetre);
    auto *longue = new BoiteCombo(&fenetre);
    // vide and longue share a 30 px bold font; ordinaire keeps the default, so its size hint
    // serves as the baseline.
    QFont police = longue->font();
    police.setPixelSize(30);
    police.setBold(true);
    for (BoiteCombo *b : {vide, longue})
        b->setFont(police);
    // A 200-character item: if the items sized the box, longue's size hint would outgrow vide's.
    longue->ajouterElements({QString(200, QLatin1Char('8')), QStringLiteral("2")});
    longue->setGeometry(0, 0, 200, 40);

    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // The popup is opened through the QComboBox interface.
    static_cast<QComboBox *>(longue)->showPopup();
    QTRY_VERIFY(longue->view()->isVisible());
    QCOMPARE(longue->view()->font(), police);
    // With uniform item sizes the list lays rows out from one row's size instead of measuring each
    // item.
    QVERIFY(qobject_cast<QListView *>(longue->view())->uniformItemSizes());
    longue->hidePopup();

    // Equal hints show that the items did not size the box; the height check below shows that the
    // font did.
    QCOMPARE(longue->sizeHint(), vide->sizeHint());
    QVERIFY(vide->sizeHint().height() > ordinaire->sizeHint().height());
}

// An open list shows every item whole, however narrow its box; it is never narrower than the box.
void TestBoiteCombo::listeAussiLargeQueSesElements_data()
{
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<int>("largeurBoite");
    QTest::addColumn<bool>("calculee");
    const QStringList gaz = {QStringLiteral("Argon"), QStringLiteral("ARCAL Chrome (Ar + 2,5 % CO2 + 1 % H2)")};
    // Forty short items plus a long one, enough rows to need a scroll bar.
    const QStringList longue = QStringList(40, QStringLiteral("12.5")) << QStringLiteral("Mélange ternaire Ar He CO2");
    QTest::addRow("long gas name in a narrow box") << gaz << 90 << false;
    QTest::addRow("long list, scroll bar") << longue << 70 << false;
    QTest::addRow("short items in a wide box") << QStringList{QStringLiteral("A"), QStringLiteral("V")} << 160 << false;
    QTest::addRow("computed list, long name") << gaz << 90 << true;
    QTest::addRow("computed list, scroll bar") << longue << 70 << true;
}

void TestBoiteCombo::listeAussiLargeQueSesElements()
{
    QFETCH(QStringList, elements);
    QFETCH(int, largeurBoite);
    QFETCH(bool, calculee);
    QWidget fenetre;
    fenetre.resize(600, 400);
    auto *boite = new BoiteCombo(&fenetre);
    if (calculee) {
        // The caller knows its widest item: here, the longest text.
        const auto plusLong = std::max_element(elements.cbegin(), elements.cend(),
                                               [](const QString &a, const QString &b) { return a.size() < b.size(); });
        // The last argument is the index of the widest row: 1 for the gas list, and 40 for the
        // long list, since max_element returns the first longest text.
        boite->poserListeCalculee(
            int(elements.size()), [elements](int i) { return elements[i]; }, int(plusLong - elements.cbegin()));
    } else
        boite->ajouterElements(elements);
    boite->setGeometry(10, 10, largeurBoite, 24);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    static_cast<QComboBox *>(boite)->showPopup();
    QAbstractItemView *liste = boite->view();
    QTRY_VERIFY(liste->isVisible());
    // Each row must end before the viewport's right edge, not under the scroll bar, and be wider
    // than its own text.
    for (int i = 0; i < boite->nombreElements(); ++i) {
        const QRect place = liste->visualRect(liste->model()->index(i, 0));
        QVERIFY2(place.right() < liste->viewport()->width(), qPrintable(boite->element(i)));
        QVERIFY2(place.width() > liste->fontMetrics().horizontalAdvance(boite->element(i)),
                 qPrintable(boite->element(i)));
    }
    // With short items such as "A" and "V" in a 160 px box, the popup must still be at least 160
    // px wide.
    QVERIFY(liste->window()->width() >= largeurBoite);
    boite->hidePopup();
}

// A list that has items takes more after them; the entry chosen stays chosen.
void TestBoiteCombo::ajoutEnBlocGardeLeChoix()
{
    m_boite->setIndexListe(1);
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    // The new entries are appended with the duplicate "%" kept, and the choice at 1 is left alone
    // without a clic.
    m_boite->ajouterElements({QStringLiteral("mm"), QStringLiteral("%")});
    QCOMPARE(m_boite->elements(), (QStringList{"%", "V", "A", "mm", "%"}));
    QCOMPARE(m_boite->indexListe(), 1);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    QCOMPARE(clics.count(), 0);
}

void TestBoiteCombo::retirerLeChoix()
{
    m_boite->setIndexListe(1);
    m_boite->retirerElement(0);
    // Removing "%" shifts every later entry up by one.
    QCOMPARE(m_boite->indexListe(), 0); // the chosen "V" moved up
    m_boite->retirerElement(0);
    // Removing the chosen entry leaves nothing chosen, but its text "V" stays in the field.
    QCOMPARE(m_boite->indexListe(), -1);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    QCOMPARE(m_boite->elements(), QStringList{QStringLiteral("A")});
}

void TestBoiteCombo::optionCliqueToujours()
{
    QWidget groupe;
    auto *a = new BoutonOption(&groupe);
    auto *b = new BoutonOption(&groupe);
    QSignalSpy clics(a, &BoutonOption::clic);
    a->setValeur(true);
    // As with BoiteCombo, setting an option already set emits clic again, giving two.
    a->setValeur(true);
    QCOMPARE(clics.count(), 2);
    // Setting b clears a, its sibling under the same parent.
    b->setValeur(true);
    QVERIFY(!a->valeur());
    // Unsetting runs nothing and may leave the group with no option set.
    QSignalSpy clicsB(b, &BoutonOption::clic);
    b->setValeur(false);
    QVERIFY(!a->valeur() && !b->valeur());
    QCOMPARE(clicsB.count(), 0);
}

// The last entry equal to a text, looked up again after each way the list changes.
void TestBoiteCombo::dernierIndexSuitLaListe_data()
{
    QTest::addColumn<int>("changement");
    QTest::addRow("added") << 0;
    QTest::addRow("added at once") << 1;
    QTest::addRow("replaced") << 2;
    QTest::addRow("removed") << 3;
    QTest::addRow("emptied and filled again") << 4;
}

void TestBoiteCombo::dernierIndexSuitLaListe()
{
    QFETCH(int, changement);
    // The list is now "%", "V", "A", "V", "mm", so the last "V" is at 3.
    m_boite->ajouterElements({QStringLiteral("V"), QStringLiteral("mm")});
    QCOMPARE(m_boite->dernierIndexDe(QStringLiteral("V")), 3);
    QCOMPARE(m_boite->dernierIndexDe(QStringLiteral("kg")), -1);
    switch (changement) {
    case 0:
        m_boite->ajouterElement(QStringLiteral("kg"));
        break;
    case 1:
        m_boite->ajouterElements({QStringLiteral("V"), QStringLiteral("kg")});
        break;
    case 2:
        m_boite->remplacerElement(3, QStringLiteral("kg"));
        break;
    case 3:
        m_boite->retirerElement(0);
        break;
    default:
        m_boite->vider();
        m_boite->ajouterElements({QStringLiteral("kg"), QStringLiteral("V")});
        break;
    }
    // Each lookup must agree with lastIndexOf on the changed list: removing "%" moves the last "V"
    // to 2, and replacing index 3 by "kg" leaves the last "V" at 1.
    for (const QString &texte : {QStringLiteral("V"), QStringLiteral("kg"), QStringLiteral("%"), QStringLiteral("mm")})
        QCOMPARE(m_boite->dernierIndexDe(texte), int(m_boite->elements().lastIndexOf(texte)));
}

// Choosing an entry leaves the box's line edit as setting its text does, whatever the user left
// in it, also when the entry was chosen already, and also when the box was locked since: a
// read-only line edit hides its undo history, which comes back once the box is unlocked.
void TestBoiteCombo::choixRemetLEdition_data()
{
    QTest::addColumn<int>("saisie");
    QTest::addColumn<bool>("verrouillee");
    QTest::addRow("untouched") << 0 << false;
    QTest::addRow("cursor moved") << 1 << false;
    QTest::addRow("text selected") << 2 << false;
    QTest::addRow("typed and taken back") << 3 << false;
    QTest::addRow("typed over") << 4 << false;
    QTest::addRow("typed and undone") << 5 << false;
    QTest::addRow("untouched, then locked") << 0 << true;
    QTest::addRow("typed and taken back, then locked") << 3 << true;
    QTest::addRow("typed and undone, then locked") << 5 << true;
}

void TestBoiteCombo::choixRemetLEdition()
{
    QFETCH(int, saisie);
    QFETCH(bool, verrouillee);
    m_boite->setIndexListe(1);
    QLineEdit *e = m_boite->lineEdit();
    switch (saisie) {
    case 1:
        e->setCursorPosition(0);
        break;
    case 2:
        e->selectAll();
        break;
    case 3:
        // Text ends as "V" again but the line edit keeps an undo history and the modified flag.
        e->insert(QStringLiteral("9"));
        e->backspace();
        break;
    case 4:
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("12"));
        break;
    case 5:
        // After undo the text is "V" again, but a redo is now available.
        e->insert(QStringLiteral("9"));
        e->undo();
        break;
    default:
        break;
    }
    // Locking makes the line edit read-only, which hides the undo history until
    // setVerrouille(false) below.
    m_boite->setVerrouille(verrouillee);
    // The same entry is chosen again, so a box that skipped an unchanged choice would keep "12" or
    // the history.
    m_boite->setIndexListe(1);
    m_boite->setVerrouille(false);
    QCOMPARE(m_boite->texte(), QStringLiteral("V"));
    QCOMPARE(m_boite->indexListe(), 1);
    // The cursor sits at the end of "V", as setting the text leaves it.
    QCOMPARE(e->cursorPosition(), 1);
    QVERIFY(!e->hasSelectedText());
    QVERIFY(!e->isUndoAvailable());
    QVERIFY(!e->isRedoAvailable());
    QVERIFY(!e->isModified());
}

QTEST_MAIN(TestBoiteCombo)
#include "TestBoiteCombo.moc"

// A list of a million rows makes only the few texts that are shown or read; it acts as a list of
// texts: the count, an entry chosen by code with its clic and its text, nothing else run.
void TestBoiteCombo::listeCalculee()
{
    // Counts calls to the row maker, to show how few texts are made.
    int faits = 0;
    // The typed text must survive the list being replaced.
    m_boite->setTexte(QStringLiteral("tapé"));
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    QSignalSpy changes(m_boite, &BoiteCombo::change);
    m_boite->poserListeCalculee(1000000, [&faits](int i) {
        ++faits;
        return QStringLiteral("ligne %1").arg(i);
    });
    // Setting a million rows makes fewer than ten texts.
    QVERIFY2(faits < 10, qPrintable(QString::number(faits)));
    QCOMPARE(m_boite->nombreElements(), 1000000);
    QCOMPARE(m_boite->texte(), QStringLiteral("tapé"));
    QCOMPARE(m_boite->indexListe(), -1);
    // Reading the last row makes just that one text.
    QCOMPARE(m_boite->element(999999), QStringLiteral("ligne 999999"));
    m_boite->setIndexListe(5);
    QCOMPARE(m_boite->indexListe(), 5);
    QCOMPARE(m_boite->texte(), QStringLiteral("ligne 5"));
    // A choice by code in a computed list emits one clic and no change, as in an ordinary list.
    QCOMPARE(clics.count(), 1);
    QCOMPARE(changes.count(), 0);
    QVERIFY2(faits < 10, qPrintable(QString::number(faits)));
}

// Opening a list of a million computed rows, again and again, makes the texts of the rows it shows
// and no other: it is as wide as the widest row its maker names, deep in the list, whose text was
// made once when the list was given.
void TestBoiteCombo::ouvertureListeCalculee()
{
    constexpr int Lignes = 1000000;
    // Only this row gets the wide text; the others, i % 50, are at most two digits.
    constexpr int PlusLong = 777777;
    const QString large = QStringLiteral("ARCAL Chrome (Ar + 2,5 % CO2 + 1 % H2)");
    QWidget fenetre;
    fenetre.resize(400, 300);
    auto *boite = new BoiteCombo(&fenetre);
    // A 60 px box, far narrower than the wide text, so the popup width must come from the named
    // row.
    boite->setGeometry(10, 10, 60, 24);
    QSet<int> faites;
    int appels = 0;
    boite->poserListeCalculee(
        Lignes,
        [&](int i) {
            faites.insert(i);
            ++appels;
            return i == PlusLong ? large : QString::number(i % 50);
        },
        PlusLong);
    // The widest row's text was made when the list was given, before any opening.
    QVERIFY(faites.contains(PlusLong));
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

    QAbstractItemView *liste = boite->view();
    // Three openings, so that no text kept from one opening can mask work done on the next.
    for (int fois = 0; fois < 3; ++fois) {
        faites.clear();
        appels = 0;
        static_cast<QComboBox *>(boite)->showPopup();
        QTRY_VERIFY(liste->isVisible());
        QCoreApplication::processEvents();
        // Rows may be made twice per opening, but no row outside the visible set may be made.
        QVERIFY2(appels <= 2 * faites.size(), qPrintable(QString::number(appels)));
        for (int i : std::as_const(faites)) {
            const QRect place = liste->visualRect(liste->model()->index(i, 0));
            // Every row whose text was made must lie at least partly in the viewport.
            QVERIFY2(place.intersects(liste->viewport()->rect()), qPrintable(QString::number(i)));
        }
        QVERIFY(liste->viewport()->width() > liste->fontMetrics().horizontalAdvance(large));
        boite->hidePopup();
    }
}

// In the open list of a million computed rows, the keys move among the rows and Enter chooses
// one, as a click on a row does: the box takes that entry with its clic. A list opened on an
// entry chosen far down shows it.
void TestBoiteCombo::choixDansListeCalculee_data()
{
    QTest::addColumn<int>("depart"); // the entry chosen before the list opens; -1 none
    QTest::addColumn<QString>("touches");
    QTest::addColumn<int>("choisie");
    // clang-format off
    QTest::addRow("End then Enter") << -1 << "End Enter" << 999999;
    QTest::addRow("Down twice from the first row") << -1 << "Down Down Enter" << 2;
    QTest::addRow("Up at the top") << 0 << "Up Enter" << 0;
    QTest::addRow("a page down from far below") << 500000 << "PageDown Enter" << -2;
    QTest::addRow("Home") << 700000 << "Home Enter" << 0;
    QTest::addRow("a click on the third row shown") << 300000 << "click" << -3;
    // clang-format on
}

void TestBoiteCombo::choixDansListeCalculee()
{
    QFETCH(int, depart);
    QFETCH(QString, touches);
    QFETCH(int, choisie);
    constexpr int Lignes = 1000000;
    QWidget fenetre;
    fenetre.resize(400, 300);
    auto *boite = new BoiteCombo(&fenetre);
    boite->setGeometry(10, 10, 120, 24);
    // The last row is named as the widest, so sizing needs it and no other.
    boite->poserListeCalculee(
        Lignes, [](int i) { return QStringLiteral("ligne %1").arg(i); }, Lignes - 1);
    if (depart >= 0)
        boite->setIndexListe(depart);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    QSignalSpy clics(boite, &BoiteCombo::clic);
    static_cast<QComboBox *>(boite)->showPopup();
    QAbstractItemView *liste = boite->view();
    QTRY_VERIFY(liste->isVisible());
    const auto montree = [liste](int ligne) {
        return liste->visualRect(liste->model()->index(ligne, 0)).intersects(liste->viewport()->rect());
    };
    if (depart >= 0)
        QVERIFY(montree(depart));
    // The row at the viewport's top-left corner is the first one shown.
    const int premiere = liste->indexAt(QPoint(1, 1)).row();
    // Rows per page, from viewport height over one row's height: a 200 px viewport with 20 px rows
    // gives 10, so PageDown from 500000 expects 500010.
    const int parPage = liste->viewport()->height() / liste->visualRect(liste->model()->index(premiere, 0)).height();
    // Negative: rows counted from what the list shows.
    if (choisie == -2)
        choisie = depart + parPage;
    if (choisie == -3)
        choisie = premiere + 2;
    if (touches == u"click") {
        const QRect place = liste->visualRect(liste->model()->index(choisie, 0));
        // The pointer moves onto the row before the click, as a user's would.
        QTest::mouseMove(liste->viewport(), place.center());
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, place.center());
    } else {
        for (const QString &touche : touches.split(u' ')) {
            // Any word not listed, "Enter" included, becomes Return.
            const int code = touche == u"End" ? Qt::Key_End
                : touche == u"Home"           ? Qt::Key_Home
                : touche == u"Up"             ? Qt::Key_Up
                : touche == u"Down"           ? Qt::Key_Down
                : touche == u"PageDown"       ? Qt::Key_PageDown
                                              : Qt::Key_Return;
            QTest::keyClick(liste, Qt::Key(code));
        }
    }
    // Choosing a row closes the popup, which the checks below wait for.
    QTRY_VERIFY(!liste->isVisible());
    QCOMPARE(boite->indexListe(), choisie);
    QCOMPARE(boite->texte(), QStringLiteral("ligne %1").arg(choisie));
    // Keys that only move among the rows emit no clic; only the final choice does.
    QCOMPARE(clics.count(), 1);
}

// Any other change of a computed list makes it an ordinary one: its entries stay, the change is
// made on them, and the entry chosen stays chosen; emptying it leaves an empty ordinary list.
void TestBoiteCombo::listeCalculeeRedevientOrdinaire_data()
{
    QTest::addColumn<QString>("changement");
    QTest::addColumn<QStringList>("elements");
    QTest::addColumn<int>("choisi");
    QTest::addColumn<QString>("texte");
    // Computed again: the new list drops the choice, but the text "c1" stays in the field.
    QTest::addRow("emptied") << "vider" << QStringList{} << -1 << "";
    QTest::addRow("an entry added") << "ajouter" << QStringList{"c0", "c1", "c2", "x"} << 1 << "c1";
    QTest::addRow("entries added") << "ajouterPlusieurs" << QStringList{"c0", "c1", "c2", "x", "y"} << 1 << "c1";
    QTest::addRow("an entry replaced") << "remplacer" << QStringList{"c0", "c1", "x"} << 1 << "c1";
    QTest::addRow("the first entry removed") << "retirer" << QStringList{"c1", "c2"} << 0 << "c1";
    QTest::addRow("computed again") << "poser" << QStringList{"d0", "d1"} << -1 << "c1";
}

void TestBoiteCombo::listeCalculeeRedevientOrdinaire()
{
    QFETCH(QString, changement);
    QFETCH(QStringList, elements);
    QFETCH(int, choisi);
    QFETCH(QString, texte);
    // Three computed rows c0, c1, c2, with c1 chosen before the change.
    m_boite->poserListeCalculee(3, [](int i) { return QStringLiteral("c%1").arg(i); });
    m_boite->setIndexListe(1);
    QSignalSpy clics(m_boite, &BoiteCombo::clic);
    if (changement == u"vider")
        m_boite->vider();
    else if (changement == u"ajouter")
        m_boite->ajouterElement(QStringLiteral("x"));
    else if (changement == u"ajouterPlusieurs")
        m_boite->ajouterElements({QStringLiteral("x"), QStringLiteral("y")});
    else if (changement == u"remplacer")
        m_boite->remplacerElement(2, QStringLiteral("x"));
    else if (changement == u"retirer")
        m_boite->retirerElement(0);
    else
        m_boite->poserListeCalculee(2, [](int i) { return QStringLiteral("d%1").arg(i); });
    QCOMPARE(m_boite->elements(), elements);
    QCOMPARE(m_boite->nombreElements(), int(elements.size()));
    QCOMPARE(m_boite->indexListe(), choisi);
    QCOMPARE(m_boite->texte(), texte);
    // The spy starts after the choice, so none of these changes may emit a clic.
    QCOMPARE(clics.count(), 0);
}
