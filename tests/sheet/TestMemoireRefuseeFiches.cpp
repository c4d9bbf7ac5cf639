#include "FenetreTest.h"
#include "ImageEncodee.h"
#include "PlafondMemoire.h"

#include "archive/CibleExport.h"
#include "batch/RemplacementFichiers.h"
#include "compare/ColonneComparaison.h"
#include "compare/CopieFiche.h"
#include "joints/CollageImage.h"
#include "joints/CommandesImages.h"
#include "joints/ImageRedim.h"
#include "platform/ReglagesRegistre.h"
#include "platform/TravailFond.h"
#include "settings/Frm_Options.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetpdf/Dlg_PDF.h"
#include "sheetpdf/DocumentFiche.h"
#include "sheetpdf/ImagesPage.h"
#include "sheetpdf/JpegPage.h"
#include "sheetpdf/LotPdf.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace {

// What every command says when the system refuses it memory, in its first words.
const QString MemoireRefusee = QStringLiteral("La mémoire de ce poste ne suffit pas");

// The least photo a sheet keeps reduced: twice the photos' work canvas in each direction, read at
// half its size. A sound picture, whatever memory the machine has left.
const QSize GrandePhoto(2910, 2182);
const QSize PhotoLue(1455, 1091);

QImage photo(QSize taille, QColor couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    QPainter p(&image);
    p.fillRect(taille.width() / 4, taille.height() / 4, taille.width() / 2, taille.height() / 2, Qt::darkGray);
    p.drawLine(0, 0, taille.width() - 1, taille.height() - 1);
    return image;
}

// The sheets of the cases: a sheet as the window holds them, with its pictures.
FicheParametres fiche(const QString &numero, QSize taillePhoto)
{
    FicheParametres f;
    f.comboMAG[ChampMAG::NumeroParam] = numero;
    f.comboMAG[ChampMAG::Gaz] = QStringLiteral("M21");
    f.comboMAG[ChampMAG::Position] = QStringLiteral("PA");
    f.images[FicheParametres::Assemblage] = PlaceImage{photo(taillePhoto, Qt::yellow)};
    f.images[FicheParametres::Macro] = PlaceImage{photo(QSize(80, 60), Qt::cyan)};
    return f;
}

// A program folder with a sheet whose assembly photo is large and sound, a small sheet, the
// pictures a user inserts and pastes, the files the commands replace, and a photo place of the
// sheet window holding a photo.
struct Dossiers
{
    explicit Dossiers(EnvironnementTest &environnement)
        : env(environnement)
        , fiches(env.chemin(QStringLiteral("fiches")))
        , grande(fiches + QStringLiteral("/grande.trvx"))
        , petite(fiches + QStringLiteral("/petite.trvx"))
        , enregistree(fiches + QStringLiteral("/enregistree.trvx"))
        , copie(env.chemin(QStringLiteral("copies/copie.trvx")))
        , modeleCopie(env.chemin(QStringLiteral("copies/modele.trvx")))
        , pdf(env.chemin(QStringLiteral("pdf/grande.pdf")))
        , image(env.chemin(QStringLiteral("photos/choisie.jpg")))
        , autre(env.chemin(QStringLiteral("lot/autre.trvx")))
    {
        QDir().mkpath(fiches);
        QDir().mkpath(env.chemin(QStringLiteral("copies")));
        QDir().mkpath(env.chemin(QStringLiteral("pdf")));
        QVERIFY(EnregistrerFiche(grande, fiche(QStringLiteral("12"), GrandePhoto)));
        QVERIFY(EnregistrerFiche(petite, fiche(QStringLiteral("13"), QSize(160, 120))));
        QVERIFY(EnregistrerFiche(enregistree, fiche(QStringLiteral("14"), QSize(160, 120))));
        QVERIFY(!CopierFiche(grande, modeleCopie, QStringLiteral("77"), {}));
        QDir().mkpath(env.chemin(QStringLiteral("lot")));
        QVERIFY(QFile::copy(grande, autre));
        ecrireOctets(pdf, "old PDF");
        place.definirPlaceFiche(true);
        place.definirEtat(&etat);
        etat.str_MemMenu = ModeImage::Assemblage;
        place.montrerPhotoLue({photo(QSize(160, 120), Qt::green), QSize(160, 120)});
        // The run's working folder, which the first reading makes.
        QVERIFY(!DossierTemp().isEmpty());
    }

