/*
 * Tests the price settings file: its exact bytes for each setting, the looser reading of
 * hand-edited files, and the handling of a missing, special or oversized file. They also cover the
 * number parser that turns typed prices into ratios, the change checks, and the key filter of the
 * price boxes. Most tests feed a table of rows to one slot, and the `prix` helper builds the
 * expected `ConfigurationPrix`. Each file test gets its own `EnvironnementTest` and puts the price
 * file in its program folder.
 */
#include "settings/ConfigurationPrix.h"
#include "settings/PrixValides.h"
#include "sheetmodel/VerifCaractere.h"

#include "EnvironnementTest.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>

#include <sys/stat.h>

// Run once under the C locale and once under a French one (see CMakeLists.txt): nothing here may
// depend on the locale's decimal separator.
class TestConfigurationPrix : public QObject
{
    Q_OBJECT

    using Devise = ConfigurationPrix::Devise;

    // What stands where the price file is expected: a folder, a named pipe, or a file too large to
    // be one.
    static bool mettreEnPlace(QStringView sorte, const QString &chemin)
    {
        // Only "dossier" and "tube" are recognised; any other kind, such as "grand", falls through
        // to the oversized file below.
        if (sorte == u"dossier")
            return QDir().mkpath(chemin);
        // The pipe is made with owner read/write (0600) so that opening it for reading would block
        // if the reader did not refuse it first.
        if (sorte == u"tube")
            return mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0;
        // The file is created empty first because `QFile::resize` needs an existing file to grow.
        ecrireOctets(chemin, {});
        // 2 << 20 is 2,097,152 bytes, so the file is over 2 MiB while holding no data.
        return QFile::resize(chemin, 2 << 20); // sparse: no disk is used
    }

    // Converts from UTF-8 so rows can write "£" or "€" directly. Display defaults to 0, currency
    // to `Aucune` and typed text to empty.
    static ConfigurationPrix prix(const char *fil, const char *poids, const char *gaz, int afficher = 0,
                                  Devise devise = Devise::Aucune, const QString &saisie = {})
    {
        return {QString::fromUtf8(fil), QString::fromUtf8(poids), QString::fromUtf8(gaz), afficher, devise, saisie};
    }

    static QByteArray entete()
    {
        // The banner comes before the keys when writing, with CRLF ends and a blank line after it.
        // Reading does not need it, as the "no banner" row shows.
        return QByteArrayLiteral("*******************\r\n*  CONFIGURATION  *\r\n* COUT FIL ET GAZ *\r\n"
                                 "*******************\r\n\r\n");
    }

private slots:
    void localeEnVigueur()
    {
        // The value is logged so each of the two runs shows which locale it actually got.
        const QByteArray lcAll = qgetenv("LC_ALL");
        qInfo("LC_ALL=%s, decimal point '%s'", lcAll.constData(), qPrintable(QLocale().decimalPoint()));
        // The comma is only required when LC_ALL starts with "fr", which proves the French run did
        // not fall back to a point separator.
        if (lcAll.startsWith("fr"))
            QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    }

