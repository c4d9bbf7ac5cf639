#include "CiblesProgramme.h"
#include "DisquePlein.h"
#include "DossierEchange.h"
#include "Echantillons.h"
#include "EcrituresFichier.h"
#include "FenetreTest.h"
#include "FichesTest.h"
#include "ImageEncodee.h"
#include "SystemeTemporaire.h"
#include "TiffExif.h"
#include "UtilisateurAPart.h"
#include "VerrouAilleurs.h"

#include "joints/CommandeImages.h"
#include "joints/Frm_Zoom.h"
#include "joints/ImageRedim.h"
#include "platform/DossierExecution.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/CommandeFichiers.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/ImageMembre.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Q = QuestionSauvegarde;

// A file of the tests' frozen blocks ("blocs/<nom>").
QByteArray bloc(const QString &nom)
{
    return lireOctets(QFINDTESTDATA(QStringLiteral("blocs/") + nom));
}

// A frozen block ("blocs/<echantillon>.Tmp") as a sheet file, read into the window; false when
// it could not be written or read.
bool ouvrirEchantillon(FenetreTest &t, const QString &echantillon)
{
    const QString chemin = t.env.chemin(echantillon + QStringLiteral(".trvx"));
    const auto conteneur =
        ConteneurFiche::assembler({{MembreFiche::Donnees, bloc(echantillon + QStringLiteral(".Tmp"))}});
    return conteneur && ecrireFichierAtomique(chemin, *conteneur) && t.s.lisOpen(chemin);
}

// The caption of the main window, also while it is being made.
QString titreForm1()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    const auto form1 = std::find_if(fenetres.cbegin(), fenetres.cend(),
                                    [](const QWidget *w) { return w->objectName() == QLatin1String("Form1"); });
    return form1 == fenetres.cend() ? QString() : (*form1)->windowTitle();
}

using Geste = std::function<void(FenetreTest &)>;

// What the user does to a sheet's pictures between its opening and its save, with the pictures
// whose member is then made anew and the one deleted.
void gestesImages()
{
    QTest::addColumn<Geste>("changer");
    QTest::addColumn<QList<int>>("refaites"); // the pictures whose member is made anew
    QTest::addColumn<int>("supprimee");       // the picture deleted; -1 none
    // `question`: a logo chosen asks whether it becomes the next sheets' default, answered No.
    const auto inserer = [](const char *commande, const char *fichier, QColor couleur, bool question = false) {
        return Geste([=](FenetreTest &t) {
            const QString chemin = t.env.chemin(QString::fromLatin1(fichier));
            ecrireOctets(chemin, imageEncodee(photoTest(64, 48, couleur), "PNG"));
            t.env.dialogues.choisir(chemin);
            if (question)
                t.env.dialogues.repondre(7);
            t.s.mnu(QString::fromLatin1(commande))->trigger();
        });
    };
    QTest::addRow("unchanged") << Geste([](FenetreTest &) {}) << QList<int>{} << -1;
    // The sheet shown keeps its members read when another file's reading is refused.
    QTest::addRow("another file refused in between") << Geste([](FenetreTest &t) {
        const QString autre = t.env.chemin(QStringLiteral("autre.trvx"));
        ecrireOctets(autre, "no sheet");
        QVERIFY(!t.s.lisOpen(autre));
    }) << QList<int>{} << -1;
    QTest::addRow("assembly photo shown in the zoom") << Geste([](FenetreTest &t) {
        ::Frm_Zoom *zoom = &t.s.commandeImages().Frm_Zoom();
        QTimer::singleShot(0, zoom, [zoom] { zoom->Command1->click(); });
        t.s.Cmd_ZoomAssemblage->click();
    }) << QList<int>{} << -1;
    QTest::addRow("assembly photo inserted")
        << inserer("mnuImageAssemblage", "assemblage.png", Qt::red) << QList<int>{0} << -1;
    QTest::addRow("macro-cut photo pasted") << Geste([](FenetreTest &t) {
        QGuiApplication::clipboard()->setImage(photoTest(50, 40, Qt::magenta));
        emit t.s.sousMenu(QStringLiteral("mnuInsertion"))->aboutToShow();
        t.s.mnu(QStringLiteral("mnuCollerImageCoupeMacro"))->trigger();
    }) << QList<int>{1} << -1;
    QTest::addRow("logo inserted") << inserer("mnuInsertLogo", "logo.png", Qt::darkGreen, true) << QList<int>{2} << -1;
    QTest::addRow("the maker's logo") << Geste([](FenetreTest &t) {
        t.env.dialogues.repondre(6);
        t.s.mnu(QStringLiteral("mnuLogoDefaut"))->trigger();
    }) << QList<int>{2} << -1;
    QTest::addRow("assembly photo deleted") << Geste([](FenetreTest &t) {
        t.env.dialogues.repondre(6);
        t.s.mnu(QStringLiteral("mnuSupprimeAssemblage"))->trigger();
    }) << QList<int>{} << 0;
}

// The sheet file opened by the window, then changed by the gesture.
void ouvrirPuisChanger(FenetreTest &t, const QString &chemin, const Geste &changer)
{
    t.env.dialogues.choisir(chemin);
    t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    changer(t);
    QGuiApplication::clipboard()->clear();
}

// The member of picture `i` a sheet file holds, and whether it holds one only.
std::optional<QByteArray> membreImage(const QList<MembreConteneur> &membres, int i)
{
    const auto nomme = [i](const MembreConteneur &m) { return m.nom == MembreFiche::image(i); };
    const auto membre = std::find_if(membres.begin(), membres.end(), nomme);
    if (membre == membres.end() || std::count_if(membres.begin(), membres.end(), nomme) != 1)
        return std::nullopt;
    return membre->donnees;
}

// A sheet file of the test sheet, not validated, with these members beside its block.
QString ficheAvecMembres(FenetreTest &t, const QString &nom, const QList<MembreConteneur> &membres)
{
    FicheParametres fiche = ficheTest();
    fiche.cordonConforme = false;
    const QString chemin = t.env.chemin(nom);
    ecrireOctets(
        chemin,
        ConteneurFiche::assembler(QList<MembreConteneur>{{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)}} + membres)
            .value());
    return chemin;
}

// The picture the zoom window shows of a photo place, as its button opens it.
QImage imageDuZoom(FenetreTest &t, EtatImages::Place place)
{
    ::Frm_Zoom *zoom = &t.s.commandeImages().Frm_Zoom();
    QImage montree;
    QTimer::singleShot(0, zoom, [zoom, &montree] {
        montree = zoom->ImageRedim1->image();
        zoom->Command1->click();
    });
    (place == EtatImages::Assemblage ? t.s.Cmd_ZoomAssemblage : t.s.Cmd_ZoomMacro)->click();
    return montree;
}
} // namespace

class TestCommandesFichier : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void enregistrerPuisOuvrir();
    void premierEnregistrementApresOuverture_data();
    void premierEnregistrementApresOuverture();
    void imagesIllisiblesGardees_data();
    void imagesIllisiblesGardees();
    void membreTourne_data();
    void membreTourne();
    void photoGardeeAvantCroquis_data();
    void photoGardeeAvantCroquis();
    void imagesIllisibles_data();
    void imagesIllisibles();
    void lectureEcriture_data();
    void lectureEcriture();
    void nomsAbsentsVides_data();
    void nomsAbsentsVides();
    void lectureSurUneAutre_data();
    void lectureSurUneAutre();
    void saisieOublieeDansUnChampVide();
    void texteMontreDepuisLeDebut();
    void enregistrerRefuse();
    void enregistrerSous_data();
    void enregistrerSous();
    void enregistrementEchoue();
    void enregistrerSousFichierDuProgramme_data();
    void enregistrerSousFichierDuProgramme();
    void enregistrerDansLeDossierDuProgramme_data();
    void enregistrerDansLeDossierDuProgramme();
    void enregistrerSousNomDeBase_data();
    void enregistrerSousNomDeBase();
    void enregistrerApresEchangeDuDossier_data();
    void enregistrerApresEchangeDuDossier();
    void enregistrerSousReglagesTenus();
    void enregistrerSousReglagesGardes_data();
    void enregistrerSousReglagesGardes();
    void disquePlein_data();
    void disquePlein();
    void nouvelleFiche();
    void quitterVideLeDossierDeTravail();
    void dossierDuProgrammeEnLectureSeule_data();
    void dossierDuProgrammeEnLectureSeule();
    void fichierRefuse_data();
    void fichierRefuse();
    void fichierRecentRefuse_data() { fichierRefuse_data(); }
    void fichierRecentRefuse();
    void blocDAutreOutil_data();
    void blocDAutreOutil();
    void membresJoints_data();
    void membresJoints();
    void nomsDeMembres_data();
    void nomsDeMembres();
    void ligneCommande();
    void menuRecent();
    void ouvertureEcritReglagesUneFois_data();
    void ouvertureEcritReglagesUneFois();
};

