#include "DisquePlein.h"
#include "DossierEchange.h"
#include "Echantillons.h"
#include "EnvironnementTest.h"
#include "SystemeTemporaire.h"
#include "TubeNomme.h"

#include "platform/DossierExecution.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/ErreurFiche.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

#include <limits>

namespace {

using Cause = ErreurFiche::Cause;

QByteArray entier(qint32 v)
{
    char le[4];
    qToLittleEndian(v, le);
    return QByteArray(le, 4);
}

constexpr qint32 Vraie = std::numeric_limits<qint32>::min();

// One member as stored, with lengths that may lie.
QByteArray membre(const QByteArray &nom, const QByteArray &donnees, qint32 longueurNom = Vraie, qint32 longueur = Vraie)
{
    return entier(longueurNom == Vraie ? qint32(nom.size()) : longueurNom) + nom
        + entier(longueur == Vraie ? qint32(donnees.size()) : longueur) + donnees;
}

QByteArray conteneur(qint32 nombre, const QList<QByteArray> &membres)
{
    QByteArray c = entier(nombre);
    for (const QByteArray &m : membres)
        c += m;
    return c;
}

QStringList contenuTemp()
{
    return QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString dansTemp(const QString &nom)
{
    return DossierTemp() + QLatin1Char('/') + nom;
}

} // namespace

class TestConteneurFiche : public QObject
{
    Q_OBJECT

private slots:
    void unMembreDe3000Octets()
    {
        EnvironnementTest env;
        const QByteArray bloc(3000, 'x');
        ecrireOctets(dansTemp("Donnees.Tmp"), bloc);
        const QString fiche = env.chemin("a.trvx");
        QVERIFY(Concatene(DossierTemp(), {"Donnees.Tmp"}, fiche));
        const QByteArray octets = lireOctets(fiche);
        QCOMPARE(octets.size(), 3023);
        QCOMPARE(octets, entier(1) + entier(11) + "Donnees.Tmp" + entier(3000) + bloc);
    }

    void rienAEmballer()
    {
        EnvironnementTest env;
        ecrireOctets(dansTemp("Perdu.Tmp"), "stray");
        const QString fiche = env.chemin("vide.trvx");
        QVERIFY(Concatene(DossierTemp(), {}, fiche));
        QCOMPARE(lireOctets(fiche), QByteArray(4, '\0'));
        QStringList membres{"avant"};
        QVERIFY(Deconcatene(fiche, &membres));
        QCOMPARE(membres, QStringList());
        QCOMPARE(contenuTemp(), QStringList{"Perdu.Tmp"});
    }

    void fichierVideNeDonneRien()
    {
        EnvironnementTest env;
        const QString fiche = env.chemin("zero.trvx");
        ecrireOctets(fiche, {});
        QStringList membres;
        QVERIFY(Deconcatene(fiche, &membres));
        QVERIFY(membres.isEmpty());
        QVERIFY(contenuTemp().isEmpty());
    }

    // Packing then unpacking gives every member back byte for byte, replacing longer files whole.
    void allerRetour()
    {
        EnvironnementTest env;
        const QList<MembreConteneur> membres = {
            {"Donnees.Tmp", "\"Version 6.8\"\r\n"},
            {"Pic2.Tmp", QByteArray("BM\0\x01\xff", 5)},
            {"NOTES.TMP", "n"},
        };
        for (const MembreConteneur &m : membres)
            ecrireOctets(dansTemp(m.nom), m.donnees);
        ecrireOctets(dansTemp("Pic1.Tmp"), "not packed");
        const QString fiche = env.chemin("a.trvx");
        QVERIFY(Concatene(DossierTemp(), {"Donnees.Tmp", "Pic2.Tmp", "NOTES.TMP"}, fiche));
        const QByteArray octets = lireOctets(fiche);
        QCOMPARE(ConteneurFiche::desassembler(octets), membres);
        QCOMPARE(ConteneurFiche::assembler(membres), octets);

        for (const MembreConteneur &m : membres)
            ecrireOctets(dansTemp(m.nom), QByteArray(100, 'o'));
        QStringList ecrits;
        QVERIFY(Deconcatene(fiche, &ecrits));
        QCOMPARE(ecrits, (QStringList{"Donnees.Tmp", "Pic2.Tmp", "NOTES.TMP"}));
        for (const MembreConteneur &m : membres)
            QCOMPARE(lireOctets(dansTemp(m.nom)), m.donnees);
        QVERIFY(SupprimerMembres(ecrits));
        QCOMPARE(contenuTemp(), QStringList{"Pic1.Tmp"});
    }

