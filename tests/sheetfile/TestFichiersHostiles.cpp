#include "Echantillons.h"
#include "FenetreTest.h"
#include "FichesTest.h"
#include "OctetsHostiles.h"

#include "platform/DialoguesQt.h"
#include "platform/Horloge.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"
#include "sheetmodel/NomsChamps.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <sys/stat.h>

// The main window against files a user meets by mistake or by malice: sheets made read-only,
// damaged or foreign sheets, special files given as sheets, pictures that cannot be read.
namespace {

QByteArray fiche(const QList<MembreConteneur> &membres)
{
    return ConteneurFiche::assembler(membres).value();
}

QByteArray bloc(const QString &numero, const QString &designation = {})
{
    FicheParametres f;
    f.comboMAG[ChampMAG::NumeroParam] = numero;
    f.comboMAG[ChampMAG::Designation] = designation;
    f.comboMAG[ChampMAG::Gaz] = QStringLiteral("M21 Arcal");
    return BlocDonnees::ecrire(f);
}

// Counts the times a window is brought to the front.
class CompteurRemontees : public QObject
{
public:
    int remontees = 0;

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::ZOrderChange)
            ++remontees;
        return false;
    }
};

QWidget *splashVisible()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::SplashScreen)
            return w;
    }
    return nullptr;
}

} // namespace

class TestFichiersHostiles : public QObject
{
    Q_OBJECT

private slots:
    // A read-only sheet file is replaced like any other: the read-only mode goes first, and the
    // new file is writable. Root writes whatever the mode says, so the mode the program clears is
    // checked on a save that then fails: the old file stays whole, no longer read-only.
    void enregistrerUneFicheEnLectureSeule()
    {
        FenetreTest t;
        FicheParametres f = ficheTest();
        f.images = {};
        t.f.poserFiche(f);
        const QString chemin = t.env.chemin(QStringLiteral("lecture seule.trvx"));
        t.env.dialogues.choisir(chemin);
        t.s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
        const QByteArray avant = lireOctets(chemin);
        const auto lectureSeule = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QVERIFY(QFile::setPermissions(chemin, lectureSeule));

        t.s.ComboMAG[ChampMAG::Designation]->setTexte(QStringLiteral("Reprise"));
        {
            EchecEcriture disquePlein(BlocDonnees::ecrire(t.f.ficheActuelle()).size() + 10);
            t.s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
        }
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QCOMPARE(lireOctets(chemin), avant);
        QVERIFY(QFile::permissions(chemin) & QFileDevice::WriteOwner);

        QVERIFY(QFile::setPermissions(chemin, lectureSeule));
        t.env.dialogues.oublier();
        t.s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        QVERIFY(QFile::permissions(chemin) & QFileDevice::WriteOwner);
        QCOMPARE(OuvrirFiche(chemin).value().fiche.comboMAG[ChampMAG::Designation], QStringLiteral("Reprise"));
    }