// Each test's window is gone: it left no waiting cursor behind.
void TestCommandesFichier::cleanup()
{
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Every field and the three pictures come back; the working folder is left empty; the same
// sheet saved again gives the same file.
void TestCommandesFichier::enregistrerPuisOuvrir()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const FicheParametres fiche = ficheTest();
    f.poserFiche(fiche);
    const QString chemin = t.env.chemin(QStringLiteral("Robot 12.trvx"));
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    QVERIFY(QFile::exists(chemin));
    QCOMPARE(f.windowTitle(), QStringLiteral("Robot 12.trvx - VORN International"));
    QCOMPARE(LireFichiersRecents()[0], chemin);
    QVERIFY(contenuTemp().isEmpty());
    const QByteArray octets = lireOctets(chemin);

    s.mnu(QStringLiteral("mnuNouvelleFiche"))->trigger();
    QVERIFY(t.env.dialogues.messages().isEmpty());
    QCOMPARE(s.ComboMAG[ChampMAG::NumeroParam]->texte(), QString());

    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QCOMPARE(f.windowTitle(), QStringLiteral("Robot 12.trvx - VORN International"));
    const FicheParametres lue = imagesEnRgb32(f.ficheActuelle());
    QCOMPARE(QStringList(lue.combo.begin(), lue.combo.end()), QStringList(fiche.combo.begin(), fiche.combo.end()));
    QCOMPARE(QStringList(lue.comboMAG.begin(), lue.comboMAG.end()),
             QStringList(fiche.comboMAG.begin(), fiche.comboMAG.end()));
    for (std::size_t i = 0; i < fiche.images.size(); ++i)
        QCOMPARE(lue.images[i], fiche.images[i]);
    QCOMPARE(lue, fiche);
    QVERIFY(s.b_ImageUtilisateur);
    QVERIFY(s.mnu(QStringLiteral("mnuSupprimeMacro"))->isEnabled());
    QVERIFY(!s.Mem_ChangeDonnee && !s.Mem_ChangeCombo);
    QCOMPARE(f.DemandeSauvegarde(Q::Fermer), 0);
    QVERIFY(contenuTemp().isEmpty());

    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    QCOMPARE(t.env.dialogues.dialoguesFichier().size(), 2); // the file is known: no dialog
    QCOMPARE(lireOctets(chemin), octets);
}

void TestCommandesFichier::premierEnregistrementApresOuverture_data()
{
    gestesImages();
}

void TestCommandesFichier::premierEnregistrementApresOuverture()
{
    QFETCH(Geste, changer);
    QFETCH(QList<int>, refaites);
    QFETCH(int, supprimee);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString chemin = t.env.chemin(QStringLiteral("Trevolux_12.trvx"));
    FicheParametres fiche = ficheTest();
    fiche.cordonConforme = false; // its photos may be changed
    QVERIFY(EnregistrerFiche(chemin, fiche));
    const auto lus = ConteneurFiche::desassembler(lireOctets(chemin)).value();
    ouvrirPuisChanger(t, chemin, changer);
    const quint64 avant = ImageMembre::conversions();
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();

    QCOMPARE(ImageMembre::conversions() - avant, quint64(refaites.size()));
    const auto ecrits = ConteneurFiche::desassembler(lireOctets(chemin)).value();
    for (int i = 0; i < 3; ++i) {
        const std::optional<QByteArray> ecrit = membreImage(ecrits, i);
        QCOMPARE(ecrit.has_value(), i != supprimee);
        if (i == supprimee)
            continue;
        const QImage image = s.Frm_Donnees.ImageSave[std::size_t(i)].image;
        QCOMPARE(*ecrit, imageEncodee(ImageMembre::surBlanc(image), "BMP"));
        QCOMPARE(*ecrit == *membreImage(lus, i), !refaites.contains(i));
    }
}

// A picture the program cannot decode stays in the sheet file: the saves keep its member byte for
// byte until the user puts another picture, or none, in its place.
void TestCommandesFichier::imagesIllisiblesGardees_data()
{
    gestesImages();
}

void TestCommandesFichier::imagesIllisiblesGardees()
{
    QFETCH(Geste, changer);
    QFETCH(QList<int>, refaites);
    QFETCH(int, supprimee);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString chemin = t.env.chemin(QStringLiteral("Trevolux_12.trvx"));
    FicheParametres fiche = ficheTest();
    fiche.cordonConforme = false; // its photos may be changed
    const QByteArray jpeg = imageEncodee(photoTest(160, 120, Qt::yellow), "jpeg");
    const QByteArray png = imageEncodee(photoTest(80, 60, Qt::cyan), "png");
    const std::array<QByteArray, 3> illisibles{jpeg.first(jpeg.size() / 2), png.first(png.size() / 2), "logo?"};
    // clang-format off
    ecrireOctets(chemin, ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)},
                                                    {MembreFiche::image(0), illisibles[0]},
                                                    {MembreFiche::image(1), illisibles[1]},
                                                    {MembreFiche::image(2), illisibles[2]}})
                             .value());
    // clang-format on
    ouvrirPuisChanger(t, chemin, changer);
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();

    const auto ecrits = ConteneurFiche::desassembler(lireOctets(chemin)).value();
    for (int i = 0; i < 3; ++i) {
        const std::optional<QByteArray> ecrit = membreImage(ecrits, i);
        QCOMPARE(ecrit.has_value(), i != supprimee);
        if (i == supprimee)
            continue;
        const QByteArray attendu = refaites.contains(i)
            ? imageEncodee(ImageMembre::surBlanc(s.Frm_Donnees.ImageSave[std::size_t(i)].image), "BMP")
            : illisibles[std::size_t(i)];
        QVERIFY2(*ecrit == attendu, qPrintable(MembreFiche::image(i)));
    }
}

// A picture member that another tool stored as a JPEG whose camera noted a turn shows turned
// wherever the sheet shows it: in its frame and in the zoom (the page is TestForm1FichePDF's). A
// save with the place unchanged writes the member back byte for byte, so that the sheet opens
// again turned.
void TestCommandesFichier::membreTourne_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QSize>("montree");
    QTest::addColumn<QString>("commande");
    const QImage photo = photoTest(172, 98, Qt::yellow);
    QTest::addRow("assembly photo, orientation 6")
        << int(EtatImages::Assemblage) << jpegOriente(photo, 6) << QSize(98, 172) << QStringLiteral("mnuEnregistrer");
    QTest::addRow("macro-cut photo, Exif after an XMP segment")
        << int(EtatImages::Macro) << jpegOriente(photo, 8, true) << QSize(98, 172) << QStringLiteral("mnuEnregistrer");
    QTest::addRow("macro-cut photo, orientation 3")
        << int(EtatImages::Macro) << jpegOriente(photo, 3) << QSize(172, 98) << QStringLiteral("mnuEnregistrer");
    QTest::addRow("logo, orientation 8") << int(EtatImages::Logo) << jpegOriente(photo, 8) << QSize(98, 172)
                                         << QStringLiteral("mnuEnregistrer");
    QTest::addRow("assembly photo, orientation 6, Save as") << int(EtatImages::Assemblage) << jpegOriente(photo, 6)
                                                            << QSize(98, 172) << QStringLiteral("mnuEnregistrerSous");
    // The orientation is the picture's own, in the first directory: the thumbnail's (IFD1) is not.
    using namespace TiffExif;
    QTest::addRow("assembly photo, little-endian, orientation 6 in IFD0")
        << int(EtatImages::Assemblage) << jpegAvecExif(photo, segment(false, {appareil({orientation(6)}), vignette()}))
        << QSize(98, 172) << QStringLiteral("mnuEnregistrer");
    QTest::addRow("assembly photo, orientation 6 in IFD1 only")
        << int(EtatImages::Assemblage) << jpegAvecExif(photo, segment(true, {appareil(), vignette({orientation(6)})}))
        << QSize(172, 98) << QStringLiteral("mnuEnregistrer");
}

void TestCommandesFichier::membreTourne()
{
    QFETCH(int, place);
    QFETCH(QByteArray, jpeg);
    QFETCH(QSize, montree);
    QFETCH(QString, commande);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const auto lieu = EtatImages::Place(place);
    QString chemin = ficheAvecMembres(t, QStringLiteral("Tournee.trvx"), {{MembreFiche::image(place), jpeg}});
    const auto verifierOuverte = [&] {
        t.env.dialogues.choisir(chemin);
        s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        QVERIFY(t.env.dialogues.messages().isEmpty());
        QCOMPARE(s.placeImage(lieu)->image().size(), montree);
        const PlaceImage &gardee = s.Frm_Donnees.ImageSave[std::size_t(place)];
        QCOMPARE(gardee.image.size(), montree);
        QCOMPARE(gardee.membre, jpeg);
        if (lieu != EtatImages::Logo)
            QCOMPARE(imageDuZoom(t, lieu).size(), montree);
    };
    verifierOuverte();
    const quint64 avant = ImageMembre::conversions();
    if (commande == QLatin1String("mnuEnregistrerSous")) {
        chemin = t.env.chemin(QStringLiteral("Autre.trvx"));
        t.env.dialogues.choisir(chemin);
    }
    s.mnu(commande)->trigger();
    // The member is written as it came; only the default logo, which the file lacked, is made.
    QCOMPARE(ImageMembre::conversions() - avant, quint64(lieu == EtatImages::Logo ? 0 : 1));
    QCOMPARE(membreImage(ConteneurFiche::desassembler(lireOctets(chemin)).value(), place), jpeg);
    s.mnu(QStringLiteral("mnuNouvelleFiche"))->trigger();
    verifierOuverte();
}

// The assembly photo the sheet file holds is the user's, read or kept unread: a change of
// position asks before its sketch replaces it, and the answer No keeps the member for the save.
void TestCommandesFichier::photoGardeeAvantCroquis_data()
{
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<int>("reponse");
    QTest::addRow("photo read, No") << true << int(Reponse::Non);
    QTest::addRow("photo read, Yes") << true << int(Reponse::Oui);
    QTest::addRow("photo kept unread, No") << false << int(Reponse::Non);
    QTest::addRow("photo kept unread, Yes") << false << int(Reponse::Oui);
}