    // Rows for the round trip: keys are written in the fixed order PRIXFIL, POIDSFIL, PRIXGAZ,
    // AFFICHER, then DEVISE. The numbers stay exactly as typed.
    void octets_data()
    {
        QTest::addColumn<ConfigurationPrix>("prix");
        QTest::addColumn<QByteArray>("octets");
        // clang-format off
        QTest::addRow("euro is one byte") << prix("12,5", "6,2", "8", 1, Devise::Euro)
                                          << entete() + "[PRIXFIL]=12,5\r\n[POIDSFIL]=6,2\r\n[PRIXGAZ]=8\r\n[AFFICHER]=1\r\n[DEVISE]=\x80\r\n";
        // A typed currency is written as its own text.
        QTest::addRow("typed currency") << prix("3", "", "", 0, Devise::Saisie, QStringLiteral("$"))
                                        << entete() + "[PRIXFIL]=3\r\n[POIDSFIL]=\r\n[PRIXGAZ]=\r\n[AFFICHER]=0\r\n[DEVISE]=$\r\n";
        // With `Aucune` there is no DEVISE line at all, and reading that back must give `Aucune`
        // again for the round trip in `octets` to hold.
        QTest::addRow("no currency, no currency line") << prix("", "", "", 2)
                                                       << entete() + "[PRIXFIL]=\r\n[POIDSFIL]=\r\n[PRIXGAZ]=\r\n[AFFICHER]=2\r\n";
        // The typed £ goes out as the single byte shown, not as its two UTF-8 bytes.
        QTest::addRow("pound sign in Windows-1252") << prix("", "", "", 0, Devise::Saisie, QStringLiteral("£"))
                                                    << entete() + "[PRIXFIL]=\r\n[POIDSFIL]=\r\n[PRIXGAZ]=\r\n[AFFICHER]=0\r\n[DEVISE]=\xA3\r\n";
        // clang-format on
    }
    void octets()
    {
        QFETCH(ConfigurationPrix, prix);
        QFETCH(QByteArray, octets);
        // Both directions are checked, so every row must be written exactly and read back
        // unchanged.
        QCOMPARE(octetsConfigurationPrix(prix), octets);
        QCOMPARE(lireOctetsConfigurationPrix(octets), prix);
    }