    // Every file with its bytes: nothing written, nothing left behind in the working folder. The
    // program's own pictures, fonts and guides, which no command here writes, by size and time.
    QMap<QString, QByteArray> fichiers() const
    {
        QMap<QString, QByteArray> tous;
        QDirIterator it(env.chemin({}), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            tous.insert(f, construit(f) ? tailleEtDate(it.fileInfo()) : lireOctets(f));
        }
        return tous;
    }

    // The files that are not as `avant` holds them (made, gone, or of other bytes); none when
    // every file is as it was. Each file is compared where the system keeps it (mapped), never
    // copied: the check follows each capped run, over sheets of tens of megabytes.
    QStringList changes(const QMap<QString, QByteArray> &avant) const
    {
        QStringList changes;
        QSet<QString> vus;
        QDirIterator it(env.chemin({}), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            vus.insert(f);
            const auto attendu = avant.constFind(f);
            if (attendu == avant.cend()
                || !(construit(f) ? tailleEtDate(it.fileInfo()) == *attendu : memesOctets(it.fileInfo(), *attendu)))
                changes.append(f);
        }
        for (auto f = avant.keyBegin(); f != avant.keyEnd(); ++f) {
            if (!vus.contains(*f))
                changes.append(*f);
        }
        return changes;
    }

    bool construit(const QString &fichier) const
    {
        const QString programme = env.dossierProgramme();
        return std::any_of(construits.begin(), construits.end(),
                           [&](const char *d) { return fichier.startsWith(programme + QLatin1String(d)); });
    }

    static QByteArray tailleEtDate(const QFileInfo &info)
    {
        return QByteArray::number(info.size()) + info.lastModified().toString(Qt::ISODateWithMs).toLatin1();
    }

    static bool memesOctets(const QFileInfo &info, const QByteArray &octets)
    {
        if (!info.isFile() || info.size() == 0)
            return lireOctets(info.filePath()) == octets;
        QFile fichier(info.filePath());
        if (info.size() != octets.size() || !fichier.open(QIODevice::ReadOnly))
            return false;
        const uchar *enPlace = fichier.map(0, fichier.size());
        return enPlace && QByteArrayView(enPlace, fichier.size()) == octets;
    }

    static constexpr std::array construits = {"/Images/", "/Fonts/", "/Doc/"};

    // What the picture place shows and the sheet keeps.
    QList<QImage> vuePlace() const
    {
        return {place.image(), etat.ImageSave[0].image, etat.ImageSave[1].image, etat.ImageSave[2].image};
    }

    EnvironnementTest &env;
    QString fiches;
    QString grande;
    QString petite;
    QString enregistree;
    QString copie;
    QString modeleCopie;
    QString pdf;
    QString image;
    QString autre; // a copy of the large sheet alone in its folder
    EtatImages etat;
    ImageRedim place;
};

} // namespace

// Each command's work, as the command runs it between its dialogs and what it shows: the message
// it gives, empty when it did its work.
enum class Travail {
    Lecture,      // Open and the recent files, each sheet of a batch PDF, the copy opened
    Comparaison,  // the two sheets read
    Copie,        // the source read whole, the copy written and read back
    PagePdf,      // the sheet's page, its pictures encoded
    LotPdf,       // a sheet read, then its page
    Remplacement, // the batch replacement of a sheet
    Enregistrement,
    Photo,
    Logo,
    Collage,
};
Q_DECLARE_METATYPE(Travail)

class TestMemoireRefuseeFiches : public QObject
{
    Q_OBJECT

    // The work of each case run once, and the check of what it did once it had room.
    struct Lancement
    {
        std::function<QString()> lancer;
        std::function<void()> verifierReussite;
    };