void TestCommandesFichier::photoGardeeAvantCroquis()
{
    QFETCH(bool, lisible);
    QFETCH(int, reponse);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QByteArray jpeg = imageEncodee(photoTest(160, 120, Qt::yellow), "jpeg");
    const QByteArray membre = lisible ? jpeg : jpeg.first(jpeg.size() / 2);
    const QString chemin = ficheAvecMembres(t, QStringLiteral("Photo.trvx"), {{MembreFiche::image(0), membre}});
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QCOMPARE(t.env.dialogues.messages().size(), lisible ? 0 : 1);
    QVERIFY(s.b_ImageUtilisateur);
    QVERIFY(s.Cmd_SupprimePhotoAssemblage->isVisibleTo(&t.f));
    t.env.dialogues.oublier();

    t.env.dialogues.repondre(reponse);
    BoiteCombo *position = s.ComboMAG[ChampMAG::Position];
    position->setIndexListe(position->indexListe() == 1 ? 2 : 1);
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    QCOMPARE(t.env.dialogues.dernierTexte(), QStringLiteral("Voulez vous remplacer la photo assemblage ?"));
    const bool gardee = reponse == Reponse::Non;
    QCOMPARE(s.b_ImageUtilisateur, gardee);
    QCOMPARE(s.Frm_Donnees.ImageSave[EtatImages::Assemblage].membre == membre, gardee);

    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    const QByteArray ecrit = membreImage(ConteneurFiche::desassembler(lireOctets(chemin)).value(), 0).value();
    const QImage croquis = s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image;
    QCOMPARE(ecrit, gardee ? membre : imageEncodee(ImageMembre::surBlanc(croquis), "BMP"));
}

// A sheet whose pictures cannot be read opens without them, and says which: a picture too large
// to be read with that reason and its size, as an inserted one would be refused.
void TestCommandesFichier::imagesIllisibles_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("noms");
    QTest::addRow("French") << int(Langue::Fr)
                            << "la photo assemblage : l'image est trop grande (20000 × 20000 pixels), le logo";
    QTest::addRow("English") << int(Langue::En)
                             << "the assembly photo: the picture is too large (20000 × 20000 pixels), the logo";
}

void TestCommandesFichier::imagesIllisibles()
{
    QFETCH(int, langue);
    QFETCH(QString, noms);
    FenetreTest t;
    SondeForm1 &s = t.s;
    s.str_Language = Langue(langue);
    const QString chemin = t.env.chemin(QStringLiteral("Illisibles.trvx"));
    // clang-format off
    ecrireOctets(chemin, ConteneurFiche::assembler({{MembreFiche::Donnees, BlocDonnees::ecrire(ficheTest())},
                                                    {MembreFiche::image(0), jpegGris(QSize(20000, 20000))},
                                                    {MembreFiche::image(2), "logo?"}})
                             .value());
    // clang-format on
    QVERIFY(s.lisOpen(chemin));
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const QString message = t.env.dialogues.dernierTexte();
    QVERIFY2(message.endsWith(QStringLiteral("\r\n\r\n") + noms), qPrintable(message));
    QVERIFY(s.Frm_Donnees.ImageSave[FicheParametres::Assemblage].image.isNull());
}

// Golden outputs of the window's reading: a sheet of each generation, opened, is written as
// "blocs/<generation>-fenetre-ref.Tmp" holds it, compared whole. The window's rules change what
// the block read alone gives (a travel speed with a decimal comma, an old lap joint's orientation),
// so these can differ from the writer's own "-ref" blocks.
void TestCommandesFichier::lectureEcriture_data()
{
    QTest::addColumn<QString>("echantillon");
    for (const char *e : {"SansVersion", "V3", "V3_4", "V4", "V5", "V6Court", "V6Long"})
        QTest::addRow("%s", e) << QString::fromLatin1(e);
}

void TestCommandesFichier::lectureEcriture()
{
    QFETCH(QString, echantillon);
    FenetreTest t;
    QVERIFY(ouvrirEchantillon(t, echantillon));
    QCOMPARE(BlocDonnees::ecrire(t.f.ficheActuelle()), bloc(echantillon + QStringLiteral("-fenetre-ref.Tmp")));
}

// A layout without the verifier's and approver's names gives empty names, not those of the sheet
// read before it in the same window.
void TestCommandesFichier::nomsAbsentsVides_data()
{
    QTest::addColumn<QString>("echantillon");
    QTest::addRow("no version") << QStringLiteral("SansVersion");
    QTest::addRow("3") << QStringLiteral("V3");
}

void TestCommandesFichier::nomsAbsentsVides()
{
    QFETCH(QString, echantillon);
    FenetreTest t;
    SondeForm1 &s = t.s;
    for (const QString &e : {QStringLiteral("V6Long"), echantillon})
        QVERIFY(ouvrirEchantillon(t, e));
    QCOMPARE(s.mem_Verificateur, std::optional<QString>(QString()));
    QCOMPARE(s.mem_Approbateur, QString());
}

namespace {

// The header and welding fields.
QList<BoiteCombo *> boites(const SondeForm1 &s)
{
    QList<BoiteCombo *> toutes(s.Combo.begin(), s.Combo.end());
    toutes.append(QList<BoiteCombo *>(s.ComboMAG.begin(), s.ComboMAG.end()));
    return toutes;
}

// What a field shows and keeps of the user's typing: its text, the line edit's undo, cursor,
// selection and modified mark.
QStringList saisies(const SondeForm1 &s)
{
    QStringList etats;
    for (const BoiteCombo *b : boites(s)) {
        const QLineEdit *e = b->lineEdit();
        etats.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(b->texte())
                         .arg(e->isUndoAvailable())
                         .arg(e->isRedoAvailable())
                         .arg(e->cursorPosition())
                         .arg(e->hasSelectedText())
                         .arg(e->isModified()));
    }
    return etats;
}

QList<int> choix(const SondeForm1 &s)
{
    QList<int> entrees;
    for (const BoiteCombo *b : boites(s))
        entrees.append(b->indexListe());
    return entrees;
}

// Each field as a user leaves it: its own text's entry chosen where the list has it, a digit
// typed and taken back, the cursor at the start, the text selected.
void travaillerChamps(SondeForm1 &s)
{
    const bool ouverture = s.b_open;
    s.b_open = true; // the entry's rules are not what this is about
    for (BoiteCombo *b : boites(s)) {
        if (const int entree = int(b->elements().indexOf(b->texte())); entree >= 0)
            b->setIndexListe(entree);
        QLineEdit *e = b->lineEdit();
        e->end(false);
        e->insert(QStringLiteral("9"));
        e->backspace();
        e->setSelection(0, int(e->text().size()));
    }
    s.b_open = ouverture;
}

} // namespace

// A sheet read over another one, whether its fields held other texts or the same ones, leaves
// nothing of the user's typing in them: each field shows what a fresh window shows, and the entries
// chosen are those chosen when nobody typed (a version-6 sheet chooses from the lists it finds).
void TestCommandesFichier::lectureSurUneAutre_data()
{
    QTest::addColumn<QString>("avant");
    QTest::addColumn<QString>("echantillon");
    for (const char *e : {"SansVersion", "V3", "V5", "V6Court", "V6Long"}) {
        QTest::addRow("%s after V6Long", e) << QStringLiteral("V6Long") << QString::fromLatin1(e);
        QTest::addRow("%s after itself", e) << QString::fromLatin1(e) << QString::fromLatin1(e);
    }
    QTest::addRow("V6Long after no version") << QStringLiteral("SansVersion") << QStringLiteral("V6Long");
}

void TestCommandesFichier::lectureSurUneAutre()
{
    QFETCH(QString, avant);
    QFETCH(QString, echantillon);
    FenetreTest neuve;
    QVERIFY(ouvrirEchantillon(neuve, echantillon));
    FenetreTest sansSaisie;
    QVERIFY(ouvrirEchantillon(sansSaisie, avant));
    QVERIFY(ouvrirEchantillon(sansSaisie, echantillon));

    FenetreTest t;
    QVERIFY(ouvrirEchantillon(t, avant));
    travaillerChamps(t.s);
    QVERIFY(ouvrirEchantillon(t, echantillon));
    QCOMPARE(BlocDonnees::ecrire(t.f.ficheActuelle()), BlocDonnees::ecrire(neuve.f.ficheActuelle()));
    QCOMPARE(saisies(t.s), saisies(neuve.s));
    QCOMPARE(choix(t.s), choix(sansSaisie.s));
}

// A value read into a box narrower than its text shows from its start: "37.505" in the travel
// angle's box, not "7.505".
void TestCommandesFichier::texteMontreDepuisLeDebut()
{
    FenetreTest t;
    const QString chemin = t.env.chemin(QStringLiteral("angle.trvx"));
    ecrireFiche(chemin,
                avecChamps(echantillon(QStringLiteral("V6Long")),
                           {{mag(ChampMAG::AngleAvance), texte("37.505")},
                            {mag(ChampMAG::Designation), texte("Cordon d'angle berceau arrière gauche")}}));
    QVERIFY(t.s.lisOpen(chemin));
    QCOMPARE(t.s.ComboMAG[ChampMAG::AngleAvance]->texte(), QStringLiteral("37.505"));
    for (const BoiteCombo *b : boites(t.s))
        QVERIFY2(b->lineEdit()->cursorPosition() == 0, qPrintable(b->objectName()));
    QCOMPARE(t.s.TB_Resistivite->cursorPosition(), 0);
}

// A field empty before and after a reading forgets what was typed in it all the same: Ctrl+Z must
// not bring back a text typed for the sheet before.
void TestCommandesFichier::saisieOublieeDansUnChampVide()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString vide = t.env.chemin(QStringLiteral("Vide.trvx")); // not written: an empty sheet
    QVERIFY(s.lisOpen(vide));
    // Unlocked, since a read-only line edit hides its undo history.
    const auto deverrouiller = [&s] {
        for (BoiteCombo *b : boites(s))
            b->setVerrouille(false);
    };
    deverrouiller();
    s.b_open = true;
    for (BoiteCombo *b : boites(s)) {
        b->setTexte({});
        b->lineEdit()->insert(QStringLiteral("9"));
        b->lineEdit()->backspace();
        QVERIFY(b->lineEdit()->isUndoAvailable());
    }
    s.b_open = false;
    QVERIFY(s.lisOpen(vide));
    deverrouiller();
    for (const BoiteCombo *b : boites(s)) {
        if (!b->texte().isEmpty())
            continue; // a text the reading sets is laid out afresh
        QVERIFY2(!b->lineEdit()->isUndoAvailable() && !b->lineEdit()->isModified(), qPrintable(b->objectName()));
    }
}

