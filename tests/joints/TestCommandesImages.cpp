/*
 * Exercises the image commands in a scratch environment. It covers reading pictures by content,
 * the photo and logo file dialogs with the folders they remember in the registry settings, and
 * refusal messages in both languages. It also covers clipboard pastes, replacing and installing
 * the default logo, the delete questions and the popup menu states. Each test starts from a fresh
 * EnvironnementTest holding a readable JPEG and a non-picture under a .jpg name. Failure rows use
 * helpers that fill the disk or make writes fail, then check that the old file's bytes are
 * unchanged. Commands that can fail return an Erreur that tests true on failure, so success is
 * checked with !.
 */
#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "IndicesDansLaTable.h"
#include "OctetsHostiles.h"
#include "joints/CommandesImages.h"

#include "platform/Dialogues.h"
#include "platform/ReglagesRegistre.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

using namespace CommandesImages;

// Registering Erreur::Cause with the meta-type system lets it be a data column and be compared
// through QTEST.
Q_DECLARE_METATYPE(Erreur::Cause)

namespace {

// The smallest GIF there is (Qt reads GIF but does not write it).
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// A plain blue RGB32 picture of the given size, encoded into the scratch files as readable
// content.
QImage damier(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// A palette picture of these colours whose pixels name every index a byte can hold, as a damaged
// bitmap's do: past the table, where it is shorter than 256 colours.
QImage indicesPasseesLaTable(const QList<QRgb> &couleurs)
{
    QImage image(16, 16, QImage::Format_Indexed8);
    image.setColorTable(couleurs);
    // Pixel (x, y) holds 16 × y + x, so the 256 pixels hold each index 0 to 255 once, in row
    // order. With a table of two colours, pixel (2, 0) and every pixel after it points past the
    // table.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.scanLine(y)[x] = uchar(16 * y + x);
    }
    return image;
}

// The colours the image library's conversion gives each pixel of the picture.
QImage couleurs(const QImage &image)
{
    // The alpha channel is kept only when the picture has one, so a table colour with transparency
    // is compared together with its transparency.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace

class TestCommandesImages : public QObject
{
    Q_OBJECT

    EnvironnementTest *m_env = nullptr;
    QString m_photo; // a readable JPEG outside the program folder
    // A .jpg-named file holding text; photoRefusee overwrites it with each row's bytes.
    QString m_pasUneImage;

private slots:
    // Runs before each test function, so every test gets its own environment and fresh copies of
    // both files.
    void init()
    {
        m_env = new EnvironnementTest;
        m_photo = m_env->chemin(QStringLiteral("Photos/soudure.jpg"));
        ecrireOctets(m_photo, imageEncodee(damier(40, 30), "jpeg"));
        m_pasUneImage = m_env->chemin(QStringLiteral("Photos/notes.jpg"));
        ecrireOctets(m_pasUneImage, "not a picture at all");
    }
    // Deleting the environment after each test removes what the test wrote in it.
    void cleanup() { delete m_env; }

    // Pictures are read by their content, whatever their extension says.
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        // Every row writes its bytes to the same image.jpg, so only the content decides, and a
        // header announcing millions of pixels is refused like plain text.
        QTest::addRow("jpeg") << imageEncodee(damier(8, 6), "jpeg") << true;
        QTest::addRow("bmp named jpg") << imageEncodee(damier(8, 6), "bmp") << true;
        QTest::addRow("gif") << kGif << true;
        QTest::addRow("icon") << imageEncodee(damier(16, 16), "ico") << true;
        QTest::addRow("text") << QByteArray("hello") << false;
        QTest::addRow("empty") << QByteArray() << false;
        QTest::addRow("header announcing millions of pixels") << bmpGeant() << false;
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        const QString chemin = m_env->chemin(QStringLiteral("image.jpg"));
        ecrireOctets(chemin, octets);
        QCOMPARE(lireImage(chemin).has_value(), lisible);
        // A file that does not exist gives an empty optional.
        QVERIFY(!lireImage(m_env->chemin(QStringLiteral("absent.jpg"))));
    }

    void photoChoisie()
    {
        // The remembered photo points at a file that was never written, yet the dialog still
        // starts in its folder.
        ReglagesRegistre::ecrire(CleRegistre::PhotoAss, m_env->chemin(QStringLiteral("Anciennes/vieille.jpg")));
        const DialogueFichier d = dialoguePhoto(EtatImages::Assemblage, Langue::Fr);
        QCOMPARE(d.titre, QStringLiteral("Sélectionner une image 'ASSEMBLAGE' à insérer"));
        QCOMPARE(d.dossierDepart, m_env->chemin(QStringLiteral("Anciennes")));
        // Accepting a photo for the assembly place records it under PhotoAss only, and PhotoMac
        // stays empty.
        QVERIFY(accepterPhoto(EtatImages::Assemblage, m_photo).ok());
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoAss), m_photo);
        QVERIFY(ReglagesRegistre::lire(CleRegistre::PhotoMac).isEmpty());
    }

    // A file that cannot be read is refused, naming it, and leaves the remembered photo as it was;
    // whatever the reason, one message says so, and a picture too large says that, with its size.
    void photoRefusee_data()
    {
        const QString nonLueFr =
            QStringLiteral(" ne peut pas être lue : le fichier est endommagé ou n'est pas une image.");
        const QString nonLueEn = QStringLiteral(" cannot be read: the file is damaged or is not a picture.");
        // A JPEG with its last third chopped off.
        QByteArray coupee = imageEncodee(damier(64, 48), "jpeg");
        coupee.chop(coupee.size() / 3);
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("finFr"); // the message after the file's name
        QTest::addColumn<QString>("finEn");
        QTest::addRow("not a picture") << QByteArray("not a picture at all") << nonLueFr << nonLueEn;
        QTest::addRow("header announcing millions of pixels") << bmpGeant() << nonLueFr << nonLueEn;
        QTest::addRow("JPEG cut short") << coupee << nonLueFr << nonLueEn;
        QTest::addRow("bitmap at half its bytes") << bmpAMoitie() << nonLueFr << nonLueEn;
        QTest::addRow("bitmap holding fewer rows than its header says")
            << bmpPlusHautQueSesLignes() << nonLueFr << nonLueEn;
        const QByteArray gif = imageGif(degrade(QSize(800, 600)));
        QTest::addRow("GIF of 800 by 600 at half its bytes") << gif.first(gif.size() / 2) << nonLueFr << nonLueEn;
        QTest::addRow("OS/2 bitmap cut below its first row")
            << apresEntete(bmpOs2(degrade(QSize(120, 90)), 24)) << nonLueFr << nonLueEn;
        QTest::addRow("XBM cut short")
            << imageEncodee(degrade(QSize(80, 60)).convertToFormat(QImage::Format_Mono), "xbm").first(300) << nonLueFr
            << nonLueEn;
        // Pictures too large get a message of their own, which gives the size as width × height.
        QTest::addRow("PNG of 1 by 1,000,001")
            << pngNoir(QSize(1, 1000001), 1, 0) << QStringLiteral(" est trop grande (1 × 1000001 pixels).")
            << QStringLiteral(" is too large (1 × 1000001 pixels).");
        QTest::addRow("JPEG of 400 Mpx") << jpegGris(QSize(20000, 20000))
                                         << QStringLiteral(" est trop grande (20000 × 20000 pixels).")
                                         << QStringLiteral(" is too large (20000 × 20000 pixels).");
    }
    void photoRefusee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, finFr);
        QFETCH(QString, finEn);
        ecrireOctets(m_pasUneImage, octets);
        const QString avant = m_env->chemin(QStringLiteral("Anciennes/vieille.jpg"));
        // PhotoMac is set beforehand so the row can check that a refusal leaves it untouched.
        ReglagesRegistre::ecrire(CleRegistre::PhotoMac, avant);
        QCOMPARE(dialoguePhoto(EtatImages::Macro, Langue::En).titre,
                 QStringLiteral("Select a picture 'MACRO CUTTING' to insert"));
        const Erreur erreur = accepterPhoto(EtatImages::Macro, m_pasUneImage).erreur;
        QVERIFY(erreur);
        QVERIFY(erreur.cause() != Erreur::Cause::Refus);
        // The message names the file with the platform's native separators.
        const QString nom = QDir::toNativeSeparators(m_pasUneImage);
        QCOMPARE(erreur.message(Langue::Fr), QStringLiteral("L'image ") + nom + finFr);
        QCOMPARE(erreur.message(Langue::En), QStringLiteral("The picture ") + nom + finEn);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoMac), avant);
        // The logo command refuses the same bytes too, returning an error.
        QVERIFY(accepterLogo(m_pasUneImage));
    }

    // A phone's photo of 48 mega-pixels is taken, and read no larger than the sheet keeps it: its
    // drawing on the work canvas. The size of the file's picture comes with it.
    void grandePhoto()
    {
        const QString photo = m_env->chemin(QStringLiteral("Photos/telephone.jpg"));
        ecrireOctets(photo, jpegGris(QSize(8000, 6000)));
        const Resultat<LectureImage::ImageLue> lue = accepterPhoto(EtatImages::Assemblage, photo);
        QVERIFY2(lue.ok(), qPrintable(lue.erreur.message(Langue::Fr)));
        QCOMPARE(lue.valeur->image.size(), QSize(727, 545));
        QCOMPARE(lue.valeur->taille, QSize(8000, 6000));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoAss), photo);
        // lireImage alone reads the same file at 2000 by 1500, a quarter of each side, not at the
        // canvas size.
        QCOMPARE(lireImage(photo).value_or(QImage()).size(), QSize(2000, 1500));
    }

    // The clipboard's picture, whether another program put a file's bytes there or the system
    // gives it decoded, comes with each pixel naming a colour of its table, those past the table
    // it had as the image library's conversion gives them: the paste draws it, and the painter
    // reads the table at each pixel's index.
    void pressePapiersHorsDeLaTable_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QImage>("decodee");
        const QList<QRgb> deux{qRgb(255, 0, 0), qRgb(0, 0, 255)};
        // A one-bit picture whose table has one colour: fill(0) uses it, while pixel (3, 1), set
        // to 1, points past it.
        QImage unBit(16, 4, QImage::Format_Mono);
        unBit.setColorTable({qRgb(40, 80, 120)});
        unBit.fill(0);
        unBit.setPixel(3, 1, 1);
        QTest::addRow("decoded, a table of 2") << QByteArray() << indicesPasseesLaTable(deux);
        QTest::addRow("decoded, a table of 2 with transparency")
            << QByteArray() << indicesPasseesLaTable({qRgba(255, 0, 0, 100), qRgb(0, 0, 255)});
        QTest::addRow("decoded, no table") << QByteArray() << indicesPasseesLaTable({});
        QTest::addRow("decoded, one bit, a table of 1") << QByteArray() << unBit;
        // The bitmap's own bytes are offered raw, and the expected colours come from decoding
        // those same bytes with QImage::fromData.
        const QByteArray bmp = bmpBrut(QSize(8, 1), 8, 1, deux, QByteArray("\x04\x00\x04\x11\x00\x01", 6));
        QTest::addRow("a bitmap's bytes, a table of 2") << bmp << QImage::fromData(bmp);
    }
    void pressePapiersHorsDeLaTable()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QImage, decodee);
        // QClipboard::setMimeData takes ownership of the QMimeData, so it is not deleted here.
        auto *offre = new QMimeData;
        // An empty octets column means the row offers a decoded QImage instead of file bytes.
        if (octets.isEmpty())
            offre->setImageData(decodee);
        else
            offre->setData(QStringLiteral("image/bmp"), octets);
        QGuiApplication::clipboard()->setMimeData(offre);
        const std::optional<Resultat<QImage>> lue = imagePressePapiers();
        // Both the optional and the Resultat inside it must hold a value before the image is used.
        QVERIFY(lue && lue->ok());
        const QImage &image = *lue->valeur;
        QVERIFY(indicesDansLaTable(image));
        QCOMPARE(couleurs(image), couleurs(decodee));
    }

    // A photo pasted as a camera's JPEG is turned as its camera noted, as the same file inserted.
    void pressePapiersTourne()
    {
        QImage photo(172, 98, QImage::Format_RGB32);
        photo.fill(Qt::yellow);
        auto *offre = new QMimeData;
        // jpegOriente writes the orientation into the JPEG; the expected size swaps 172 by 98 to
        // 98 by 172.
        offre->setData(QStringLiteral("image/jpeg"), jpegOriente(photo, 6));
        QGuiApplication::clipboard()->setMimeData(offre);
        const std::optional<Resultat<QImage>> lue = imagePressePapiers();
        QVERIFY(lue && lue->ok());
        QCOMPARE(lue->valeur->size(), QSize(98, 172));
    }

    // The logo dialog opens where the last picture dialog left off, and then where the last logo
    // accepted was.
    void dossierDuLogo()
    {
        ReglagesRegistre::ecrire(CleRegistre::PhotoAss, m_env->chemin(QStringLiteral("Anciennes/vieille.jpg")));
        // Only the folder this photo dialog leaves behind matters here, so its result is dropped.
        dialoguePhoto(EtatImages::Assemblage, Langue::Fr);
        QCOMPARE(dialogueLogo(Langue::Fr).dossierDepart, m_env->chemin(QStringLiteral("Anciennes")));
        // A refused logo leaves the folder where it was; only accepting m_photo moves it to
        // Photos.
        QVERIFY(accepterLogo(m_pasUneImage));
        QCOMPARE(dialogueLogo(Langue::Fr).dossierDepart, m_env->chemin(QStringLiteral("Anciennes")));
        QVERIFY(!accepterLogo(m_photo));
        QCOMPARE(dialogueLogo(Langue::Fr).dossierDepart, m_env->chemin(QStringLiteral("Photos")));
    }

    // One dialog serves every insert command: a language without words of its own keeps the
    // title and filter it last had.
    void dialogueAutreLangue()
    {
        // The English logo dialog sets the shared title and filter first. Autre then keeps them,
        // even though a photo was asked for, so the title still says LOGO.
        dialogueLogo(Langue::En);
        const DialogueFichier d = dialoguePhoto(EtatImages::Assemblage, Langue::Autre);
        QCOMPARE(d.titre, QStringLiteral("Select a picture 'LOGO' to insert"));
        QCOMPARE(d.filtre, QStringLiteral("File Images (*.jpg *.bmp *.gif *.ico)"));
    }

    void logoParDefautRemplace()
    {
        ecrireOctets(m_env->chemin(QStringLiteral("Photos/logo.gif")), kGif);
        // Replacing the default logo returns an error only on failure.
        QVERIFY(!remplacerLogoDefaut(m_env->chemin(QStringLiteral("Photos/logo.gif"))));
        // A byte copy, whatever the format.
        QCOMPARE(lireOctets(cheminLogoDefaut()), lireOctets(m_env->chemin(QStringLiteral("Photos/logo.gif"))));
    }

    void logoParDefautChoisiLuiMeme()
    {
        // The environment must already hold a non-empty default logo for this check to mean
        // anything.
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        QVERIFY(!avant.isEmpty());
        // Choosing the default logo file itself succeeds and leaves its bytes as they were.
        QVERIFY(!remplacerLogoDefaut(cheminLogoDefaut()));
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
    }

    // A copy that fails keeps the old logo whole and says why, naming the file.
    void logoParDefautEchec_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<Erreur::Cause>("cause");
        // The writes-fail row expects the same reason text as a full disk.
        QTest::addRow("writes fail") << "echec"
                                     << "disque plein" << Erreur::Cause::EcritureImpossible;
        QTest::addRow("disk full") << "disque plein"
                                   << "disque plein" << Erreur::Cause::EcritureImpossible;
        QTest::addRow("read-only logo") << "lecture seule"
                                        << "fichier en lecture seule" << Erreur::Cause::EcritureImpossible;
        QTest::addRow("source vanished") << "source absente"
                                         << "" << Erreur::Cause::FichierAbsent;
    }
    void logoParDefautEchec()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        // DisquePlein is held in an optional so that only the disk-full row creates it, on the
        // default logo's folder, and fills it before the old bytes are read.
        std::optional<DisquePlein> disque;
        if (cas == u"disque plein") {
            disque.emplace(QFileInfo(cheminLogoDefaut()).path());
            SAUTER_SANS_DISQUE_PLEIN(*disque);
            disque->remplir();
        }
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        if (cas == u"lecture seule")
            QVERIFY(QFile::setPermissions(cheminLogoDefaut(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // EchecEcriture is built in every row and lives to the end of the function, covering the
        // replace call; only the writes-fail row passes 10.
        EchecEcriture echec(cas == u"echec" ? 10 : -1);
        // The absent-source row points at a file that was never written.
        const QString source = cas == u"source absente" ? m_env->chemin(QStringLiteral("Photos/parti.jpg")) : m_photo;
        const Erreur erreur = remplacerLogoDefaut(source);
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
        QTEST(erreur.cause(), "cause");
        QVERIFY(erreur.message(Langue::Fr).startsWith(QStringLiteral("Le logo par défaut n'a pas pu être remplacé")));
        const QString message = erreur.message(Langue::En);
        QVERIFY(message.startsWith(QStringLiteral("The default logo could not be replaced")));
        if (cas == u"source absente")
            QVERIFY2(message.contains(QStringLiteral("File not found: ") + QDir::toNativeSeparators(source)),
                     qPrintable(message));
        // An empty reason makes contains true for any message, so only rows with a reason also
        // require the default logo's native path.
        QVERIFY2(message.contains(raison), qPrintable(message));
        if (!raison.isEmpty())
            QVERIFY2(message.contains(QDir::toNativeSeparators(cheminLogoDefaut())), qPrintable(message));
    }

    // The chosen logo is named as it is, also when its name holds what a placeholder looks like.
    void logoNommeTelQuel()
    {
        // The literal %1 %2 must survive into the message unchanged. This file does not exist, so
        // the not-found message is expected in full.
        const QString source = m_env->chemin(QStringLiteral("Photos/logo %1 %2.jpg"));
        const Erreur erreur = remplacerLogoDefaut(source);
        QCOMPARE(erreur.message(Langue::Fr),
                 QStringLiteral("Le logo par défaut n'a pas pu être remplacé, l'ancien logo est conservé.\n"
                                "Fichier introuvable : ")
                     + QDir::toNativeSeparators(source));
    }

    void logoFabricantInstalle()
    {
        // Installing the maker's logo succeeds and writes a JPEG, recognised by its first three
        // bytes, that decodes at 108 by 55.
        QVERIFY(!installerLogoFabricant());
        QFile fichier(cheminLogoDefaut());
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.peek(3), QByteArray("\xFF\xD8\xFF"));
        fichier.close();
        QCOMPARE(lireImage(cheminLogoDefaut())->size(), QSize(108, 55));
    }

    void logoFabricantEchec()
    {
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        // With EchecEcriture(100) in scope the install is expected to fail, keep the old bytes,
        // and name the default logo's path in the message.
        EchecEcriture echec(100);
        const Erreur erreur = installerLogoFabricant();
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
        QCOMPARE(erreur.cause(), Erreur::Cause::EcritureImpossible);
        QVERIFY(erreur.message(Langue::Fr).contains(QDir::toNativeSeparators(cheminLogoDefaut())));
    }

    void questionsDeSuppression_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("texte"); // empty: nothing asked
        QTest::addColumn<int>("reponseParDefaut");
        // clang-format off
        QTest::addRow("assembly") << int(EtatImages::Assemblage) << Langue::Fr << "Suppression de l'image Assemblage ?" << 7;
        QTest::addRow("macro cut") << int(EtatImages::Macro) << Langue::Fr << "Suppression de l'image Macro/Examen visuel ?" << 6;
        QTest::addRow("logo") << int(EtatImages::Logo) << Langue::En << "Deleting LOGO ?" << 6;
        // Autre gives no question, so this row only checks that the optional is empty.
        QTest::addRow("other language") << int(EtatImages::Logo) << Langue::Autre << "" << 0;
        // clang-format on
    }
    void questionsDeSuppression()
    {
        QFETCH(int, place);
        QFETCH(Langue, langue);
        QFETCH(QString, texte);
        QFETCH(int, reponseParDefaut);
        const std::optional<Message> question = questionSuppression(EtatImages::Place(place), langue);
        QCOMPARE(question.has_value(), !texte.isEmpty());
        if (!question)
            return;
        QCOMPARE(question->texte, texte);
        QCOMPARE(question->titre, QStringLiteral("Confirmation"));
        QCOMPARE(question->boutons, Boutons::OuiNon);
        QCOMPARE(question->icone, Icone::Question);
        // The leading :: reaches the free function reponseParDefaut, which the local variable of
        // the same name from QFETCH hides. It turns the buttons and their default into the number
        // compared.
        QCOMPARE(::reponseParDefaut(question->boutons, question->defaut), reponseParDefaut);
    }

    void popups_data()
    {
        QTest::addColumn<int>("popup");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QList<bool>>("etats"); // logo, assembly, paste assembly, macro, paste macro, maker's logo
        // clang-format off
        QTest::addRow("assembly with a picture") << int(Popup::Assemblage) << true << QList<bool>{false, true, true, false, false, false};
        QTest::addRow("assembly without") << int(Popup::Assemblage) << false << QList<bool>{false, true, false, false, false, false};
        QTest::addRow("macro with a picture") << int(Popup::Macro) << true << QList<bool>{false, false, false, true, true, false};
        QTest::addRow("logo with a picture") << int(Popup::Logo) << true << QList<bool>{true, false, false, false, false, true};
        // clang-format on
    }
    void popups()
    {
        QFETCH(int, popup);
        QFETCH(bool, image);
        QFETCH(QList<bool>, etats);
        const EtatsInsertion e = etatsPopup(Popup(popup), image);
        // The fields are gathered in the column's order, logo first, so they compare as one list.
        QCOMPARE((QList<bool>{e.mnuInsertLogo, e.mnuImageAssemblage, e.mnuCollerImageAssemblage, e.mnuImageMacro,
                              e.mnuCollerImageCoupeMacro, e.mnuLogoDefaut}),
                 etats);
    }
};

QTEST_MAIN(TestCommandesImages)
#include "TestCommandesImages.moc"