    // Rows that only need to read correctly: hand-edited files with any key order, repeats, bad
    // values or LF ends.
    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<ConfigurationPrix>("prix");
        // clang-format off
        QTest::addRow("keys in any order, no banner")
            << QByteArray("[DEVISE]=\x80\r\n[AFFICHER]=1\r\n[PRIXGAZ]=8\r\n[POIDSFIL]=6,2\r\n[PRIXFIL]=12,5\r\n")
            << prix("12,5", "6,2", "8", 1, Devise::Euro);
        // A repeated key overwrites the earlier one: PRIXFIL ends at "2" and AFFICHER at 0.
        QTest::addRow("last one wins") << QByteArray("[PRIXFIL]=1\r\n[PRIXFIL]=2\r\n[AFFICHER]=1\r\n[AFFICHER]=0\r\n")
                                       << prix("2", "", "", 0);
        QTest::addRow("typed currency") << QByteArray("[DEVISE]=$\r\n") << prix("", "", "", 0, Devise::Saisie, "$");
        // A DEVISE line that is present but empty gives `Saisie` with empty text, unlike a missing
        // line, which gives `Aucune`. The file ends without a line break here and the value is
        // still read.
        QTest::addRow("empty currency") << QByteArray("[PRIXGAZ]=8\r\n[DEVISE]=") << prix("", "", "8", 0, Devise::Saisie, "");
        // Only the first character of a typed currency is kept: "USD" gives "U".
        QTest::addRow("three letters give the first") << QByteArray("[DEVISE]=USD\r\n") << prix("", "", "", 0, Devise::Saisie, "U");
        // A later euro line changes the mode but keeps the typed text "$" from the earlier line.
        QTest::addRow("euro after a typed one keeps its text")
            << QByteArray("[DEVISE]=$\r\n[DEVISE]=\x80\r\n") << prix("", "", "", 0, Devise::Euro, "$");
        // An AFFICHER value outside the accepted range, such as 5, or one that is not a number
        // falls back to 0, while 2 is kept.
        QTest::addRow("show value out of range") << QByteArray("[AFFICHER]=5\r\n") << prix("", "", "", 0);
        QTest::addRow("show value not a number") << QByteArray("[AFFICHER]=oui\r\n") << prix("", "", "", 0);
        QTest::addRow("greyed") << QByteArray("[AFFICHER]=2\r\n") << prix("", "", "", 2);
        QTest::addRow("LF line ends") << QByteArray("[PRIXFIL]=4\n[POIDSFIL]=5\n") << prix("4", "5", "");
        // Key matching is exact: a lowercase key and a key preceded by a space are both ignored.
        QTest::addRow("keys compare with case") << QByteArray("[prixfil]=4\r\n [PRIXFIL]=5\r\n") << prix("", "", "");
        // Values are not trimmed or checked; the trailing space of "abc " survives.
        QTest::addRow("values kept as written") << QByteArray("[PRIXFIL]=abc \r\n") << prix("abc ", "", "");
        QTest::addRow("empty file") << QByteArray() << prix("", "", "");
        // clang-format on
    }
    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(ConfigurationPrix, prix);
        QCOMPARE(lireOctetsConfigurationPrix(octets), prix);
    }

    void fichierAbsent()
    {
        EnvironnementTest env;
        QString erreur;
        // A missing file is not an error: the defaults come back and the error text stays empty.
        QCOMPARE(LireConfigurationPrix(env.chemin("absent"), &erreur), ConfigurationPrix());
        QVERIFY(erreur.isEmpty());
    }

    // A price file that is no file, or too large to be one, is reported at once: a named pipe
    // would hold the start-up for good.
    void fichierSpecialOuTropGrand_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addRow("folder") << "dossier";
        QTest::addRow("named pipe") << "tube";
        QTest::addRow("too large") << "grand";
    }
    // A folder, a pipe or an oversized file must each give the defaults together with a non-empty
    // reason, without blocking on the pipe.
    void fichierSpecialOuTropGrand()
    {
        QFETCH(QString, sorte);
        EnvironnementTest env;
        // The same fixed name in the program folder is used by every file test below.
        const QString chemin = env.dossierProgramme() + "/ConfigurationPrix";
        QVERIFY(mettreEnPlace(sorte, chemin));
        QString erreur;
        QCOMPARE(LireConfigurationPrix(chemin, &erreur), ConfigurationPrix());
        QVERIFY(!erreur.isEmpty());
    }

    // The reading the windows use: the settings, nothing to say for a missing file, and for a file
    // that cannot be read a message naming it with the reason, French in both languages.
    void lecturePourLesFenetres_data()
    {
        QTest::addColumn<QString>("sorte");
        QTest::addColumn<bool>("lue");
        QTest::addRow("file") << "fichier" << true;
        QTest::addRow("missing") << "absent" << true;
        QTest::addRow("folder") << "dossier" << false;
        QTest::addRow("named pipe") << "tube" << false;
        QTest::addRow("too large") << "grand" << false;
    }
    void lecturePourLesFenetres()
    {
        QFETCH(QString, sorte);
        QFETCH(bool, lue);
        EnvironnementTest env;
        const QString chemin = env.dossierProgramme() + "/ConfigurationPrix";
        const ConfigurationPrix ecrits = prix("12,5", "6,2", "8", 1, Devise::Euro);
        // "fichier" writes real settings, "absent" leaves nothing, and the other kinds put a
        // special object at the path.
        if (sorte == u"fichier")
            QVERIFY(EcrireConfigurationPrix(chemin, ecrits));
        else if (sorte != u"absent")
            QVERIFY(mettreEnPlace(sorte, chemin));
        const Resultat<ConfigurationPrix> lus = LirePrixOuErreur(chemin);
        QCOMPARE(lus.ok(), lue);
        if (lue) {
            // A readable file returns what was written; a missing file returns the defaults.
            QCOMPARE(*lus.valeur, sorte == u"fichier" ? ecrits : ConfigurationPrix());
            return;
        }
        QString raison;
        // The expected reason is taken from the plain reader, so the test checks the message
        // layout rather than the wording of each reason.
        LireConfigurationPrix(chemin, &raison);
        const QString attendu = QStringLiteral("Les prix n'ont pas pu être lus dans %1 :\r\n%2")
                                    .arg(QDir::toNativeSeparators(chemin), raison);
        QCOMPARE(lus.erreur.message(Langue::Fr), attendu);
        // The English message is the same French text, as the comment above the data states.
        QCOMPARE(lus.erreur.message(Langue::En), attendu);
        QCOMPARE(lus.erreur.cause(), Erreur::Cause::FichierIllisible);
        QCOMPARE(lus.erreur.detail(), QDir::toNativeSeparators(chemin));
    }

    void ecritureLectureSeule()
    {
        EnvironnementTest env;
        const QString chemin = env.dossierProgramme() + "/ConfigurationPrix";
        const ConfigurationPrix premier = prix("12,5", "6,2", "8", 1, Devise::Euro);
        QVERIFY(EcrireConfigurationPrix(chemin, premier));
        // After a write the file no longer has owner write permission.
        QVERIFY(!(QFile::permissions(chemin) & QFile::WriteOwner));

        // The next "OK" replaces the read-only file and leaves it read-only again.
        const ConfigurationPrix second = prix("13", "", "", 0, Devise::Saisie, "$");
        QString erreur;
        // Writing over the read-only file must still succeed; the error text is printed if it does
        // not.
        QVERIFY2(EcrireConfigurationPrix(chemin, second, &erreur), qPrintable(erreur));
        QCOMPARE(lireOctets(chemin), octetsConfigurationPrix(second));
        QVERIFY(!(QFile::permissions(chemin) & QFile::WriteOwner));
        QCOMPARE(LireConfigurationPrix(chemin), second);
    }

    void ecritureEchoueeGardeLAncien()
    {
        EnvironnementTest env;
        const QString chemin = env.dossierProgramme() + "/ConfigurationPrix";
        QVERIFY(EcrireConfigurationPrix(chemin, prix("12,5", "6,2", "8", 1, Devise::Euro)));
        const QByteArray avant = lireOctets(chemin);
        QString erreur;
        {
            // The write is made to fail only while `echec` exists; the inner block ends it before
            // the checks that follow.
            EchecEcriture echec(40);
            QVERIFY(!EcrireConfigurationPrix(chemin, prix("99", "99", "99"), &erreur));
        }
        QVERIFY(!erreur.isEmpty());
        // A failed write leaves the earlier bytes and the read-only permission in place.
        QCOMPARE(lireOctets(chemin), avant);
        QVERIFY(!(QFile::permissions(chemin) & QFile::WriteOwner));
    }

    // Prices accept a comma or a point as separator but no sign, exponent or inner space. The
    // normalised text uses a comma and drops needless zeros.
    void nombre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("nombre");
        QTest::addColumn<double>("valeur");
        QTest::addColumn<QString>("normalise");
        QTest::addRow("decimal comma") << "12,5" << true << 12.5 << "12,5";
        QTest::addRow("decimal point") << "12.5" << true << 12.5 << "12,5";
        QTest::addRow("leading zeros") << "007" << true << 7.0 << "7";
        QTest::addRow("leading comma") << ",5" << true << 0.5 << "0,5";
        QTest::addRow("trailing comma") << "12," << true << 12.0 << "12";
        // For example, "12,50" reads as 12.5 and normalises to "12,5", and "000,000" becomes "0".
        QTest::addRow("trailing decimal zeros") << "12,50" << true << 12.5 << "12,5";
        QTest::addRow("zero") << "000,000" << true << 0.0 << "0";
        QTest::addRow("small decimals") << "0,07" << true << 0.07 << "0,07";
        // Spaces at the ends are trimmed, but the inner space of "1 000" makes it a non-number.
        QTest::addRow("spaces at the ends") << " 3 " << true << 3.0 << "3";
        QTest::addRow("empty") << "" << false << 0.0 << "";
        QTest::addRow("separator alone") << "," << false << 0.0 << "";
        QTest::addRow("two separators") << "1,2.3" << false << 0.0 << "";
        QTest::addRow("sign") << "-1" << false << 0.0 << "";
        QTest::addRow("exponent") << "1e3" << false << 0.0 << "";
        QTest::addRow("thousands") << "1 000" << false << 0.0 << "";
        QTest::addRow("text") << "abc" << false << 0.0 << "";
    }
    void nombre()
    {
        QFETCH(QString, texte);
        QFETCH(bool, nombre);
        QFETCH(double, valeur);
        QFETCH(QString, normalise);
        const std::optional<double> lu = lireNombrePrix(texte);
        QCOMPARE(lu.has_value(), nombre);
        // Both functions must agree on which texts are numbers.
        QCOMPARE(normaliserNombrePrix(texte).has_value(), nombre);
        if (nombre) {
            QCOMPARE(*lu, valeur);
            QCOMPARE(*normaliserNombrePrix(texte), normalise);
        }
    }

    void rapports_data()
    {
        QTest::addColumn<ConfigurationPrix>("saisie");
        QTest::addColumn<double>("prixFil");
        QTest::addColumn<double>("poidsFil");
        QTest::addColumn<double>("gaz");
        // Weight and gas values are divided by 1000: 6,2 gives 0.0062 and 8 gives 0.008.
        QTest::addRow("all prices") << prix("12,5", "6,2", "8") << 12.5 << 0.0062 << 0.008;
        QTest::addRow("decimal point") << prix("12.5", "6.2", "8.5") << 12.5 << 0.0062 << 0.0085;
        // A wire price needs a weight: without one both wire ratios are 0, and a weight alone also
        // gives 0. Gas does not depend on either.
        QTest::addRow("wire price without weight") << prix("12,5", "", "8") << 0.0 << 0.0 << 0.008;
        QTest::addRow("weight without wire price") << prix("", "6,2", "") << 0.0 << 0.0 << 0.0;
        QTest::addRow("prices emptied") << prix("", "", "") << 0.0 << 0.0 << 0.0;
        QTest::addRow("not numbers") << prix("abc", "6,2", "x") << 0.0 << 0.0 << 0.0;
    }
    void rapports()
    {
        QFETCH(ConfigurationPrix, saisie);
        QFETCH(double, prixFil);
        QFETCH(double, poidsFil);
        QFETCH(double, gaz);
        // Earlier prices must not survive a price that is now empty.
        PrixValides v;
        // Priming with valid prices first proves that an empty or non-numeric entry resets a ratio
        // to 0 instead of keeping the old value.
        validerPrix(v, prix("20", "7", "9"));
        validerPrix(v, saisie);
        QCOMPARE(v.v_RapportPrixFil, prixFil);
        QCOMPARE(v.v_RapportPoidsFil, poidsFil);
        QCOMPARE(v.v_RapportGaz, gaz);
        // The stored texts are the raw entries, kept even when they are not numbers.
        QCOMPARE(v.str_MemoPrixFil, saisie.prixFil);
        QCOMPARE(v.str_MemoPoidsFil, saisie.poidsFil);
        QCOMPARE(v.str_MemoPrixGaz, saisie.prixGaz);
    }

    void deviseValidee_data()
    {
        QTest::addColumn<ConfigurationPrix>("saisie");
        QTest::addColumn<QString>("devise");
        QTest::addColumn<bool>("modifiee");
        // The stored currency starts at "$". Euro stores "€" and counts as a change; typed "$"
        // matches and does not; typed empty stores "" and counts as a change. `Aucune` leaves "$"
        // untouched.
        QTest::addRow("euro") << prix("", "", "", 0, Devise::Euro, "$") << "€" << true;
        QTest::addRow("typed") << prix("", "", "", 0, Devise::Saisie, "$") << "$" << false;
        QTest::addRow("typed, empty") << prix("", "", "", 0, Devise::Saisie, "") << "" << true;
        QTest::addRow("none keeps the last one") << prix("", "", "", 0, Devise::Aucune, "£") << "$" << false;
    }
    void deviseValidee()
    {
        QFETCH(ConfigurationPrix, saisie);
        QFETCH(QString, devise);
        QFETCH(bool, modifiee);
        PrixValides v;
        v.str_MemoDevise = QStringLiteral("$");
        QCOMPARE(deviseModifiee(saisie, v), modifiee);
        validerPrix(v, saisie);
        QCOMPARE(v.str_MemoDevise, devise);
        // After validation, a currency that still reads as changed is allowed only for a typed
        // currency.
        QVERIFY(!deviseModifiee(saisie, v) || saisie.devise == Devise::Saisie);
    }

    void prixModifiesSansLaDevise()
    {
        PrixValides v;
        validerPrix(v, prix("12,5", "6,2", "8", 1, Devise::Euro));
        // The currency is not part of this comparison. The texts are compared as written, so
        // "12,50" differs from "12,5", and a change of display mode or an emptied gas price also
        // counts.
        QVERIFY(!prixModifies(prix("12,5", "6,2", "8", 1, Devise::Saisie, "$"), v));
        QVERIFY(prixModifies(prix("12,50", "6,2", "8", 1), v));
        QVERIFY(prixModifies(prix("12,5", "6,2", "8", 2), v));
        QVERIFY(prixModifies(prix("12,5", "6,2", "", 1), v));
    }

    void caseNonNumerique()
    {
        // Empty boxes are not flagged. Boxes are checked in the order wire price, wire weight,
        // gas, so "6;2" is reported before "x", and a lone "," is not a number.
        QCOMPARE(premiereCaseNonNumerique(prix("12,5", "", "8")), std::nullopt);
        QCOMPARE(premiereCaseNonNumerique(prix("12,5", "6;2", "x")), CasePrix::PoidsFil);
        QCOMPARE(premiereCaseNonNumerique(prix("", "", ",")), CasePrix::PrixGaz);
    }

    void touches_data()
    {
        QTest::addColumn<QString>("touche");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("devise");
        // Each row gives the character the filter lets through; a point is turned into a comma.
        QTest::addColumn<QString>("insere"); // "" for a refused key
        // clang-format off
        QTest::addRow("digit") << "7" << "12" << false << "7";
        QTest::addRow("point becomes comma") << "." << "12" << false << ",";
        QTest::addRow("second point") << "." << "1,5" << false << "";
        // A typed comma and a second separator are both refused.
        QTest::addRow("comma typed") << "," << "12" << false << "";
        QTest::addRow("minus") << "-" << "" << false << "";
        QTest::addRow("letter in a number") << "a" << "" << false << "";
        // A number box holding five characters refuses another digit, but backspace and enter
        // still pass.
        QTest::addRow("full number box") << "1" << "12345" << false << "";
        QTest::addRow("backspace in a full box") << "\b" << "12345" << false << "\b";
        QTest::addRow("enter") << "\r" << "12345" << false << "\r";
        QTest::addRow("semicolon") << ";" << "" << true << "";
        QTest::addRow("currency letter") << "u" << "" << true << "u";
        QTest::addRow("dollar") << "$" << "" << true << "$";
        QTest::addRow("pound") << "£" << "" << true << "£";
        // The currency box refuses the euro sign, accented letters and a second character.
        QTest::addRow("euro typed") << "€" << "" << true << "";
        QTest::addRow("accented letter") << "é" << "" << true << "";
        QTest::addRow("second currency character") << "S" << "U" << true << "";
        // clang-format on
    }
    void touches()
    {
        QFETCH(QString, touche);
        QFETCH(QString, texte);
        QFETCH(bool, devise);
        QFETCH(QString, insere);
        // The filter takes the box's tag, its current text, the key's UTF-16 code and the price
        // index, and returns either the character to insert or `Refus`.
        const char16_t resultat = VerifCaractere::filtrer(devise ? TagPrix::Devise : TagPrix::PrixFil, texte,
                                                          touche[0].unicode(), VerifCaractere::IndexPrix);
        // `Refus` is mapped to an empty string so it compares against the "" rows.
        QCOMPARE(resultat == VerifCaractere::Refus ? QString() : QString(QChar(resultat)), insere);
    }
};

QTEST_GUILESS_MAIN(TestConfigurationPrix)
#include "TestConfigurationPrix.moc"
