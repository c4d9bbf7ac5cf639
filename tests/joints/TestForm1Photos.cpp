#include "DisquePlein.h"
#include "EmblemeProgramme.h"
#include "FenetreTest.h"
#include "ImageEncodee.h"
#include "OctetsHostiles.h"
#include "OuverturesFichier.h"

#include "joints/CommandeImages.h"
#include "joints/CommandesImages.h"
#include "joints/Frm_Zoom.h"
#include "joints/ImageRedim.h"
#include "platform/DossierExecution.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/DossierTemp.h"
#include "sheetpdf/ImagesPage.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// The photo and logo commands of the main window: menus, buttons, popups, clipboard and zoom.

namespace {

QImage uni(QSize taille, QColor couleur)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

bool boutonsPhoto(Form1 &f, EtatImages::Place place)
{
    SondeForm1 s(f);
    const bool assemblage = place == EtatImages::Assemblage;
    const bool zoom = (assemblage ? s.Cmd_ZoomAssemblage : s.Cmd_ZoomMacro)->isVisibleTo(&f);
    // clang-format off
    const bool suppression = (assemblage ? s.Cmd_SupprimePhotoAssemblage : s.Cmd_SupprimePhotoCoupeMacro)->isVisibleTo(&f);
    const bool item = s.mnu(assemblage ? QStringLiteral("mnuSupprimeAssemblage") : QStringLiteral("mnuSupprimeMacro"))->isEnabled();
    // clang-format on
    if (zoom != suppression || zoom != item)
        qWarning("the photo's buttons and delete item disagree");
    return zoom && suppression && item;
}

// A point of a label that no picture covers: the photo labels' left margin, the title's middle
// (the logo covers its left end). The picture controls themselves take no click.
QPoint dansLaMarge(const QWidget *label)
{
    if (label->objectName() == QLatin1String("Lbl_TypeFiche"))
        return label->rect().center();
    return QPoint(8, label->height() / 2);
}

// The clipboard as another program fills it: the bytes of a PNG, which the platform decodes whole
// with the image library when a picture is asked of it.
class DonneesAutreProgramme final : public QMimeData
{
public:
    explicit DonneesAutreProgramme(QByteArray octets, QString type = QStringLiteral("image/png"))
        : m_octets(std::move(octets))
        , m_type(std::move(type))
    {}

    QStringList formats() const override { return {m_type, QStringLiteral("application/x-qt-image")}; }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        if (format == m_type)
            return m_octets;
        if (format == QLatin1String("application/x-qt-image"))
            return QImage::fromData(m_octets);
        return {};
    }

private:
    QByteArray m_octets;
    QString m_type;
};

// The insert submenu's items as a popup shows them; none when no popup opened.
struct Popup
{
    bool ouvert = false;
    QStringList actifs;
};

} // namespace

class TestForm1Photos : public QObject
{
    Q_OBJECT

    static ImageRedim *controle(Form1 &f, EtatImages::Place place)
    {
        SondeForm1 s(f);
        return place == EtatImages::Assemblage ? s.ImageRedim4 : s.ImageRedim1;
    }

    // The user copies a picture, opens the Edit menu's insert submenu and pastes.
    static void coller(Form1 &f, EtatImages::Place place, const QImage &image)
    {
        SondeForm1 s(f);
        QGuiApplication::clipboard()->setImage(image);
        emit s.sousMenu(QStringLiteral("mnuInsertion"))->aboutToShow();
        s.mnu(place == EtatImages::Assemblage ? QStringLiteral("mnuCollerImageAssemblage")
                                              : QStringLiteral("mnuCollerImageCoupeMacro"))
            ->trigger();
    }