    static Lancement lancement(Travail travail, Dossiers &d);
    static void colonnesTravail();
    static void travailSansMemoire();

private slots:
    // The photos of the fixtures are tens of megabytes, which the heap would keep for the capped
    // runs once freed. The threads of Qt's pool are started and the image library's plugins
    // loaded as the program does as it starts.
    void initTestCase()
    {
        PlafondMemoire::allouerAuSysteme();
        TravailFond::preparerFils();
        QVERIFY(LectureImage::depuisOctets(imageEncodee(photo(QSize(8, 8), Qt::red), "png"), {}).ok());
    }

    // Each command that reads a sheet or a picture run on a machine short of memory: the address
    // space capped a little higher at each run, from just above what the process uses to what
    // the command needs, so that the system refuses the memory at each of its steps in turn (the
    // sheet file read whole, its members unpacked, the photo decoded and reduced, the copy
    // assembled, the page's pictures encoded, the canvas a photo is kept on). Every run ends with
    // the message that memory is short, every file as it was, nothing left in the working folder
    // and the picture place as it was, until the command has room and does its work, the sheet's
    // photo with it; never with the end of the program, nor a photo called damaged or left out.
    // The commands are shared among functions of a few each, each run in a process of its own
    // (tests/sheet/CMakeLists.txt): the runs of all of them take longer than Qt Test lets one
    // test function run on a busy machine.
    void lectureSansMemoire_data();
    void lectureSansMemoire() { travailSansMemoire(); }
    void pdfSansMemoire_data();
    void pdfSansMemoire() { travailSansMemoire(); }
    void ecritureSansMemoire_data();
    void ecritureSansMemoire() { travailSansMemoire(); }
    void photoJpegSansMemoire_data();
    void photoJpegSansMemoire() { travailSansMemoire(); }
    void photoSansMemoire_data();
    void photoSansMemoire() { travailSansMemoire(); }
    void logoEtCollageSansMemoire_data();
    void logoEtCollageSansMemoire() { travailSansMemoire(); }

    // The same commands through the window, the memory refused as the sheet or the picture is
    // read: the message says so, and the window keeps the sheet it had, its file, its title (also
    // while the message stands) and its pictures. Shared among functions too: each command's
    // window and sheets are made anew.
    void fenetreLectureSansMemoire_data();
    void fenetreLectureSansMemoire() { fenetreSansMemoire(); }
    void fenetreImageSansMemoire_data();
    void fenetreImageSansMemoire() { fenetreSansMemoire(); }
    void fenetrePdfSansMemoire_data();
    void fenetrePdfSansMemoire() { fenetreSansMemoire(); }

private:
    static void fenetreSansMemoire();
};

