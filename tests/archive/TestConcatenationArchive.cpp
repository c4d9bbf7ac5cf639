/*
 * Tests merging a chosen archive database into the database shown for a position, through
 * ConcatenationArchive::concatenerBases. Each test builds a Fusion, which writes the shown
 * database compressed under the Archives folder and the chosen file under Ailleurs, then runs the
 * merge with a start callback that it counts. fusion checks the merged text against the line-count
 * rule, both in the file's container and through a fresh decompression, and that the chosen file's
 * bytes are unchanged. refus, memeFichier and fichiersIntacts check the error's cause and messages
 * and that the files' bytes stay as they were before the call; refus also checks that the start
 * callback is never called.
 */
#include "BasesLettres.h"
#include "EnvironnementTest.h"

#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/FichierCompresse.h"
#include "platform/Chemins.h"
#include "platform/VerrouFichier.h"

#include <QDir>
#include <QTest>

#include <unistd.h>

// Lets the error cause be a QTest data column in refus_data and fichiersIntacts_data.
Q_DECLARE_METATYPE(Erreur::Cause)

namespace {

// Position labels given to ligneLettre and texteLettres, so that records carry a PB, HL or JL
// position; the label is used as written, trailing space included.
const QString PositionPB = QStringLiteral("PB Position à Plat Angle Interieur ");
const QString PositionHL = QStringLiteral("H-L045 Position Montante");
const QString PositionJL = QStringLiteral("J-L045 Position Descendante");

// A record with one field too many, and one with one too few.
QByteArray ligneLongue()
{
    // The first CR opens the closing \r"\r\n that the records built here end with, so ";#" lands
    // after the last field and adds one field.
    QByteArray l = ligneLettre(u'Y');
    return l.insert(l.indexOf('\r'), ";#");
}
QByteArray ligneCourte()
{
    // Removes indexOf(';') bytes from index 1, right after the opening quote: the first field and
    // its separator. If the first ';' is at index 3, bytes 1 to 3 ("Z1;") go.
    QByteArray l = ligneLettre(u'Z');
    return l.remove(1, l.indexOf(';'));
}

// PB records whose position is read each way a record's leading fields are cut: from the one
// look at its first sixty-four bytes (a last field long enough for the line to hold them), past
// them, and in a line too short to hold them.
QByteArray lignePBChampsVides(const QByteArray &dernierChamp)
{
    // The record is a quote, five empty fields, "PB" at bytes 6 and 7, fifty ';', the last field,
    // then \r"\r\n. A 20-byte last field gives 1+5+2+50+20+4 = 82 bytes, more than 64; an empty
    // one gives 62, fewer than 64.
    return "\";;;;;PB" + QByteArray(50, ';') + dernierChamp + "\r\"\r\n";
}
QByteArray lignePBLoin()
{
    // Seventy bytes inserted after the opening quote lengthen the first field, so the position
    // field starts past the first 64 bytes.
    return ligneLettre(u'D', PositionPB).insert(1, QByteArray(70, 'x'));
}

// The database shown in the browser of a position, and another file chosen to merge into it.
struct Fusion
{
    // Declared first, so it is built before base and choisi, whose initialisers call env.chemin;
    // members are initialised in declaration order.
    EnvironnementTest env;
    // Bound to the position that BaseArchive::position returns, dereferenced without a check, so
    // code must be one that it knows.
    const BaseArchive::Position &position;
    QString base;
    QString choisi;
    // Incremented by the callback passed to the merge; fusion expects 1 and refus expects 0.
    int debuts = 0;

    // base is the database path that cheminBaseArchive gives for the code under the Archives
    // folder, with native separators; choisi is a file in another folder.
    Fusion(const QString &code, const QByteArray &texteBase)
        : position(*BaseArchive::position(code))
        , base(cheminNatif(cheminBaseArchive(env.chemin(QStringLiteral("Archives")), code)))
        , choisi(env.chemin(QStringLiteral("Ailleurs/Autre.trvd")))
    {
        // Both folders are made before writing, since FichierCompresse::ecrire is given a full
        // path.
        QDir().mkpath(QFileInfo(base).path());
        QDir().mkpath(QFileInfo(choisi).path());
        QVERIFY(FichierCompresse::ecrire(base, texteBase));
    }

