/*
 * Tests the main window's comparison command from start to end. Each test writes sample sheet
 * files, queues answers for the file dialogs in the test environment, triggers the menu action and
 * checks what the comparison window showed. A 5 ms timer started in init polls for an active,
 * visible Frm_Compare, records its labels, group boxes and option buttons in a Vue, and closes it,
 * so m_vues holds one Vue for each window shown. marques drops the two title labels from the bold
 * list, leaving only the fields marked as differing. cleanup stops and disconnects the timer
 * before destroying the window harness.
 */
#include "Echantillons.h"
#include "FenetreTest.h"

#include "compare/ConceptionCompare.h"
#include "compare/Frm_Compare.h"
#include "compare/TableComparaison.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "widgets/BoutonOption.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace {

using C = ChampBloc::Contenu;

// What the comparison window showed: every label's text, what is bold, the option buttons set,
// the title and tooltips.
struct Vue
{
    QString titre;
    // Keyed by object name; QMap::insert replaces, so two labels sharing a name keep only the last
    // one found.
    QMap<QString, QString> textes;
    // Names of bold labels and bold group boxes together, sorted by regarder.
    QStringList gras;
    // Names of BoutonOption children whose valeur() is true.
    QStringList coches;
    QMap<QString, QString> infobulles;
    QStringList caches; // hidden labels
};

// Reads every QLabel, QGroupBox and BoutonOption below the window through findChildren, so nested
// widgets count too.
Vue regarder(const Frm_Compare &w)
{
    Vue v;
    v.titre = w.windowTitle();
    for (const QLabel *l : w.findChildren<QLabel *>()) {
        v.textes.insert(l->objectName(), l->text());
        if (l->font().bold())
            v.gras.append(l->objectName());
        if (!l->toolTip().isEmpty())
            v.infobulles.insert(l->objectName(), l->toolTip());
        if (l->isHidden())
            v.caches.append(l->objectName());
    }
    for (const QGroupBox *g : w.findChildren<QGroupBox *>()) {
        if (g->font().bold())
            v.gras.append(g->objectName());
    }
    for (const BoutonOption *b : w.findChildren<BoutonOption *>()) {
        if (b->valeur())
            v.coches.append(b->objectName());
    }
    // Sorting lets the tests compare against literal sorted lists whatever order findChildren
    // returns.
    v.gras.sort();
    v.coches.sort();
    v.caches.sort();
    return v;
}

// The title labels are bold by design.
QStringList marques(const Vue &v)
{
    // Works on a copy; removeAll drops every occurrence of each title name.
    QStringList m = v.gras;
    m.removeAll(QStringLiteral("Lbl_Compare1"));
    m.removeAll(QStringLiteral("Lbl_Compare2"));
    return m;
}

} // namespace

// The comparison command of the main window: its dialogs, its messages, and the window it shows.
class TestForm1Comparaison : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void colonnesMarquesTitres();
    void memeFichierSansMarque();
    void champsSelonFormats_data();
    void champsSelonFormats();
    void chaqueComparaisonRepartDeZero();
    void annulation_data();
    void annulation();
    void fichierIllisible_data();
    void fichierIllisible();
    void dialoguesEnAnglais();
    void etiquettesSansChevauchement();

private:
    // Compares the two files in the window; each comparison window shown is looked at and closed.
    void comparer(const QString &premier, const QString &second);
    QString fiche(const QString &nom, const QByteArray &bloc);

    // Recreated in each init, so no test sees another test's window, dialogs or files.
    std::unique_ptr<FenetreTest> m_t;
    // Fires from the event loop while the comparison window is the active modal widget, which is
    // how the test gets to look at it and close it.
    QTimer m_veille;
    // One Vue per comparison window caught by the timer, in the order they were shown.
    QList<Vue> m_vues;
};

void TestForm1Comparaison::init()
{
    m_t = std::make_unique<FenetreTest>();
    m_vues.clear();
    // The 5 ms poll only has to be short enough not to slow the tests; the window stays open until
    // the timer closes it.
    m_veille.setInterval(5);
    connect(&m_veille, &QTimer::timeout, this, [this] {
        auto *w = qobject_cast<Frm_Compare *>(QApplication::activeModalWidget());
        // Other modal dialogs, and a comparison window not yet shown, are left alone.
        if (!w || !w->isVisible())
            return;
        m_vues.append(regarder(*w));
        w->close();
    });
    m_veille.start();
}

void TestForm1Comparaison::cleanup()
{
    m_veille.stop();
    // init connects again each time; without this disconnect the lambdas would pile up and each
    // window would be recorded more than once.
    m_veille.disconnect();
    m_t.reset();
}