TestMemoireRefuseeFiches::Lancement TestMemoireRefuseeFiches::lancement(Travail travail, Dossiers &d)
{
    const auto message = [](const Erreur &e) { return e.message(Langue::Fr); };
    switch (travail) {
    case Travail::Lecture: {
        auto lue = std::make_shared<std::optional<FicheLue>>();
        return {[&d, lue] {
                    QString couleur = QStringLiteral("jaune");
                    ErreurFiche erreur;
                    *lue = LireFiche(d.grande, couleur, &erreur);
                    return *lue ? QString() : erreur.message(Langue::Fr);
                },
                [lue] {
                    QCOMPARE((*lue)->lecture.fiche.images[FicheParametres::Assemblage].image.size(), PhotoLue);
                    QVERIFY((*lue)->lecture.imagesIllisibles().isEmpty());
                }};
    }
    case Travail::Comparaison:
        return {[&d] {
                    for (const QString &chemin : {d.grande, d.petite}) {
                        const Resultat<ColonneComparaison> colonne = LireFichierCompare(chemin);
                        if (!colonne.ok())
                            return colonne.erreur.message(Langue::Fr);
                    }
                    return QString();
                },
                [] {}};
    case Travail::Copie:
        return {[&d, message] { return message(CopierFiche(d.grande, d.copie, QStringLiteral("77"), {})); },
                [&d] { QCOMPARE(lireOctets(d.copie), lireOctets(d.modeleCopie)); }};
    case Travail::PagePdf:
    case Travail::LotPdf: {
        QString couleur = QStringLiteral("jaune");
        const FicheParametres lue = LireFiche(d.grande, couleur)->lecture.fiche;
        // The page holds the sheet's photo as the encoder makes it.
        const QByteArray jpegPhoto = jpegPage(lue.images[FicheParametres::Assemblage].image);
        if (travail == Travail::PagePdf) {
            const EntreePage entree = entreePage(lue, QSize(109, 26), {});
            return {[&d, entree, message] {
                        const Resultat<ChargementImages> images = chargerImagesPage(entree, d.pdf);
                        if (!images.ok())
                            return message(images.erreur);
                        return message(ecrireFichePdf(d.pdf, entree, images.valeur->images));
                    },
                    [&d, jpegPhoto] { QVERIFY(lireOctets(d.pdf).contains(jpegPhoto)); }};
        }
        class SansFenetre : public SuiviLotPdf
        {
            void ficheLue(const QString &, const FicheLue &) override {}
            void debutPdf(const QString &) override {}
            void finPdf(const Erreur &) override {}
        };
        const QString pdfLot = d.fiches + QStringLiteral("/grande.pdf");
        return {[&d, message] {
                    SansFenetre suivi;
                    const BilanLot bilan = convertirLot({d.grande}, {}, {QStringLiteral("jaune"), {}}, suivi);
                    for (const QList<BilanLot::Incident> &incidents : {bilan.ignorees, bilan.echouees}) {
                        if (!incidents.isEmpty())
                            return message(incidents.first().erreur);
                    }
                    return QString();
                },
                [pdfLot, jpegPhoto] { QVERIFY(lireOctets(pdfLot).contains(jpegPhoto)); }};
    }
    case Travail::Remplacement: {
        const QByteArray avant = lireOctets(d.grande);
        return {[&d, message] {
                    ChoixRemplacement choix;
                    choix.cocheComboMAG[ChampMAG::Gaz] = true;
                    choix.comboMAG[ChampMAG::Gaz] = QStringLiteral("C1");
                    const IssueFichier issue = RemplacerFichier(d.grande, choix);
                    return issue.etat == IssueFichier::Etat::Echec ? message(issue.erreur) : QString();
                },
                [&d, avant] {
                    QCOMPARE(lireOctets(cheminSauvegarde(d.grande)), avant);
                    const auto membre = [](const QByteArray &fichier) {
                        const auto membres = ConteneurFiche::desassembler(fichier);
                        for (const MembreConteneur &m : *membres) {
                            if (m.nom == MembreFiche::image(FicheParametres::Assemblage))
                                return m.donnees;
                        }
                        return QByteArray();
                    };
                    QVERIFY(!membre(avant).isEmpty());
                    QCOMPARE(membre(lireOctets(d.grande)), membre(avant));
                }};
    }
    case Travail::Enregistrement: {
        // The sheet read, with a large logo of transparent parts, which is saved laid on white: the
        // photo's bitmap takes the memory of a bitmap saved before (MemoireBmp).
        QString couleur = QStringLiteral("jaune");
        FicheParametres lue = LireFiche(d.grande, couleur)->lecture.fiche;
        QImage logo(PhotoLue, QImage::Format_ARGB32);
        logo.fill(qRgba(200, 30, 30, 128));
        lue.images[FicheParametres::Logo] = PlaceImage{logo};
        return {[&d, lue] {
                    ErreurFiche erreur;
                    return EnregistrerFiche(d.enregistree, lue, &erreur) ? QString() : erreur.message(Langue::Fr);
                },
                [&d] {
                    const std::optional<LectureBloc> relue = OuvrirFiche(d.enregistree);
                    QVERIFY(relue);
                    QCOMPARE(relue->fiche.images[FicheParametres::Assemblage].image.size(), PhotoLue);
                    QCOMPARE(relue->fiche.images[FicheParametres::Logo].image.size(), PhotoLue);
                }};
    }
    case Travail::Photo:
        // Taken as the insert command takes it: shown in the place, which keeps it on the canvas.
        return {[&d, message] {
                    return message(CommandesImages::accepterPhoto(EtatImages::Assemblage, d.image,
                                                                  [&d](const LectureImage::ImageLue &lue) {
                                                                      d.etat.str_MemMenu = ModeImage::Assemblage;
                                                                      d.place.montrerPhotoLue(lue);
                                                                  })
                                       .erreur);
                },
                [&d] {
                    QCOMPARE(d.place.image().size(), QSize(727, 545));
                    QCOMPARE(d.etat.ImageSave[EtatImages::Assemblage].image.size(), QSize(727, 545));
                    QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoAss), d.image);
                }};
    case Travail::Logo:
        return {[&d, message] {
                    return message(CommandesImages::accepterLogo(d.image, [&d](const QImage &logo) {
                        d.etat.str_MemMenu = ModeImage::LogoG;
                        d.place.montrerImageLue(logo);
                    }));
                },
                [&d] { QCOMPARE(d.etat.ImageSave[EtatImages::Logo].image.size(), PhotoLue); }};
    case Travail::Collage: {
        auto *donnees = new QMimeData;
        donnees->setData(QStringLiteral("image/png"), lireOctets(d.image));
        QGuiApplication::clipboard()->setMimeData(donnees);
        return {[&d] {
                    d.env.dialogues.oublier();
                    QString chemin;
                    const bool collee = collerImage(d.place, ModeImage::Assemblage, Langue::Fr, &chemin);
                    return collee ? QString() : d.env.dialogues.dernierTexte();
                },
                [&d] {
                    QCOMPARE(d.etat.ImageSave[EtatImages::Assemblage].image.size(), QSize(727, 545));
                    QVERIFY(!CommandesImages::pressePapiersAImage());
                }};
    }
    }
    Q_UNREACHABLE();
}

