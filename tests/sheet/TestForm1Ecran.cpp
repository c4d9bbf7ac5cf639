#include "DialoguesAffiches.h"
#include "Echantillons.h"
#include "FenetreTest.h"
#include "ImageEncodee.h"

#include "platform/Horloge.h"
#include "sheetfile/FichierFiche.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>

#include <memory>

namespace {

// A command of the sheet window that asks for a file, then works on it.
enum class Commande {
    Ouvrir,    // Ctrl+O: the sheet is read
    FichePdf,  // Ctrl+P: the PDF folder remembered, the page's pictures encoded
    OuvrirPdf, // a PDF handed to the viewer
    Photo,     // the assembly photo read
    Logo,      // the logo read
};

} // namespace

Q_DECLARE_METATYPE(Commande)

// What the screen shows while a command works on the file its dialog gave: the window, repainted
// where the dialog stood, never the closed dialog. The display keeps a closed window's pixels until
// the window under it repaints, which the command lets it do before the work.
class TestForm1Ecran : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fenetreSousLeDialogue_data();
    void fenetreSousLeDialogue();

private:
    // The dialog's answer, and the file whose opening starts the work.
    QString preparer(Commande commande);

    std::unique_ptr<FenetreTest> m;
    QString m_b; // a sheet other than the window's
};

void TestForm1Ecran::init()
{
    m = std::make_unique<FenetreTest>([this](EnvironnementTest &env) {
        const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
        m_b = env.chemin(QStringLiteral("fiches/Poste 43.trvx"));
        ecrireFiche(m_b, avecChamps(v6, {{mag(ChampMAG::NumeroParam), texte("43")}}));
        const QString a = env.chemin(QStringLiteral("fiches/Poste 42.trvx"));
        ecrireFiche(a, v6);
        return a;
    });
    m->afficher();
}

void TestForm1Ecran::cleanup()
{
    m.reset();
}

QString TestForm1Ecran::preparer(Commande commande)
{
    EnvironnementTest &env = m->env;
    switch (commande) {
    case Commande::Ouvrir:
        env.dialogues.choisir(m_b);
        return m_b;
    case Commande::FichePdf:
    case Commande::OuvrirPdf: {
        const QString pdf = env.chemin(QStringLiteral("pdf/Poste 42.pdf"));
        ecrireOctets(pdf, "%PDF-1.5\n%%EOF\n");
        env.dialogues.choisir(pdf);
        // The first file of the test's folder the command opens: the PDF, or the settings that
        // remember its folder.
        return QFileInfo(env.fichierReglages()).path();
    }
    case Commande::Photo:
    case Commande::Logo: {
        // A validated sheet takes no photo.
        m->s.Check_CordonOK->setChecked(false);
        const QString image = env.chemin(QStringLiteral("images/photo.jpg"));
        ecrireOctets(image, jpegGris(QSize(1600, 1200)));
        env.dialogues.choisir(image);
        // Not the default logo.
        env.dialogues.repondre(Reponse::Non);
        return image;
    }
    }
    return {};
}

void TestForm1Ecran::fenetreSousLeDialogue_data()
{
    QTest::addColumn<Commande>("commande");
    QTest::addColumn<QString>("menu");
    QTest::addRow("Ctrl+O, the sheet read") << Commande::Ouvrir << "mnuOuvrir";
    QTest::addRow("Ctrl+P, the page prepared") << Commande::FichePdf << "mnuPDF";
    QTest::addRow("a PDF opened") << Commande::OuvrirPdf << "mnuOuvrirFichePDF";
    QTest::addRow("the assembly photo read") << Commande::Photo << "mnuImageAssemblage";
    QTest::addRow("a logo read") << Commande::Logo << "mnuInsertLogo";
}

void TestForm1Ecran::fenetreSousLeDialogue()
{
    QFETCH(Commande, commande);
    QFETCH(QString, menu);
    // The display's own pace: it hands the area a closed dialog uncovers over a moment later.
    Horloge::definirEchelle(1);
    DialoguesAffiches affiches(m->env.dialogues);
    affiches.guetter(preparer(commande));
    m->activer();

    m->s.mnu(menu)->trigger();

    QCOMPARE(affiches.nonVus(), 0);
    const QList<DialoguesAffiches::Releve> &releves = affiches.releves();
    QVERIFY2(!releves.isEmpty() && releves.first().dialogue == 0, "the work opened no file after its dialog");
    QCOMPARE(releves.first().pixelsRestants, 0);
}

QTEST_MAIN(TestForm1Ecran)
#include "TestForm1Ecran.moc"