void TestCommandesFichier::enregistrerRefuse()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.show();
    QTRY_VERIFY(!s.Timer2->isActive()); // the splash has gone
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    s.commandeFichiers().i_Cancel = 0;
    QCOMPARE(f.Save(), IssueSauvegarde::Refusee);
    QVERIFY(!s.commandeFichiers().b_annule);
    QCOMPARE(s.commandeFichiers().i_Cancel, 1);
    QCOMPARE(t.env.dialogues.dernierTexte(), QStringLiteral("Indiquer le numero du paramètre SVP ?"));
    QCOMPARE(t.env.dialogues.messages().last().titre, QStringLiteral("Absence N° de Paramètre"));
    QVERIFY(s.ComboMAG[ChampMAG::NumeroParam]->hasFocus());
    QVERIFY(t.env.dialogues.dialoguesFichier().isEmpty());

    // A cancelled dialog leaves i_Cancel as the last save left it.
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("5"));
    t.env.dialogues.choisir(QString());
    QCOMPARE(f.Save(), IssueSauvegarde::Annulee);
    QVERIFY(s.commandeFichiers().b_annule);
    QCOMPARE(s.commandeFichiers().i_Cancel, 1);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
}

// Save as proposes the parameter number's name and gives a name typed without extension the
// sheet files' own. It unbinds the sheet from its file first: cancelled, or refused for want of a
// parameter number, it leaves the sheet without a file under the old caption, and the next Save
// asks for a name instead of replacing the old file.
void TestCommandesFichier::enregistrerSous_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<QString>("ecrit");
    // clang-format off
    QTest::newRow("typed without extension") << "1-12-a" << "Robot 12" << "Robot 12.trvx";
    QTest::newRow("with extension")          << "1-12-a" << "Robot 12.trvx" << "Robot 12.trvx";
    QTest::newRow("cancelled")               << "1-12-a" << "" << "";
    QTest::newRow("no parameter number")     << "" << "" << "";
    // clang-format on
}

void TestCommandesFichier::enregistrerSous()
{
    QFETCH(QString, numero);
    QFETCH(QString, choisi);
    QFETCH(QString, ecrit);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("1-12-a"));
    const QString ancien = t.env.chemin(QStringLiteral("ancien.trvx"));
    t.env.dialogues.choisir(ancien);
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    const QByteArray octetsAncien = lireOctets(ancien);
    const QList<DialogueFichier> &dialogues = t.env.dialogues.dialoguesFichier();
    const qsizetype avant = dialogues.size();

    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
    if (!numero.isEmpty())
        t.env.dialogues.choisir(choisi.isEmpty() ? QString() : t.env.chemin(choisi));
    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();
    QCOMPARE(dialogues.size(), avant + (numero.isEmpty() ? 0 : 1));
    if (!numero.isEmpty()) {
        const DialogueFichier &d = dialogues.last();
        QCOMPARE(d.nomPropose, QStringLiteral("Trevolux_1-12-A.trvx"));
        QCOMPARE(d.filtre, QStringLiteral("Fiche Soudure MAG Général *.trvx (*.trvx)"));
        QCOMPARE(d.dossierDepart, QFileInfo(ancien).absolutePath());
    }
    const QString nouveau = ecrit.isEmpty() ? QString() : t.env.chemin(ecrit);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], nouveau);
    const QString nom = QFileInfo(ecrit.isEmpty() ? ancien : nouveau).fileName();
    QCOMPARE(s.str_NomFichierEnCours, nom);
    QCOMPARE(f.windowTitle(), nom + QStringLiteral(" - VORN International"));
    QVERIFY(ecrit.isEmpty() || QFile::exists(nouveau));
    QCOMPARE(lireOctets(ancien), octetsAncien);

    // The next Save asks for a file only when Save as left the sheet without one.
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("3"));
    const QString suivant = t.env.chemin(QStringLiteral("suivant.trvx"));
    if (ecrit.isEmpty())
        t.env.dialogues.choisir(suivant);
    const qsizetype apresSous = dialogues.size();
    QCOMPARE(f.Save(), IssueSauvegarde::Enregistree);
    QCOMPARE(dialogues.size(), apresSous + (ecrit.isEmpty() ? 1 : 0));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], ecrit.isEmpty() ? suivant : nouveau);
    QCOMPARE(lireOctets(ancien), octetsAncien);
}

// A save that fails says so with the file and the reason, keeps the old file whole, and the
// sheet stays bound to the file it had, still changed.
void TestCommandesFichier::enregistrementEchoue()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const QString chemin = t.env.chemin(QStringLiteral("a.trvx"));
    ecrireOctets(chemin, "old sheet");
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("7"));
    t.env.dialogues.choisir(chemin);
    {
        const EchecEcriture disquePlein(10);
        QCOMPARE(f.Save(), IssueSauvegarde::Echouee);
    }
    QVERIFY(s.commandeFichiers().b_annule);
    QCOMPARE(lireOctets(chemin), QByteArray("old sheet"));
    QVERIFY(t.env.dialogues.dernierTexte().contains(chemin));
    QCOMPARE(t.env.dialogues.messages().last().icone, Icone::Critique);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
    QCOMPARE(LireFichiersRecents()[0], QString());
    QVERIFY(contenuTemp().isEmpty());

    // No working folder can be made, neither in TEMP nor in the temporary area nor in the
    // system's temporary folder: reported, not passed over.
    const SystemeTemporaire systeme(t.env.chemin(QStringLiteral("systeme")));
    DisquePlein disqueSysteme(systeme.dossier());
    SAUTER_SANS_DISQUE_PLEIN(disqueSysteme);
    DossierExecution::supprimer();
    const QString temp = t.env.dossierProgramme() + QStringLiteral("/TEMP");
    QVERIFY(QDir(temp).removeRecursively());
    const ZoneTemporaire zone(t.env.chemin(QStringLiteral("zone")));
    QVERIFY(QDir(zone.dossier()).removeRecursively());
    disqueSysteme.figer();
    t.env.dialogues.choisir(chemin);
    QCOMPARE(f.Save(), IssueSauvegarde::Echouee);
    QVERIFY(t.env.dialogues.dernierTexte().contains(QDir::toNativeSeparators(temp)));
    QCOMPARE(lireOctets(chemin), QByteArray("old sheet"));
    QCOMPARE(f.DemandeSauvegarde(Q::Nouveau), int(Reponse::Annuler));
}

// Save as never puts the sheet over the program's own files or a database, whatever path the
// dialog gives: it says so, naming the file, before anything is written or bound, and the sheet
// is left without a file, so the next Save asks for one instead of writing there. Another sheet,
// a plain file and the sheet's own file (here through a hard link) are replaced.
void TestCommandesFichier::enregistrerSousFichierDuProgramme_data()
{
    QTest::addColumn<CiblesProgramme::Cible>("cas");
    QTest::addColumn<QString>("refus");
    for (CiblesProgramme::Ligne l : CiblesProgramme::lignes(ProduitExport::Fiche)) {
        // Save gives a name without extension ".trvx": the price file's name is never its target.
        if (l.cas == CiblesProgramme::Cible::PrixProgramme)
            continue;
        if (l.cas == CiblesProgramme::Cible::FicheOuverteLienDur)
            l.refus.clear();
        QTest::newRow(l.nom) << l.cas << l.refus;
    }
}

void TestCommandesFichier::enregistrerSousFichierDuProgramme()
{
    QFETCH(CiblesProgramme::Cible, cas);
    QFETCH(QString, refus);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const CiblesProgramme cibles(t.env.chemin(QStringLiteral("archives")), t.env.chemin(QStringLiteral("sorties")));
    s.str_AdresseArchive = cibles.dossierArchive;
    s.str_CheminTravail[SlotTravail::FicheEnCours] = cibles.ficheOuverte;
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    const QString cible = cibles.cible(cas, QStringLiteral("fiche.trvx"));
    const auto autres = cibles.octets(cible);
    const QByteArray ancienne = lireOctets(cible);
    const QString titre = f.windowTitle();
    t.env.dialogues.choisir(cible);
    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();

    QCOMPARE(cibles.octets(cible), autres);
    if (refus.isEmpty()) {
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], cible);
        QVERIFY(lireOctets(cible) != ancienne);
        return;
    }
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const QString texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(refus) && texte.contains(QDir::toNativeSeparators(cible)), qPrintable(texte));
    QCOMPARE(lireOctets(cible), ancienne);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QCOMPARE(f.windowTitle(), titre);
    QCOMPARE(LireFichiersRecents()[0], QString());
    QVERIFY(contenuTemp().isEmpty());

    const QString autre = t.env.chemin(QStringLiteral("autre.trvx"));
    t.env.dialogues.choisir(autre);
    QCOMPARE(f.Save(), IssueSauvegarde::Enregistree);
    QCOMPARE(t.env.dialogues.dialoguesFichier().size(), 2);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], autre);
}

// A sheet read from one of the program's folders stays readable, but Save does not write it back
// there: it says so, naming the file, and the sheet keeps its file and its changes, so closing the
// window after "Oui" stops rather than lose them. Save as puts it elsewhere. A folder of the user's
// own in the program folder is the user's: Save writes the sheet there.
void TestCommandesFichier::enregistrerDansLeDossierDuProgramme_data()
{
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<bool>("refuse");
    QTest::addRow("the program's help folder") << "Doc" << true;
    QTest::addRow("the program's working folder") << "TEMP" << true;
    QTest::addRow("a folder of the user's own") << "Fiches" << false;
}

