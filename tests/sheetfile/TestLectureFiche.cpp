#include "EnvironnementTest.h"
#include "FichesTest.h"

#include "joints/Cadrage.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/ImageMembre.h"
#include "sheetfile/LectureFiche.h"

#include <QTest>

// The rules reading a sheet file applies without the window: what the window shows after opening
// it, and what a run over sheet files prints.

namespace {

LectureBloc lecture(FormatBloc format)
{
    LectureBloc l = BlocDonnees::lire({});
    l.format = format;
    return l;
}

} // namespace

class TestLectureFiche : public QObject
{
    Q_OBJECT

private slots:
    // A ticked direction writes its travel angle as the window's direction rule does, in the
    // position the list shows: version-6 blocks choose it while read, older ones none.
    void sensDeSoudage_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("sens");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("attendu");
        const QString pa = QStringLiteral("PA Position à Plat");
        const int v6 = int(FormatBloc::FormatV6Long);
        QTest::addRow("pulled at a pushed angle") << v6 << pa << 0 << "80"
                                                  << "110";
        QTest::addRow("pulled at a pulled angle") << v6 << pa << 0 << "95"
                                                  << "95";
        QTest::addRow("pushed at a pulled angle") << v6 << pa << 1 << "100"
                                                  << "70";
        QTest::addRow("pushed at a pushed angle") << v6 << pa << 1 << "85"
                                                  << "85";
        QTest::addRow("neutral") << v6 << pa << 2 << "70"
                                 << "90";
        QTest::addRow("no direction") << v6 << pa << -1 << "80"
                                      << "80";
        QTest::addRow("position not in the list") << v6 << "PA" << 0 << "80"
                                                  << "";
        QTest::addRow("version 5: no position chosen") << int(FormatBloc::FormatV5) << pa << 0 << "80"
                                                       << "";
    }
    void sensDeSoudage()
    {
        QFETCH(int, format);
        QFETCH(QString, position);
        QFETCH(int, sens);
        QFETCH(QString, angle);
        QFETCH(QString, attendu);
        EnvironnementTest env;
        LectureBloc l = lecture(FormatBloc(format));
        l.fiche.comboMAG[ChampMAG::Position] = position;
        l.fiche.comboMAG[ChampMAG::AngleAvance] = angle;
        if (sens >= 0)
            l.fiche.optionSens[std::size_t(sens)] = true;
        QString couleur;
        QCOMPARE(appliquerReglesLecture(l, couleur).lecture.fiche.comboMAG[ChampMAG::AngleAvance], attendu);
    }

    // The sheet's own colour, or the settings' for a block without one (which the caller's colour
    // then follows); an approver never given is an empty name; the travel speed takes a comma.
    void valeursLues()
    {
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("vert"));
        LectureBloc l = lecture(FormatBloc::FormatV5);
        l.fiche.comboMAG[ChampMAG::VitesseSoudage] = QStringLiteral("12.5");
        QString couleur = QStringLiteral("rouge");
        const FicheParametres sansCouleur = appliquerReglesLecture(l, couleur).lecture.fiche;
        QCOMPARE(sansCouleur.couleur, QStringLiteral("vert"));
        QCOMPARE(couleur, QStringLiteral("vert"));
        QCOMPARE(sansCouleur.approbateur, std::optional<QString>(QString()));
        QCOMPARE(sansCouleur.comboMAG[ChampMAG::VitesseSoudage], QStringLiteral("12,5"));

        l.couleurDesReglages = false;
        for (const auto &[mot, attendu] : {std::pair{"bleu", "bleu"}, std::pair{"violet", "jaune"}}) {
            l.fiche.couleur = QString::fromUtf8(mot);
            QCOMPARE(appliquerReglesLecture(l, couleur).lecture.fiche.couleur, QString::fromUtf8(attendu));
        }
    }

    // The header logo: the file's, at the size its box gives it on the page, its member kept for the
    // saves; without one, or with one that cannot be read, the default logo shows, and the member
    // that cannot be read stays the sheet's, unread.
    void logo_data()
    {
        QTest::addColumn<QByteArray>("membre");
        QTest::addColumn<QSize>("montre"); // invalid: the default logo
        QTest::addRow("the file's") << ImageMembre::versBmp(photoTest(300, 60, Qt::white)) << QSize(300, 60);
        QTest::addRow("none") << QByteArray() << QSize();
        QTest::addRow("cut short") << ImageMembre::versBmp(photoTest(300, 60, Qt::white)).first(900) << QSize();
    }
    void logo()
    {
        QFETCH(QByteArray, membre);
        QFETCH(QSize, montre);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("logo.trvx"));
        QList<MembreConteneur> membres{{MembreFiche::Donnees, BlocDonnees::ecrire(ficheModele())}};
        if (!membre.isEmpty())
            membres.append({MembreFiche::image(2), membre});
        ecrireOctets(chemin, ConteneurFiche::assembler(membres).value());
        QString couleur;
        const auto lue = LireFiche(chemin, couleur);
        QVERIFY(lue);
        QVERIFY(contenuTemp().isEmpty());
        const PlaceImage &logo = lue->lecture.fiche.images[FicheParametres::Logo];
        const QImage defaut(cheminProgramme(QStringLiteral("Images\\LogoDef.jpg")));
        QVERIFY(!defaut.isNull());
        const QSize taille = montre.isValid() ? montre : defaut.size();
        QCOMPARE(logo.image.size(), taille);
        QCOMPARE(lue->tailleLogo, Cadrage::ajuster({2535, 615}, taille).logo);
        QCOMPARE(logo.membre, membre);
        QCOMPARE(logo.utilisateur, !membre.isEmpty());
        QCOMPARE(logo.illisible, !membre.isEmpty() && !montre.isValid());
        QCOMPARE(lue->lecture.imagesIllisibles().contains(FicheParametres::Logo), logo.illisible);
    }
};

QTEST_MAIN(TestLectureFiche)
#include "TestLectureFiche.moc"
