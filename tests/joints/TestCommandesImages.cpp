#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "OctetsHostiles.h"
#include "joints/CommandesImages.h"

#include "platform/ReglagesRegistre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace CommandesImages;

namespace {

// The smallest GIF there is (Qt reads GIF but does not write it).
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

QImage damier(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

} // namespace

class TestCommandesImages : public QObject
{
    Q_OBJECT

    EnvironnementTest *m_env = nullptr;
    QString m_photo;   // a readable JPEG outside the program folder
    QString m_pasUneImage;

private slots:
    void init()
    {
        m_env = new EnvironnementTest;
        m_photo = m_env->chemin(QStringLiteral("Photos/soudure.jpg"));
        ecrireOctets(m_photo, imageEncodee(damier(40, 30), "jpeg"));
        m_pasUneImage = m_env->chemin(QStringLiteral("Photos/notes.jpg"));
        ecrireOctets(m_pasUneImage, "not a picture at all");
    }
    void cleanup()
    {
        delete m_env;
    }

    // Pictures are read by their content, whatever their extension says.
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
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
        QVERIFY(!lireImage(m_env->chemin(QStringLiteral("absent.jpg"))));
    }

    void photoChoisie()
    {
        ReglagesRegistre::ecrire(CleRegistre::PhotoAss, m_env->chemin(QStringLiteral("Anciennes/vieille.jpg")));
        m_env->dialogues.choisir(m_photo);
        QCOMPARE(choisirPhoto(EtatImages::Assemblage, QStringLiteral("Fr")), m_photo);
        const DialogueFichier &d = m_env->dialogues.dialoguesFichier().last();
        QCOMPARE(d.titre, QStringLiteral("Sélectionner une image 'ASSEMBLAGE' à insérer"));
        QCOMPARE(d.dossierDepart, m_env->chemin(QStringLiteral("Anciennes")));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoAss), m_photo);
        QVERIFY(ReglagesRegistre::lire(CleRegistre::PhotoMac).isEmpty());
    }

    // A cancelled dialog or a file that is no picture leaves everything as it was; the second
    // says so.
    void photoRefusee_data()
    {
        QTest::addColumn<bool>("annulee");
        QTest::addColumn<QByteArray>("octets");
        QTest::addRow("cancelled") << true << QByteArray();
        QTest::addRow("not a picture") << false << QByteArray("not a picture at all");
        QTest::addRow("header announcing millions of pixels") << false << bmpGeant();
    }
    void photoRefusee()
    {
        QFETCH(bool, annulee);
        QFETCH(QByteArray, octets);
        ecrireOctets(m_pasUneImage, octets);
        const QString avant = m_env->chemin(QStringLiteral("Anciennes/vieille.jpg"));
        ReglagesRegistre::ecrire(CleRegistre::PhotoMac, avant);
        m_env->dialogues.choisir(annulee ? QString() : m_pasUneImage);
        QCOMPARE(choisirPhoto(EtatImages::Macro, QStringLiteral("En")), QString());
        QCOMPARE(m_env->dialogues.dialoguesFichier().last().titre, QStringLiteral("Select a picture 'MACRO CUTTING' to insert"));
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::PhotoMac), avant);
        QCOMPARE(m_env->dialogues.messages().size(), annulee ? 0 : 1);
        if (!annulee)
            QVERIFY(m_env->dialogues.dernierTexte().contains(m_pasUneImage));
    }

    // The logo dialog opens where the last picture dialog left off.
    void dossierDuLogo()
    {
        ReglagesRegistre::ecrire(CleRegistre::PhotoAss, m_env->chemin(QStringLiteral("Anciennes/vieille.jpg")));
        m_env->dialogues.choisir(QString());
        choisirPhoto(EtatImages::Assemblage, QStringLiteral("Fr"));
        m_env->dialogues.choisir(m_photo);
        QCOMPARE(choisirLogo(QStringLiteral("Fr")), m_photo);
        QCOMPARE(m_env->dialogues.dialoguesFichier().last().dossierDepart, m_env->chemin(QStringLiteral("Anciennes")));
        m_env->dialogues.choisir(QString());
        choisirLogo(QStringLiteral("Fr"));
        QCOMPARE(m_env->dialogues.dialoguesFichier().last().dossierDepart, m_env->chemin(QStringLiteral("Photos")));
    }

    void logoParDefautRemplace()
    {
        ecrireOctets(m_env->chemin(QStringLiteral("Photos/logo.gif")), kGif);
        QVERIFY(remplacerLogoDefaut(m_env->chemin(QStringLiteral("Photos/logo.gif")), QStringLiteral("Fr")));
        // A byte copy, whatever the format.
        QCOMPARE(lireOctets(cheminLogoDefaut()), lireOctets(m_env->chemin(QStringLiteral("Photos/logo.gif"))));
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    void logoParDefautChoisiLuiMeme()
    {
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        QVERIFY(!avant.isEmpty());
        QVERIFY(remplacerLogoDefaut(cheminLogoDefaut(), QStringLiteral("Fr")));
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
    }

    // A copy that fails keeps the old logo whole and tells the user, naming the file.
    void logoParDefautEchec_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::addRow("writes fail") << "echec"
                                     << "disque plein";
        QTest::addRow("disk full") << "disque plein"
                                   << "disque plein";
        QTest::addRow("read-only logo") << "lecture seule"
                                        << "fichier en lecture seule";
        QTest::addRow("source vanished") << "source absente"
                                         << "";
    }
    void logoParDefautEchec()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        std::optional<DisquePlein> disque;
        if (cas == u"disque plein") {
            disque.emplace(QFileInfo(cheminLogoDefaut()).path());
            SAUTER_SANS_DISQUE_PLEIN(*disque);
            disque->remplir();
        }
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        if (cas == u"lecture seule")
            QVERIFY(QFile::setPermissions(cheminLogoDefaut(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        EchecEcriture echec(cas == u"echec" ? 10 : -1);
        const QString source = cas == u"source absente" ? m_env->chemin(QStringLiteral("Photos/parti.jpg")) : m_photo;
        QVERIFY(!remplacerLogoDefaut(source, QStringLiteral("En")));
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
        const QString message = m_env->dialogues.dernierTexte();
        QVERIFY(message.startsWith(QStringLiteral("The default logo could not be replaced")));
        QVERIFY2(message.contains(raison), qPrintable(message));
        if (!raison.isEmpty())
            QVERIFY2(message.contains(QDir::toNativeSeparators(cheminLogoDefaut())), qPrintable(message));
    }

    void logoFabricantInstalle()
    {
        QVERIFY(installerLogoFabricant(QStringLiteral("Fr")));
        QFile fichier(cheminLogoDefaut());
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        QCOMPARE(fichier.peek(3), QByteArray("\xFF\xD8\xFF"));
        fichier.close();
        QCOMPARE(lireImage(cheminLogoDefaut())->size(), QSize(108, 55));
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    void logoFabricantEchec()
    {
        const QByteArray avant = lireOctets(cheminLogoDefaut());
        EchecEcriture echec(100);
        QVERIFY(!installerLogoFabricant(QStringLiteral("Fr")));
        QCOMPARE(lireOctets(cheminLogoDefaut()), avant);
        QCOMPARE(m_env->dialogues.messages().size(), 1);
    }

    void questionsDeSuppression_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("texte"); // empty: nothing asked
        QTest::addColumn<int>("reponseParDefaut");
        QTest::addRow("assembly") << int(EtatImages::Assemblage) << "Fr" << "Suppression de l'image Assemblage ?" << 7;
        QTest::addRow("macro cut") << int(EtatImages::Macro) << "Fr" << "Suppression de l'image Macro/Examen visuel ?" << 6;
        QTest::addRow("logo") << int(EtatImages::Logo) << "En" << "Deleting LOGO ?" << 6;
        QTest::addRow("other language") << int(EtatImages::Logo) << "De" << "" << 0;
    }
    void questionsDeSuppression()
    {
        QFETCH(int, place);
        QFETCH(QString, langue);
        QFETCH(QString, texte);
        QFETCH(int, reponseParDefaut);
        QCOMPARE(confirmerSuppression(EtatImages::Place(place), langue), reponseParDefaut);
        QCOMPARE(m_env->dialogues.dernierTexte(), texte);
        if (!texte.isEmpty())
            QCOMPARE(m_env->dialogues.messages().last().titre, QStringLiteral("Confirmation"));
    }

    void popups_data()
    {
        QTest::addColumn<int>("popup");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QList<bool>>("etats"); // logo, assembly, paste assembly, macro, paste macro, maker's logo
        QTest::addRow("assembly with a picture") << int(Popup::Assemblage) << true << QList<bool>{false, true, true, false, false, false};
        QTest::addRow("assembly without") << int(Popup::Assemblage) << false << QList<bool>{false, true, false, false, false, false};
        QTest::addRow("macro with a picture") << int(Popup::Macro) << true << QList<bool>{false, false, false, true, true, false};
        QTest::addRow("logo with a picture") << int(Popup::Logo) << true << QList<bool>{true, false, false, false, false, true};
    }
    void popups()
    {
        QFETCH(int, popup);
        QFETCH(bool, image);
        QFETCH(QList<bool>, etats);
        const EtatsInsertion e = etatsPopup(Popup(popup), image);
        QCOMPARE((QList<bool>{e.mnuInsertLogo, e.mnuImageAssemblage, e.mnuCollerImageAssemblage, e.mnuImageMacro,
                              e.mnuCollerImageCoupeMacro, e.mnuLogoDefaut}),
                 etats);
    }
};

QTEST_MAIN(TestCommandesImages)
#include "TestCommandesImages.moc"