void TestCommandesFichier::enregistrerDansLeDossierDuProgramme()
{
    QFETCH(QString, dossier);
    QFETCH(bool, refuse);
    QString chemin;
    FenetreTest t([&chemin, &dossier](EnvironnementTest &env) {
        chemin = env.dossierProgramme() + QLatin1Char('/') + dossier + QStringLiteral("/Trevolux_12.trvx");
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        if (!EnregistrerFiche(chemin, ficheTest()))
            qFatal("cannot write the sheet");
        return chemin;
    });
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    const QByteArray octets = lireOctets(chemin);
    s.ComboMAG[ChampMAG::Intensite]->setTexte(QStringLiteral("212"));

    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    QVERIFY(t.env.dialogues.dialoguesFichier().isEmpty());
    if (!refuse) {
        QVERIFY(t.env.dialogues.messages().isEmpty());
        QVERIFY(lireOctets(chemin) != octets);
        QCOMPARE(f.DemandeSauvegarde(Q::Fermer), int(Reponse::Aucune));
        QCOMPARE(LireFichiersRecents()[0], chemin);
        return;
    }
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const QString texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(QStringLiteral("dans un dossier du programme"))
                 && texte.contains(QDir::toNativeSeparators(chemin)),
             qPrintable(texte));
    QCOMPARE(lireOctets(chemin), octets);
    QVERIFY(contenuTemp().isEmpty());
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);

    t.env.dialogues.repondre(Reponse::Oui);
    QVERIFY(!f.close());
    QCOMPARE(lireOctets(chemin), octets);
    QCOMPARE(f.DemandeSauvegarde(Q::Fermer), int(Reponse::Annuler));

    const QString ailleurs = t.env.chemin(QStringLiteral("Trevolux_12.trvx"));
    t.env.dialogues.choisir(ailleurs);
    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], ailleurs);
    QCOMPARE(lireOctets(chemin), octets);
}

// No sheet takes a position's database name in the archive folder, there or not: the position's
// menu would open it as a damaged database. Said as for the databases there, nothing written.
void TestCommandesFichier::enregistrerSousNomDeBase_data()
{
    QTest::addColumn<QString>("code");
    for (const char *code : {"PA", "PB", "PC", "PD", "PE", "PF", "PG", "HL", "JL"})
        QTest::newRow(code) << code;
}

void TestCommandesFichier::enregistrerSousNomDeBase()
{
    QFETCH(QString, code);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString archives = t.env.chemin(QStringLiteral("archives"));
    QVERIFY(QDir().mkpath(archives));
    s.str_AdresseArchive = archives;
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    const QString cible = archives + QStringLiteral("/Archive") + code + QStringLiteral(".trvd");
    t.env.dialogues.choisir(cible);

    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();

    QVERIFY(!QFileInfo::exists(cible));
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const QString texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(QStringLiteral("Le nom ") + QDir::toNativeSeparators(cible)
                            + QStringLiteral(" est celui que l'archive garde pour la base de données d'une position")),
             qPrintable(texte));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QVERIFY(!s.mnu(QStringLiteral("mnuAssemblage") + code)->isEnabled());
}

// The program folder's TEMP writable by all and not sticky (an installation open to every user):
// a second account renames the run's working folder away and puts a link to the user's own folder
// under its name. That folder is not the run's: Save writes the user's sheet there. Made by another
// account where the test may run a program as one, else by the test as that account would.
void TestCommandesFichier::enregistrerApresEchangeDuDossier_data()
{
    QTest::addColumn<bool>("autreCompte");
    QTest::addRow("swapped by another account") << true;
    QTest::addRow("swapped by the test") << false;
}

void TestCommandesFichier::enregistrerApresEchangeDuDossier()
{
    QFETCH(bool, autreCompte);
    if (autreCompte && ::geteuid() != 0)
        QSKIP("the test runs a program as another user, which needs the superuser");
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const QString temp = t.env.dossierProgramme() + QStringLiteral("/TEMP");
    for (const QString &d : {t.env.chemin(QString()), t.env.dossierProgramme()})
        QVERIFY(QFile::setPermissions(d, QFile::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(temp, QFile::Permissions(0x7777)));
    const Resultat<QString> travail = DossierExecution::obtenir();
    QVERIFY(travail.ok());
    QCOMPARE(QFileInfo(*travail.valeur).path(), temp);
    const QString maison = t.env.chemin(QStringLiteral("maison"));
    QVERIFY(QDir().mkpath(maison));
    const std::optional<uid_t> compte = autreCompte ? std::optional<uid_t>(Personne) : std::nullopt;
    QVERIFY(!echangerDossier(*travail.valeur, maison, compte).isEmpty());
    struct stat lien = {};
    QVERIFY(::lstat(QFile::encodeName(*travail.valeur).constData(), &lien) == 0 && S_ISLNK(lien.st_mode));
    QCOMPARE(lien.st_uid, compte.value_or(::geteuid()));

    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    const QString chemin = maison + QStringLiteral("/Trevolux_12.trvx");
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();

    QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
    const std::optional<LectureBloc> lue = OuvrirFiche(chemin);
    QVERIFY(lue);
    QCOMPARE(lue->fiche.comboMAG[ChampMAG::NumeroParam], QStringLiteral("12"));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QCOMPARE(f.DemandeSauvegarde(Q::Fermer), int(Reponse::Aucune));
}

// Another program that keeps the lock of the settings' folder does not hold the program for good
// at Save as: the sheet is written, the settings wait a bounded time (none at the tests' clock),
// and the user is told they are not saved, naming their file. Once the lock is let go, the next
// save stores the recent files again.
void TestCommandesFichier::enregistrerSousReglagesTenus()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    const QString reglages = t.env.fichierReglages();
    const QByteArray avant = lireOctets(reglages);
    VerrouAilleurs autre(QFileInfo(reglages).absolutePath());
    if (!autre.tenu())
        QSKIP(qPrintable(autre.raison()));
    const QString chemin = t.env.chemin(QStringLiteral("fiche.trvx"));
    t.env.dialogues.choisir(chemin);

    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();

    QVERIFY(ConteneurFiche::desassembler(lireOctets(chemin)));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    const QString texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(QStringLiteral("utilisé par un autre programme"))
                 && texte.contains(QDir::toNativeSeparators(reglages)),
             qPrintable(texte));
    QCOMPARE(lireOctets(reglages), avant);
    QCOMPARE(f.DemandeSauvegarde(Q::Nouveau), int(Reponse::Aucune));

    autre.lacher();
    QVERIFY(autre.fini(10000));
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("13"));
    QCOMPARE(f.Save(), IssueSauvegarde::Enregistree);
    QCOMPARE(LireFichiersRecents()[0], chemin);
}

// What Save as could not write into the settings while another program kept their lock is kept,
// and the message says so: File › Récent shows it at once, and the settings file gets it with the
// next settings written once the lock is let go (the next Save as's recent files hold both sheets),
// or at quit. A lock still kept at quit is said then, once, whatever was said before. A sheet
// another copy of the program saved once the lock was let go stays in the recent files, after
// those of this copy.
void TestCommandesFichier::enregistrerSousReglagesGardes_data()
{
    QTest::addColumn<QString>("fin");     // how the run ends: "" goes on with a second Save as
    QTest::addColumn<bool>("lache");      // the lock let go before
    QTest::addColumn<bool>("autreCopie"); // another copy saves a sheet once the lock is let go
    QTest::addRow("let go, then Save as") << "" << true << false;
    QTest::addRow("let go, then Quit") << "quitter" << true << false;
    QTest::addRow("let go, another copy saves, then Save as") << "" << true << true;
    QTest::addRow("let go, another copy saves, then Quit") << "quitter" << true << true;
    QTest::addRow("still kept at Quit") << "quitter" << false << false;
    QTest::addRow("still kept when the window closes") << "fermer" << false << false;
}

