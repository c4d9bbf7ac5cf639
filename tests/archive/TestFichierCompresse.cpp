#include "EnvironnementTest.h"
#include "PlafondMemoire.h"
#include "archive/FichierCompresse.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <optional>

#include <sys/mman.h>
#include <zlib.h>

namespace {

QByteArray conteneur(qint32 longueur, const QByteArray &flux)
{
    QByteArray c(4, '\0');
    qToLittleEndian(longueur, c.data());
    return c + flux;
}

// A zlib stream made apart from the code under test.
QByteArray fluxZlib(const QByteArray &texte)
{
    uLongf taille = compressBound(uLong(texte.size()));
    QByteArray flux(qsizetype(taille), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(flux.data()), &taille, reinterpret_cast<const Bytef *>(texte.constData()),
              uLong(texte.size()), 1);
    flux.truncate(qsizetype(taille));
    return flux;
}

// The text of a stream as zlib itself reads it: what every other reader of the format sees.
QByteArray texteZlib(QByteArrayView flux, qsizetype taille)
{
    QByteArray texte(taille, Qt::Uninitialized);
    uLongf lu = uLongf(taille);
    if (uncompress(reinterpret_cast<Bytef *>(texte.data()), &lu, reinterpret_cast<const Bytef *>(flux.data()),
                   uLong(flux.size()))
        != Z_OK)
        return "<refused by zlib>";
    texte.truncate(qsizetype(lu));
    return texte;
}

QByteArray texteBase(int lignes)
{
    QByteArray t;
    for (int i = 0; i < lignes; ++i)
        t += "\"M21;15;1." + QByteArray::number(i % 7) + ";G3Si1;#;#;0\r\"\r\n";
    return t;
}

} // namespace