    // Runs what opens a popup and notes the items of the popup, then closes it.
    static Popup popup(const std::function<void()> &ouvrirPopup)
    {
        Popup vu;
        QObject garde; // a popup that never opened leaves no call behind on this frame's values
        QTimer::singleShot(0, &garde, [&vu] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            vu.ouvert = true;
            for (QAction *a : menu->actions()) {
                if (!a->isSeparator() && a->isEnabled())
                    vu.actifs.append(a->objectName());
            }
            menu->close();
        });
        ouvrirPopup();
        QCoreApplication::processEvents();
        return vu;
    }

    static QString ecrireImage(const EnvironnementTest &env, const QString &nom, const QImage &image)
    {
        const QString chemin = env.chemin(nom);
        QDir().mkpath(QFileInfo(chemin).path());
        if (!image.save(chemin))
            qWarning("cannot write %s", qPrintable(chemin));
        return chemin;
    }

private slots:
    void init() { QGuiApplication::clipboard()->clear(); }
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    // A pasted picture becomes the photo of its place; the clipboard and the work file are emptied.
    void collage_data()
    {
        QTest::addColumn<int>("place");
        QTest::addRow("assembly") << int(EtatImages::Assemblage);
        QTest::addRow("macro cut") << int(EtatImages::Macro);
    }
    void collage()
    {
        QFETCH(int, place);
        const auto p = EtatImages::Place(place);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        QVERIFY(!boutonsPhoto(f, p));
        coller(f, p, uni(QSize(80, 60), Qt::red));

        QCOMPARE(controle(f, p)->image().size(), QSize(80, 60));
        QCOMPARE(s.Frm_Donnees.ImageSave[size_t(p)].image.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(f.ficheActuelle().images[size_t(p)].image.size(), QSize(80, 60));
        QCOMPARE(s.b_ImageUtilisateur, p == EtatImages::Assemblage);
        QVERIFY(s.Mem_ChangeDonnee);
        QVERIFY(boutonsPhoto(f, p));
        QVERIFY(!CommandesImages::pressePapiersAImage());
        QVERIFY(QGuiApplication::clipboard()->image().isNull());
        QVERIFY(!QFile::exists(DossierTemp() + QStringLiteral("/Temp.bmp")));
        QVERIFY(!s.mnu(p == EtatImages::Assemblage ? QStringLiteral("mnuCollerImageAssemblage")
                                                   : QStringLiteral("mnuCollerImageCoupeMacro"))
                     ->isEnabled());
    }

    // A large picture of the clipboard is pasted reduced, the sheet keeping it on its canvas as
    // any photo; one of a size no camera makes is refused with a message, the photo place keeping
    // what it had.
    void collageGrand_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QSize>("toile"); // none: refused
        QTest::addRow("34 Mpx") << QSize(8200, 4200) << QSize(727, 545);
        QTest::addRow("a phone's screenshot") << QSize(6000, 6000) << QSize(545, 545);
        QTest::addRow("280 Mpx") << QSize(20000, 14000) << QSize();
    }
    void collageGrand()
    {
        QFETCH(QSize, taille);
        QFETCH(QSize, toile);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        // One bit a pixel: the test's memory stays small whatever the size.
        QImage grande(taille, QImage::Format_Mono);
        grande.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        grande.fill(0);
        coller(f, EtatImages::Assemblage, grande);
        const QImage gardee = s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image;
        QVERIFY(!QFile::exists(DossierTemp() + QStringLiteral("/Temp.bmp")));
        if (toile.isEmpty()) {
            QCOMPARE(t.env.dialogues.messages().size(), 1);
            QVERIFY(t.env.dialogues.dernierTexte().contains(
                QStringLiteral("trop grande pour être collée (20000 × 14000 pixels)")));
            QVERIFY(gardee.isNull());
            QVERIFY(!s.Mem_ChangeDonnee);
            return;
        }
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        QCOMPARE(gardee.size(), toile);
        QCOMPARE(gardee.pixel(gardee.width() / 2, gardee.height() / 2), qRgb(0, 0, 0));
        QVERIFY(boutonsPhoto(f, EtatImages::Assemblage));
    }

    // Another program's picture comes to the clipboard as the bytes of a picture file, which the
    // platform decodes whole when asked for a picture: a large one is still offered and pasted,
    // reduced.
    void collageDAutreProgramme()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        QGuiApplication::clipboard()->setMimeData(new DonneesAutreProgramme(pngNoir(QSize(8000, 6000), 8, 2)));
        emit s.sousMenu(QStringLiteral("mnuInsertion"))->aboutToShow();
        QAction *coller = s.mnu(QStringLiteral("mnuCollerImageAssemblage"));
        QVERIFY(coller->isEnabled());
        coller->trigger();
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        const QImage gardee = s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image;
        QCOMPARE(gardee.size(), QSize(727, 545));
        QCOMPARE(gardee.pixel(363, 272), qRgb(0, 0, 0));
        QVERIFY(boutonsPhoto(f, EtatImages::Assemblage));
    }

    // Another program's picture cut short, whatever its format, or a bitmap whose header
    // announces more rows than it holds (which the platform would decode as a picture of hundreds
    // of megabytes), is not pasted: the user is told, and the photo place keeps what it had. A
    // picture its decoder refuses for its size is too large, its size told.
    void collageCoupee_data()
    {
        const QString nonLue = QStringLiteral("L'image du presse-papiers ne peut pas être lue.");
        const QImage photo = uni(QSize(800, 600), Qt::darkCyan);
        const QByteArray gif = imageGif(photo);
        const QByteArray jpeg = imageEncodee(photo, "jpeg");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        QTest::addRow("bitmap at half its bytes") << bmpAMoitie() << "image/bmp" << nonLue;
        QTest::addRow("500 by 131,472, holding 400 rows") << bmpPlusHautQueSesLignes() << "image/bmp" << nonLue;
        QTest::addRow("OS/2 bitmap cut below its first row")
            << apresEntete(bmpOs2(photo.scaled(120, 90), 24)) << "image/bmp" << nonLue;
        QTest::addRow("GIF at half its bytes") << gif.first(gif.size() / 2) << "image/gif" << nonLue;
        QTest::addRow("JPEG at half its bytes") << jpeg.first(jpeg.size() / 2) << "image/jpeg" << nonLue;
        QTest::addRow("PNG at half its bytes") << imageEncodee(photo, "png").first(600) << "image/png" << nonLue;
        QTest::addRow("PNG of 1 by 1,000,001")
            << pngNoir(QSize(1, 1000001), 1, 0) << "image/png"
            << QStringLiteral("L'image du presse-papiers est trop grande pour être collée (1 × 1000001 pixels).");
    }
    void collageCoupee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, type);
        FenetreTest t;
        SondeForm1 &s = t.s;
        QGuiApplication::clipboard()->setMimeData(new DonneesAutreProgramme(octets, type));
        emit s.sousMenu(QStringLiteral("mnuInsertion"))->aboutToShow();
        QAction *coller = s.mnu(QStringLiteral("mnuCollerImageAssemblage"));
        QVERIFY(coller->isEnabled());
        coller->trigger();
        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QTEST(t.env.dialogues.dernierTexte(), "message");
        QVERIFY(s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image.isNull());
        QVERIFY(!s.Mem_ChangeDonnee);
    }

    // The program folder on a full disk: the work file cannot be written, which is said with
    // the file and the reason; the photo place keeps what it had, the clipboard its picture,
    // and no part of the work file is left.
    void collageDisquePlein()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        DisquePlein disque(t.env.dossierProgramme());
        SAUTER_SANS_DISQUE_PLEIN(disque);
        disque.remplir();
        coller(f, EtatImages::Assemblage, uni(QSize(80, 60), Qt::red));
        const QString travail = DossierExecution::actuel() + QStringLiteral("/Temp.bmp");
        QVERIFY(travail.startsWith(disque.dossier()));
        const QString message = t.env.dialogues.dernierTexte();
        QVERIFY2(message.contains(QStringLiteral("disque plein")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(travail)), qPrintable(message));
        QVERIFY(s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image.isNull());
        QVERIFY(!s.Mem_ChangeDonnee);
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(80, 60));
        QVERIFY(!QFile::exists(travail));
    }

    // An installed program's folder, which the user may not write: a picture is still pasted,
    // through the run's working folder in the temporary area.
    void collageDossierProgrammeEnLectureSeule()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        const ZoneTemporaire zone(t.env.chemin(QStringLiteral("zone")));
        DisquePlein disque(t.env.dossierProgramme());
        SAUTER_SANS_DISQUE_PLEIN(disque);
        disque.figer();
        coller(f, EtatImages::Assemblage, uni(QSize(80, 60), Qt::red));
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        QCOMPARE(s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image.pixelColor(10, 10), QColor(Qt::red));
        QVERIFY(DossierExecution::actuel().startsWith(zone.dossier()));
        QVERIFY(!QFile::exists(DossierExecution::actuel() + QStringLiteral("/Temp.bmp")));
    }

    // The paste items follow the clipboard each time the insert submenu opens.
    void collageSelonPressePapiers()
    {
        FenetreTest t;
        SondeForm1 &s = t.s;
        QMenu *insertion = s.sousMenu(QStringLiteral("mnuInsertion"));
        QGuiApplication::clipboard()->setText(QStringLiteral("texte"));
        emit insertion->aboutToShow();
        QVERIFY(!s.mnu(QStringLiteral("mnuCollerImageAssemblage"))->isEnabled());
        QVERIFY(!s.mnu(QStringLiteral("mnuCollerImageCoupeMacro"))->isEnabled());
        // Without a picture the paste commands change nothing.
        s.mnu(QStringLiteral("mnuCollerImageAssemblage"))->trigger();
        QVERIFY(!s.Mem_ChangeDonnee);

        QGuiApplication::clipboard()->setImage(uni(QSize(8, 8), Qt::blue));
        emit insertion->aboutToShow();
        QVERIFY(s.mnu(QStringLiteral("mnuCollerImageAssemblage"))->isEnabled());
        QVERIFY(s.mnu(QStringLiteral("mnuCollerImageCoupeMacro"))->isEnabled());
    }

    // Inserting a photo from a file: the file is remembered for the next dialog, and a file that
    // is no picture changes nothing.
    void insertion_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("fichier"); // "" cancels
        QTest::addColumn<bool>("lisible");
        QTest::addRow("assembly") << int(EtatImages::Assemblage) << "photos/assemblage.jpg" << true;
        QTest::addRow("macro cut") << int(EtatImages::Macro) << "photos/coupe.bmp" << true;
        QTest::addRow("not a picture") << int(EtatImages::Assemblage) << "photos/notes.jpg" << false;
        QTest::addRow("cancelled") << int(EtatImages::Macro) << "" << false;
    }
    void insertion()
    {
        QFETCH(int, place);
        QFETCH(QString, fichier);
        QFETCH(bool, lisible);
        const auto p = EtatImages::Place(place);
        const QString cle = p == EtatImages::Assemblage ? CleRegistre::PhotoAss : CleRegistre::PhotoMac;
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        QString chemin;
        if (lisible)
            chemin = ecrireImage(t.env, fichier, uni(QSize(64, 48), Qt::green));
        else if (!fichier.isEmpty())
            ecrireOctets(chemin = t.env.chemin(fichier), "not a picture");
        const QString registreAvant = ReglagesRegistre::lire(cle);
        t.env.dialogues.choisir(chemin);
        s.mnu(p == EtatImages::Assemblage ? QStringLiteral("mnuImageAssemblage") : QStringLiteral("mnuImageMacro"))
            ->trigger();

        QCOMPARE(t.env.dialogues.dialoguesFichier().size(), 1);
        QCOMPARE(controle(f, p)->image().isNull(), !lisible);
        QCOMPARE(s.Frm_Donnees.ImageSave[size_t(p)].image.isNull(), !lisible);
        QCOMPARE(boutonsPhoto(f, p), lisible);
        QCOMPARE(s.Mem_ChangeDonnee, lisible);
        QCOMPARE(s.b_ImageUtilisateur, lisible && p == EtatImages::Assemblage);
        QCOMPARE(ReglagesRegistre::lire(cle), lisible ? chemin : registreAvant);
        QCOMPARE(t.env.dialogues.messages().size(), !lisible && !fichier.isEmpty() ? 1 : 0);
    }

    // A phone's photo is inserted in any format, read once from its file and kept on the work
    // canvas as any large photo, the canvas as the photo decoded whole would give it; a picture
    // that announces an absurd size is refused as too large, with its size, never as damaged.
    void photoDeTelephone_data()
    {
        using F = FormatPhoto;
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<QSize>("toile"); // none: refused as too large
        QTest::addColumn<bool>("bandes"); // white above and below
        QTest::addRow("JPEG, 48 Mpx") << int(F::Jpeg) << QSize(8000, 6000) << QSize(727, 545) << false;
        QTest::addRow("JPEG, 200 Mpx, portrait") << int(F::Jpeg) << QSize(12240, 16320) << QSize(409, 545) << false;
        QTest::addRow("JPEG, twice as wide") << int(F::Jpeg) << QSize(4000, 2000) << QSize(727, 545) << true;
        QTest::addRow("BMP, 48 Mpx") << int(F::Bmp) << QSize(8000, 6000) << QSize(727, 545) << false;
        QTest::addRow("16-bit PNG, 24 Mpx") << int(F::Png16) << QSize(6000, 4000) << QSize(727, 545) << true;
        QTest::addRow("A4 page scanned at 1200 dpi, 1 bit")
            << int(F::Png1) << QSize(9921, 14031) << QSize(385, 545) << false;
        QTest::addRow("JPEG, 400 Mpx") << int(F::Jpeg) << QSize(20000, 20000) << QSize() << false;
    }
    void photoDeTelephone()
    {
        QFETCH(int, format);
        QFETCH(QSize, taille);
        QFETCH(QSize, toile);
        QFETCH(bool, bandes);
        const auto f = FormatPhoto(format);
        FenetreTest t;
        SondeForm1 &s = t.s;
        const QString chemin = t.env.chemin(QStringLiteral("telephone.jpg"));
        ecrireOctets(chemin, photoUnie(f, taille));
        OuverturesFichier ouvertures(chemin);
        t.env.dialogues.choisir(chemin);
        s.mnu(QStringLiteral("mnuImageAssemblage"))->trigger();
        const QImage gardee = s.Frm_Donnees.ImageSave[EtatImages::Assemblage].image;
        if (toile.isEmpty()) {
            QCOMPARE(t.env.dialogues.messages().size(), 1);
            const QString message = t.env.dialogues.dernierTexte();
            QVERIFY2(message.endsWith(QStringLiteral("est trop grande (20000 × 20000 pixels).")), qPrintable(message));
            QVERIFY(gardee.isNull());
            return;
        }
        QVERIFY2(t.env.dialogues.messages().isEmpty(), qPrintable(t.env.dialogues.dernierTexte()));
        QCOMPARE(ouvertures.nombre(), 1);
        QCOMPARE(gardee.size(), toile);
        QCOMPARE(gardee.pixel(gardee.width() / 2, gardee.height() / 2), couleurPhotoUnie(f));
        QCOMPARE(gardee.pixel(gardee.width() / 2, 2) == qRgb(255, 255, 255), bandes);
        QVERIFY(boutonsPhoto(t.f, EtatImages::Assemblage));
    }

    // Deleting asks first; Yes empties the place and the sheet's picture.
    void suppression_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("reponse");
        QTest::addRow("assembly item, Yes") << int(EtatImages::Assemblage) << "mnuSupprimeAssemblage" << 6;
        QTest::addRow("assembly button, Yes") << int(EtatImages::Assemblage) << "Cmd_SupprimePhotoAssemblage" << 6;
        QTest::addRow("assembly item, No") << int(EtatImages::Assemblage) << "mnuSupprimeAssemblage" << 7;
        QTest::addRow("macro button, Yes") << int(EtatImages::Macro) << "Cmd_SupprimePhotoCoupeMacro" << 6;
    }
    void suppression()
    {
        QFETCH(int, place);
        QFETCH(QString, commande);
        QFETCH(int, reponse);
        const auto p = EtatImages::Place(place);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        coller(f, p, uni(QSize(40, 30), Qt::red));
        s.Mem_ChangeDonnee = false;
        t.env.dialogues.repondre(reponse);
        if (auto *bouton = f.findChild<QPushButton *>(commande))
            bouton->click();
        else
            s.mnu(commande)->trigger();

        QCOMPARE(t.env.dialogues.messages().size(), 1);
        QCOMPARE(t.env.dialogues.messages().first().titre, QStringLiteral("Confirmation"));
        const bool supprimee = reponse == 6;
        QCOMPARE(controle(f, p)->image().isNull(), supprimee);
        QCOMPARE(s.Frm_Donnees.ImageSave[size_t(p)].image.isNull(), supprimee);
        QCOMPARE(boutonsPhoto(f, p), !supprimee);
        QCOMPARE(s.Mem_ChangeDonnee, supprimee);
        if (p == EtatImages::Assemblage)
            QCOMPARE(s.b_ImageUtilisateur, !supprimee);
    }

    // A validated sheet keeps its photos: no insert from a file, no delete, no photo popup; the
    // paste and the logo stay open.
    void ficheValidee()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        coller(f, EtatImages::Assemblage, uni(QSize(40, 30), Qt::red));
        s.Check_CordonOK->setChecked(true);
        s.Mem_ChangeDonnee = false;
        t.env.dialogues.choisir(ecrireImage(t.env, QStringLiteral("autre.jpg"), uni(QSize(40, 30), Qt::green)));
        t.env.dialogues.repondre(6);

        s.mnu(QStringLiteral("mnuImageAssemblage"))->trigger();
        s.mnu(QStringLiteral("mnuImageMacro"))->trigger();
        s.mnu(QStringLiteral("mnuSupprimeAssemblage"))->trigger();
        s.Cmd_SupprimePhotoAssemblage->click();
        QCOMPARE(t.env.dialogues.dialoguesFichier().size(), 0);
        QCOMPARE(t.env.dialogues.messages().size(), 0);
        QCOMPARE(s.ImageRedim4->image().pixelColor(1, 1), QColor(Qt::red));
        QVERIFY(s.ImageRedim1->image().isNull());
        QVERIFY(!s.Mem_ChangeDonnee);
        // clang-format off
        QVERIFY(!popup([&] { QTest::mousePress(s.Label5_PhotoAssemblage, Qt::RightButton, {}, dansLaMarge(s.Label5_PhotoAssemblage)); }).ouvert);
        QVERIFY(!popup([&] { QTest::mouseDClick(s.Label6_CoupeMacro, Qt::LeftButton, {}, dansLaMarge(s.Label6_CoupeMacro)); }).ouvert);
        // clang-format on

        coller(f, EtatImages::Assemblage, uni(QSize(40, 30), Qt::blue));
        QCOMPARE(s.ImageRedim4->image().pixelColor(1, 1), QColor(Qt::blue));
        const Popup logo =
            popup([&] { QTest::mousePress(s.Lbl_TypeFiche, Qt::RightButton, {}, dansLaMarge(s.Lbl_TypeFiche)); });
        QVERIFY(logo.ouvert);
        QVERIFY(logo.actifs.contains(QStringLiteral("mnuInsertLogo")));
    }

    // Each popup offers the commands of its own place; afterwards the menu bar's are all open.
    void popups_data()
    {
        QTest::addColumn<QString>("etiquette");
        QTest::addColumn<bool>("doubleClic");
        QTest::addColumn<QStringList>("actifs");
        // clang-format off
        QTest::addRow("assembly, right button") << "Label5_PhotoAssemblage" << false
                                                << QStringList{"mnuImageAssemblage", "mnuCollerImageAssemblage"};
        QTest::addRow("macro cut, double click") << "Label6_CoupeMacro" << true
                                                 << QStringList{"mnuImageMacro", "mnuCollerImageCoupeMacro"};
        QTest::addRow("logo, right button") << "Lbl_TypeFiche" << false << QStringList{"mnuInsertLogo", "mnuLogoDefaut"};
        // clang-format on
    }
    void popups()
    {
        QFETCH(QString, etiquette);
        QFETCH(bool, doubleClic);
        QFETCH(QStringList, actifs);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QGuiApplication::clipboard()->setImage(uni(QSize(8, 8), Qt::blue));
        auto *label = f.findChild<Etiquette *>(etiquette);
        const Popup vu = popup([&] {
            if (doubleClic)
                QTest::mouseDClick(label, Qt::LeftButton, {}, dansLaMarge(label));
            else
                QTest::mousePress(label, Qt::RightButton, {}, dansLaMarge(label));
        });
        QVERIFY(vu.ouvert);
        for (const char *nom : {"mnuInsertLogo", "mnuImageAssemblage", "mnuCollerImageAssemblage", "mnuImageMacro",
                                "mnuCollerImageCoupeMacro", "mnuLogoDefaut"})
            QVERIFY2(vu.actifs.contains(QLatin1String(nom)) == actifs.contains(QLatin1String(nom)), nom);
        for (const char *nom : {"mnuInsertLogo", "mnuImageAssemblage", "mnuImageMacro", "mnuLogoDefaut"})
            QVERIFY2(s.mnu(QString::fromLatin1(nom))->isEnabled(), nom);
        // A single left press opens nothing.
        QVERIFY(!popup([&] { QTest::mousePress(label, Qt::LeftButton, {}, dansLaMarge(label)); }).ouvert);
    }

    // The title shows the program's version whenever the mouse passes over it.
    void versionDuTitre()
    {
        FenetreTest t;
        SondeForm1 &s = t.s;
        QMouseEvent passage(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(s.Lbl_TypeFiche, &passage);
        QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+$"))
                    .match(s.Lbl_TypeFiche->toolTip())
                    .hasMatch());
    }

    // The zoom window opens on the stored photo at 100 %, with the photo's own proportions, and
    // lets the next loads read their files again once closed.
    void zoom_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("titre");
        QTest::addRow("assembly") << int(EtatImages::Assemblage) << "Zoom photo Assemblage";
        QTest::addRow("macro cut") << int(EtatImages::Macro) << "Zoom photo Coupe Macro. / Examen Visuel";
    }
    void zoom()
    {
        QFETCH(int, place);
        QFETCH(QString, titre);
        const auto p = EtatImages::Place(place);
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        coller(f, p, uni(QSize(400, 200), Qt::red));

        // What the window shows while it is open, noted before the close button ends it.
        ::Frm_Zoom *z = &s.commandeImages().Frm_Zoom();
        bool vu = false;
        QString titreVu;
        QString pourcent;
        int curseur = 0;
        QImage photo;
        QRectF r;
        QTimer::singleShot(0, z, [&] {
            vu = z->isVisible() && z->isModal();
            titreVu = z->windowTitle();
            curseur = z->Slider1->value();
            pourcent = z->Lbl_Pourcent->text();
            photo = z->ImageRedim1->image();
            r = z->ImageRedim1->rectImage();
            z->Command1->click();
        });
        (p == EtatImages::Assemblage ? s.Cmd_ZoomAssemblage : s.Cmd_ZoomMacro)->click();
        QVERIFY(vu);
        QCOMPARE(titreVu, titre);
        QCOMPARE(curseur, 100);
        QCOMPARE(pourcent, QStringLiteral("100%"));
        QCOMPARE(photo.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(r.width(), 10095.0);
        QCOMPARE(r.width() / r.height(), 2.0);
        QCOMPARE(EtatImages::programme().tagZoom, QStringLiteral("False"));

        s.str_MemMenu = ModeImage::SansCadre;
        s.LoadImage(s.ImageRedim5, cheminProgramme(QStringLiteral("Images\\Angle90.jpg")));
        QCOMPARE(s.ImageRedim5->image(), QImage(cheminProgramme(QStringLiteral("Images\\Angle90.jpg"))));
    }

    // Beside "Oui" the window shows the program folder's emblem, or the built-in one when the
    // folder has none that can be read; with no custom emblem in the settings the page prints the
    // same.
    void emblemeCordon_data() { EmblemeProgramme::lignes(); }
    void emblemeCordon()
    {
        QFETCH(QByteArray, logoSR);
        QImage attendue;
        FenetreTest t([&](EnvironnementTest &) {
            attendue = EmblemeProgramme::preparer(logoSR);
            return QString();
        });
        QCOMPARE(t.s.Ima_LogoSR->image(), attendue);
        QVERIFY(!t.s.Ima_LogoSR->isVisibleTo(&t.f));
        t.s.Opt_SR[0]->click();
        QVERIFY(t.s.Ima_LogoSR->isVisibleTo(&t.f));

        const EntreePage e = t.s.entreePage();
        QVERIFY(e.fiche.optSR[0]);
        QCOMPARE(image(chargerImagesPage(e).images, ImagePage::LogoCordon), attendue);
    }

    // A logo chosen with Yes becomes the default logo of the next sheets; the logo commands do
    // not mark the sheet as changed, deleting the logo does.
    void logo()
    {
        FenetreTest t;
        Form1 &f = t.f;
        SondeForm1 &s = t.s;
        const QString choisi =
            ecrireImage(t.env, QStringLiteral("logos/societe.png"), uni(QSize(90, 30), Qt::darkGreen));
        t.env.dialogues.choisir(choisi);
        t.env.dialogues.repondre(6);
        s.mnu(QStringLiteral("mnuInsertLogo"))->trigger();
        QCOMPARE(s.ImageRedim2->image().size(), QSize(90, 30));
        QCOMPARE(s.Frm_Donnees.ImageSave[EtatImages::Logo].image.size(), QSize(90, 30));
        QCOMPARE(s.l_LargeurImage, 108);
        QCOMPARE(s.l_HauteurImage, 36);
        QCOMPARE(lireOctets(cheminProgramme(QStringLiteral("Images\\LogoDef.jpg"))), lireOctets(choisi));
        QVERIFY(!s.Mem_ChangeDonnee);

        t.env.dialogues.repondre(6);
        s.mnu(QStringLiteral("mnuLogoDefaut"))->trigger();
        QCOMPARE(s.ImageRedim2->image().size(), QSize(108, 55));
        QVERIFY(!s.Mem_ChangeDonnee);

        t.env.dialogues.repondre(6);
        s.mnu(QStringLiteral("mnuSupprimeLogo"))->trigger();
        QVERIFY(s.ImageRedim2->image().isNull());
        QVERIFY(f.ficheActuelle().images[EtatImages::Logo].image.isNull());
        QCOMPARE(s.l_LargeurImage, 109);
        QCOMPARE(s.l_HauteurImage, 0);
        QVERIFY(s.Mem_ChangeDonnee);
        QVERIFY(s.mnu(QStringLiteral("mnuSupprimeLogo"))->isEnabled());
    }
};

QTEST_MAIN(TestForm1Photos)
#include "TestForm1Photos.moc"