void TestCommandesFichier::enregistrerSousReglagesGardes()
{
    QFETCH(QString, fin);
    QFETCH(bool, lache);
    QFETCH(bool, autreCopie);
    FenetreTest t;
    SondeForm1 &s = t.s;
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("12"));
    const QString reglages = t.env.fichierReglages();
    const auto stockee = [&reglages](const QString &cle) {
        return QSettings(reglages, QSettings::IniFormat).value(cle).toString();
    };
    VerrouAilleurs autre(QFileInfo(reglages).absolutePath());
    if (!autre.tenu())
        QSKIP(qPrintable(autre.raison()));
    const QByteArray avant = lireOctets(reglages);
    const QString lock1 = t.env.chemin(QStringLiteral("lock1.trvx"));
    t.env.dialogues.choisir(lock1);

    s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();

    QCOMPARE(t.env.dialogues.messages().size(), 1);
    QString texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(QStringLiteral("le programme les garde et les enregistrera"))
                 && texte.contains(QDir::toNativeSeparators(reglages)),
             qPrintable(texte));
    QCOMPARE(lireOctets(reglages), avant);
    QMenu *fichier = s.sousMenu(QStringLiteral("mnuFichier"));
    emit fichier->aboutToShow();
    QCOMPARE(s.mnu(QStringLiteral("mnuFichier1"))->text(), QStringLiteral("&1- ") + lock1);

    if (lache) {
        autre.lacher();
        QVERIFY(autre.fini(10000));
    }
    const QString autreFiche = t.env.chemin(QStringLiteral("autre.trvx"));
    if (autreCopie) {
        {
            QSettings copie(reglages, QSettings::IniFormat);
            copie.setValue(CleRegistre::Recent2, copie.value(CleRegistre::Recent1));
            copie.setValue(CleRegistre::Recent1, autreFiche);
            copie.setValue(CleRegistre::Ouvrir, autreFiche);
        }
        emit fichier->aboutToShow();
        QCOMPARE(s.mnu(QStringLiteral("mnuFichier1"))->text(), QStringLiteral("&1- ") + lock1);
        QCOMPARE(s.mnu(QStringLiteral("mnuFichier2"))->text(), QStringLiteral("&2- ") + autreFiche);
    }
    if (fin.isEmpty()) {
        const QString lock2 = t.env.chemin(QStringLiteral("lock2.trvx"));
        t.env.dialogues.choisir(lock2);
        s.mnu(QStringLiteral("mnuEnregistrerSous"))->trigger();
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        emit fichier->aboutToShow();
        QCOMPARE(s.mnu(QStringLiteral("mnuFichier1"))->text(), QStringLiteral("&1- ") + lock2);
        QCOMPARE(s.mnu(QStringLiteral("mnuFichier2"))->text(), QStringLiteral("&2- ") + lock1);
        QCOMPARE(stockee(CleRegistre::Recent1), lock2);
        QCOMPARE(stockee(CleRegistre::Recent2), lock1);
        QCOMPARE(stockee(CleRegistre::Recent3), autreCopie ? autreFiche : QString());
        return;
    }
    // Inside the application's own loop, as a user quits: quitting closes the windows still shown.
    t.f.show();
    QTimer::singleShot(0, [&] {
        if (fin == u"quitter")
            s.mnu(QStringLiteral("mnuQuitter"))->trigger();
        else
            t.f.close();
    });
    QApplication::exec();
    if (lache) {
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QCOMPARE(stockee(CleRegistre::Recent1), lock1);
        QCOMPARE(stockee(CleRegistre::Recent2), autreCopie ? autreFiche : QString());
        return;
    }
    QCOMPARE(t.env.dialogues.messages().size(), 2);
    texte = t.env.dialogues.dernierTexte();
    QVERIFY2(texte.contains(QStringLiteral("ne les retrouvera pas à son prochain démarrage"))
                 && texte.contains(QStringLiteral("utilisé par un autre programme"))
                 && texte.contains(QDir::toNativeSeparators(reglages)),
             qPrintable(texte));
    QCOMPARE(lireOctets(reglages), avant);
}

// On a disk that is really full, the sheet's own or the working folder's, the system refuses the
// writes: save and save as say "disque plein" with the file, small sheet or large, and the old
// file stays as it was.
void TestCommandesFichier::disquePlein_data()
{
    QTest::addColumn<QString>("commande");
    QTest::addColumn<bool>("travail"); // the working folder's disk is full, not the sheet's
    QTest::addColumn<bool>("images");
    for (const char *commande : {"mnuEnregistrer", "mnuEnregistrerSous"}) {
        QTest::addRow("%s, sheet's disk, small sheet", commande) << commande << false << false;
        QTest::addRow("%s, sheet's disk, with pictures", commande) << commande << false << true;
        QTest::addRow("%s, working folder's disk", commande) << commande << true << true;
    }
}

void TestCommandesFichier::disquePlein()
{
    QFETCH(QString, commande);
    QFETCH(bool, travail);
    QFETCH(bool, images);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    DisquePlein disque(travail ? t.env.dossierProgramme() + QStringLiteral("/TEMP") : QString());
    SAUTER_SANS_DISQUE_PLEIN(disque);
    const QString chemin = travail ? t.env.chemin(QStringLiteral("a.trvx")) : disque.chemin(QStringLiteral("a.trvx"));
    const QByteArray ancien = "old sheet";
    ecrireOctets(chemin, ancien);
    f.poserFiche(images ? ficheTest() : ficheModele());
    s.str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    t.env.dialogues.choisir(chemin);
    disque.remplir();

    s.mnu(commande)->trigger();

    QCOMPARE(lireOctets(chemin), ancien);
    // The file on the full disk is the one the message names, with the sheet.
    const QString plein = travail ? DossierExecution::actuel() + QLatin1Char('/') + MembreFiche::Donnees : chemin;
    QVERIFY(!travail || plein.startsWith(disque.dossier()));
    const QString message = t.env.dialogues.dernierTexte();
    QVERIFY2(message.contains(QStringLiteral("disque plein")), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(chemin)), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(plein)), qPrintable(message));
    QCOMPARE(t.env.dialogues.messages().last().icone, Icone::Critique);
}

void TestCommandesFichier::nouvelleFiche()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.poserFiche(ficheTest());
    s.str_CheminTravail[SlotTravail::FicheEnCours] = t.env.chemin(QStringLiteral("x.trvx"));
    s.MemoCancel(QStringLiteral("3"), QStringLiteral("ComboMAG(20)"));
    s.str_MemoCouleur = QStringLiteral("vert");
    t.env.dialogues.repondre(Reponse::Non);
    s.mnu(QStringLiteral("mnuNouvelleFiche"))->trigger();

    const QStringList dates = {"jj", "mm", "aaaa", "", "jj", "mm", "aaaa", "", "", "", ""};
    for (std::size_t i = 0; i < s.Combo.size(); ++i)
        QCOMPARE(s.Combo[i]->texte(), dates[qsizetype(i)]);
    for (std::size_t i = 0; i < s.ComboMAG.size(); ++i) {
        const QString unite = i == 26 ? "%" : i == 29 ? "mm/s" : (i == 35 || i == 39) ? "A" : "";
        QCOMPARE(s.ComboMAG[i]->texte(), unite);
    }
    QCOMPARE(s.ComboMAG[ChampMAG::OrientationJoint]->nombreElements(), 0);
    for (const auto *o : s.Option_Phase)
        QVERIFY(!o->valeur() && !o->font().bold());
    for (const auto *o : s.Option_Sens)
        QVERIFY(!o->valeur());
    QVERIFY(!s.Opt_SR[0]->valeur() && s.Opt_SR[1]->valeur());
    QVERIFY(!s.Check_CordonOK->isChecked());
    QVERIFY(s.TB_Resistivite->text().isEmpty());
    QVERIFY(!s.mem_Verificateur.has_value());
    QVERIFY(s.mem_Approbateur.isEmpty());
    QVERIFY(s.Frm_Donnees.ImageSave[0].image.isNull() && s.Frm_Donnees.ImageSave[1].image.isNull());
    QVERIFY(!s.b_ImageUtilisateur);
    QVERIFY(!s.Cmd_ZoomAssemblage->isVisibleTo(&f) && !s.Cmd_SupprimePhotoCoupeMacro->isVisibleTo(&f));
    QVERIFY(!s.mnu(QStringLiteral("mnuSupprimeAssemblage"))->isEnabled());
    QVERIFY(s.Frm_ParamStand->isVisibleTo(&f) && !s.Frm_ParamSpecif->isVisibleTo(&f));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
    QCOMPARE(s.Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG "));
    QCOMPARE(s.str_Couleur, QStringLiteral("vert"));
    QCOMPARE(s.CouleurOption, CouleurFiche::valeur(QStringLiteral("vert")));
    QCOMPARE(s.Frm_Donnees.Annulation.entree(0).nom, QString());
    QVERIFY(!s.mnu(QStringLiteral("mnuUndo"))->isEnabled());

    // The new sheet is no change: the next command asks nothing.
    const qsizetype questions = t.env.dialogues.messages().size();
    QCOMPARE(f.DemandeSauvegarde(Q::Quitter), 0);
    QCOMPARE(t.env.dialogues.messages().size(), questions);
}

// Quit removes the run's working folder with whatever sheet work left there; TEMP itself, where
// other runs and other users keep theirs, stays as it is.
void TestCommandesFichier::quitterVideLeDossierDeTravail()
{
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    f.show();
    const QString dossier = DossierTemp();
    for (const char *nom : {"SR.jpg", "Pic0.Tmp", "Donnees.Tmp", "Copie de Donnees.Tmp", "notes.txt"})
        ecrireOctets(dossier + QLatin1Char('/') + QLatin1String(nom), "x");
    const QString temp = t.env.dossierProgramme() + QStringLiteral("/TEMP");
    const QStringList autres = {"Donnees.Tmp", "Pic0.Tmp", "SR.jpg", "Soud.Tmp"};
    for (const QString &nom : autres)
        ecrireOctets(temp + QLatin1Char('/') + nom, "another run's");
    s.mnu(QStringLiteral("mnuQuitter"))->trigger();
    QVERIFY(t.env.dialogues.messages().isEmpty());
    QVERIFY(!f.isVisible());
    QVERIFY(!QFileInfo::exists(dossier));
    QCOMPARE(QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), autres);
}

// An installed program's folder, which the user may not write: every sheet still opens, with
// its pictures, and saves, without a word; the working folder is then in the temporary area, or
// in the system's temporary folder where TMPDIR names a folder that does not exist.
void TestCommandesFichier::dossierDuProgrammeEnLectureSeule_data()
{
    QTest::addColumn<bool>("zoneAbsente");
    QTest::addRow("the temporary area") << false;
    QTest::addRow("TMPDIR names no folder") << true;
}

void TestCommandesFichier::dossierDuProgrammeEnLectureSeule()
{
    QFETCH(bool, zoneAbsente);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const ZoneTemporaire zone(t.env.chemin(QStringLiteral("zone")));
    const SystemeTemporaire systeme(t.env.chemin(QStringLiteral("systeme")));
    const FicheParametres fiche = ficheTest();
    f.poserFiche(fiche);
    const QString chemin = t.env.chemin(QStringLiteral("a.trvx"));
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    // Read once while the pick lists may take its values.
    QVERIFY(s.lisOpen(chemin));
    DisquePlein disque(t.env.dossierProgramme());
    SAUTER_SANS_DISQUE_PLEIN(disque);
    disque.figer();
    if (zoneAbsente)
        QVERIFY(QDir(zone.dossier()).removeRecursively());

    s.mnu(QStringLiteral("mnuNouvelleFiche"))->trigger();
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
    QCOMPARE(imagesEnRgb32(f.ficheActuelle()), fiche);
    QCOMPARE(QFileInfo(DossierExecution::actuel()).path(), zoneAbsente ? systeme.dossier() : zone.dossier());

    s.ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("M12"));
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
    const auto relue = OuvrirFiche(chemin);
    QVERIFY(relue);
    QCOMPARE(relue->fiche.comboMAG[ChampMAG::Gaz], QStringLiteral("M12"));
}