void TestMemoireRefuseeFiches::colonnesTravail()
{
    QTest::addColumn<Travail>("travail");
    QTest::addColumn<QByteArray>("image"); // the picture chosen or copied
}

void TestMemoireRefuseeFiches::lectureSansMemoire_data()
{
    colonnesTravail();
    QTest::addRow("sheet read (Open, recent files)") << Travail::Lecture << QByteArray();
    QTest::addRow("comparison") << Travail::Comparaison << QByteArray();
    QTest::addRow("copy") << Travail::Copie << QByteArray();
}

void TestMemoireRefuseeFiches::pdfSansMemoire_data()
{
    colonnesTravail();
    QTest::addRow("sheet PDF") << Travail::PagePdf << QByteArray();
    QTest::addRow("batch PDF") << Travail::LotPdf << QByteArray();
}

void TestMemoireRefuseeFiches::ecritureSansMemoire_data()
{
    colonnesTravail();
    QTest::addRow("batch replacement") << Travail::Remplacement << QByteArray();
    QTest::addRow("save") << Travail::Enregistrement << QByteArray();
}

void TestMemoireRefuseeFiches::photoJpegSansMemoire_data()
{
    colonnesTravail();
    const QImage grande = photo(GrandePhoto, Qt::yellow);
    QTest::addRow("photo, JPEG") << Travail::Photo << imageEncodee(grande, "jpeg");
    QTest::addRow("photo, progressive JPEG") << Travail::Photo << jpegProgressif(grande);
}

void TestMemoireRefuseeFiches::photoSansMemoire_data()
{
    colonnesTravail();
    const QImage grande = photo(GrandePhoto, Qt::yellow);
    QTest::addRow("photo, bitmap") << Travail::Photo << bmpUni(GrandePhoto, qRgb(20, 60, 200));
    QTest::addRow("photo, PNG") << Travail::Photo << imageEncodee(grande, "png");
    QTest::addRow("photo, GIF") << Travail::Photo << imageGif(grande);
}

void TestMemoireRefuseeFiches::logoEtCollageSansMemoire_data()
{
    colonnesTravail();
    const QImage grande = photo(GrandePhoto, Qt::yellow);
    QTest::addRow("logo, JPEG") << Travail::Logo << imageEncodee(grande, "jpeg");
    QTest::addRow("paste, PNG") << Travail::Collage << imageEncodee(grande, "png");
}

