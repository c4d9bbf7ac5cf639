#include "BaseExport.h"
#include "EnvironnementTest.h"

#include "archive/FichierCompresse.h"
#include "archive/TexteArchive.h"
#include "export/ExportCsv.h"
#include "platform/VerrouFichier.h"

#include <QBuffer>
#include <QTest>

namespace {

namespace C = ChampArchive;

// An old database: its version line, four records (the second with a gas left empty, the third
// with a double quote in its standard, the fourth with digits the writer never stores) and a cut
// line.
QByteArray texteFixture()
{
    using namespace BaseExport;
    return QByteArray("Version 7.2\r\n") + ligne(champs())
        + ligne(avec({{C::Sens, "0"}, {C::CordonSecurite, "1"}, {C::Gaz, "#"}, {C::Matiere1, "Inox"}}))
        + ligne(avec({{C::Sens, "1"}, {C::Norme, "ISO \"4063\""}})) + "\"M21 Ar-18CO2;15;1.2\r\"\r\n"
        + ligne(avec({{C::CordonSecurite, "#"}, {C::Sens, "7"}}));
}

QByteArray attendu(const QString &nom)
{
    return lireOctets(QFINDTESTDATA(QStringLiteral("csv/") + nom + QStringLiteral(".csv")));
}

// A database of `records` records, each its own gas, so that a line out of order or twice shows,
// and its CSV file with ";" in French, made from the golden file's line.
struct BaseNumerotee
{
    QByteArray texte;
    QByteArray csv;

    explicit BaseNumerotee(int records)
    {
        const QByteArray modele = attendu(QStringLiteral("fr-point-virgule"));
        const qsizetype finEntete = modele.indexOf("\r\n") + 2;
        const QByteArray ligneModele = modele.sliced(finEntete, modele.indexOf("\r\n", finEntete) + 2 - finEntete);
        csv = modele.first(finEntete);
        for (int i = 0; i < records; ++i) {
            const QByteArray gaz = QByteArray::number(i);
            texte += BaseExport::ligne(BaseExport::avec({{C::Gaz, QString::fromLatin1(gaz)}}));
            csv += QByteArray(ligneModele).replace("\"M21 Ar-18CO2\"", '"' + gaz + '"');
        }
    }
};

// The CSV line of a record's fields: f0 to f49 quoted, an inner double quote doubled, then the
// words given for the safety bead and the direction, joined by the separator.
QByteArray ligneCsv(const QStringList &champs, const QStringList &mots, const QString &separateur)
{
    QStringList colonnes;
    for (int i = 0; i < 50; ++i)
        colonnes << u'"' + QString(champs[i]).replace(u'"', QStringLiteral("\"\"")) + u'"';
    for (const QString &mot : mots)
        colonnes << u'"' + mot + u'"';
    return Cp1252::encode(colonnes.join(separateur)) + "\r\n";
}

} // namespace

class TestExportCsv : public QObject
{
    Q_OBJECT

private slots:
    // The whole file, compared byte for byte: 52 quoted fields, é as 0xE9, OUI/NON and the
    // direction words, "#" kept, the version line and the cut line skipped, an inner quote
    // doubled, a digit the writer never stores kept as it is, CR LF.
    void fichierEntier_data()
    {
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("fichier");
        QTest::addRow("semicolon, French") << ";" << Langue::Fr << "fr-point-virgule";
        QTest::addRow("comma, French") << "," << Langue::Fr << "fr-virgule";
        QTest::addRow("none stored, French") << "" << Langue::Fr << "fr-virgule";
        QTest::addRow("semicolon, English") << ";" << Langue::En << "en-point-virgule";
        QTest::addRow("comma, English") << "," << Langue::En << "en-virgule";
        QTest::addRow("none stored, English") << "" << Langue::En << "en-virgule";
    }
    void fichierEntier()
    {
        QFETCH(QString, stocke);
        QFETCH(Langue, langue);
        QFETCH(QString, fichier);
        QCOMPARE(ExportCsv::texteCsv(texteFixture(), ExportCsv::separateur(stocke), langue), attendu(fichier));
    }