// A file that is no sheet, or a damaged one, is refused with a message before anything of the
// window changes, the caption naming the sheet the window shows while the message stands; it does
// not enter the recent files and leaves nothing in the working folder.
void TestCommandesFichier::fichierRefuse_data()
{
    QTest::addColumn<QByteArray>("octets");
    QByteArray traversee;
    const QByteArray nom = "../Donnees.Tmp";
    const QByteArray bloc = BlocDonnees::ecrire({});
    for (qint32 n : {1, qint32(nom.size())})
        traversee.append(reinterpret_cast<const char *>(&n), 4);
    traversee.append(nom);
    const qint32 taille = qint32(bloc.size());
    traversee.append(reinterpret_cast<const char *>(&taille), 4);
    traversee.append(bloc);
    QByteArray menteur = ConteneurFiche::assembler({{"Donnees.Tmp", bloc}}).value();
    menteur.chop(10);

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("foreign file") << QByteArray("%PDF-1.5\n%garbage");
    QTest::newRow("pictures only") << ConteneurFiche::assembler({{"Pic0.Tmp", "BM"}}).value();
    QTest::newRow("member outside the working folder") << traversee;
    QTest::newRow("length past the end") << menteur;
    QTest::newRow("a text never closed, 10 random bytes")
        << ConteneurFiche::assembler({{MembreFiche::Donnees, texteJamaisFerme(10)}}).value();
    QTest::newRow("a text never closed, 3,000 random bytes")
        << ConteneurFiche::assembler({{MembreFiche::Donnees, texteJamaisFerme(3000)}}).value();
    QTest::newRow("bytes after the last member")
        << ConteneurFiche::assembler({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}}).value() + "fin";
}

void TestCommandesFichier::fichierRefuse()
{
    QFETCH(QByteArray, octets);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const FicheParametres fiche = ficheTest();
    const QString bonne = t.env.chemin(QStringLiteral("bonne.trvx"));
    QVERIFY(EnregistrerFiche(bonne, fiche));
    t.env.dialogues.choisir(bonne);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    const FicheParametres avant = f.ficheActuelle();
    const QString titre = f.windowTitle();
    const auto recents = LireFichiersRecents();

    const QString mauvaise = t.env.chemin(QStringLiteral("mauvaise.trvx"));
    ecrireOctets(mauvaise, octets);
    QStringList titres;
    t.env.dialogues.pendantMessage([&](const Message &) { titres.append(f.windowTitle()); });
    t.env.dialogues.choisir(mauvaise);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    t.env.dialogues.pendantMessage({});
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    QVERIFY(t.env.dialogues.dernierTexte().contains(mauvaise));
    QCOMPARE(titres, QStringList{titre});
    QCOMPARE(f.ficheActuelle(), avant);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], bonne);
    QCOMPARE(f.windowTitle(), titre);
    QCOMPARE(s.str_NomFichierEnCours, QStringLiteral("bonne.trvx"));
    QCOMPARE(LireFichiersRecents(), recents);
    QVERIFY(contenuTemp().isEmpty());
    QVERIFY(!QFile::exists(t.env.dossierProgramme() + QStringLiteral("/Donnees.Tmp")));
    QCOMPARE(f.DemandeSauvegarde(Q::Ouvrir), 0);
}

// A sheet whose block another tool wrote opens by Open (Ctrl+O) and from the command line without
// a word, as the window's sheet: the options its words give, the other fields as they stand.
void TestCommandesFichier::blocDAutreOutil_data()
{
    QTest::addColumn<QByteArray>("bloc");
    QTest::addColumn<bool>("ligneCommande");
    QTest::addColumn<QString>("options"); // phase, direction, safety bead
    for (const BlocDAutreOutil &b : blocsDAutresOutils()) {
        const QString options = b.phase + b.sens + b.sr;
        QTest::addRow("%s, Open", qPrintable(b.nom)) << b.bloc << false << options;
        QTest::addRow("%s, command line", qPrintable(b.nom)) << b.bloc << true << options;
    }
}

void TestCommandesFichier::blocDAutreOutil()
{
    QFETCH(QByteArray, bloc);
    QFETCH(bool, ligneCommande);
    QFETCH(QString, options);
    QString chemin;
    FenetreTest t([&](EnvironnementTest &env) {
        chemin = env.chemin(QStringLiteral("Poste 12.trvx"));
        ecrireFiche(chemin, bloc);
        return ligneCommande ? chemin : QString();
    });
    SondeForm1 &s = t.s;
    if (!ligneCommande) {
        t.env.dialogues.choisir(chemin);
        s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    }
    QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QString lues;
    for (const auto &groupe : {QList<BoutonOption *>(s.Option_Phase.begin(), s.Option_Phase.end()),
                               QList<BoutonOption *>(s.Option_Sens.begin(), s.Option_Sens.end()),
                               QList<BoutonOption *>(s.Opt_SR.begin(), s.Opt_SR.end())}) {
        for (const BoutonOption *b : groupe)
            lues += b->valeur() ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(lues, options);
    QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte(), QStringLiteral("M21 82% Argon 18% CO2"));
    QCOMPARE(s.Combo[ChampEntete::Usine]->texte(), QStringLiteral("Usine Nord"));
    QCOMPARE(s.Combo[ChampEntete::Auteur]->texte(), QStringLiteral("DUPONT"));
    QCOMPARE(s.ComboMAG[ChampMAG::MarqueGenerateur]->texte(), QStringLiteral("FRONIUS"));
    QVERIFY(s.Check_CordonOK->isChecked());
}

// The members of the file a sheet was read from that are no part of the sheet, named "*.Tmp",
// join each of its saves byte for byte, under whatever name it is saved; the old work files a
// reading deletes do not, nor a member of another kind. A sheet that is no longer the one read
// (a new sheet, another file opened) takes none; a file refused leaves the window its sheet.
void TestCommandesFichier::membresJoints_data()
{
    QTest::addColumn<QString>("entre"); // what the user does between the opening and Save
    QTest::addColumn<bool>("joints");
    QTest::addRow("Save") << "" << true;
    QTest::addRow("Save as") << "mnuEnregistrerSous" << true;
    QTest::addRow("a second save") << "mnuEnregistrer" << true;
    QTest::addRow("a file refused") << "refus" << true;
    QTest::addRow("New") << "mnuNouvelleFiche" << false;
    QTest::addRow("another sheet opened") << "mnuOuvrir" << false;
}

void TestCommandesFichier::membresJoints()
{
    QFETCH(QString, entre);
    QFETCH(bool, joints);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString chemin = t.env.chemin(QStringLiteral("Poste 12.trvx"));
    const QList<MembreConteneur> propres = {{QStringLiteral("Notes.Tmp"), QByteArray("notes\r\n\x00\xFF", 9)},
                                            {QStringLiteral("RELEVE.TMP"), QByteArray("12,5 mm")},
                                            {QStringLiteral("PIC0.TMP"), QByteArray("no photo of the sheet's")},
                                            {QStringLiteral("notes.txt"), QByteArray("no .Tmp")}};
    ecrireFiche(chemin, echantillon(QStringLiteral("V6Long")),
                QList<MembreConteneur>{{QStringLiteral("Soud.Tmp"), "old work file"}} + propres);
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QVERIFY(t.env.dialogues.messages().isEmpty());

    QString enregistree = chemin;
    if (entre == QLatin1String("refus")) {
        const QString mauvaise = t.env.chemin(QStringLiteral("mauvaise.trvx"));
        ecrireOctets(mauvaise, "not a sheet");
        t.env.dialogues.choisir(mauvaise);
        s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        QCOMPARE(t.env.dialogues.messages().size(), 1);
    } else if (entre == QLatin1String("mnuOuvrir")) {
        enregistree = ficheSurDisque(t.env, QStringLiteral("8"));
        t.env.dialogues.choisir(enregistree);
        s.mnu(entre)->trigger();
    } else if (entre == QLatin1String("mnuNouvelleFiche")) {
        s.mnu(entre)->trigger();
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("9"));
        enregistree = t.env.chemin(QStringLiteral("Nouvelle.trvx"));
        t.env.dialogues.choisir(enregistree);
    } else if (entre == QLatin1String("mnuEnregistrerSous")) {
        enregistree = t.env.chemin(QStringLiteral("Poste 13.trvx"));
        t.env.dialogues.choisir(enregistree);
        s.mnu(entre)->trigger();
    } else if (!entre.isEmpty()) {
        s.mnu(entre)->trigger();
    }
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();

    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], enregistree);
    QList<MembreConteneur> autres = ConteneurFiche::desassembler(lireOctets(enregistree)).value();
    autres.removeIf([](const MembreConteneur &m) {
        return m.nom == MembreFiche::Donnees || m.nom.startsWith(QLatin1String("Pic"));
    });
    QCOMPARE(autres, joints ? propres : QList<MembreConteneur>());
    QVERIFY(contenuTemp().isEmpty());
}

// A member whose name the working folder cannot hold leaves only itself out: the sheet opens with
// its data and its other members, which join its save, and the opening says which member its
// saves cannot keep; one the folder can hold ("Notes..Tmp") joins too.
void TestCommandesFichier::nomsDeMembres_data()
{
    lignesNomsStockes();
}

