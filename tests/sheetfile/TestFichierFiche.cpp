#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "FichesTest.h"
#include "ImageEncodee.h"
#include "OctetsHostiles.h"
#include "SystemeTemporaire.h"

#include "images/LectureImage.h"
#include "platform/DossierExecution.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/ErreurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/ImageMembre.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/MembresJoints.h"
#include "sheetmodel/NomsChamps.h"

#include <QBuffer>
#include <QDir>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <sys/stat.h>

namespace {

using Cause = ErreurFiche::Cause;

FicheParametres ficheComplete()
{
    FicheParametres fiche = ficheModele();
    fiche.images = {PlaceImage{photoTest(727, 545, Qt::yellow)}, PlaceImage{photoTest(640, 480, Qt::cyan)},
                    PlaceImage{photoTest(109, 70, Qt::white)}};
    return fiche;
}

// The bytes the image library's BMP writer gives for the picture laid on white.
QByteArray octetsBmp(const QImage &image)
{
    return imageEncodee(ImageMembre::surBlanc(image), "BMP");
}

QString dansTemp(const QString &nom)
{
    return DossierTemp() + QLatin1Char('/') + nom;
}

QStringList nomsMembres(const QString &fiche)
{
    const auto membres = ConteneurFiche::desassembler(lireOctets(fiche));
    QStringList noms;
    for (const MembreConteneur &m : membres.value())
        noms << m.nom;
    return noms;
}

// A sheet file of these members.
QByteArray ficheDe(const QList<MembreConteneur> &membres)
{
    return ConteneurFiche::assembler(membres).value();
}

QByteArray blocSimple()
{
    FicheParametres fiche;
    fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("12");
    return BlocDonnees::ecrire(fiche);
}

} // namespace

class TestFichierFiche : public QObject
{
    Q_OBJECT

private slots:
    // A sheet's usual photos are decoded on the reading thread alone, larger ones in parts on
    // several threads.
    void enregistrerPuisOuvrir_data()
    {
        QTest::addColumn<FicheParametres>("fiche");
        QTest::addRow("photos of a sheet") << ficheComplete();
        FicheParametres grandes = ficheModele();
        grandes.images = {PlaceImage{photoTest(1280, 960, Qt::yellow)}, PlaceImage{photoTest(1024, 768, Qt::cyan)},
                          PlaceImage{photoTest(109, 70, Qt::white)}};
        QTest::addRow("large photos") << grandes;
    }

    void enregistrerPuisOuvrir()
    {
        QFETCH(FicheParametres, fiche);
        EnvironnementTest env;
        const QString chemin = env.chemin("Trevolux_42.trvx");
        ErreurFiche erreur;
        QVERIFY2(EnregistrerFiche(chemin, fiche, &erreur), qPrintable(erreur.message(Langue::En)));
        QVERIFY(contenuTemp().isEmpty());

        const auto lu = OuvrirFiche(chemin, &erreur);
        QVERIFY(lu);
        QVERIFY(contenuTemp().isEmpty());
        QCOMPARE(lu->format, FormatBloc::FormatV6Long);
        QCOMPARE(imagesEnRgb32(lu->fiche), fiche);
        // Each place keeps its member as the file held it, for the saves.
        const auto membres = ConteneurFiche::desassembler(lireOctets(chemin)).value();
        for (std::size_t i = 0; i < fiche.images.size(); ++i)
            QCOMPARE(lu->fiche.images[i].membre, membres[qsizetype(i) + 1].donnees);
    }