    // A sheet file the reader cannot take whole is refused with a message that says why: nothing
    // of the sheet in the window changes and no list file takes anything from it.
    void ficheEndommagee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("raison");
        // clang-format off
        QTest::addRow("block over 1 MiB") << fiche({{"Donnees.Tmp", bloc("13", QString(10 * 1024 * 1024, u'x'))}})
                                          << "Ses données sont trop volumineuses (plus de 1 Mo)";
        QTest::addRow("no sheet at all") << octetsAuHasard(4000) << "endommagé";
        // Bytes that are no items of a block (a field full of them would stay in its pick list).
        QTest::addRow("random bytes as its data block") << fiche({{"Donnees.Tmp", octetsAuHasard(3000)}})
                                                        << "Ce fichier n'est pas une fiche paramètres";
        // A text opened and never closed would take the bytes after it into its field and list.
        QTest::addRow("a text never closed, 10 random bytes") << fiche({{"Donnees.Tmp", texteJamaisFerme(10)}})
                                                              << "Ce fichier n'est pas une fiche paramètres";
        QTest::addRow("a text never closed, 3,000 random bytes") << fiche({{"Donnees.Tmp", texteJamaisFerme(3000)}})
                                                                 << "Ce fichier n'est pas une fiche paramètres";
        // A member its count no longer names: the next save would lose it.
        QTest::addRow("a member after the last one counted")
            << fiche({{"Donnees.Tmp", bloc("13")}}) + membreHorsDuCompte()
            << "Ce fichier n'est pas une fiche paramètres";
        QTest::addRow("picture announcing millions of pixels")
            << fiche({{"Donnees.Tmp", bloc("13")}, {"Pic0.Tmp", bmpGeant()}}) << "endommagé";
        // clang-format on
    }
    void ficheEndommagee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, raison);
        FenetreTest t;
        t.s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("7"));
        t.s.MemoriserFiche();
        const FicheParametres avant = t.f.ficheActuelle();
        const auto listesAvant = fichiersListes(t.env);
        const QString chemin = t.env.chemin(QStringLiteral("endommagee.trvx"));
        ecrireOctets(chemin, octets);
        t.env.dialogues.choisir(chemin);
        t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QVERIFY2(t.env.dialogues.dernierTexte().contains(raison), qPrintable(t.env.dialogues.dernierTexte()));
        QCOMPARE(t.f.ficheActuelle(), avant);
        QCOMPARE(fichiersListes(t.env), listesAvant);
        QVERIFY(contenuTemp().isEmpty());
    }

    // A sheet whose field holds a control character (a tab pasted there in another program, a
    // stray byte) opens without a word: the field shows a blank in its place, which its list file
    // takes, and Save writes; every other field is as the file gives it.
    void caractereDeControle_data() { lignesCaracteresDeControle(); }
    void caractereDeControle()
    {
        QFETCH(QByteArray, caractere);
        FenetreTest t;
        const QByteArray propre = bloc("31", QStringLiteral("Cordon d'angle"));
        const auto ouvrirPuisEnregistrer = [&t](const QString &nom, const QByteArray &octets) {
            const QString chemin = t.env.chemin(nom);
            ecrireOctets(chemin, fiche({{"Donnees.Tmp", octets}}));
            t.env.dialogues.choisir(chemin);
            t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
            const FicheParametres lue = t.f.ficheActuelle();
            t.s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
            return std::pair{lue, ConteneurFiche::desassembler(lireOctets(chemin)).value().first().donnees};
        };
        const auto [attendue, blocAttendu] = ouvrirPuisEnregistrer(QStringLiteral("propre.trvx"), propre);
        const auto [lue, blocEcrit] =
            ouvrirPuisEnregistrer(QStringLiteral("d'ailleurs.trvx"),
                                  QByteArray(propre).replace("Cordon d'angle", "Cordon" + caractere + "d'angle"));
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        QCOMPARE(lue.comboMAG[ChampMAG::Designation], QStringLiteral("Cordon d'angle"));
        QCOMPARE(lue, attendue);
        QCOMPARE(blocEcrit, blocAttendu);
        QVERIFY(fichiersListes(t.env).value(QStringLiteral("DESIGNATION")).contains("\"Cordon d'angle\"\r\n"));
    }

    // A named pipe or a device given as a sheet, by Open or on the command line, is refused at
    // once: the program neither hangs nor runs out of memory.
    void fichierSpecial_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("ligneCommande");
        QTest::addRow("named pipe, Open") << QString() << false;
        QTest::addRow("named pipe, command line") << QString() << true;
        QTest::addRow("/dev/zero, Open") << QStringLiteral("/dev/zero") << false;
        QTest::addRow("/dev/zero, command line") << QStringLiteral("/dev/zero") << true;
    }
    void fichierSpecial()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, ligneCommande);
        EnvironnementTest env;
        if (chemin.isEmpty()) {
            chemin = env.chemin(QStringLiteral("tube.trvx"));
            QVERIFY(mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
        }
        if (!QFileInfo::exists(chemin))
            QSKIP("no such file here");
        Form1 f(ligneCommande ? chemin : QString());
        SondeForm1 s(f);
        if (!ligneCommande) {
            env.dialogues.choisir(chemin);
            s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        }
        QCOMPARE(env.dialogues.messages().size(), 1);
        QVERIFY(env.dialogues.dernierTexte().contains(QStringLiteral("n'est pas un fichier")));
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    }

    // A sheet named on the command line and refused at start-up says so in front of the splash:
    // the splash, brought back in front of the main window while it lasts, stays behind the
    // message, which keeps above it.
    void refusAuDemarrageDevantLeSplash()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("abimee.trvx"));
        ecrireOctets(chemin, octetsAuHasard(3000));
        Horloge::definirEchelle(1); // the splash lasts its four seconds
        DialoguesQt vraies;
        installerDialogues(&vraies);
        CompteurRemontees compteur;
        bool boiteVue = false;
        bool auDessus = false;
        QTimer guet;
        QObject::connect(&guet, &QTimer::timeout, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QWidget *splash = splashVisible();
            if (!boite || !splash || boiteVue)
                return;
            boiteVue = true;
            auDessus = boite->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            splash->installEventFilter(&compteur);
            QTest::qWait(100);
            splash->removeEventFilter(&compteur);
            boite->accept();
        });
        guet.start(10);
        Form1 f(chemin);
        guet.stop();
        installerDialogues(&env.dialogues);
        Horloge::definirEchelle(0);
        QVERIFY(boiteVue);
        QVERIFY(auDessus);
        QCOMPARE(compteur.remontees, 0);
    }

    // A photo that cannot be decoded does not vanish unsaid: the sheet opens without it and the
    // message names it.
    void photoIllisible_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("nom");
        QTest::addRow("French") << Langue::Fr << "la photo coupe macro";
        QTest::addRow("English") << Langue::En << "the macro-cut photo";
    }
    void photoIllisible()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, nom);
        FenetreTest t;
        t.s.str_Language = langue;
        const QString chemin = t.env.chemin(QStringLiteral("photo.trvx"));
        const QByteArray assemblage = ImageMembre::versBmp(photoTest(40, 30, Qt::green));
        ecrireOctets(chemin, fiche({{"Donnees.Tmp", bloc("21")}, {"Pic0.Tmp", assemblage}, {"Pic1.Tmp", "BM abîmée"}}));
        t.env.dialogues.choisir(chemin);
        t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        QCOMPARE(t.s.ComboMAG[ChampMAG::NumeroParam]->texte(), QStringLiteral("21"));
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QVERIFY(t.env.dialogues.dernierTexte().contains(nom));
        QVERIFY(t.env.dialogues.dernierTexte().contains(chemin));
        QVERIFY(!t.f.ficheActuelle().images[FicheParametres::Assemblage].image.isNull());
        QVERIFY(t.f.ficheActuelle().images[FicheParametres::Macro].image.isNull());
    }
};

QTEST_MAIN(TestFichiersHostiles)
#include "TestFichiersHostiles.moc"