void TestCommandesFichier::nomsDeMembres()
{
    QFETCH(QString, nom);
    QFETCH(bool, tenu);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const QString chemin = t.env.chemin(QStringLiteral("Poste 12.trvx"));
    const MembreConteneur membre{nom, "x"};
    const MembreConteneur apres{QStringLiteral("Apres.Tmp"), "after it"};
    ecrireOctets(chemin, conteneurBrut({{MembreFiche::Donnees, echantillon(QStringLiteral("V6Long"))}, membre, apres}));
    t.env.dialogues.choisir(chemin);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QCOMPARE(t.env.dialogues.messages().size(), tenu ? 0 : 1);
    if (!tenu) {
        const QString message = t.env.dialogues.dernierTexte();
        QVERIFY2(
            message.startsWith(QStringLiteral("La prochaine sauvegarde de cette fiche ne gardera pas ces membres")),
            qPrintable(message));
        // The name is told by its start and end, on a line a message box can show.
        const QString montre = message.section(QStringLiteral("\r\n\r\n"), -1);
        QVERIFY2(montre.size() <= 61 && nom.startsWith(montre.section(QChar(0x2026), 0, 0))
                     && nom.endsWith(montre.section(QChar(0x2026), -1)),
                 qPrintable(message));
    }
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
    QCOMPARE(s.Combo[ChampEntete::Usine]->texte(), QStringLiteral("Usine Nord"));

    t.env.dialogues.oublier();
    s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
    QList<MembreConteneur> autres = ConteneurFiche::desassembler(lireOctets(chemin)).value();
    autres.removeIf([](const MembreConteneur &m) {
        return m.nom == MembreFiche::Donnees || m.nom.startsWith(QLatin1String("Pic"));
    });
    QCOMPARE(autres, tenu ? (QList<MembreConteneur>{membre, apres}) : (QList<MembreConteneur>{apres}));
    QVERIFY(contenuTemp().isEmpty());
}

// The sheet named on the command line opens before the window shows; a damaged one leaves a new
// sheet, whose caption the window shows while the refusal is said.
void TestCommandesFichier::ligneCommande()
{
    const FicheParametres fiche = ficheTest();
    QString chemin;
    {
        FenetreTest t([&](EnvironnementTest &env) {
            chemin = env.chemin(QStringLiteral("mes fiches/Trevolux 12.trvx"));
            QDir().mkpath(QFileInfo(chemin).absolutePath());
            if (!EnregistrerFiche(chemin, fiche))
                qFatal("cannot write the sheet");
            return QLatin1Char('"') + chemin + QLatin1Char('"');
        });
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin);
        QCOMPARE(f.windowTitle(), QStringLiteral("Trevolux 12.trvx - VORN International"));
        QCOMPARE(imagesEnRgb32(f.ficheActuelle()), fiche);
        QVERIFY(!s.Mem_ChangeDonnee && !s.Mem_ChangeCombo);
        QCOMPARE(f.DemandeSauvegarde(Q::Fermer), 0);
    }
    QString endommage;
    QStringList titres;
    FenetreTest t([&](EnvironnementTest &env) {
        endommage = env.chemin(QStringLiteral("endommage.trvx"));
        ecrireOctets(endommage, "not a sheet");
        env.dialogues.pendantMessage([&titres](const Message &) { titres.append(titreForm1()); });
        return endommage;
    });
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], QString());
    QCOMPARE(f.windowTitle(), QStringLiteral("Nouvelle Fiche - VORN International"));
    QVERIFY(t.env.dialogues.dernierTexte().contains(endommage));
    QCOMPARE(titres, QStringList{f.windowTitle()});
}

// The same files opened from the recent files (another program changed them since): the window
// keeps its sheet, and its caption while the refusal is said, the recent files stay in their order
// and the pick lists as they were.
void TestCommandesFichier::fichierRecentRefuse()
{
    QFETCH(QByteArray, octets);
    FenetreTest t;
    Form1 &f = t.f;
    SondeForm1 &s = t.s;
    const QString mauvaise = t.env.chemin(QStringLiteral("mauvaise.trvx"));
    ecrireOctets(mauvaise, octets);
    AffectFichierRecent(mauvaise);
    const QString bonne = ficheSurDisque(t.env, QStringLiteral("7"));
    t.env.dialogues.choisir(bonne);
    s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    const FicheParametres avant = f.ficheActuelle();
    const QString titre = f.windowTitle();
    const auto recents = LireFichiersRecents();
    const auto listes = fichiersListes(t.env);

    emit s.sousMenu(QStringLiteral("mnuFichier"))->aboutToShow();
    QCOMPARE(s.mnu(QStringLiteral("mnuFichier2"))->text(), QStringLiteral("&2- ") + mauvaise);
    QStringList titres;
    t.env.dialogues.pendantMessage([&](const Message &) { titres.append(f.windowTitle()); });
    s.mnu(QStringLiteral("mnuFichier2"))->trigger();
    t.env.dialogues.pendantMessage({});
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    QVERIFY(t.env.dialogues.dernierTexte().contains(mauvaise));
    QCOMPARE(titres, QStringList{titre});
    QCOMPARE(f.windowTitle(), titre);
    QCOMPARE(f.ficheActuelle(), avant);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], bonne);
    QCOMPARE(LireFichiersRecents(), recents);
    QCOMPARE(fichiersListes(t.env), listes);
    QVERIFY(contenuTemp().isEmpty());
}

// The File menu lists the recent files each time it opens; an entry whose file is gone does
// nothing.
void TestCommandesFichier::menuRecent()
{
    FenetreTest t;
    SondeForm1 &s = t.s;
    QMenu *fichier = s.sousMenu(QStringLiteral("mnuFichier"));
    emit fichier->aboutToShow();
    QVERIFY(!s.mnu(QStringLiteral("mnuRecent"))->isEnabled());

    const QString a = ficheSurDisque(t.env, QStringLiteral("1"));
    const QString b = ficheSurDisque(t.env, QStringLiteral("2"));
    AffectFichierRecent(a);
    AffectFichierRecent(b);
    emit fichier->aboutToShow();
    QVERIFY(s.mnu(QStringLiteral("mnuRecent"))->isEnabled());
    QCOMPARE(s.mnu(QStringLiteral("mnuFichier1"))->text(), QStringLiteral("&1- ") + b);
    QCOMPARE(s.mnu(QStringLiteral("mnuFichier2"))->text(), QStringLiteral("&2- ") + a);
    QVERIFY(s.mnu(QStringLiteral("mnuFichier2"))->isVisible());
    QVERIFY(!s.mnu(QStringLiteral("mnuFichier3"))->isVisible());

    s.mnu(QStringLiteral("mnuFichier2"))->trigger();
    QCOMPARE(s.ComboMAG[ChampMAG::NumeroParam]->texte(), QStringLiteral("1"));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], a);
    QCOMPARE(LireFichiersRecents()[0], b);

    QVERIFY(QFile::remove(b));
    s.mnu(QStringLiteral("mnuFichier1"))->trigger();
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], a);
    QVERIFY(t.env.dialogues.messages().isEmpty());
}

// Opening a sheet through the File menu writes what it changes in the settings (the recent files,
// the folder of the Open dialog, the PDF folder) as one write of the settings file, and nothing
// when nothing changes. Sheets are named by number; "" is an empty setting.
void TestCommandesFichier::ouvertureEcritReglagesUneFois_data()
{
    QTest::addColumn<QStringList>("avant"); // opened first, in this order
    QTest::addColumn<QString>("ouverte");
    QTest::addColumn<int>("ecritures");
    QTest::addColumn<QStringList>("reglages"); // Recent1..4, Ouvrir, CPDF
    QTest::addRow("another sheet") << QStringList{"1"} << "2" << 1 << QStringList{"2", "1", "", "", "2", "2"};
    QTest::addRow("the same sheet again") << QStringList{"1"} << "1" << 0 << QStringList{"1", "", "", "", "1", "1"};
    QTest::addRow("a sheet lower in the recent files")
        << QStringList{"1", "2"} << "1" << 1 << QStringList{"2", "1", "", "", "2", "1"};
    QTest::addRow("a full list drops the oldest")
        << QStringList{"1", "2", "3", "4"} << "5" << 1 << QStringList{"5", "4", "3", "2", "5", "5"};
}

void TestCommandesFichier::ouvertureEcritReglagesUneFois()
{
    QFETCH(QStringList, avant);
    QFETCH(QString, ouverte);
    QFETCH(int, ecritures);
    QFETCH(QStringList, reglages);
    FenetreTest t;
    SondeForm1 &s = t.s;
    const auto chemin = [&t](const QString &numero) {
        return numero.isEmpty() ? QString() : ficheSurDisque(t.env, numero);
    };
    const auto ouvrir = [&](const QString &numero) {
        t.env.dialogues.choisir(chemin(numero));
        s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], chemin(numero));
    };
    for (const QString &numero : avant)
        ouvrir(numero);

    EcrituresFichier compte(t.env.fichierReglages());
    if (!compte.disponible())
        QSKIP("the system does not tell which files are written");
    ouvrir(ouverte);
    QCOMPARE(compte.nouvelles(), ecritures);

    QStringList attendus;
    for (const QString &numero : reglages)
        attendus << chemin(numero);
    QStringList lus;
    for (const QString &cle : {CleRegistre::Recent1, CleRegistre::Recent2, CleRegistre::Recent3, CleRegistre::Recent4,
                               CleRegistre::Ouvrir, CleRegistre::CPDF})
        lus << ReglagesRegistre::lire(cle);
    QCOMPARE(lus, attendus);
    QCOMPARE(s.str_CheminCreerPDF, chemin(ouverte));
    QVERIFY(t.env.dialogues.messages().isEmpty());
}

QTEST_MAIN(TestCommandesFichier)
#include "TestCommandesFichier.moc"