void TestMemoireRefuseeFiches::travailSansMemoire()
{
    SAUTER_SOUS_SANITISEUR();
    QFETCH(Travail, travail);
    QFETCH(QByteArray, image);
    EnvironnementTest env;
    Dossiers d(env);
    ecrireOctets(d.image, image);
    const Lancement l = lancement(travail, d);
    const auto avant = d.fichiers();
    const QList<QImage> placeAvant = d.vuePlace();
    // An eighth more at each run, from 64 kB: every step of the command's small allocations,
    // then each of its large ones, in runs few enough for a photo's sheet of twenty megabytes on
    // a busy machine.
    constexpr qint64 Pas = 64 * 1024;
    constexpr qint64 MargeMax = qint64(256) << 20;
    int refus = 0;
    QString message;
    for (qint64 marge = Pas;; marge += std::max(Pas, marge / 8)) {
        QVERIFY2(marge < MargeMax, "the command never had room enough");
        {
            const PlafondMemoire plafond(marge);
            message = l.lancer();
        }
        if (!message.contains(MemoireRefusee))
            break;
        const QStringList changes = d.changes(avant);
        QVERIFY2(changes.isEmpty(), qPrintable(changes.join(QLatin1String(", "))));
        QVERIFY(d.vuePlace() == placeAvant);
        ++refus;
    }
    QVERIFY2(message.isEmpty(), qPrintable(message));
    QVERIFY(refus > 0);
    l.verifierReussite();
}

// What each command is given in the window, and how the user gives it.
enum class Commande { Ouvrir, Recent, Copie, Comparaison, Photo, Logo, Collage, PagePdf, LotPdf, Embleme };
Q_DECLARE_METATYPE(Commande)

void TestMemoireRefuseeFiches::fenetreLectureSansMemoire_data()
{
    QTest::addColumn<Commande>("commande");
    QTest::addRow("open") << Commande::Ouvrir;
    QTest::addRow("recent file") << Commande::Recent;
    QTest::addRow("copy") << Commande::Copie;
    QTest::addRow("comparison") << Commande::Comparaison;
}

void TestMemoireRefuseeFiches::fenetreImageSansMemoire_data()
{
    QTest::addColumn<Commande>("commande");
    QTest::addRow("insert photo") << Commande::Photo;
    QTest::addRow("insert logo") << Commande::Logo;
    QTest::addRow("paste") << Commande::Collage;
    QTest::addRow("safety-bead emblem of the settings") << Commande::Embleme;
}

void TestMemoireRefuseeFiches::fenetrePdfSansMemoire_data()
{
    QTest::addColumn<Commande>("commande");
    QTest::addRow("sheet PDF") << Commande::PagePdf;
    QTest::addRow("batch PDF") << Commande::LotPdf;
}

