#include "FichesTest.h"
#include "SondeForm1.h"

#include "platform/ReglagesRegistre.h"
#include "sheet/Form1.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <memory>
#include <optional>

namespace {

using Q = QuestionSauvegarde;

// How the sheet in the window stands when the command runs, and what the user does.
enum class Cas {
    Inchangee, // no question
    Non,
    Annuler,
    OuiEcrite,    // the sheet has a file: saved
    OuiRefusee,   // no parameter number
    OuiAnnulee,   // a new sheet, the save dialog cancelled
    OuiEchouee,   // the disk refuses every write
    SansQuestion, // a language that asks nothing, the sheet changed and bound to a file
};

const char *nomCommande(Q c)
{
    static const char *const noms[] = {"new", "open", "recent", "quit", "close", "copy"};
    return noms[int(c)];
}

} // namespace

Q_DECLARE_METATYPE(QuestionSauvegarde)
Q_DECLARE_METATYPE(Cas)

// The save question of each command of the window, and each outcome of the save that "Yes"
// starts: the command goes on only after an unchanged sheet, "No" or a written save. One program
// folder serves every case; each case gets its own window, dialogs and settings.
class TestForm1Fichiers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void questionsEtSuites_data();
    void questionsEtSuites();

private:
    bool lancer(Form1 &f, Q commande);

    std::unique_ptr<EnvironnementTest> m_env;
    std::optional<DialoguesScriptes> m_dialogues;
    QString m_autre;    // the sheet that Open and Open recent read
    QString m_courante; // the file of the sheet in the window, when it has one
    QString m_temoin;   // a working file that only the end of the program removes
};

void TestForm1Fichiers::initTestCase()
{
    m_env = std::make_unique<EnvironnementTest>();
    m_autre = ficheSurDisque(*m_env, QStringLiteral("77"));
    m_courante = m_env->chemin(QStringLiteral("courante.trvx"));
}

void TestForm1Fichiers::init()
{
    m_dialogues.emplace();
    QFile::remove(m_courante);
    // The run's working folder, made anew once the end of the program removed it.
    m_temoin = DossierTemp() + QStringLiteral("/Copie de Donnees.Tmp");
    ecrireOctets(m_temoin, "left by a copy");
    for (const QString &cle : {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3, CleRegistre::Recent4})
        ReglagesRegistre::ecrire(cle, {});
    AffectFichierRecent(m_autre);
    ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("Fr"));
}