    // A save packs the members it wrote, and only those; what else lies in the working folder
    // stays there and out of the sheet.
    void membresEcrits_data()
    {
        QTest::addColumn<QList<int>>("images");
        QTest::addColumn<QStringList>("membres");
        QTest::addRow("no picture") << QList<int>{} << QStringList{"Donnees.Tmp"};
        QTest::addRow("no macro-cut photo") << QList<int>{0, 2} << QStringList{"Donnees.Tmp", "Pic0.Tmp", "Pic2.Tmp"};
        QTest::addRow("three pictures") << QList<int>{0, 1, 2}
                                        << QStringList{"Donnees.Tmp", "Pic0.Tmp", "Pic1.Tmp", "Pic2.Tmp"};
    }
    void membresEcrits()
    {
        QFETCH(QList<int>, images);
        QFETCH(QStringList, membres);
        EnvironnementTest env;
        const QStringList etrangers = {"NOTES.TMP", "Pic1.Tmp", "Soud.Tmp"};
        for (const QString &nom : etrangers)
            ecrireOctets(dansTemp(nom), "left by another command");
        FicheParametres fiche = ficheComplete();
        for (int i = 0; i < 3; ++i) {
            if (!images.contains(i))
                fiche.images[std::size_t(i)] = {};
        }
        const QString chemin = env.chemin("a.trvx");
        QVERIFY(EnregistrerFiche(chemin, fiche));
        QCOMPARE(nomsMembres(chemin), membres);
        const QStringList reste = images.contains(1) ? QStringList{"NOTES.TMP", "Soud.Tmp"} : etrangers;
        QCOMPARE(contenuTemp(), reste);
    }