QString TestForm1Comparaison::fiche(const QString &nom, const QByteArray &bloc)
{
    // The path lies inside the test environment, so relative names such as "fiches/Poste 12.trvx"
    // end up in subfolders of it.
    const QString chemin = m_t->env.chemin(nom);
    ecrireFiche(chemin, bloc);
    return chemin;
}

void TestForm1Comparaison::comparer(const QString &premier, const QString &second)
{
    // The answers are consumed in order by the first and second file dialogs; an empty QString
    // cancels that dialog, as annulation relies on.
    m_t->env.dialogues.choisir(premier);
    m_t->env.dialogues.choisir(second);
    m_t->s.mnu(QStringLiteral("mnuComparerParam"))->trigger();
}

void TestForm1Comparaison::colonnesMarquesTitres()
{
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    const QString a = fiche(QStringLiteral("fiches/Poste 12.trvx"), v6);
    // The second file differs from the first in MAG field 13, combo 7 emptied, both phase options
    // flipped and the verifier set.
    const QString b = fiche(QStringLiteral("autres/Poste 12 bis.trvx"),
                            // clang-format off
                            avecChamps(v6, {{mag(13), texte("43")},
                                            {{C::Combo, 7}, texte("")},
                                            {{C::OptionPhase, 1}, ElementBloc::deBooleen(true)},
                                            {{C::OptionPhase, 2}, ElementBloc::deBooleen(false)},
                                            {{C::Verificateur, 0}, texte("DURAND")}}));
    // clang-format on
    const FicheParametres avant = m_t->f.ficheActuelle();
    const QString legendeAvant = m_t->f.windowTitle();
    comparer(a, b);

    // Exactly one window, so the timer caught it once and the command showed nothing else.
    QCOMPARE(m_vues.size(), 1);
    const Vue &v = m_vues.first();
    QCOMPARE(v.titre, QStringLiteral("Comparaison des fichiers"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_ComboMAG1(13)")), QStringLiteral("42"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_ComboMAG2(13)")), QStringLiteral("43"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_Combo1(7)")), QStringLiteral("MARTIN"));
    // The emptied combo 7 of the second file shows as "##" rather than nothing.
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_Combo2(7)")), QStringLiteral("##"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_ComboMAG2(102)")), QStringLiteral("DURAND"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_ComboMAG1(116)")), QStringLiteral("+10°"));
    // Only the second column's differing values and Frame2 are bold; the first column's values are
    // never marked here.
    QCOMPARE(marques(v), (QStringList{"Frame2", "Lbl_Combo2(7)", "Lbl_ComboMAG2(102)", "Lbl_ComboMAG2(13)"}));
    QCOMPARE(v.coches, (QStringList{"Opt1_SR(1)", "Opt2_SR(1)", "Option1_Phase(2)", "Option2_Phase(1)"}));
    // Titles show "...\" and the file name alone, whatever folder the file is in; the full path
    // goes to the tooltip.
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_Compare1")), QStringLiteral("...\\Poste 12.trvx"));
    QCOMPARE(v.textes.value(QStringLiteral("Lbl_Compare2")), QStringLiteral("...\\Poste 12 bis.trvx"));
    QCOMPARE(v.infobulles.value(QStringLiteral("Lbl_Compare1")), a);
    QCOMPARE(v.infobulles.value(QStringLiteral("Lbl_Compare2")), b);

    // Both chosen paths are remembered in the settings for the next comparison.
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Compare1), a);
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Compare2), b);
    // The command raises no message, leaves no progress window or temporary file, and does not
    // touch the main window's sheet or caption.
    QCOMPARE(m_t->env.dialogues.messages().size(), 0);
    QVERIFY(!m_t->s.Frm_SaveEnCours().isVisible());
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(m_t->f.ficheActuelle(), avant);
    QCOMPARE(m_t->f.windowTitle(), legendeAvant);
    QVERIFY(!m_t->f.findChild<Frm_Compare *>());
}

void TestForm1Comparaison::memeFichierSansMarque()
{
    // A file compared with itself must mark nothing, including fields empty on both sides.
    const QString a = fiche(QStringLiteral("Poste 12.trvx"), echantillon(QStringLiteral("V5")));
    comparer(a, a);
    QCOMPARE(m_vues.size(), 1);
    QCOMPARE(marques(m_vues.first()), QStringList());
    // An empty field equal on both sides stays empty instead of showing "##".
    QCOMPARE(m_vues.first().textes.value(QStringLiteral("Lbl_ComboMAG2(106)")), QString());
    QCOMPARE(m_vues.first().textes.value(QStringLiteral("Lbl_ComboMAG2(102)")), QStringLiteral("LEROY"));
}