    // The file is the same whatever the pieces it is made in (a line each, a few lines, the
    // export's), each piece in the memory of the one before. Records differ line by line, so a
    // piece out of order, made twice or left with the bytes of the one before shows.
    void morceaux_data()
    {
        QTest::addColumn<qsizetype>("taille");
        for (const qsizetype taille : {qsizetype(0), qsizetype(100), qsizetype(1000), ExportCsv::TailleMorceau})
            QTest::addRow("pieces of %lld bytes", static_cast<long long>(taille)) << taille;
    }
    void morceaux()
    {
        QFETCH(qsizetype, taille);
        const BaseNumerotee base(300);
        QBuffer csv;
        csv.open(QIODevice::WriteOnly);
        QVERIFY(ExportCsv::ecrireCsv(csv, base.texte, QStringLiteral(";"), Langue::Fr, taille));
        QCOMPARE(csv.data(), base.csv);
    }

    // An empty database, or one without a record, gives the header line alone.
    void baseVide_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("version line only") << QByteArray("Version 9.1\r\n");
    }
    void baseVide()
    {
        QFETCH(QByteArray, texte);
        const QByteArray complet = attendu(QStringLiteral("fr-point-virgule"));
        QCOMPARE(ExportCsv::texteCsv(texte, QStringLiteral(";"), Langue::Fr),
                 complet.first(complet.indexOf("\r\n") + 2));
    }

    // Fields of every length from empty to longer than two words, double quotes at the start, in
    // the middle, at the end and side by side, records ending soon after f49 or not: every ";" and
    // every quote falls at every place of the words the text is read by, also in a record's last
    // bytes, and the line is each field quoted and joined as the rules say.
    void champsDeToutesLongueurs_data()
    {
        QTest::addColumn<QString>("separateur");
        QTest::addRow("semicolon") << ";";
        QTest::addRow("comma") << ",";
        QTest::addRow("stored text longer than a word") << " <- separator -> ";
    }
    void champsDeToutesLongueurs()
    {
        QFETCH(QString, separateur);
        QByteArray texte;
        QByteArray lignes;
        for (int decalage = 0; decalage < 32; ++decalage) {
            QStringList champs = BaseExport::champs();
            for (int i = 0; i < 50; ++i) {
                QString c = QStringLiteral("abcdefghijklmnopqrstu").left((i + decalage) % 21);
                if (!c.isEmpty() && (i + decalage) % 3 == 0)
                    c[(i * 7 + decalage) % c.size()] = u'"';
                if ((i + decalage) % 5 == 0)
                    c += QStringLiteral("\"\"");
                champs[i] = c;
            }
            // Every other record ends a few bytes after f49, its last bytes quotes: the spare fields
            // and the bead empty, the direction pushed.
            const bool courte = decalage % 2;
            if (courte) {
                champs[49] = QStringLiteral("\"x\"").repeated(1 + decalage % 3);
                std::fill(champs.begin() + 50, champs.end(), QString());
                champs[ChampArchive::Sens] = QStringLiteral("1");
            }
            texte += BaseExport::ligne(champs);
            lignes +=
                ligneCsv(champs, courte ? QStringList{"", "Pouss\u00e9"} : QStringList{"OUI", "Neutre"}, separateur);
        }
        const QByteArray csv = ExportCsv::texteCsv(texte, separateur, Langue::Fr);
        QCOMPARE(csv.sliced(csv.indexOf("\r\n") + 2), lignes);
    }

    // The ";" that ends f49 at every place of a block, the bytes around it plain: the fields
    // copied as stored stop there, whatever else the block holds.
    void finDesChampsCopies()
    {
        QByteArray texte;
        QByteArray lignes;
        for (int decalage = 0; decalage < 2 * 64; ++decalage) {
            const QStringList champs = BaseExport::avec({{C::Gaz, QString(decalage, u'g')}});
            texte += BaseExport::ligne(champs);
            lignes += ligneCsv(champs, {"OUI", "Neutre"}, QStringLiteral(";"));
        }
        const QByteArray csv = ExportCsv::texteCsv(texte, QStringLiteral(";"), Langue::Fr);
        QCOMPARE(csv.sliced(csv.indexOf("\r\n") + 2), lignes);
    }

    // A line that is no record leaves nothing, wherever it stands: between two records, or last in
    // the text without its CR LF (the last bytes of a text are read from a copy). Each line is
    // checked as it is made, so a fault found late in it (a LF among the spare fields, a ";" too
    // many just before its end) must still drop the line, not a part of it.
    void lignesQuiNeSontPas_data()
    {
        using namespace BaseExport;
        const QByteArray modele = ligne(champs()).chopped(2);
        const auto remplacer = [&modele](int champ, const QString &texte) {
            return ligne(avec({{champ, texte}})).chopped(2);
        };
        QTest::addColumn<QByteArray>("ligne");
        QTest::addRow("54 separators") << QByteArray(modele).replace(";#;#;#;#;0;", ";#;#;#;#0;");
        QTest::addRow("56 separators") << remplacer(C::Sens, QStringLiteral("2;2"));
        QTest::addRow("56 separators, all within f0 to f49") << remplacer(C::Gaz, QStringLiteral("M21;Ar"));
        QTest::addRow("CR in f1") << remplacer(C::DebitGaz, QStringLiteral("1\r5"));
        QTest::addRow("LF in f1") << remplacer(C::DebitGaz, QStringLiteral("1\n5"));
        QTest::addRow("LF in a spare field") << remplacer(52, QStringLiteral("\n"));
        QTest::addRow("CR in the direction") << remplacer(C::Sens, QStringLiteral("2\r"));
        QTest::addRow("no closing quote") << modele.chopped(1);
        QTest::addRow("no CR before the closing quote") << QByteArray(modele).remove(modele.size() - 2, 1);
        QTest::addRow("bytes after the closing quote") << modele + "x";
        QTest::addRow("no opening quote") << modele.sliced(1);
        QTest::addRow("quote, CR, quote") << QByteArray("\"\r\"");
        QTest::addRow("a quote alone") << QByteArray("\"");
        QTest::addRow("version line") << QByteArray("Version 7.2");
    }
    void lignesQuiNeSontPas()
    {
        QFETCH(QByteArray, ligne);
        QVERIFY(!TexteArchive::enregistrement(ligne));
        const QByteArray avant = BaseExport::ligne(BaseExport::avec({{C::Gaz, "avant"}}));
        const QByteArray apres = BaseExport::ligne(BaseExport::avec({{C::Gaz, "apres"}}));
        const QByteArray attendu = ExportCsv::texteCsv(avant + apres, QStringLiteral(";"), Langue::Fr);
        QCOMPARE(ExportCsv::texteCsv(avant + ligne + "\r\n" + apres, QStringLiteral(";"), Langue::Fr), attendu);
        QCOMPARE(ExportCsv::texteCsv(avant + apres + ligne, QStringLiteral(";"), Langue::Fr), attendu);
    }

    // Fields far longer than the bytes the text is read by, marks at every place of a block, and
    // the record last in the text with or without its CR LF: the line is the fields quoted and
    // joined.
    void champsLongs_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<bool>("finLigne");
        for (const int longueur : {15, 16, 17, 31, 33, 63, 64, 65, 130})
            for (const bool finLigne : {true, false})
                QTest::addRow("fields of %d bytes, %s", longueur, finLigne ? "CR LF" : "last line bare")
                    << longueur << finLigne;
    }
    void champsLongs()
    {
        QFETCH(int, longueur);
        QFETCH(bool, finLigne);
        QByteArray texte;
        QByteArray lignes;
        for (int decalage = 0; decalage < 3; ++decalage) {
            QStringList champs = BaseExport::champs();
            for (int i = 0; i < 50; ++i) {
                champs[i] = QString(longueur + decalage, QChar(u'a' + i % 26));
                champs[i][(i * 7 + decalage) % champs[i].size()] = u'"';
            }
            texte += BaseExport::ligne(champs);
            lignes += ligneCsv(champs, {"OUI", "Neutre"}, QStringLiteral(","));
        }
        if (!finLigne)
            texte.chop(2);
        const QByteArray csv = ExportCsv::texteCsv(texte, QStringLiteral(","), Langue::Fr);
        QCOMPARE(csv.sliced(csv.indexOf("\r\n") + 2), lignes);
    }

    // A stored separator may hold a character beyond ASCII ("€", one byte in Windows-1252): the
    // titles' line is joined with the same bytes as the records' fields.
    void separateurHorsAscii()
    {
        const QString separateur = QStringLiteral(" € ");
        const QByteArray csv = ExportCsv::texteCsv(BaseExport::ligne(BaseExport::champs()), separateur, Langue::Fr);
        const QByteArray entete = csv.left(csv.indexOf("\r\n"));
        const QByteArray ligne = csv.sliced(entete.size() + 2);
        QCOMPARE(entete.count(Cp1252::encode(separateur)), ExportCsv::NombreColonnes - 1);
        QCOMPARE(ligne.count(Cp1252::encode(separateur)), ExportCsv::NombreColonnes - 1);
    }

    // The file replaces an old one whole; the database is only read.
    void ecritLaCible()
    {
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QString cible = env.chemin(QStringLiteral("export.csv"));
        QVERIFY(FichierCompresse::ecrire(base, texteFixture()));
        const QByteArray octetsBase = lireOctets(base);
        ecrireOctets(cible, QByteArray(5000, 'x'));
        QVERIFY(!ExportCsv::exporterCsv(base, cible, QStringLiteral(","), Langue::En));
        QCOMPARE(lireOctets(cible), attendu(QStringLiteral("en-virgule")));
        QCOMPARE(lireOctets(base), octetsBase);
    }

    // A file many times the size of the pieces it is made in comes out whole and in order;
    // a disk that fills up once some of it is written leaves an old target as it was.
    void grandeBase_data()
    {
        QTest::addColumn<qint64>("limite"); // bytes the disk takes; -1: no limit
        QTest::addRow("whole") << qint64(-1);
        QTest::addRow("disk full after some megabytes") << qint64(2'000'000);
    }
    void grandeBase()
    {
        QFETCH(qint64, limite);
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QString cible = env.chemin(QStringLiteral("export.csv"));
        ecrireOctets(cible, "ancien");
        const BaseNumerotee numerotee(10000);
        QVERIFY(FichierCompresse::ecrire(base, numerotee.texte));
        std::optional<EchecEcriture> plein;
        if (limite >= 0)
            plein.emplace(limite);

        const Erreur erreur = ExportCsv::exporterCsv(base, cible, QStringLiteral(";"), Langue::Fr);
        QCOMPARE(bool(erreur), limite >= 0);
        QCOMPARE(lireOctets(cible), limite >= 0 ? QByteArray("ancien") : numerotee.csv);
    }

    // Every failure names the file and leaves an old target as it was.
    void echecs_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("nomme");
        QTest::addRow("database missing") << "absente" << int(Erreur::Cause::FichierAbsent) << "ArchivePA.trvd";
        QTest::addRow("database in use") << "en usage" << int(Erreur::Cause::FichierEnUsage) << "ArchivePA.trvd";
        QTest::addRow("database damaged") << "endommagee" << int(Erreur::Cause::FichierEndommage) << "ArchivePA.trvd";
        QTest::addRow("disk full") << "disque plein" << int(Erreur::Cause::EcritureImpossible) << "export.csv";
    }
    void echecs()
    {
        QFETCH(QString, cas);
        QFETCH(int, cause);
        QFETCH(QString, nomme);
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const QString cible = env.chemin(QStringLiteral("export.csv"));
        ecrireOctets(cible, "ancien");
        if (cas == u"endommagee")
            ecrireOctets(base, "pas une base");
        else if (cas != u"absente")
            QVERIFY(FichierCompresse::ecrire(base, texteFixture()));
        // Another copy of the program holds it.
        std::optional<VerrouFichier> autreCopie;
        if (cas == u"en usage")
            autreCopie.emplace(base);
        std::optional<EchecEcriture> plein;
        if (cas == u"disque plein")
            plein.emplace(100);

        const Erreur erreur = ExportCsv::exporterCsv(base, cible, QStringLiteral(","), Langue::Fr);
        QCOMPARE(int(erreur.cause()), cause);
        QVERIFY2(erreur.message(Langue::Fr).contains(nomme), qPrintable(erreur.message(Langue::Fr)));
        QCOMPARE(lireOctets(cible), QByteArray("ancien"));
    }
};

QTEST_GUILESS_MAIN(TestExportCsv)
#include "TestExportCsv.moc"