    // The members read go from the folder the run holds: a second account that swaps it for a link
    // to a folder of the user's while they are read (TEMP writable by all and not sticky) has the
    // user's files of those names there stay.
    void membresRetiresDuDossierTenu()
    {
        EnvironnementTest env;
        const QList<MembreConteneur> membres = {{"Donnees.Tmp", "\"Version 6.8\"\r\n"}, {"Pic0.Tmp", "photo"}};
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, *ConteneurFiche::assembler(membres));
        const QString maison = env.chemin("maison");
        for (const MembreConteneur &m : membres)
            ecrireOctets(maison + QLatin1Char('/') + m.nom, "the user's");
        QString ancien;
        QStringList ecrits;
        QVERIFY(Deconcatene(fiche, &ecrits, nullptr, [&](const QList<VueMembre> &, const QStringList &) {
            ancien = echangerDossier(DossierExecution::actuel(), maison);
        }));
        QVERIFY(!ancien.isEmpty());
        QVERIFY(SupprimerMembres(ecrits));
        for (const MembreConteneur &m : membres) {
            QCOMPARE(lireOctets(maison + QLatin1Char('/') + m.nom), QByteArray("the user's"));
            QVERIFY(!QFile::exists(ancien + QLatin1Char('/') + m.nom));
        }
    }

    void memeNomRemplace()
    {
        const auto lus = ConteneurFiche::desassembler(
            conteneur(3, {membre("Pic0.Tmp", "1"), membre("Donnees.Tmp", "d"), membre("Pic0.Tmp", "22")}));
        QVERIFY(lus);
        QCOMPARE(*lus, (QList<MembreConteneur>{{"Pic0.Tmp", "22"}, {"Donnees.Tmp", "d"}}));
    }

    // Every writer makes a sheet file new, so nothing follows its last member: bytes there are
    // damage (a member the count no longer names would be lost at the next save), refused whole.
    void octetsApresLeDernierMembre_data()
    {
        QTest::addColumn<QByteArray>("suite");
        QTest::addRow("another member") << membre("Pic0.Tmp", "x");
        QTest::addRow("a few bytes") << QByteArray("\0\x01", 2);
        QTest::addRow("text") << QByteArray("fin du fichier");
    }
    void octetsApresLeDernierMembre()
    {
        QFETCH(QByteArray, suite);
        const QByteArray entier = conteneur(1, {membre("Donnees.Tmp", "bloc")});
        QCOMPARE(ConteneurFiche::desassembler(entier), (QList<MembreConteneur>{{"Donnees.Tmp", "bloc"}}));
        ErreurFiche erreur;
        QVERIFY(!ConteneurFiche::desassembler(entier + suite, &erreur));
        QCOMPARE(erreur.cause(), Cause::FichierEndommage);
    }