class TestFichierCompresse : public QObject
{
    Q_OBJECT

private slots:
    void allerRetour_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addRow("one record") << texteBase(1);
        QTest::addRow("many records") << texteBase(5000);
        QTest::addRow("megabytes of records") << texteBase(100000);
        QByteArray octets(70000, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(octets.data()), octets.size() / 4);
        QTest::addRow("incompressible bytes") << octets;
        // Stored in blocks of their own, a block at most 64 kB.
        QByteArray grand(3 << 20, Qt::Uninitialized);
        QRandomGenerator(8).fillRange(reinterpret_cast<quint32 *>(grand.data()), grand.size() / 4);
        QTest::addRow("incompressible megabytes") << grand;
        QTest::addRow("every byte value") << [] {
            QByteArray b;
            for (int i = 0; i < 256; ++i)
                b += char(i);
            return b;
        }();
    }
    void allerRetour()
    {
        QFETCH(QByteArray, texte);
        const auto c = FichierCompresse::compresser(texte);
        QVERIFY(c);
        QCOMPARE(qFromLittleEndian<qint32>(c->constData()), qint32(texte.size()));
        QCOMPARE(quint8(c->at(4)), quint8(0x78)); // zlib header of level 1
        QCOMPARE(quint8(c->at(5)), quint8(0x01));
        QCOMPARE(FichierCompresse::decompresser(*c).value(), texte);
        QCOMPARE(texteZlib(c->sliced(4), texte.size()), texte);
        QCOMPARE(FichierCompresse::compresser(texte).value(), *c); // the same text packs the same
    }

    // A text handed over in slices gives a container of the text whole that zlib reads, however it
    // is cut and whatever size it was expected to have.
    void compressionParMorceaux_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<int>("morceau"); // bytes a piece; 0: a line, then its CR LF; -n: n bytes, then the rest
        QTest::addColumn<int>("visee");
        const QByteArray lignes = texteBase(5000);
        QByteArray octets(3 << 20, Qt::Uninitialized);
        QRandomGenerator(11).fillRange(reinterpret_cast<quint32 *>(octets.data()), octets.size() / 4);
        QTest::addRow("whole") << lignes << int(lignes.size()) << int(lignes.size());
        QTest::addRow("line by line") << lignes << 0 << int(lignes.size());
        QTest::addRow("a byte at a time") << texteBase(300) << 1 << 0;
        QTest::addRow("pieces larger than the gathering buffer") << octets << (3 << 19) << int(octets.size());
        QTest::addRow("gathered bytes, then megabytes at once") << octets << -100 << 0;
        QTest::addRow("incompressible, expected empty") << octets << 4096 << 0;
        QTest::addRow("expected far larger") << lignes << 777 << (8 << 20);
        QTest::addRow("empty text") << QByteArray() << 1 << 0;
    }
    void compressionParMorceaux()
    {
        QFETCH(QByteArray, texte);
        QFETCH(int, morceau);
        QFETCH(int, visee);
        FichierCompresse::Compression compression(visee);
        if (morceau < 0) {
            compression.ajouter(QByteArrayView(texte).first(-morceau));
            compression.ajouter(QByteArrayView(texte).sliced(-morceau));
        } else if (morceau == 0) {
            for (qsizetype debut = 0; debut < texte.size();) {
                const qsizetype fin = texte.indexOf("\r\n", debut);
                compression.ajouter(QByteArrayView(texte).sliced(debut, fin - debut));
                compression.ajouter("\r\n");
                debut = fin + 2;
            }
        } else {
            for (qsizetype i = 0; i < texte.size(); i += morceau)
                compression.ajouter(QByteArrayView(texte).sliced(i, std::min<qsizetype>(morceau, texte.size() - i)));
        }
        const QByteArray c = compression.terminer().value();
        QCOMPARE(qFromLittleEndian<qint32>(c.constData()), qint32(texte.size()));
        QCOMPARE(texteZlib(c.sliced(4), texte.size()), texte);
        QCOMPARE(FichierCompresse::decompresser(c).value(), texte);
    }

    // A text in two parts, the suite packed apart (filled first here, as another thread may),
    // gives one container of the whole text that zlib reads, whatever either part holds.
    void compressionAvecSuite_data()
    {
        QTest::addColumn<QByteArray>("premiere");
        QTest::addColumn<QByteArray>("suite");
        QTest::addColumn<int>("morceau"); // bytes a piece
        const QByteArray lignes = texteBase(5000);
        QByteArray octets(3 << 20, Qt::Uninitialized);
        QRandomGenerator(12).fillRange(reinterpret_cast<quint32 *>(octets.data()), octets.size() / 4);
        QTest::addRow("records in both") << lignes << texteBase(3000) << 333;
        QTest::addRow("the same records in both") << lignes << lignes << int(lignes.size());
        QTest::addRow("nothing before the suite") << QByteArray() << lignes << 100;
        QTest::addRow("nothing in the suite") << lignes << QByteArray() << 100;
        QTest::addRow("both empty") << QByteArray() << QByteArray() << 1;
        QTest::addRow("megabytes at once in both") << octets << octets.sliced(7) << int(octets.size());
        QTest::addRow("gathered in both") << lignes << octets << 4096;
    }
    void compressionAvecSuite()
    {
        QFETCH(QByteArray, premiere);
        QFETCH(QByteArray, suite);
        QFETCH(int, morceau);
        const auto ajouter = [morceau](FichierCompresse::Compression &c, const QByteArray &texte) {
            for (qsizetype i = 0; i < texte.size(); i += morceau)
                c.ajouter(QByteArrayView(texte).sliced(i, std::min<qsizetype>(morceau, texte.size() - i)));
        };
        FichierCompresse::Compression compression(premiere.size());
        ajouter(compression.suite(suite.size()), suite);
        ajouter(compression, premiere);
        const QByteArray c = compression.terminer().value();
        const QByteArray texte = premiere + suite;
        QCOMPARE(qFromLittleEndian<qint32>(c.constData()), qint32(texte.size()));
        QCOMPARE(texteZlib(c.sliced(4), texte.size()), texte);
        QCOMPARE(FichierCompresse::decompresser(c).value(), texte);
    }

    // The deflater's states go from one text to the next: one dropped in the middle of its text,
    // as a merge refused for memory drops both of its own, leaves nothing of it in the next ones.
    void etatsReprisDUnTexteAbandonne()
    {
        QByteArray octets(3 << 20, Qt::Uninitialized);
        QRandomGenerator(13).fillRange(reinterpret_cast<quint32 *>(octets.data()), octets.size() / 4);
        const QByteArray lignes = texteBase(5000);
        {
            FichierCompresse::Compression abandonnee(octets.size());
            abandonnee.suite(lignes.size()).ajouter(lignes);
            abandonnee.ajouter(octets);
            abandonnee.ajouter(lignes.first(1000));
        }
        FichierCompresse::Compression compression(lignes.size());
        compression.ajouter(lignes);
        compression.suite(lignes.size()).ajouter(lignes.first(2000));
        const QByteArray c = compression.terminer().value();
        const QByteArray texte = lignes + lignes.first(2000);
        QCOMPARE(texteZlib(c.sliced(4), texte.size()), texte);
    }

    void lectureDeConteneursEtrangers()
    {
        const QByteArray texte = texteBase(20);
        // A stream made by zlib apart, followed by bytes that are not read.
        QCOMPARE(FichierCompresse::decompresser(conteneur(qint32(texte.size()), fluxZlib(texte)) + "reste").value(),
                 texte);
        QCOMPARE(FichierCompresse::decompresser(conteneur(0, fluxZlib({}))).value(), QByteArray());
    }

    // The length field sizes the reader's buffer only: an intact stream whose text is shorter than
    // it is read, whatever the ratio of the field to the stream, up to the largest length the field
    // holds.
    void longueurPlusGrandeQueLeTexte_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<qint32>("longueur");
        QTest::addRow("one byte more") << texteBase(50) << qint32(texteBase(50).size() + 1);
        QTest::addRow("a buffer of 1.01 times plus 12") << texteBase(50) << qint32(texteBase(50).size() * 1.01 + 12);
        QTest::addRow("empty text, length 100") << QByteArray() << qint32(100);
        QTest::addRow("far above the stream") << QByteArray("abc") << qint32(100 * 1024 * 1024);
        QTest::addRow("the text of 1,000,000 records") << texteBase(50) << qint32(318'000'000);
        QTest::addRow("the largest length the field holds") << texteBase(50) << std::numeric_limits<qint32>::max();
    }
    void longueurPlusGrandeQueLeTexte()
    {
        QFETCH(QByteArray, texte);
        QFETCH(qint32, longueur);
        QCOMPARE(FichierCompresse::decompresser(conteneur(longueur, fluxZlib(texte))).value(), texte);
    }

    void conteneursRefuses_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray texte = texteBase(50);
        const QByteArray flux = fluxZlib(texte);
        const qint32 n = qint32(texte.size());
        // clang-format off
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("three bytes") << QByteArray("\x10\0\0", 3);
        QTest::addRow("length only") << conteneur(n, {});
        QTest::addRow("negative length") << conteneur(-1, flux);
        QTest::addRow("most negative length") << conteneur(std::numeric_limits<qint32>::min(), flux);
        QTest::addRow("garbage under a huge length") << conteneur(200 * 1024 * 1024, QByteArray("x\x01", 2) + QByteArray(60, '\0'));
        QTest::addRow("length smaller than the text") << conteneur(n - 1, flux);
        QTest::addRow("length zero for a text") << conteneur(0, flux);
        QTest::addRow("truncated stream") << conteneur(n, flux.first(flux.size() / 2));
        QTest::addRow("stream without its checksum") << conteneur(n, flux.chopped(4));
        // clang-format on
        QByteArray abime = flux;
        abime[abime.size() - 1] = char(abime.back() ^ 0x55);
        QTest::addRow("wrong checksum") << conteneur(n, abime);
        QTest::addRow("garbage") << conteneur(n, QByteArray(200, '\x5a'));
        QTest::addRow("plain text") << texte;
        QTest::addRow("gzip stream") << conteneur(n, QByteArray("\x1f\x8b\x08\x00", 4) + flux);
    }
    void conteneursRefuses()
    {
        QFETCH(QByteArray, octets);
        QString erreur;
        QVERIFY(!FichierCompresse::decompresser(octets, &erreur));
        QVERIFY(!erreur.isEmpty());
    }

    // A text the system refuses the memory for is said too large, with its size as the length
    // field gives it, never damaged. The address space is capped a little above what the test
    // uses; the container is long enough for the reader to ask for the whole text at once.
    void memoireRefusee()
    {
        SAUTER_SOUS_SANITISEUR();
        const QByteArray octets = conteneur(1'500'000'000, fluxZlib("abc") + QByteArray(2 << 20, '\0'));
        std::optional<PlafondMemoire> plafond(std::in_place, qint64(512) << 20);
        const Resultat<QByteArray> texte =
            FichierCompresse::texteBase(octets, QStringLiteral("/archives/ArchivePA.trvd"));
        QString raison;
        const bool lu = FichierCompresse::decompresser(octets, &raison).has_value();
        plafond.reset();
        QVERIFY(!texte.ok());
        QCOMPARE(texte.erreur.cause(), Erreur::Cause::TropGrand);
        QCOMPARE(texte.erreur.message(Langue::Fr),
                 QStringLiteral("La base de données /archives/ArchivePA.trvd tient 1500 Mo de texte : la mémoire de ce "
                                "poste ne suffit pas pour la lire."));
        QVERIFY(!lu);
        QCOMPARE(raison, QStringLiteral("not enough memory"));
        // With the memory, the same container is read: its stream is whole.
        QCOMPARE(FichierCompresse::texteBase(octets, {}).valeur.value_or("<none>"), QByteArray("abc"));
    }

    // No container can say a text longer than the largest length its field holds: packing one is
    // refused with its size and that limit. The text is never read, so memory the system gives
    // only when it is touched stands for it.
    void texteAuDelaDuFormat()
    {
        const std::size_t taille = 3'000'000'000;
        void *memoire = mmap(nullptr, taille, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        QVERIFY(memoire != MAP_FAILED);
        const QByteArrayView texte(static_cast<const char *>(memoire), qsizetype(taille));
        FichierCompresse::Compression compression(0);
        compression.ajouter(texte.first(1000));
        compression.ajouter(texte.sliced(1000));
        QString parMorceaux;
        const bool compresse = compression.terminer(&parMorceaux).has_value();
        QString entier;
        const bool compresseEntier = FichierCompresse::compresser(texte, &entier).has_value();
        // Each part within the cap, the two beyond it.
        FichierCompresse::Compression deuxParties(0);
        deuxParties.ajouter(texte.first(taille / 2));
        deuxParties.suite(0).ajouter(texte.sliced(taille / 2));
        QString enDeuxParties;
        const bool compresseEnDeux = deuxParties.terminer(&enDeuxParties).has_value();
        munmap(memoire, taille);
        QVERIFY(!compresse && !compresseEntier && !compresseEnDeux);
        QCOMPARE(parMorceaux, QStringLiteral("texte de 3000 Mo, au-delà des 2147 Mo qu'une base peut tenir"));
        QCOMPARE(entier, parMorceaux);
        QCOMPARE(enDeuxParties, parMorceaux);
    }

    // Damaged containers on disk: the destination keeps its bytes.
    void fichiersRefusesSansRienEcrire_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<bool>("existe");
        QTest::addRow("missing") << QByteArray() << false;
        QTest::addRow("empty") << QByteArray() << true;
        QTest::addRow("negative length") << conteneur(-5, fluxZlib("abc")) << true;
        QTest::addRow("truncated") << conteneur(30, fluxZlib(texteBase(1)).first(6)) << true;
        QTest::addRow("garbage") << QByteArray(500, '\xff') << true;
    }
    void fichiersRefusesSansRienEcrire()
    {
        QFETCH(QByteArray, source);
        QFETCH(bool, existe);
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QString destination = env.chemin(QStringLiteral("Base/ArchivePA"));
        if (existe)
            ecrireOctets(chemin, source);
        ecrireOctets(destination, "ancien texte");
        QVERIFY(!DecompresserFichier(chemin, destination));
        QCOMPARE(lireOctets(destination), QByteArray("ancien texte"));
        QVERIFY(!FichierCompresse::lire(chemin));
    }

    void fichiers()
    {
        EnvironnementTest env;
        const QString texte = env.chemin(QStringLiteral("Base/ArchivePA"));
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QString retour = env.chemin(QStringLiteral("Base/Retour"));
        ecrireOctets(texte, texteBase(300));
        ecrireOctets(base, "ancienne base, plus longue que la nouvelle ne le sera jamais" + QByteArray(20000, '-'));
        QVERIFY(CompresserFichier(texte, base));
        QCOMPARE(lireOctets(base), FichierCompresse::compresser(texteBase(300)).value());
        QVERIFY(DecompresserFichier(base, retour));
        QCOMPARE(lireOctets(retour), texteBase(300));
        // Windows-style paths of the settings work too.
        QString windows = base;
        QVERIFY(FichierCompresse::lire(windows.replace(QLatin1Char('/'), QLatin1Char('\\'))));
    }

    void compresserUnFichierVideOuAbsentEchoue()
    {
        EnvironnementTest env;
        const QString vide = env.chemin(QStringLiteral("vide"));
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        ecrireOctets(vide, {});
        ecrireOctets(base, "base");
        QVERIFY(!CompresserFichier(vide, base));
        QVERIFY(!CompresserFichier(env.chemin(QStringLiteral("absent")), base));
        QCOMPARE(lireOctets(base), QByteArray("base"));
    }

    void echecEcritureLaisseLaBaseEntiere()
    {
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QByteArray ancienne = FichierCompresse::compresser(texteBase(10)).value();
        ecrireOctets(base, ancienne);
        EchecEcriture echec(10);
        QString erreur;
        QVERIFY(!FichierCompresse::ecrire(base, texteBase(400), &erreur));
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lireOctets(base), ancienne);
    }
};

QTEST_GUILESS_MAIN(TestFichierCompresse)
#include "TestFichierCompresse.moc"