// Fields one file's layout lacks: the short version-6 layout shows welding fields 57 to 60 empty
// and they are marked against a long file in either order; a plain "Version 3" file hides the
// names in both columns.
void TestForm1Comparaison::champsSelonFormats_data()
{
    QTest::addColumn<QString>("gauche");
    QTest::addColumn<QString>("droite");
    QTest::addColumn<QStringList>("textes"); // "label=text"
    QTest::addColumn<QStringList>("marquees");
    QTest::addColumn<QStringList>("caches");
    // These four second-column labels are expected marked in both V6 orders, whichever file is on
    // the left.
    const QStringList decalages{"Lbl_ComboMAG2(110)", "Lbl_ComboMAG2(111)", "Lbl_ComboMAG2(112)", "Lbl_ComboMAG2(116)"};
    // clang-format off
    QTest::addRow("short V6 against long")
        << "V6Court" << "V6Long"
        << QStringList{"Lbl_ComboMAG1(110)=", "Lbl_ComboMAG2(110)=0.5", "Lbl_ComboMAG1(116)=", "Lbl_ComboMAG2(116)=+10°"}
        << decalages << QStringList{};
    QTest::addRow("long V6 against short")
        << "V6Long" << "V6Court"
        << QStringList{"Lbl_ComboMAG1(111)=-0.5", "Lbl_ComboMAG2(111)=##", "Lbl_ComboMAG1(112)=ISO 15614-1",
                       "Lbl_ComboMAG2(112)=##"}
        << decalages << QStringList{};
    // V3 against V6: the values of field 101 agree, field 54 is marked, and fields 102 and 103 are
    // hidden in both columns.
    QTest::addRow("plain V3 against long V6")
        << "V3" << "V6Long" << QStringList{"Lbl_ComboMAG1(101)=12.5", "Lbl_ComboMAG2(101)=12.5"}
        << QStringList{"Lbl_ComboMAG2(54)"}
        << QStringList{"Lbl_ComboMAG1(102)", "Lbl_ComboMAG1(103)", "Lbl_ComboMAG2(102)", "Lbl_ComboMAG2(103)"};
    // clang-format on
}

void TestForm1Comparaison::champsSelonFormats()
{
    QFETCH(QString, gauche);
    QFETCH(QString, droite);
    QFETCH(QStringList, textes);
    QFETCH(QStringList, marquees);
    QFETCH(QStringList, caches);
    const QString a = fiche(QStringLiteral("a.trvx"), echantillon(gauche));
    comparer(a, fiche(QStringLiteral("b.trvx"), echantillon(droite)));
    QCOMPARE(m_vues.size(), 1);
    const Vue &v = m_vues.first();
    for (const QString &t : textes) {
        // The label is the text before '='; rebuilding "label=value" makes a failing QCOMPARE
        // print both expected and shown text.
        const QString label = t.section(QLatin1Char('='), 0, 0);
        QCOMPARE(label + QLatin1Char('=') + v.textes.value(label), t);
    }
    const QStringList m = marques(v);
    // Containment only: other marks are allowed, but each listed one must be there.
    for (const QString &label : marquees)
        QVERIFY2(m.contains(label), qPrintable(label + QStringLiteral(" not marked: ") + m.join(u' ')));
    // Hidden labels are compared exactly; regarder sorts them and the data rows list them sorted.
    QCOMPARE(v.caches, caches);
}

// Closing the window drops it: a second comparison shows nothing of the first.
void TestForm1Comparaison::chaqueComparaisonRepartDeZero()
{
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    const QString a = fiche(QStringLiteral("a.trvx"), v6);
    // b differs from a only by MAG field 24 emptied, so the first window marks exactly that field.
    const QString b = fiche(QStringLiteral("b.trvx"), avecChamps(v6, {{mag(24), texte("")}}));
    comparer(a, b);
    // Comparing b with itself must show no mark; a window reused from the first comparison would
    // still show field 24 marked and "##".
    comparer(b, b);
    QCOMPARE(m_vues.size(), 2);
    QCOMPARE(marques(m_vues[0]), QStringList{"Lbl_ComboMAG2(24)"});
    QCOMPARE(m_vues[0].textes.value(QStringLiteral("Lbl_ComboMAG2(24)")), QStringLiteral("##"));
    QCOMPARE(marques(m_vues[1]), QStringList());
    QCOMPARE(m_vues[1].textes.value(QStringLiteral("Lbl_ComboMAG2(24)")), QString());
}

void TestForm1Comparaison::annulation_data()
{
    // When false, the first dialog gets a file and the second is cancelled.
    QTest::addColumn<bool>("premier"); // the first dialog is cancelled, else the second
    QTest::addRow("first dialog") << true;
    QTest::addRow("second dialog") << false;
}

