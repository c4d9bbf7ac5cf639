// The checks of the code that keeps state without a lock, Q_ASSERT(TravailFond::surFilPrincipal()):
// each stops the program when another thread comes in, in the build the tests run in. A child
// process (this program, TREVOLUX_APPEL_HORS_FIL naming the call) makes the call on its main
// thread, says so, then makes it again on a thread of its own, where the check must stop it.
#include "EnvironnementTest.h"
#include "ProgrammeExterne.h"

#include "joints/EtatImages.h"
#include "pdf/Plumet.h"
#include "picklists/CacheListes.h"
#include "platform/LangueInterface.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/ImageMembre.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetpdf/CacheImagesProgramme.h"

#include <QCoreApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

struct AppelVerifie
{
    const char *nom;
    const char *fichier; // the source that holds the check
    std::function<void(const EnvironnementTest &)> appel;
};

QImage petiteImage()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// clang-format off
const std::vector<AppelVerifie> &appels()
{
    static const std::vector<AppelVerifie> liste{
        {"settings read", "ReglagesRegistre.cpp", [](const EnvironnementTest &) {
             (void)ReglagesRegistre::lire(CleRegistre::Langue); }},
        {"settings write", "ReglagesRegistre.cpp", [](const EnvironnementTest &) {
             ReglagesRegistre::ecrire(CleRegistre::Couleur, QStringLiteral("bleu")); }},
        {"batch of settings", "ReglagesRegistre.cpp", [](const EnvironnementTest &) { LotReglages lot; }},
        {"pick lists' cache", "CacheListes.cpp", [](const EnvironnementTest &) { (void)cacheListes(); }},
        {"generated list", "TableChampsFiche.cpp", [](const EnvironnementTest &) {
             PlageListe plage;
             plage.fin = 10;
             (void)plage.elements(); }},
        {"font metrics", "PlumetPolices.cpp", [](const EnvironnementTest &env) {
             Plumet pdf;
             pdf.PDFLoadAfm(env.dossierProgramme() + QStringLiteral("/Fonts"));
             (void)pdf.PDFGetStringWidth(QStringLiteral("soudure"), QStringLiteral("Helvetica"), 10); }},
        {"interface language", "LangueInterface.cpp", [](const EnvironnementTest &) {
             LangueInterface::definir(Langue::En); }},
        {"pictures of the windows", "EtatImages.cpp", [](const EnvironnementTest &) {
             (void)EtatImages::programme(); }},
        {"program pictures of the page", "CacheImagesProgramme.cpp", [](const EnvironnementTest &env) {
             const QString chemin = env.chemin(QStringLiteral("image.png"));
             QVERIFY(petiteImage().save(chemin));
             (void)cacheImagesProgramme().image(chemin); }},
        {"BMP of a sheet's picture", "ImageMembre.cpp", [](const EnvironnementTest &) {
             (void)ImageMembre::versBmp(petiteImage()); }},
    };
    return liste;
}
// clang-format on

constexpr const char *VariableAppel = "TREVOLUX_APPEL_HORS_FIL";
constexpr const char *FaitSurFilPrincipal = "done on the main thread";

// The child: returns only when the check let the call through on another thread.
int appelerHorsFil(const QByteArray &nom)
{
    for (const AppelVerifie &a : appels()) {
        if (nom != a.nom)
            continue;
        const EnvironnementTest env;
        a.appel(env);
        std::printf("%s\n", FaitSurFilPrincipal);
        std::fflush(stdout);
        std::thread([&] { a.appel(env); }).join();
        return 0;
    }
    return 2;
}

} // namespace

class TestFilPrincipal : public QObject
{
    Q_OBJECT

private slots:
    void horsFilPrincipal_data()
    {
        QTest::addColumn<QString>("fichier");
        for (const AppelVerifie &a : appels())
            QTest::addRow("%s", a.nom) << QString::fromLatin1(a.fichier);
    }
    void horsFilPrincipal()
    {
        QFETCH(QString, fichier);
        // The child's check ends it before its own temporary folder is removed: it makes that
        // folder inside one this test removes.
        QTemporaryDir dossierEnfant;
        QVERIFY(dossierEnfant.isValid());
        ProgrammeExterne enfant(
            QCoreApplication::applicationFilePath(), {},
            {QString::fromLatin1(VariableAppel) + QLatin1Char('=') + QString::fromLatin1(QTest::currentDataTag()),
             QStringLiteral("TMPDIR=") + dossierEnfant.path()});
        enfant.fermerEntree();
        QVERIFY(enfant.attendre(60000));
        const QByteArray &erreurs = enfant.erreurs();
        QVERIFY2(enfant.sortie().contains(FaitSurFilPrincipal), erreurs.constData());
        QVERIFY2(enfant.signal() == SIGABRT, erreurs.constData());
        QVERIFY2(erreurs.contains("ASSERT: \"TravailFond::surFilPrincipal()\" in file")
                     && erreurs.contains(fichier.toLatin1()),
                 erreurs.constData());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(VariableAppel))
        return appelerHorsFil(qgetenv(VariableAppel));
    TestFilPrincipal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "TestFilPrincipal.moc"