void TestForm1Fichiers::cleanup()
{
    m_dialogues.reset();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestForm1Fichiers::cleanupTestCase()
{
    m_env.reset();
}

void TestForm1Fichiers::questionsEtSuites_data()
{
    QTest::addColumn<Q>("commande");
    QTest::addColumn<Cas>("cas");
    QTest::addColumn<bool>("suite");
    const std::pair<Cas, const char *> cas[] = {
        {Cas::Inchangee, "unchanged"},     {Cas::Non, "no"},
        {Cas::Annuler, "cancel"},          {Cas::OuiEcrite, "yes, saved"},
        {Cas::OuiRefusee, "yes, refused"}, {Cas::OuiAnnulee, "yes, dialog cancelled"},
        {Cas::OuiEchouee, "yes, failed"},  {Cas::SansQuestion, "not asked"},
    };
    for (Q c : {Q::Nouveau, Q::Ouvrir, Q::OuvrirRecent, Q::Quitter, Q::Fermer}) {
        const bool fin = c == Q::Quitter || c == Q::Fermer;
        for (const auto &[k, nom] : cas) {
            const bool suite =
                k == Cas::Inchangee || k == Cas::Non || k == Cas::OuiEcrite || (k == Cas::SansQuestion && !fin);
            QTest::addRow("%s, %s", nomCommande(c), nom) << c << k << suite;
        }
    }
}

void TestForm1Fichiers::questionsEtSuites()
{
    QFETCH(Q, commande);
    QFETCH(Cas, cas);
    QFETCH(bool, suite);
    if (cas == Cas::SansQuestion)
        ReglagesRegistre::ecrire(CleRegistre::Langue, QStringLiteral("De"));
    Form1 f;
    SondeForm1 s(f);
    s.ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("GAZ X"));
    if (cas != Cas::OuiRefusee)
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    if (cas == Cas::Inchangee)
        s.MemoriserFiche();
    if (cas == Cas::OuiEcrite || cas == Cas::OuiEchouee || cas == Cas::SansQuestion)
        s.str_CheminTravail[SlotTravail::FicheEnCours] = m_courante;
    switch (cas) {
    case Cas::Non:
        m_dialogues->repondre(Reponse::Non);
        break;
    case Cas::Annuler:
        m_dialogues->repondre(Reponse::Annuler);
        break;
    case Cas::OuiEcrite:
    case Cas::OuiRefusee:
    case Cas::OuiEchouee:
        m_dialogues->repondre(Reponse::Oui);
        break;
    case Cas::OuiAnnulee:
        m_dialogues->repondre(Reponse::Oui);
        m_dialogues->choisir(QString());
        break;
    case Cas::Inchangee:
    case Cas::SansQuestion:
        break;
    }
    if (commande == Q::Ouvrir)
        m_dialogues->choisir(m_autre);

    bool fermee = false;
    {
        std::optional<EchecEcriture> disquePlein;
        if (cas == Cas::OuiEchouee)
            disquePlein.emplace(0);
        fermee = lancer(f, commande);
    }

    const QList<Message> &messages = m_dialogues->messages();
    if (cas == Cas::Inchangee || cas == Cas::SansQuestion) {
        QVERIFY(messages.isEmpty());
    } else {
        QVERIFY(!messages.isEmpty());
        const bool nommee = cas == Cas::OuiEcrite || cas == Cas::OuiEchouee;
        const QString nom = nommee ? m_courante : QStringLiteral("Nouvelle Fiche");
        const Message attendu = questionSauvegarde(commande, Langue::Fr, nom).value();
        QCOMPARE(messages.first().texte, attendu.texte);
        QCOMPARE(messages.first().titre, attendu.titre);
    }
    QCOMPARE(QFile::exists(m_courante), cas == Cas::OuiEcrite || (cas == Cas::SansQuestion && suite));

    switch (commande) {
    case Q::Nouveau:
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte().isEmpty(), suite);
        break;
    case Q::Ouvrir:
    case Q::OuvrirRecent:
        QCOMPARE(s.ComboMAG[ChampMAG::NumeroParam]->texte() == QStringLiteral("77"), suite);
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours] == m_autre, suite);
        break;
    case Q::Fermer:
        QCOMPARE(fermee, suite);
        Q_FALLTHROUGH();
    case Q::Quitter:
        QCOMPARE(!QFile::exists(m_temoin), suite);
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte(), QStringLiteral("GAZ X"));
        break;
    case Q::Copier:
        break;
    }
}

// Runs the command as the user does; for closing, whether the window closed.
bool TestForm1Fichiers::lancer(Form1 &f, Q commande)
{
    SondeForm1 s(f);
    switch (commande) {
    case Q::Nouveau:
        s.mnu(QStringLiteral("mnuNouvelleFiche"))->trigger();
        break;
    case Q::Ouvrir:
        s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        break;
    case Q::OuvrirRecent:
        emit s.sousMenu(QStringLiteral("mnuFichier"))->aboutToShow();
        s.mnu(QStringLiteral("mnuFichier1"))->trigger();
        break;
    case Q::Quitter:
        s.mnu(QStringLiteral("mnuQuitter"))->trigger();
        break;
    case Q::Fermer:
        return f.close();
    case Q::Copier:
        break;
    }
    return false;
}

QTEST_MAIN(TestForm1Fichiers)
#include "TestForm1Fichiers.moc"