// A cancelled dialog ends the command at once; only a choice made is remembered.
void TestForm1Comparaison::annulation()
{
    QFETCH(bool, premier);
    const QString a = fiche(QStringLiteral("a.trvx"), echantillon(QStringLiteral("V5")));
    // Seeding both settings shows which of them the command overwrites.
    ReglagesRegistre::ecrire(CleRegistre::Compare1, QStringLiteral("/avant/1.trvx"));
    ReglagesRegistre::ecrire(CleRegistre::Compare2, QStringLiteral("/avant/2.trvx"));
    // An empty second answer cancels the second dialog; when premier is true the command ends
    // before that answer is used.
    comparer(premier ? QString() : a, QString());
    QCOMPARE(m_vues.size(), 0);
    QCOMPARE(m_t->env.dialogues.messages().size(), 0);
    // One file dialog when the first is cancelled, two otherwise: no dialog opens after a cancel.
    QCOMPARE(m_t->env.dialogues.dialoguesFichier().size(), premier ? 1 : 2);
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Compare1), premier ? QStringLiteral("/avant/1.trvx") : a);
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Compare2), QStringLiteral("/avant/2.trvx"));
    // The first dialog starts in the folder of the remembered Compare1 path, "/avant".
    QCOMPARE(m_t->env.dialogues.dialoguesFichier().first().dossierDepart, QStringLiteral("/avant"));
}

void TestForm1Comparaison::fichierIllisible_data()
{
    QTest::addColumn<bool>("premier"); // the first file is the unreadable one, else the second
    QTest::addRow("first file") << true;
    QTest::addRow("second file") << false;
}

// A file that cannot be read is said, naming it, and no window shows.
void TestForm1Comparaison::fichierIllisible()
{
    QFETCH(bool, premier);
    const QString bon = fiche(QStringLiteral("bon.trvx"), echantillon(QStringLiteral("V5")));
    const QString mauvais = m_t->env.chemin(QStringLiteral("mauvais.trvx"));
    // Plain bytes rather than a sheet container, so reading it fails whichever side it is on.
    ecrireOctets(mauvais, "no sheet at all");
    comparer(premier ? mauvais : bon, premier ? bon : mauvais);
    QCOMPARE(m_vues.size(), 0);
    // A single critical message naming the bad file, with no progress window or temporary file
    // left behind.
    QCOMPARE(m_t->env.dialogues.messages().size(), 1);
    QVERIFY2(m_t->env.dialogues.dernierTexte().contains(QStringLiteral("mauvais.trvx")),
             qPrintable(m_t->env.dialogues.dernierTexte()));
    QCOMPARE(m_t->env.dialogues.messages().first().icone, Icone::Critique);
    QVERIFY(!m_t->s.Frm_SaveEnCours().isVisible());
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestForm1Comparaison::dialoguesEnAnglais()
{
    m_t->s.str_Language = Langue::En;
    // Both dialogs are cancelled; only the first dialog's title and filter are checked, in
    // English.
    comparer(QString(), QString());
    const DialogueFichier d = m_t->env.dialogues.dialoguesFichier().first();
    QCOMPARE(d.titre, QStringLiteral("Select to compare File 1"));
    QCOMPARE(d.filtre, QStringLiteral("Sheet welding parameter (*.trvx)"));
}

// Captions and values never cover one another (rows of the design overlap by a pixel, which
// shows nothing), and each stays in its column.
void TestForm1Comparaison::etiquettesSansChevauchement()
{
    Frm_Compare w;
    // Design values are divided by t to get widget pixels, and label positions multiplied by t to
    // compare with them.
    const int t = 15;
    QList<QLabel *> labels = w.findChildren<QLabel *>();
    for (QLabel *a : labels) {
        // A label belongs to column 1 once its scaled x reaches GaucheColonne + DecalageDroite,
        // otherwise to column 0.
        const int colonne = a->x() * t < ConceptionCompare::GaucheColonne + ConceptionCompare::DecalageDroite ? 0 : 1;
        // Integer division: the column's left edge in pixels is rounded down from the design
        // value.
        const int gauche = (ConceptionCompare::GaucheColonne + colonne * ConceptionCompare::DecalageDroite) / t;
        QVERIFY2(a->width() > 0, qPrintable(a->objectName()));
        QVERIFY2(a->x() >= gauche && a->geometry().right() < gauche + ConceptionCompare::LargeurColonne / t,
                 qPrintable(a->objectName()));
        QVERIFY2(w.rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QLabel *b : labels) {
            // Overlaps one pixel high are allowed, as the design's rows share a pixel; anything
            // taller fails with both names.
            if (a != b && (a->geometry() & b->geometry()).height() > 1)
                QFAIL(qPrintable(a->objectName() + QStringLiteral(" covers ") + b->objectName()));
        }
    }
}

QTEST_MAIN(TestForm1Comparaison)
#include "TestForm1Comparaison.moc"