    // The members of a file that are no part of the sheet join its saves byte for byte, whatever
    // their names; the members a save writes itself, named exactly as the reading takes them,
    // never do, and neither do the old work files a reading of the window deletes, which the
    // opening of a copy keeps.
    void membresJoints_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("apresLecture");
        QTest::addColumn<bool>("apresCopie");
        QTest::addRow("Notes.Tmp") << "Notes.Tmp" << true << true;
        QTest::addRow("its name in capitals") << "NOTES.TMP" << true << true;
        QTest::addRow("its ending in small letters") << "Releve.tmp" << true << true;
        QTest::addRow("Copie.Tmp") << "Copie.Tmp" << true << true;
        QTest::addRow("Copie (7) de Donnees.Tmp") << "Copie (7) de Donnees.Tmp" << true << true;
        QTest::addRow("Soud.Tmp") << "Soud.Tmp" << false << true;
        QTest::addRow("Copie de Donnees.Tmp") << "Copie de Donnees.Tmp" << false << true;
        QTest::addRow("Copie (6) de Donnees.Tmp, in small letters") << "copie (6) de donnees.tmp" << false << true;
        QTest::addRow("not a .Tmp file") << "notes.txt" << true << true;
        QTest::addRow("a picture's name in small letters") << "pic0.tmp" << true << true;
        QTest::addRow("a picture's name in capitals") << "PIC0.TMP" << true << true;
        QTest::addRow("the data block's name in capitals") << "DONNEES.TMP" << true << true;
    }
    void membresJoints()
    {
        QFETCH(QString, nom);
        QFETCH(bool, apresLecture);
        QFETCH(bool, apresCopie);
        EnvironnementTest env;
        const FicheParametres fiche = ficheComplete();
        const QString chemin = env.chemin("a.trvx");
        const MembreConteneur membre{nom, QByteArray("\x00notes\r\n\xFF", 10)};
        ecrireOctets(chemin,
                     ficheDe({{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)},
                              membre,
                              {MembreFiche::image(2), octetsBmp(fiche.images[2].image)}}));
        const auto lue = OuvrirFiche(chemin);
        QVERIFY(lue);
        QVERIFY(contenuTemp().isEmpty());
        const QList<MembreConteneur> joints = MembresJoints::apresLecture(lue->autresMembres);
        QCOMPARE(joints, apresLecture ? QList<MembreConteneur>{membre} : QList<MembreConteneur>{});
        QCOMPARE(lue->autresMembres, apresCopie ? QList<MembreConteneur>{membre} : QList<MembreConteneur>{});

        const QString enregistree = env.chemin("b.trvx");
        QVERIFY(EnregistrerFiche(enregistree, lue->fiche, nullptr, joints));
        const auto membres = ConteneurFiche::desassembler(lireOctets(enregistree)).value();
        QCOMPARE(membres.contains(membre), apresLecture);
        QCOMPARE(nomsMembres(enregistree),
                 QStringList({"Donnees.Tmp", "Pic2.Tmp"}) + (apresLecture ? QStringList{nom} : QStringList()));
        QVERIFY(contenuTemp().isEmpty());
    }

    void enregistrementEchoue()
    {
        EnvironnementTest env;
        FicheParametres fiche = ficheComplete();
        fiche.images = {};
        const QString chemin = env.chemin("a.trvx");
        ecrireOctets(chemin, "old sheet");
        ErreurFiche erreur;
        {
            EchecEcriture disquePlein(BlocDonnees::ecrire(fiche).size() + 10);
            QVERIFY(!EnregistrerFiche(chemin, fiche, &erreur));
        }
        QCOMPARE(erreur.cause(), Cause::EcritureImpossible);
        QCOMPARE(lireOctets(chemin), QByteArray("old sheet"));
        QVERIFY(contenuTemp().isEmpty());

        // No working folder anywhere: neither TEMP nor a temporary area, and the system's
        // temporary folder refuses it.
        const SystemeTemporaire systeme(env.chemin("systeme"));
        DisquePlein disqueSysteme(systeme.dossier());
        SAUTER_SANS_DISQUE_PLEIN(disqueSysteme);
        DossierExecution::supprimer();
        QVERIFY(QDir(env.dossierProgramme() + QStringLiteral("/TEMP")).removeRecursively());
        const ZoneTemporaire zone(env.chemin("zone"));
        QVERIFY(QDir(zone.dossier()).removeRecursively());
        disqueSysteme.figer();
        QVERIFY(!EnregistrerFiche(chemin, fiche, &erreur));
        QCOMPARE(erreur.cause(), Cause::DossierTravail);
        QVERIFY2(erreur.message(Langue::Fr).contains("TEMP (fichier introuvable)"),
                 qPrintable(erreur.message(Langue::Fr)));
        QCOMPARE(lireOctets(chemin), QByteArray("old sheet"));
    }

    // A working file that cannot be written (a folder of its name left in the working folder)
    // fails the save, though the sheet file itself could be written: the old file stays whole.
    void membreRefuseLaisseLAncienneFiche()
    {
        EnvironnementTest env;
        const QString chemin = env.chemin("a.trvx");
        ecrireOctets(chemin, "old sheet");
        QVERIFY(QDir().mkpath(dansTemp("Pic0.Tmp")));
        ErreurFiche erreur;
        QVERIFY(!EnregistrerFiche(chemin, ficheComplete(), &erreur));
        QCOMPARE(erreur.cause(), Cause::EcritureImpossible);
        QVERIFY2(erreur.message(Langue::En).contains("Pic0.Tmp"), qPrintable(erreur.message(Langue::En)));
        QCOMPARE(lireOctets(chemin), QByteArray("old sheet"));
        QVERIFY(contenuTemp().isEmpty());
    }

    // The program folder's TEMP is every user's and every run's: a link planted there under the
    // name of a member, to a file of the user's, is neither written through nor removed by an
    // opening or a save.
    void lienPlanteDansTemp_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("enregistrer");
        for (const char *nom : {"Donnees.Tmp", "Pic0.Tmp", "notes.txt"})
            QTest::addRow("open, %s", nom) << nom << false;
        for (const char *nom : {"Donnees.Tmp", "Pic0.Tmp"})
            QTest::addRow("save, %s", nom) << nom << true;
    }
    void lienPlanteDansTemp()
    {
        QFETCH(QString, nom);
        QFETCH(bool, enregistrer);
        EnvironnementTest env;
        const QString victime = env.chemin("documents/lettre.txt");
        ecrireOctets(victime, "the user's letter");
        const QString lien = env.dossierProgramme() + QStringLiteral("/TEMP/") + nom;
        QVERIFY(QFile::link(victime, lien));
        const FicheParametres fiche = ficheComplete();
        const QString chemin = env.chemin("a.trvx");
        ecrireOctets(chemin,
                     ficheDe({{MembreFiche::Donnees, BlocDonnees::ecrire(fiche)},
                              {MembreFiche::image(0), octetsBmp(fiche.images[0].image)},
                              {QStringLiteral("notes.txt"), "the sheet's notes"}}));
        ErreurFiche erreur;
        if (enregistrer) {
            QVERIFY2(EnregistrerFiche(chemin, fiche, &erreur), qPrintable(erreur.message(Langue::En)));
        } else {
            QString couleur = QStringLiteral("jaune");
            QVERIFY2(LireFiche(chemin, couleur, &erreur), qPrintable(erreur.message(Langue::En)));
        }
        QCOMPARE(lireOctets(victime), QByteArray("the user's letter"));
        QCOMPARE(QFileInfo(lien).symLinkTarget(), victime);
    }

    // A container without data block is no sheet: refused, and nothing of it stays behind.
    void pasUneFiche_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("cause");
        QTest::addRow("empty file") << QByteArray() << int(Cause::FichierEndommage);
        QTest::addRow("empty container") << QByteArray(4, '\0') << int(Cause::FichierEndommage);
        QTest::addRow("pictures only") << ConteneurFiche::assembler({{"Pic0.Tmp", "BM"}}).value()
                                       << int(Cause::FichierEndommage);
        QTest::addRow("text file") << QByteArray("\"Version 6.8\"\r\n") << int(Cause::FichierEndommage);
        // A block above the cap is refused as too large, never read in part.
        FicheParametres longue;
        longue.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("12");
        longue.comboMAG[ChampMAG::Designation] = QString(2 * 1024 * 1024, u'x');
        longue.comboMAG[ChampMAG::Norme] = QStringLiteral("ISO 9606");
        // clang-format off
        QTest::addRow("block over 1 MiB") << ficheDe({{"Donnees.Tmp", BlocDonnees::ecrire(longue)}})
                                          << int(Cause::BlocTropGrand);
        QTest::addRow("picture announcing millions of pixels")
            << ficheDe({{"Donnees.Tmp", blocSimple()}, {"Pic0.Tmp", bmpGeant()}}) << int(Cause::FichierEndommage);
        // clang-format on
    }
    void pasUneFiche()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, cause);
        EnvironnementTest env;
        const QString chemin = env.chemin("x.trvx");
        ecrireOctets(chemin, octets);
        ErreurFiche erreur;
        QVERIFY(!OuvrirFiche(chemin, &erreur));
        QCOMPARE(int(erreur.cause()), cause);
        QVERIFY(contenuTemp().isEmpty());
    }

    // Text pasted into a field elsewhere may hold a tab, a damaged one any byte: the sheet opens,
    // the character read as a blank, every other item as it stands, and it is saved with that
    // blank.
    void caractereDeControle_data() { lignesCaracteresDeControle(); }
    void caractereDeControle()
    {
        QFETCH(QByteArray, caractere);
        EnvironnementTest env;
        FicheParametres fiche = ficheModele();
        fiche.combo[ChampEntete::Usine] = QStringLiteral("ACI ERIE");
        const QByteArray propre = BlocDonnees::ecrire(fiche);
        const QString chemin = env.chemin("d'ailleurs.trvx");
        ecrireOctets(chemin,
                     ficheDe({{"Donnees.Tmp", QByteArray(propre).replace("ACI ERIE", "ACI" + caractere + "ERIE")}}));

        ErreurFiche erreur;
        const std::optional<LectureBloc> lue = OuvrirFiche(chemin, &erreur);
        QVERIFY2(lue, qPrintable(erreur.message(Langue::En)));
        QCOMPARE(lue->fiche.combo[ChampEntete::Usine], QStringLiteral("ACI ERIE"));
        QCOMPARE(BlocDonnees::ecrire(lue->fiche), propre);
    }

    // The five bytes Windows-1252 leaves undefined are text written on another installation: the
    // sheet opens with them and is saved with the same bytes.
    void octetsIndefinis_data()
    {
        QTest::addColumn<int>("octet");
        for (const int octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QTest::addRow("0x%X", octet) << octet;
    }
    void octetsIndefinis()
    {
        QFETCH(int, octet);
        EnvironnementTest env;
        FicheParametres fiche;
        fiche.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("12");
        fiche.combo[ChampEntete::Usine] = QStringLiteral("ACI") + QChar(octet) + QStringLiteral("ERIE");
        const QByteArray bloc = BlocDonnees::ecrire(fiche);
        QVERIFY(bloc.contains(QByteArray("ACI") + char(octet) + QByteArray("ERIE")));
        const QString chemin = env.chemin("autre installation.trvx");
        ecrireOctets(chemin, ficheDe({{"Donnees.Tmp", bloc}}));

        ErreurFiche erreur;
        const std::optional<LectureBloc> lue = OuvrirFiche(chemin, &erreur);
        QVERIFY2(lue, qPrintable(erreur.message(Langue::En)));
        QCOMPARE(lue->fiche.combo[ChampEntete::Usine], fiche.combo[ChampEntete::Usine]);
        const QString copie = env.chemin("copie.trvx");
        QVERIFY(EnregistrerFiche(copie, lue->fiche, &erreur));
        QByteArray blocEcrit;
        const QList<MembreConteneur> membres = ConteneurFiche::desassembler(lireOctets(copie)).value();
        for (const MembreConteneur &m : membres) {
            if (m.nom == QLatin1String("Donnees.Tmp"))
                blocEcrit = m.donnees;
        }
        QCOMPARE(blocEcrit, bloc);
    }

    // A named pipe would block the reading for good and a device never ends: only regular files
    // are opened.
    void fichiersSpeciaux_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addRow("named pipe") << QString();
        QTest::addRow("/dev/zero") << QStringLiteral("/dev/zero");
        QTest::addRow("folder") << QStringLiteral("/tmp");
    }
    void fichiersSpeciaux()
    {
        QFETCH(QString, chemin);
        EnvironnementTest env;
        if (chemin.isEmpty()) {
            chemin = env.chemin("tube.trvx");
            QVERIFY(mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
        }
        if (!QFileInfo::exists(chemin))
            QSKIP("no such file here");
        ErreurFiche erreur;
        QVERIFY(!OuvrirFiche(chemin, &erreur));
        QCOMPARE(erreur.cause(), Cause::FichierIllisible);
        QVERIFY(erreur.message(Langue::Fr).contains(QStringLiteral("n'est pas un fichier")));
        QVERIFY(contenuTemp().isEmpty());
    }

    // A picture member that cannot be decoded, or is cut short (its bytes ending before its last
    // row), whatever its format, leaves the sheet without it, and says which.
    void imageIllisible_data()
    {
        const QImage image = photoTest(40, 30, Qt::green);
        const QByteArray photo = ImageMembre::versBmp(image);
        const QByteArray gif = imageGif(image);
        QTest::addColumn<QByteArray>("abimee");
        QTest::addRow("header cut") << photo.first(20);
        QTest::addRow("half its rows") << photo.first(photo.size() / 2);
        QTest::addRow("500 by 131,472, holding 400 rows") << bmpPlusHautQueSesLignes();
        QTest::addRow("GIF at half its bytes") << gif.first(gif.size() / 2);
        QTest::addRow("OS/2 bitmap cut below its first row") << apresEntete(bmpOs2(image, 24));
        const QByteArray jpeg = imageEncodee(image, "jpeg");
        QTest::addRow("JPEG at half its bytes, closed by its end marker")
            << jpeg.first(jpeg.size() / 2) + QByteArray("\xFF\xD9", 2);
    }
    void imageIllisible()
    {
        QFETCH(QByteArray, abimee);
        EnvironnementTest env;
        const QString chemin = env.chemin("photo.trvx");
        ecrireOctets(chemin, ficheDe({{"Donnees.Tmp", blocSimple()}, {"Pic1.Tmp", abimee}, {"Pic2.Tmp", "logo?"}}));
        const auto lu = OuvrirFiche(chemin);
        QVERIFY(lu);
        QCOMPARE(lu->fiche.comboMAG[ChampMAG::NumeroParam], QStringLiteral("12"));
        QVERIFY(lu->fiche.images[1].image.isNull());
        QCOMPARE(lu->fiche.images[1].membre, abimee);
        QCOMPARE(lu->imagesIllisibles(), (QList<int>{1, 2}));
        QVERIFY(contenuTemp().isEmpty());
    }

    // A picture member whose every row is there is read, whatever end its format's marker, chunk or
    // trailer would have made: the sheet opens with it, where it was left out and the next Save
    // dropped it.
    void imageSansSaFin_data()
    {
        const QImage image = photoTest(40, 30, Qt::green);
        QTest::addColumn<QByteArray>("membre");
        QTest::addRow("JPEG without its end marker") << imageEncodee(image, "jpeg").chopped(2);
        QTest::addRow("progressive JPEG without its end marker") << jpegProgressif(image).chopped(2);
        QTest::addRow("PNG without its end chunk") << imageEncodee(image, "png").chopped(12);
        QTest::addRow("GIF without its trailer") << imageGif(image).chopped(1);
    }
    void imageSansSaFin()
    {
        QFETCH(QByteArray, membre);
        EnvironnementTest env;
        const QString chemin = env.chemin("photo.trvx");
        ecrireOctets(chemin, ficheDe({{"Donnees.Tmp", blocSimple()}, {"Pic1.Tmp", membre}}));
        const auto lu = OuvrirFiche(chemin);
        QVERIFY(lu);
        QVERIFY(!lu->fiche.images[1].image.isNull());
        QVERIFY(lu->imagesIllisibles().isEmpty());
        QVERIFY(contenuTemp().isEmpty());
    }

    // A picture member too large to be read (another tool's) leaves the sheet without it, as one
    // that cannot be decoded, its size told: the sheet is no damaged file for that. So does one
    // its decoder refuses for its size.
    void imageTropGrande_data()
    {
        QTest::addColumn<QByteArray>("grande");
        QTest::addColumn<QSize>("taille");
        QTest::addRow("JPEG of 400 Mpx") << jpegGris(QSize(20000, 20000)) << QSize(20000, 20000);
        QTest::addRow("PNG of 1 by 1,000,001") << pngNoir(QSize(1, 1000001), 1, 0) << QSize(1, 1000001);
    }
    void imageTropGrande()
    {
        QFETCH(QByteArray, grande);
        QFETCH(QSize, taille);
        EnvironnementTest env;
        const QString chemin = env.chemin("grande.trvx");
        ecrireOctets(chemin, ficheDe({{"Donnees.Tmp", blocSimple()}, {"Pic0.Tmp", grande}, {"Pic2.Tmp", "logo?"}}));
        ErreurFiche erreur;
        const auto lu = OuvrirFiche(chemin, &erreur);
        QVERIFY2(lu, qPrintable(erreur.message(Langue::Fr)));
        QVERIFY(lu->fiche.images[0].image.isNull());
        QCOMPARE(lu->imagesIllisibles(), (QList<int>{0, 2}));
        QCOMPARE(lu->imagesTropGrandes, (std::array<QSize, 3>{taille, QSize(), QSize()}));
        QVERIFY(contenuTemp().isEmpty());
    }

    // Other tools may have stored a picture member in another format: the content tells.
    void imageDAutreFormat()
    {
        EnvironnementTest env;
        const QImage image = photoTest(40, 30, Qt::green);
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&tampon, "PNG"));
        const QString chemin = env.chemin("png.trvx");
        ecrireOctets(chemin,
                     ConteneurFiche::assembler({{"Donnees.Tmp", BlocDonnees::ecrire({})}, {"Pic1.Tmp", png}}).value());
        const auto lu = OuvrirFiche(chemin);
        QVERIFY(lu);
        QVERIFY(!lu->fiche.images[0].presente());
        QCOMPARE(lu->fiche.images[1].image.convertToFormat(QImage::Format_RGB32), image);
        QVERIFY(!lu->fiche.images[2].presente());
    }

    // The members' BMP bytes are the image library's own for the same picture, whatever the
    // picture's format, width (row padding) and resolution: sheet files keep their bytes.
    void bmpCommeLaBibliotheque_data()
    {
        QTest::addColumn<QImage>("image");
        const auto degrade = [](int largeur, int hauteur, QImage::Format format) {
            QImage image(largeur, hauteur, format);
            for (int y = 0; y < hauteur; ++y) {
                for (int x = 0; x < largeur; ++x)
                    image.setPixel(x, y, qRgba(x * 37 % 256, y * 91 % 256, (x ^ y) % 256, (x + y) * 29 % 256));
            }
            return image;
        };
        // Every padding, alone and after pixels taken four at a time.
        for (int largeur = 1; largeur <= 9; ++largeur)
            QTest::addRow("width %d, no padding or some", largeur) << degrade(largeur, 3, QImage::Format_RGB32);
        QImage resolution = degrade(7, 5, QImage::Format_RGB32);
        resolution.setDotsPerMeterX(1234);
        resolution.setDotsPerMeterY(-4321);
        QTest::addRow("own resolution") << resolution;
        QTest::addRow("transparency laid on white") << degrade(9, 4, QImage::Format_ARGB32);
        QTest::addRow("premultiplied") << degrade(6, 6, QImage::Format_ARGB32_Premultiplied);
        QTest::addRow("24-bit") << degrade(11, 3, QImage::Format_RGB888);
        QTest::addRow("colour table") << degrade(10, 4, QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
        QTest::addRow("one bit") << degrade(13, 5, QImage::Format_RGB32).convertToFormat(QImage::Format_Mono);
        QTest::addRow("photo size") << degrade(727, 545, QImage::Format_RGB32);
    }
    void bmpCommeLaBibliotheque()
    {
        QFETCH(QImage, image);
        QCOMPARE(ImageMembre::versBmp(image), octetsBmp(image));
    }

    // A picture written once and then changed, or others written between, is written again as
    // it now stands: bytes kept from an earlier save must never stand for a changed picture.
    void bmpApresChangement_data()
    {
        using Changement = std::function<void(QImage &)>;
        QTest::addColumn<Changement>("changer");
        QTest::addColumn<int>("autresEntre"); // pictures written between the two
        QTest::addRow("unchanged") << Changement([](QImage &) {}) << 0;
        QTest::addRow("unchanged, after three others") << Changement([](QImage &) {}) << 3;
        QTest::addRow("one pixel") << Changement([](QImage &i) { i.setPixel(3, 2, qRgb(1, 2, 3)); }) << 0;
        QTest::addRow("one pixel, after three others")
            << Changement([](QImage &i) { i.setPixel(3, 2, qRgb(1, 2, 3)); }) << 3;
        QTest::addRow("pixels through the bits") << Changement([](QImage &i) { i.bits()[5] ^= 0x40; }) << 0;
        QTest::addRow("filled") << Changement([](QImage &i) { i.fill(Qt::red); }) << 0;
        QTest::addRow("resolution") << Changement([](QImage &i) { i.setDotsPerMeterX(5000); }) << 0;
        QTest::addRow("other picture, same size")
            << Changement([](QImage &i) { i = photoTest(i.width(), i.height(), Qt::magenta); }) << 0;
        QTest::addRow("larger picture") << Changement([](QImage &i) { i = photoTest(90, 70, Qt::blue); }) << 0;
        QTest::addRow("transparency") << Changement([](QImage &i) {
            i.convertTo(QImage::Format_ARGB32);
            i.setPixel(0, 0, qRgba(9, 9, 9, 0));
        }) << 0;
    }
    void bmpApresChangement()
    {
        QFETCH(std::function<void(QImage &)>, changer);
        QFETCH(int, autresEntre);
        QImage image = photoTest(41, 23, Qt::green);
        const QByteArray avant = octetsBmp(image);
        const QByteArray premier = ImageMembre::versBmp(image);
        QCOMPARE(premier, avant);
        for (int i = 0; i < autresEntre; ++i)
            ImageMembre::versBmp(photoTest(10 + i, 10, Qt::gray));
        changer(image);
        QCOMPARE(ImageMembre::versBmp(image), octetsBmp(image));
        // The bytes handed out first are still the caller's, whatever was written since.
        QCOMPARE(premier, avant);
    }

    // A sheet read and saved again: a picture place nobody changed is written as its member came,
    // whatever the member's format and headers, without a conversion; a place given another
    // picture is made anew, as the save makes a bitmap.
    void membreGarde_data()
    {
        using Membre = std::function<QByteArray(const QImage &)>;
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Membre>("membre");  // the member of the file read
        QTest::addColumn<bool>("remplacee"); // another picture put in its place after the reading
        const Membre sauve = [](const QImage &i) { return ImageMembre::versBmp(i); };
        // The save's bitmap with a 32-bit value set at a place of its headers.
        const auto entete = [](int place, qint32 valeur) {
            return Membre([=](const QImage &i) {
                QByteArray b = ImageMembre::versBmp(i);
                qToLittleEndian(valeur, b.data() + place);
                return b;
            });
        };
        const QImage rembourree = photoTest(41, 23, Qt::green); // rows padded by a byte
        QImage resolution = photoTest(44, 20, Qt::cyan);
        resolution.setDotsPerMeterX(2835);
        resolution.setDotsPerMeterY(1417);
        QTest::addRow("as the save writes it, rows padded") << rembourree << sauve << false;
        QTest::addRow("as the save writes it, rows unpadded") << photoTest(44, 20, Qt::cyan) << sauve << false;
        QTest::addRow("its own resolution") << resolution << sauve << false;
        QTest::addRow("no resolution") << rembourree << entete(38, 0) << false;
        QTest::addRow("padding not zeros") << rembourree << Membre([](const QImage &i) {
            QByteArray b = ImageMembre::versBmp(i);
            b[54 + 123] = 0x5a;
            return b;
        }) << false;
        QTest::addRow("bytes after the rows")
            << rembourree << Membre([](const QImage &i) { return ImageMembre::versBmp(i) + QByteArray(4, '\0'); })
            << false;
        QTest::addRow("important colours named") << rembourree << entete(50, 1) << false;
        QTest::addRow("a colour table") << rembourree << Membre([](const QImage &i) {
            return imageEncodee(i.convertToFormat(QImage::Format_Indexed8), "BMP");
        }) << false;
        QTest::addRow("OS/2 headers") << rembourree << Membre([](const QImage &i) { return bmpOs2(i, 24); }) << false;
        QTest::addRow("PNG") << rembourree << Membre([](const QImage &i) { return imageEncodee(i, "PNG"); }) << false;
        QTest::addRow("JPEG") << rembourree << Membre([](const QImage &i) { return imageEncodee(i, "JPEG"); }) << false;
        QTest::addRow("JPEG, another picture put in its place")
            << rembourree << Membre([](const QImage &i) { return imageEncodee(i, "JPEG"); }) << true;
        QTest::addRow("as the save writes it, another picture put in its place") << rembourree << sauve << true;
    }
    void membreGarde()
    {
        QFETCH(QImage, image);
        QFETCH(std::function<QByteArray(const QImage &)>, membre);
        QFETCH(bool, remplacee);
        EnvironnementTest env;
        const QString lue = env.chemin("lue.trvx");
        const QString enregistree = env.chemin("enregistree.trvx");
        const QByteArray octets = membre(image);
        ecrireOctets(lue, ficheDe({{MembreFiche::Donnees, blocSimple()}, {MembreFiche::image(1), octets}}));
        auto lu = OuvrirFiche(lue);
        QVERIFY(lu);
        PlaceImage &place = lu->fiche.images[FicheParametres::Macro];
        QVERIFY(!place.image.isNull());
        QCOMPARE(place.membre, octets);
        if (remplacee)
            place = PlaceImage{photoTest(30, 20, Qt::magenta)};
        const quint64 avant = ImageMembre::conversions();
        QVERIFY(EnregistrerFiche(enregistree, lu->fiche));
        QCOMPARE(ImageMembre::conversions() - avant, quint64(remplacee ? 1 : 0));
        const auto membres = ConteneurFiche::desassembler(lireOctets(enregistree)).value();
        QCOMPARE(membres.size(), 2);
        QCOMPARE(membres[1].nom, MembreFiche::image(1));
        QCOMPARE(membres[1].donnees, remplacee ? octetsBmp(place.image) : octets);
    }

    void bmpSurBlanc()
    {
        QImage logo(4, 2, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        logo.setPixel(1, 1, qRgba(255, 0, 0, 255));
        const QByteArray bmp = ImageMembre::versBmp(logo);
        QVERIFY(bmp.startsWith("BM"));
        const QImage relue = LectureImage::depuisOctets(bmp, QStringLiteral("Pic2.Tmp")).valeur.value();
        QCOMPARE(relue.size(), logo.size());
        QCOMPARE(relue.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(relue.pixel(1, 1), qRgb(255, 0, 0));
        QVERIFY(ImageMembre::versBmp(QImage()).isEmpty());
        QVERIFY(!LectureImage::depuisOctets("no picture", QStringLiteral("Pic2.Tmp")).ok());
    }
};

QTEST_MAIN(TestFichierFiche)
#include "TestFichierFiche.moc"