    // A damaged, lying or hostile container is refused whole: nothing reaches the working folder,
    // not even the sound members before the fault.
    void conteneurRefuse_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("cause");
        const QByteArray bon = membre("Donnees.Tmp", "bloc");
        const int endommage = int(Cause::FichierEndommage);
        // clang-format off
        QTest::addRow("empty name") << conteneur(2, {bon, membre("", "x")}) << endommage;
        QTest::addRow("count beyond members") << conteneur(3, {bon, membre("Pic0.Tmp", "x")}) << endommage;
        QTest::addRow("negative count") << conteneur(-1, {bon}) << endommage;
        QTest::addRow("huge count") << conteneur(0x7fffffff, {bon}) << endommage;
        QTest::addRow("name past the end") << conteneur(2, {bon, membre("Pic0.Tmp", "x", 400)}) << endommage;
        QTest::addRow("negative name length") << conteneur(2, {bon, membre("Pic0.Tmp", "x", -8)}) << endommage;
        QTest::addRow("data past the end") << conteneur(2, {bon, membre("Pic0.Tmp", "xyz", Vraie, 1000000)}) << endommage;
        QTest::addRow("negative data length") << conteneur(2, {bon, membre("Pic0.Tmp", "x", Vraie, -5)}) << endommage;
        QTest::addRow("empty member") << conteneur(2, {bon, membre("Pic0.Tmp", "")}) << endommage;
        QTest::addRow("cut in a length") << conteneur(1, {bon}).left(4 + 4 + 11 + 2) << endommage;
        QTest::addRow("shorter than a count") << QByteArray("\x01\x00", 2) << endommage;
        QTest::addRow("foreign file") << QByteArray("%PDF-1.5\n%\xe2\xe3\xcf\xd3\n1 0 obj") << endommage;
        // clang-format on
    }
    void conteneurRefuse()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, cause);
        ErreurFiche erreur;
        QVERIFY(!ConteneurFiche::desassembler(octets, &erreur));
        QCOMPARE(int(erreur.cause()), cause);

        EnvironnementTest env;
        ecrireOctets(dansTemp("Donnees.Tmp"), "previous");
        const QString fiche = env.chemin("mauvais.trvx");
        ecrireOctets(fiche, octets);
        QStringList membres{"avant"};
        QVERIFY(!Deconcatene(fiche, &membres, &erreur));
        QCOMPARE(int(erreur.cause()), cause);
        QCOMPARE(membres, QStringList{"avant"});
        QCOMPARE(contenuTemp(), QStringList{"Donnees.Tmp"});
        QCOMPARE(lireOctets(dansTemp("Donnees.Tmp")), QByteArray("previous"));
        QVERIFY(QDir(env.dossierProgramme()).entryList({"Donnees.Tmp", "autoexec.bat", "x"}).isEmpty());
    }

    // A member whose name the working folder cannot hold (a folder or drive part, the parent,
    // the folder's own mark) is left out alone: the members before and after it are unpacked,
    // and nothing is written outside the folder. Any other name is the member's, dots and all.
    void nomsDeMembres_data() { lignesNomsStockes(); }
    void nomsDeMembres()
    {
        QFETCH(QString, nom);
        QFETCH(bool, tenu);
        const QList<MembreConteneur> avant = {{"Donnees.Tmp", "bloc"}, {"Pic0.Tmp", "BM"}};
        const MembreConteneur apres{"Apres.Tmp", "after it"};
        const QByteArray fichier = conteneurBrut(avant + QList<MembreConteneur>{{nom, "x"}, apres});
        const QList<MembreConteneur> lus =
            tenu ? avant + QList<MembreConteneur>{{nom, "x"}, apres} : avant + QList<MembreConteneur>{apres};
        QStringList ecartes;
        ErreurFiche erreur;
        QCOMPARE(ConteneurFiche::desassembler(fichier, &erreur, &ecartes), lus);
        QCOMPARE(erreur.cause(), Cause::Aucune);
        QCOMPARE(ecartes, tenu ? QStringList() : QStringList{nom});
        QCOMPARE(ConteneurFiche::verifier(lus), true);

        EnvironnementTest env;
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, fichier);
        QStringList membres;
        QVERIFY(Deconcatene(fiche, &membres, &erreur));
        QStringList noms;
        for (const MembreConteneur &m : lus)
            noms.append(m.nom);
        QCOMPARE(membres, noms);
        noms.sort();
        QCOMPARE(contenuTemp(), noms);
        for (const MembreConteneur &m : lus)
            QCOMPARE(lireOctets(dansTemp(m.nom)), m.donnees);
        for (const QString &dossier : {env.dossierProgramme(), QFileInfo(DossierTemp()).absolutePath()})
            QCOMPARE(QDir(dossier).entryList({"*.Tmp"}, QDir::Files), QStringList());
        QVERIFY(SupprimerMembres(membres));
        QVERIFY(contenuTemp().isEmpty());
    }

    void nombreDeMembres_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<bool>("lu");
        QTest::addRow("32767") << 32767 << true;
        QTest::addRow("32768") << 32768 << false;
    }
    void nombreDeMembres()
    {
        QFETCH(int, nombre);
        QFETCH(bool, lu);
        QList<QByteArray> membres;
        for (int i = 0; i < nombre; ++i)
            membres.append(membre(QByteArray::number(i), "x"));
        const auto lus = ConteneurFiche::desassembler(conteneur(nombre, membres));
        QCOMPARE(lus.has_value(), lu);
        if (lu)
            QCOMPARE(lus->size(), nombre);
    }

    // Written piece by piece to a device: the same bytes as in memory, and nothing at all for
    // members that cannot make a container.
    void ecritSurUnAppareil()
    {
        const QList<MembreConteneur> bons = {{"Donnees.Tmp", "bloc"}, {"Pic0.Tmp", QByteArray(70000, 'p')}};
        QByteArray ecrits;
        QBuffer appareil(&ecrits);
        appareil.open(QIODevice::WriteOnly);
        QVERIFY(ConteneurFiche::ecrire(appareil, bons));
        QCOMPARE(ecrits, conteneur(2, {membre("Donnees.Tmp", "bloc"), membre("Pic0.Tmp", QByteArray(70000, 'p'))}));
        QCOMPARE(ConteneurFiche::assembler(bons).value(), ecrits);

        ecrits.clear();
        appareil.seek(0);
        ErreurFiche erreur;
        QVERIFY(!ConteneurFiche::ecrire(appareil, {{"Donnees.Tmp", "bloc"}, {"../Pic0.Tmp", "p"}}, &erreur));
        QCOMPARE(erreur.cause(), Cause::NomRefuse);
        QVERIFY(ecrits.isEmpty());
    }

    void emballageRefuse_data()
    {
        QTest::addColumn<QStringList>("membres");
        QTest::addColumn<int>("cause");
        QTest::addRow("empty file") << QStringList{"Donnees.Tmp", "Vide.Tmp"} << int(Cause::MembreVide);
        QTest::addRow("missing file") << QStringList{"Donnees.Tmp", "Pic0.Tmp"} << int(Cause::MembreIllisible);
        QTest::addRow("named pipe") << QStringList{"Donnees.Tmp", "Tube.Tmp"} << int(Cause::MembreIllisible);
        QTest::addRow("name outside the folder") << QStringList{"../reglages.ini"} << int(Cause::NomRefuse);
    }
    void emballageRefuse()
    {
        QFETCH(QStringList, membres);
        QFETCH(int, cause);
        EnvironnementTest env;
        ecrireOctets(dansTemp("Donnees.Tmp"), "bloc");
        ecrireOctets(dansTemp("Vide.Tmp"), {});
        const TubeNomme tube(dansTemp("Tube.Tmp"));
        QVERIFY(tube.cree());
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, "old sheet");
        ErreurFiche erreur;
        QVERIFY(!Concatene(DossierTemp(), membres, fiche, &erreur));
        QVERIFY(!tube.bloque());
        QCOMPARE(int(erreur.cause()), cause);
        QCOMPARE(lireOctets(fiche), QByteArray("old sheet"));
    }

    void ecritureEchoueeGardeLAncien()
    {
        EnvironnementTest env;
        ecrireOctets(dansTemp("Donnees.Tmp"), QByteArray(500, 'd'));
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, "old sheet");
        ErreurFiche erreur;
        {
            EchecEcriture disquePlein(300);
            QVERIFY(!Concatene(DossierTemp(), {"Donnees.Tmp"}, fiche, &erreur));
        }
        QCOMPARE(erreur.cause(), Cause::EcritureImpossible);
        QVERIFY(!erreur.detail().isEmpty());
        QCOMPARE(lireOctets(fiche), QByteArray("old sheet"));
    }

    void deballageEchoueNeLaisseRien()
    {
        EnvironnementTest env;
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, conteneur(2, {membre("Donnees.Tmp", "bloc"), membre("Pic0.Tmp", QByteArray(400, 'p'))}));
        ErreurFiche erreur;
        {
            EchecEcriture disquePlein(100);
            QVERIFY(!Deconcatene(fiche, nullptr, &erreur));
        }
        QCOMPARE(erreur.cause(), Cause::EcritureImpossible);
        QVERIFY(contenuTemp().isEmpty());
    }

    void dossierOuFichierAbsent()
    {
        EnvironnementTest env;
        ErreurFiche erreur;
        QVERIFY(!Deconcatene(env.chemin("absent.trvx"), nullptr, &erreur));
        QCOMPARE(erreur.cause(), Cause::FichierIllisible);

        // No working folder can be made: neither TEMP nor a temporary area is there, and the
        // system's temporary folder refuses it.
        const SystemeTemporaire systeme(env.chemin("systeme"));
        DisquePlein disqueSysteme(systeme.dossier());
        SAUTER_SANS_DISQUE_PLEIN(disqueSysteme);
        const QString fiche = env.chemin("a.trvx");
        ecrireOctets(fiche, conteneur(1, {membre("Donnees.Tmp", "bloc")}));
        const QString temp = env.dossierProgramme() + QStringLiteral("/TEMP");
        QVERIFY(QDir(temp).removeRecursively());
        const ZoneTemporaire zone(env.chemin("zone"));
        QVERIFY(QDir(zone.dossier()).removeRecursively());
        disqueSysteme.figer();
        QVERIFY(!Deconcatene(fiche, nullptr, &erreur));
        QCOMPARE(erreur.cause(), Cause::DossierTravail);
        QVERIFY(erreur.message(Langue::Fr).contains(QDir::toNativeSeparators(temp)));
        QVERIFY(!Concatene(temp, {}, env.chemin("b.trvx"), &erreur));
        QCOMPARE(erreur.cause(), Cause::DossierTempAbsent);
        QVERIFY(!QFileInfo::exists(temp));
    }
};

QTEST_GUILESS_MAIN(TestConteneurFiche)
#include "TestConteneurFiche.moc"