void TestMemoireRefuseeFiches::fenetreSansMemoire()
{
    SAUTER_SOUS_SANITISEUR();
    QFETCH(Commande, commande);
    FenetreTest t;
    Dossiers d(t.env);
    ecrireOctets(d.image, imageEncodee(photo(GrandePhoto, Qt::yellow), "jpeg"));
    // The window holds the sheet of the large photo, opened with room.
    t.env.dialogues.choisir(d.grande);
    t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QCOMPARE(t.s.Frm_Donnees.ImageSave[FicheParametres::Assemblage].image.size(), PhotoLue);
    const QString &autre = d.autre;
    AffectFichierRecent(autre);
    // What the commands remember of the files chosen before they read them, remembered already.
    ReglagesRegistre::ecrire(CleRegistre::Compare1, d.grande);
    ReglagesRegistre::ecrire(CleRegistre::Compare2, autre);
    ReglagesRegistre::ecrire(CleRegistre::Copie1, autre);
    ReglagesRegistre::ecrire(CleRegistre::Copie2, d.copie);
    ReglagesRegistre::ecrire(CleRegistre::CPDF, d.pdf);
    t.env.dialogues.oublier();

    const FicheParametres ficheAvant = t.f.ficheActuelle();
    const QString titreAvant = t.f.windowTitle();
    const QString cheminAvant = t.s.str_CheminTravail[SlotTravail::FicheEnCours];
    const auto avant = d.fichiers();
    QStringList titres;
    titres.reserve(4); // its room taken before the memory is capped
    t.env.dialogues.pendantMessage([&](const Message &) { titres.append(t.f.windowTitle()); });

    // The batch dialog and the settings window are the user's: the memory is capped once the
    // choice is made there.
    std::optional<PlafondMemoire> plafond;
    constexpr qint64 Marge = 512 * 1024;
    switch (commande) {
    case Commande::Ouvrir:
        t.env.dialogues.choisir(autre);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
        break;
    case Commande::Recent:
        emit t.s.sousMenu(QStringLiteral("mnuFichier"))->aboutToShow();
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuFichier1"))->trigger();
        break;
    case Commande::Copie:
        t.env.dialogues.choisir(autre);
        t.env.dialogues.saisir(QStringLiteral("77"));
        t.env.dialogues.choisir(d.copie);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuCopierParam"))->trigger();
        break;
    case Commande::Comparaison:
        t.env.dialogues.choisir(d.grande);
        t.env.dialogues.choisir(autre);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuComparerParam"))->trigger();
        break;
    case Commande::Photo:
        t.env.dialogues.choisir(d.image);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuImageAssemblage"))->trigger();
        break;
    case Commande::Logo:
        t.env.dialogues.choisir(d.image);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuInsertLogo"))->trigger();
        break;
    case Commande::Collage: {
        auto *donnees = new QMimeData;
        donnees->setData(QStringLiteral("image/png"), imageEncodee(photo(GrandePhoto, Qt::yellow), "png"));
        QGuiApplication::clipboard()->setMimeData(donnees);
        emit t.s.sousMenu(QStringLiteral("mnuInsertion"))->aboutToShow();
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuCollerImageAssemblage"))->trigger();
        break;
    }
    case Commande::PagePdf:
        t.env.dialogues.choisir(d.pdf);
        plafond.emplace(Marge);
        t.s.mnu(QStringLiteral("mnuPDF"))->trigger();
        break;
    case Commande::LotPdf:
        t.s.str_CheminCreerPDF = autre;
        QTimer::singleShot(0, &t.f, [&] {
            auto *dialogue = t.f.findChild<Dlg_PDF *>();
            QVERIFY(dialogue && dialogue->isVisible());
            dialogue->listes()->Check_Tous->setChecked(true);
            plafond.emplace(Marge);
            dialogue->OKButton->click();
        });
        t.s.mnu(QStringLiteral("mnuPlusieursPDF"))->trigger();
        QVERIFY(plafond);
        break;
    case Commande::Embleme:
        t.env.dialogues.choisir(d.image);
        QTimer::singleShot(0, &t.f, [&] {
            auto *options = qobject_cast<Frm_Options *>(QApplication::activeModalWidget());
            QVERIFY(options);
            plafond.emplace(Marge);
            controle<QAbstractButton>(options, QStringLiteral("CMD_Parcourir"))->click();
            plafond.reset();
            options->close();
        });
        t.s.mnu(QStringLiteral("mnuCouleurFiche"))->trigger();
        QVERIFY(t.env.dialogues.messages().size() > 0);
        break;
    }
    plafond.reset();
    t.env.dialogues.pendantMessage({});

    const QString dernier = t.env.dialogues.dernierTexte();
    QVERIFY2(dernier.contains(MemoireRefusee), qPrintable(dernier));
    QCOMPARE(t.env.dialogues.messages().size(), 1);
    QCOMPARE(titres, QStringList{titreAvant});
    QVERIFY(t.f.ficheActuelle() == ficheAvant);
    QCOMPARE(t.f.windowTitle(), titreAvant);
    QCOMPARE(t.s.str_CheminTravail[SlotTravail::FicheEnCours], cheminAvant);
    QCOMPARE(d.fichiers(), avant);
}

QTEST_MAIN(TestMemoireRefuseeFiches)
#include "TestMemoireRefuseeFiches.moc"