    // Writes the chosen file as a compressed container, as a database is written.
    void choisir(const QByteArray &texte) { QVERIFY(FichierCompresse::ecrire(choisi, texte)); }

    Erreur concatener(const QString &chemin)
    {
        // The lambda counts each time the merge reports that it starts writing.
        return ConcatenationArchive::concatenerBases(base, chemin, position, [this] { ++debuts; });
    }
    Erreur concatener() { return concatener(choisi); }

    // An unreadable database yields "<illisible>", which matches no expected text, so a failed
    // read makes the comparison fail.
    QByteArray texte() const { return FichierCompresse::lire(base).value_or("<illisible>"); }
};

} // namespace

class TestConcatenationArchive : public QObject
{
    Q_OBJECT

private slots:
    // The larger text's lines first, then those of the smaller that it does not hold, counted: a
    // line held k times by one and j times by the other is held max(k, j) times.
    void fusion_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("choisie");
        QTest::addColumn<QByteArray>("attendu");
        const QString PA = QStringLiteral("PA");
        // The shown database is larger (3 lines against 2) and already holds A and B, so the
        // result is its own text, ABC.
        QTest::addRow("same records, same order")
            << PA << texteLettres("ABC") << texteLettres("AB") << texteLettres("ABC");
        QTest::addRow("same records, another order")
            << PA << texteLettres("ABC") << texteLettres("CA") << texteLettres("ABC");
        QTest::addRow("disjoint records") << PA << texteLettres("ABC") << texteLettres("DE") << texteLettres("ABCDE");
        QTest::addRow("some held, some new")
            << PA << texteLettres("ABC") << texteLettres("DBE") << texteLettres("ABCDE");
        // The chosen file is larger (3 lines against 2), so CDA comes first; of AB, A is already
        // held, leaving B: CDAB.
        QTest::addRow("chosen file larger") << PA << texteLettres("AB") << texteLettres("CDA") << texteLettres("CDAB");
        QTest::addRow("equal sizes: the database shown first")
            << PA << texteLettres("AB") << texteLettres("CD") << texteLettres("ABCD");
        QTest::addRow("identical lines of the smaller all kept")
            << PA << texteLettres("AB") << texteLettres("CCD") << texteLettres("CCDAB");
        // A is held twice by the smaller and once by the larger; max(2, 1) = 2, so one A is
        // appended after ABC.
        QTest::addRow("a repeated line of the database shown, chosen file larger")
            << PA << texteLettres("AA") << texteLettres("ABC") << texteLettres("ABCA");
        QTest::addRow("a line the chosen file holds more often")
            << PA << texteLettres("ABC") << texteLettres("AA") << texteLettres("ABCA");
        QTest::addRow("a line both hold as often")
            << PA << texteLettres("AAB") << texteLettres("AA") << texteLettres("AAB");
        // A is held twice by ABCA and three times by AAA, so one more A follows: ABCAA.
        QTest::addRow("repeats on both sides, the smaller holding more")
            << PA << texteLettres("ABCA") << texteLettres("AAA") << texteLettres("ABCAA");
        // B is held once by ABCD and three times by BBB, so two B follow.
        QTest::addRow("repeats of the database shown after a larger chosen file")
            << PA << texteLettres("BBB") << texteLettres("ABCD") << texteLettres("ABCDBB");
        QTest::addRow("repeated lines that are no records kept")
            << PA << "Version 7\r\nVersion 7\r\n" + texteLettres("A") << texteLettres("BCDE")
            << texteLettres("BCDE") + "Version 7\r\nVersion 7\r\n" + texteLettres("A");
        QTest::addRow("an empty line of the database shown kept")
            << PA << texteLettres("A") + "\r\n" + texteLettres("B") << texteLettres("CDE")
            << texteLettres("CDEA") + "\r\n" + texteLettres("B");
        // The chosen file's Version line, its long and short records and its empty line are all
        // left out; only D and E are added.
        QTest::addRow("lines of the chosen file that are no records")
            << PA << texteLettres("ABCFG")
            << "Version 7\r\n" + texteLettres("D") + ligneLongue() + ligneCourte() + "\r\n" + texteLettres("E")
            << texteLettres("ABCFGDE");
        QTest::addRow("larger chosen file, its lines that are no records left out")
            << PA << texteLettres("A") << "Version 7\r\n" + texteLettres("BC") + ligneLongue() + texteLettres("D")
            << texteLettres("BCDA");
        QTest::addRow("every line of the database shown kept")
            << PA << "Version 7\r\n" + texteLettres("A") << texteLettres("BCDE")
            << texteLettres("BCDE") + "Version 7\r\n" + texteLettres("A");
        // The shown database's C lacks the double quotes, yet it matches the chosen C, so nothing
        // is added and the text stays as it was.
        QTest::addRow("compared without double quotes")
            << PA << texteLettres("AB") + ligneLettre(u'C').remove(0, 1).replace("\r\"\r\n", "\r\r\n")
            << texteLettres("C") << texteLettres("AB") + ligneLettre(u'C').remove(0, 1).replace("\r\"\r\n", "\r\r\n");
        // The result ends with CR LF after B although the shown text did not, so the lines are put
        // back with their ends.
        QTest::addRow("database shown ending without CR LF")
            << PA << texteLettres("AB").chopped(2) << texteLettres("C") << texteLettres("ABC");
        QTest::addRow("empty database shown") << PA << QByteArray() << texteLettres("AB") << texteLettres("AB");
        // The larger's text taken whole, or line by line when some of its lines are left out.
        QTest::addRow("chosen file larger, ending without CR LF")
            << PA << texteLettres("A") << texteLettres("BCD").chopped(2) << texteLettres("BCDA");
        QTest::addRow("database shown larger, ending with an empty line")
            << PA << texteLettres("ABC") + "\r\n"
            << texteLettres("D") << texteLettres("ABC") + "\r\n" + texteLettres("D");
        QTest::addRow("larger chosen file, an empty line of it left out")
            << PA << texteLettres("A") << texteLettres("BC") + "\r\n" + texteLettres("D") << texteLettres("BCDA");
        QTest::addRow("HL into HL") << QStringLiteral("HL") << texteLettres("AB", PositionHL)
                                    << texteLettres("BC", PositionHL) << texteLettres("ABC", PositionHL);
        QTest::addRow("JL into JL") << QStringLiteral("JL") << texteLettres("A", PositionJL)
                                    << texteLettres("B", PositionJL) << texteLettres("AB", PositionJL);
    }
    void fusion()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, choisie);
        QFETCH(QByteArray, attendu);
        Fusion f(code, base);
        f.choisir(choisie);
        // The chosen file's raw bytes, read before the merge, show later that the merge never
        // writes to it.
        const QByteArray conteneurChoisi = lireOctets(f.choisi);
        const Erreur erreur = f.concatener();
        QVERIFY2(!erreur, qPrintable(erreur.message({})));
        QCOMPARE(f.texte(), attendu);
        // Reading the container again and decompressing it shows that the compressed file itself
        // holds the expected text.
        QCOMPARE(FichierCompresse::decompresser(lireOctets(f.base)).value(), attendu);
        QCOMPARE(f.debuts, 1);
        QCOMPARE(lireOctets(f.choisi), conteneurChoisi);
    }

    // Nothing is written, and the merge never starts.
    void refus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("choisie"); // empty: the bytes of the file below
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        const QString PA = QStringLiteral("PA");
        const QString pbDansPa =
            QStringLiteral("Concaténation impossible\r\nBase de données PB\r\navec la base PA Position à plat "
                           "incompatibles !");
        // Only this row and JL into HL give an English message; "*" rows are not compared in
        // English.
        QTest::addRow("PB file into PA") << PA << texteLettres("CD", PositionPB) << QByteArray() << Erreur::Cause::Refus
                                         << pbDansPa
                                         << "Concatenation impossible\r\nDatabase PB\r\nwith base PA Position flat "
                                            "incompatible !";
        QTest::addRow("one PB record among PA records") << PA << texteLettres("C") + ligneLettre(u'D', PositionPB)
                                                        << QByteArray() << Erreur::Cause::Refus << pbDansPa << "*";
        QTest::addRow("PB within a record's first 64 bytes")
            << PA << texteLettres("C") + lignePBChampsVides(QByteArray(20, 'x')) + texteLettres("E") << QByteArray()
            << Erreur::Cause::Refus << pbDansPa << "*";
        QTest::addRow("PB past a record's first 64 bytes")
            << PA << texteLettres("C") + lignePBLoin() + texteLettres("E") << QByteArray() << Erreur::Cause::Refus
            << pbDansPa << "*";
        QTest::addRow("short PB record") << PA << texteLettres("C") + lignePBChampsVides(QByteArray()) << QByteArray()
                                         << Erreur::Cause::Refus << pbDansPa << "*";
        QTest::addRow("JL file into HL") << QStringLiteral("HL") << texteLettres("C", PositionJL) << QByteArray()
                                         << Erreur::Cause::Refus
                                         << "Concaténation impossible\r\nBase de données JL\r\navec la base HL045 "
                                            "Position Montante incompatibles !"
                                         << "Concatenation impossible\r\nDatabase JL\r\nwith base HL045 Rising "
                                            "position incompatible !";
        const QString pasUneBase = QStringLiteral("Concaténation impossible\r\nLe fichier %1 n'est pas une base de "
                                                  "données d'archive.");
        // An empty choisie with empty octets writes a file of zero bytes.
        QTest::addRow("0-byte file") << PA << QByteArray() << QByteArray("") << Erreur::Cause::Refus << pasUneBase
                                     << "Concatenation impossible\r\nThe file %1 is not an archive database.";
        QTest::addRow("garbage file") << PA << QByteArray() << QByteArray("ceci n'est pas une base")
                                      << Erreur::Cause::Refus << pasUneBase << "*";
        // A compressed text holding only a Version line and no record.
        QTest::addRow("container without records")
            << PA << QByteArray("Version 7\r\n") << QByteArray() << Erreur::Cause::Refus << pasUneBase << "*";
        // Raw bytes of a container whose text is empty, written as they are.
        QTest::addRow("container of an empty text")
            << PA << QByteArray() << *FichierCompresse::compresser("") << Erreur::Cause::Refus << pasUneBase << "*";
    }
    void refus()
    {
        QFETCH(QString, code);
        QFETCH(QByteArray, choisie);
        QFETCH(QByteArray, octets);
        QFETCH(Erreur::Cause, cause);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        // Only HL rows build an HL database; every other row builds a PA one.
        const QString position = code == u"HL" ? PositionHL : PositionPA;
        Fusion f(code, texteLettres("AB", position));
        // An empty choisie means the bytes in octets are written as they are, without compression.
        if (choisie.isEmpty())
            ecrireOctets(f.choisi, octets);
        else
            f.choisir(choisie);
        const QByteArray avantBase = lireOctets(f.base);
        const QByteArray avantChoisi = lireOctets(f.choisi);

        const Erreur erreur = f.concatener();
        QCOMPARE(erreur.cause(), cause);
        const QString nom = QDir::toNativeSeparators(f.choisi);
        // %1 becomes the chosen file's native path; replace changes the fetched copy only.
        QCOMPARE(erreur.message(Langue::Fr), francais.replace(QStringLiteral("%1"), nom));
        // "*" skips the English check for that row.
        if (anglais != u"*")
            QCOMPARE(erreur.message(Langue::En), anglais.replace(QStringLiteral("%1"), nom));
        QCOMPARE(f.debuts, 0);
        QCOMPARE(lireOctets(f.base), avantBase);
        QCOMPARE(lireOctets(f.choisi), avantChoisi);
    }

    // The database shown chosen under another form of its path is no other database.
    void memeFichier_data()
    {
        QTest::addColumn<QString>("forme");
        QTest::addRow("same path") << "%1/ArchivePA.trvd";
        QTest::addRow("with ./ and ../") << "%1/./../Archives/ArchivePA.trvd";
        QTest::addRow("through a link") << "%1/../Lien/ArchivePA.trvd";
        QTest::addRow("through a hard link") << "%1/../Dur.trvd";
    }
    void memeFichier()
    {
        QFETCH(QString, forme);
        Fusion f(QStringLiteral("PA"), texteLettres("AB"));
        const QString dossier = QFileInfo(f.base).path();
        // A symbolic link named Lien, beside the database's folder, leads to that folder.
        QVERIFY(QFile::link(dossier, f.env.chemin(QStringLiteral("Lien"))));
        // A POSIX hard link: Dur.trvd is a second name for the same file, and the call returns 0
        // on success.
        QCOMPARE(::link(QFile::encodeName(f.base).constData(),
                        QFile::encodeName(f.env.chemin(QStringLiteral("Dur.trvd"))).constData()),
                 0);
        const QByteArray avant = lireOctets(f.base);
        // %1 is the database's folder, so each form names the shown database by another path.
        const Erreur erreur = f.concatener(forme.arg(dossier));
        QCOMPARE(erreur.cause(), Erreur::Cause::Refus);
        // For the same file the message names no file.
        QCOMPARE(erreur.message(Langue::Fr), QStringLiteral("Concaténation impossible"));
        QCOMPARE(erreur.message(Langue::En), QStringLiteral("Concatenation impossible"));
        QCOMPARE(lireOctets(f.base), avant);
    }

    // A file held by another copy of the program, or a write that fails, changes neither file.
    void fichiersIntacts_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<Erreur::Cause>("cause");
        QTest::addRow("database shown in use") << "base" << Erreur::Cause::FichierEnUsage;
        QTest::addRow("chosen file in use") << "choisi" << Erreur::Cause::FichierEnUsage;
        QTest::addRow("chosen file gone") << "absent" << Erreur::Cause::FichierAbsent;
        QTest::addRow("write fails") << "ecriture" << Erreur::Cause::EcritureImpossible;
    }
    void fichiersIntacts()
    {
        QFETCH(QString, cas);
        QFETCH(Erreur::Cause, cause);
        Fusion f(QStringLiteral("PA"), texteLettres("AB"));
        f.choisir(texteLettres("CD"));
        const QByteArray avantBase = lireOctets(f.base);
        const QByteArray avantChoisi = lireOctets(f.choisi);
        // A lock held on the shown database or on the chosen file stands for the other copy of the
        // program; the other rows give it an empty path.
        const VerrouFichier autreCopie(cas == u"base" ? f.base : cas == u"choisi" ? f.choisi : QString());
        std::optional<EchecEcriture> echec;
        // Engaged only for the write row, for as long as the merge runs.
        if (cas == u"ecriture")
            echec.emplace(10);
        // The ".absent" suffix makes the chosen path name no file.
        const Erreur erreur = f.concatener(cas == u"absent" ? f.choisi + QStringLiteral(".absent") : f.choisi);
        QCOMPARE(erreur.cause(), cause);
        QCOMPARE(lireOctets(f.base), avantBase);
        QCOMPARE(lireOctets(f.choisi), avantChoisi);
    }
};

// Runs the tests without a GUI; the moc include is needed because the Q_OBJECT class is declared
// in this .cpp.
QTEST_GUILESS_MAIN(TestConcatenationArchive)
#include "TestConcatenationArchive.moc"
