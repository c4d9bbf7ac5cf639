#include "DialoguesAffiches.h"
#include "NavigateurExport.h"

#include "export/OptionsXLS.h"
#include "export/TextesExport.h"
#include "platform/Horloge.h"

#include <QDir>

#include <algorithm>

namespace {

namespace C = ChampArchive;
namespace I = InterrupteurXLS;

// A command of the browser that asks for a file, then works on the database.
enum class Commande {
    Csv,        // the database written as CSV
    Classeur,   // as a workbook
    Plafond,    // as a workbook, past the box that says not every record fits
    Concatener, // another database merged into it
};

} // namespace

Q_DECLARE_METATYPE(Commande)

// What the screen shows while a browser's command works after a dialog (its file dialog, or the
// box about the workbook's cap): the browser, repainted where the dialog stood, never the closed
// dialog.
class TestFrmBaseEcran : public QObject
{
    Q_OBJECT

private slots:
    void navigateurSousLeDialogue_data();
    void navigateurSousLeDialogue();
};

void TestFrmBaseEcran::navigateurSousLeDialogue_data()
{
    QTest::addColumn<Commande>("commande");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("dialogue"); // the rank of the dialog the work follows
    QTest::addRow("CSV") << Commande::Csv << "mnuConvertirCSV" << 0;
    QTest::addRow("workbook") << Commande::Classeur << "mnuConvertirXLS" << 0;
    QTest::addRow("workbook past its cap") << Commande::Plafond << "mnuConvertirXLS" << 1;
    QTest::addRow("merge") << Commande::Concatener << "mnuConcateneBase" << 0;
}

void TestFrmBaseEcran::navigateurSousLeDialogue()
{
    QFETCH(Commande, commande);
    QFETCH(QString, menu);
    QFETCH(int, dialogue);
    QByteArray texte = baseDeTest();
    if (commande == Commande::Plafond) {
        texte.clear();
        for (int i = 0; i <= TextesExport::PlafondXLS; ++i)
            texte += BaseExport::ligne(BaseExport::avec({{C::Gaz, QString::number(i)}}));
    }
    Navigateur n(Langue::Fr, 0, texte);
    // A workbook of one column costs the test little.
    OptionsXLS::Etats seulGaz{};
    seulGaz[I::TypeGaz] = OptionsXLS::Coche;
    OptionsXLS::ecrire(seulGaz, OptionsXLS::toutesCochees());

    DialoguesScriptes &d = n.env.dialogues;
    const QString dossier = n.env.chemin(QStringLiteral("exports"));
    QDir().mkpath(dossier);
    DialoguesAffiches affiches(d);
    switch (commande) {
    case Commande::Csv:
        d.choisir(dossier + QStringLiteral("/base.csv"));
        affiches.guetter(n.baseOuverte);
        break;
    case Commande::Classeur:
    case Commande::Plafond:
        d.choisir(dossier + QStringLiteral("/base.xlsx"));
        if (commande == Commande::Plafond)
            d.repondre(Reponse::OK); // the cap's box
        d.repondre(Reponse::Non);    // the workbook not opened
        // Past the cap, the workbook written in its folder.
        affiches.guetter(commande == Commande::Plafond ? dossier : n.baseOuverte);
        break;
    case Commande::Concatener: {
        const QString autre = dossier + QStringLiteral("/ArchivePA.trvd");
        QVERIFY(FichierCompresse::ecrire(autre, BaseExport::ligne(BaseExport::avec({{C::Intensite, "250"}}))));
        d.choisir(autre);
        // Read here while the database shown is read beside.
        affiches.guetter(autre);
        break;
    }
    }
    n.activer(*n.b);
    // The display's own pace: it hands the area a closed dialog uncovers over a moment later.
    Horloge::definirEchelle(1);

    n.declencher(qPrintable(menu));

    QCOMPARE(affiches.nonVus(), 0);
    const QList<DialoguesAffiches::Releve> &releves = affiches.releves();
    const auto apres = std::find_if(releves.cbegin(), releves.cend(),
                                    [dialogue](const DialoguesAffiches::Releve &r) { return r.dialogue == dialogue; });
    QVERIFY2(apres != releves.cend(), "the work opened no file after the dialog");
    QCOMPARE(apres->pixelsRestants, 0);
}

QTEST_MAIN(TestFrmBaseEcran)
#include "TestFrmBaseEcran.moc"
