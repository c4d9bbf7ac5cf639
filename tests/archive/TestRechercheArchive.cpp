#include "EnvironnementTest.h"
#include "FicheArchivee.h"
#include "TexteEnBordure.h"

#include "archive/BoitesRecherche.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/RechercheArchive.h"
#include "platform/Cp1252.h"
#include "platform/VerrouFichier.h"
#include "sheetmodel/NombreTexte.h"

#include <QFileInfo>
#include <QTest>
#include <QtEndian>

namespace {

// A record of the archive writer with some fields changed; its material 1 (f11) names it.
QByteArray enregistrement(const QString &nom, std::initializer_list<std::pair<int, QString>> changes)
{
    const EnregistrementArchive base = EnregistrementArchive::depuisFiche(ficheArchivee());
    QStringList champs;
    for (int i = 0; i < EnregistrementArchive::NombreChamps; ++i)
        champs << base.champ(i);
    champs[11] = nom;
    for (const auto &[champ, texte] : changes)
        champs[champ] = texte;
    return "\"" + Cp1252::encode(champs.join(u';')) + "\r\"\r\n";
}

// Diameter f2, thicknesses f9 and f10, transfer mode f6, gas f0.
QByteArray fixture()
{
    return QByteArray("Version 7\r\n")
        + enregistrement("a", {{2, "1.2"}, {9, "3"}, {10, "4.5"}, {6, "PULSE"}, {0, "M21"}})
        + enregistrement("b", {{2, "1.20"}, {9, "2"}, {10, "3.0"}, {6, "PULSE"}, {0, "M21"}}) + QByteArray("\r\n")
        + enregistrement("c", {{2, "1.2"}, {9, "3.0"}, {10, "2.0"}, {6, "LISSE"}, {0, "C1"}})
        + enregistrement("d", {{2, "1.0"}, {9, "2.0"}, {10, "2.0"}, {6, "PULSE"}, {0, "M21"}})
        + enregistrement("e", {{2, "1.2"}, {9, "#"}, {10, "6"}, {6, "Pulvé Axial "}, {0, "M21"}})
        + enregistrement("f", {{2, "1.2"}, {9, "2"}, {10, "5"}, {6, "Pulvé Axial"}, {0, "C1"}});
}

// The names of the matches; "-" for a line that is no record of the writer.
QString noms(const QList<ResultatArchive> &resultats)
{
    QString n;
    for (const ResultatArchive &r : resultats)
        n += r.champs({})[11].isEmpty() ? QStringLiteral("-") : r.champs({})[11];
    return n;
}

// The names of the matches of a search with each set of instructions, when both find the same.
QString trouves(QByteArrayView texte, const CriteresRecherche &criteres)
{
    const QString communs =
        noms(RechercheArchive::rechercher(texte, criteres, RechercheArchive::Instructions::Communes));
    const QString duProcesseur = noms(RechercheArchive::rechercher(texte, criteres));
    return communs == duProcesseur ? communs : QStringLiteral("differs: ") + communs + u'/' + duProcesseur;
}

} // namespace

class TestRechercheArchive : public QObject
{
    Q_OBJECT

private slots:
    // The eight cases, the diameter compared as a number in cases 1 and 7 only, thicknesses as
    // numbers (either one, "#" reads 0), transfer and gas as exact texts.
    void cas_data()
    {
        QTest::addColumn<QString>("diametre");
        QTest::addColumn<QString>("epaisseur");
        QTest::addColumn<QString>("transfert");
        QTest::addColumn<QString>("gaz");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("trouves");
        const QString vide;
        // clang-format off
        QTest::addRow("1: diameter as a number") << "1.20" << vide << vide << vide << 1 << "abcef";
        // A version line is tested like a record: its empty diameter reads 0 as well.
        QTest::addRow("1: empty diameter finds no record") << vide << vide << vide << vide << 1 << "-";
        QTest::addRow("2: empty diameter as text") << vide << "3" << vide << vide << 2 << "";
        QTest::addRow("2: diameter as text") << "1.2" << "2.0" << vide << vide << 2 << "cf";
        QTest::addRow("2: 1.20 as text") << "1.20" << "2.0" << vide << vide << 2 << "b";
        QTest::addRow("2: thickness 0 finds an empty one") << "1.2" << "0" << vide << vide << 2 << "e";
        QTest::addRow("3") << "1.2" << "3" << "PULSE" << vide << 3 << "a";
        QTest::addRow("4") << "1.2" << "2.0" << "LISSE" << "C1" << 4 << "c";
        QTest::addRow("5: trailing blank counts") << "1.2" << vide << "Pulvé Axial " << "M21" << 5 << "e";
        QTest::addRow("6") << "1.2" << "6" << vide << "M21" << 6 << "e";
        QTest::addRow("7: diameter as a number") << "1.20" << vide << vide << "M21" << 7 << "abe";
        QTest::addRow("8") << "1.2" << vide << "Pulvé Axial" << vide << 8 << "f";
        QTest::addRow("8: case counts") << "1.2" << vide << "pulse" << vide << 8 << "";
        // clang-format on
    }
    void cas()
    {
        QFETCH(QString, diametre);
        QFETCH(QString, epaisseur);
        QFETCH(QString, transfert);
        QFETCH(QString, gaz);
        QFETCH(int, numero);
        QFETCH(QString, trouves);
        const CriteresRecherche criteres{diametre, epaisseur, transfert, gaz};
        QCOMPARE(RechercheArchive::cas(criteres).numero, numero);
        QCOMPARE(::trouves(fixture(), criteres), trouves);
    }

    // Diameters and thicknesses compared as numbers: texts that read as the same number or not,
    // short and longer than a word, more of them than a search keeps verdicts for, each met
    // several times, find the records whose text reads as the number asked.
    void nombresRepetes()
    {
        QStringList textes{"1.2",           "1.20",     "01.2",      " 1.2",     "1.2000000000", "1.21", "12",  "0.12",
                           "1.2x",          "",         "#",         "1.6",      "4.0",          "3",    "3.0", "03",
                           "3.00000000001", "1.200000", "1.2000001", "3.000000", "3.0000001"};
        // NUL bytes only, which read 0 as an empty text does.
        textes << QString(1, QChar(0)) << QString(2, QChar(0));
        for (int i = 0; i < 90; ++i)
            textes << QString::number(i / 10) + u'.' + QString::number(i % 10);
        QByteArray diametres;
        QByteArray epaisseurs;
        QString attendusDiametre;
        QString attendusEpaisseur;
        QString attendusZero;
        for (int tour = 0; tour < 3; ++tour) {
            for (qsizetype i = 0; i < textes.size(); ++i) {
                const QString nom = QString::number(tour * 1000 + i) + u',';
                const QString &t = textes[i];
                const QString &autre = textes[(i * 7 + tour) % textes.size()];
                diametres += enregistrement(nom, {{2, t}});
                if (NombreTexte::lirePoint(t) == 1.2)
                    attendusDiametre += nom;
                if (NombreTexte::lirePoint(t) == 0)
                    attendusZero += nom;
                epaisseurs += enregistrement(nom, {{2, "1.2"}, {9, t}, {10, autre}});
                if (NombreTexte::lirePoint(t) == 3 || NombreTexte::lirePoint(autre) == 3)
                    attendusEpaisseur += nom;
            }
        }
        QCOMPARE(trouves(diametres, {QStringLiteral("1.2"), {}, {}, {}}), attendusDiametre);
        QCOMPARE(trouves(diametres, {QStringLiteral("0"), {}, {}, {}}), attendusZero);
        QCOMPARE(trouves(epaisseurs, {QStringLiteral("1.2"), QStringLiteral("3"), {}, {}}), attendusEpaisseur);
    }

    // Results come in the order of the database with their line (the version line and the empty
    // line count), the record as read, and two identical records twice.
    void ordreEtLignes()
    {
        // clang-format off
        const QByteArray texte = fixture() + enregistrement("a", {{2, "1.2"}, {9, "3"}, {10, "4.5"}, {6, "PULSE"}, {0, "M21"}});
        const QList<ResultatArchive> r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), QStringLiteral("3"), {}, {}});
        // clang-format on
        QCOMPARE(noms(r), QStringLiteral("aca"));
        QCOMPARE(r[0].ligne, 1);
        QCOMPARE(r[1].ligne, 4);
        QCOMPARE(r[2].ligne, 8);
        QCOMPARE(r[0].element, r[2].element);
        QVERIFY(r[0].element.endsWith("\r"));
        QVERIFY(!r[0].element.contains('"'));
    }

    // A record is found wherever its compared fields lie: past the record's first sixty-four bytes
    // (a long gas or flow), on the text's last line without its CR LF, or on one cut before its
    // CR; nothing past the text is read.
    void placesDesChamps_data()
    {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QString>("epaisseur");
        QTest::addColumn<QString>("trouves");
        const QString longue(70, u'M');
        const QByteArray loin = enregistrement("g", {{0, longue}, {2, "1.2"}, {9, "3"}})
            + enregistrement("h", {{0, longue}, {2, "1.6"}, {9, "3"}})
            + enregistrement("i", {{1, longue}, {2, "1.2"}, {10, "3.0"}})
            + enregistrement("j", {{1, longue}, {2, "1.2"}, {9, "2"}, {10, "4"}});
        const QByteArray dernier = enregistrement("k", {{2, "1.2"}, {9, "3"}});
        // clang-format off
        QTest::addRow("diameter past the first block") << loin << QString() << "gij";
        QTest::addRow("thickness past the first block") << loin << "3" << "gi";
        QTest::addRow("last line without its CR LF") << fixture() + dernier.chopped(2) << QString() << "abcefk";
        QTest::addRow("last line cut before its CR") << fixture() + dernier.chopped(3) << "3" << "ack";
        QTest::addRow("a lone record cut short") << dernier.first(40) << QString() << "-";
        QTest::addRow("a lone record") << dernier << "3.0" << "k";
        // clang-format on
    }
    void placesDesChamps()
    {
        QFETCH(QByteArray, texte);
        QFETCH(QString, epaisseur);
        QFETCH(QString, trouves);
        const TexteEnBordure bordure(texte);
        QCOMPARE(::trouves(bordure.vue(), {QStringLiteral("1.2"), epaisseur, {}, {}}), trouves);
    }

    // The words of the listing follow the language of the search; other empty fields stay "#".
    void conversions_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("cordon");
        QTest::addColumn<QString>("sens");
        QTest::addColumn<QString>("pente");
        // clang-format off
        QTest::addRow("French, pull") << Langue::Fr << "OUI" << "Tiré" << "Descendante 45°";
        QTest::addRow("English, pull") << Langue::En << "YES" << "Pull" << "Descending 45°";
        QTest::addRow("other language") << Langue::Autre << "0" << "0" << "Descendante 45°";
        // clang-format on
    }
    void conversions()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, cordon);
        QFETCH(QString, sens);
        QFETCH(QString, pente);
        const QByteArray texte = enregistrement("x", {{12, "#"}, {43, "Descendante 45°"}, {54, "0"}, {55, "0"}});
        const auto r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
        QCOMPARE(r.size(), 1);
        const auto c = r[0].champs(langue);
        QCOMPARE(c[12], QStringLiteral("0"));
        QCOMPARE(c[19], QStringLiteral("#"));
        QCOMPARE(c[54], cordon);
        QCOMPARE(c[55], sens);
        QCOMPARE(c[43], pente);
        QCOMPARE(c[56], QString());
    }

    void motsAnglais_data()
    {
        QTest::addColumn<int>("champ");
        QTest::addColumn<QString>("stocke");
        QTest::addColumn<QString>("francais");
        QTest::addColumn<QString>("anglais");
        // clang-format off
        QTest::addRow("safety bead no") << 54 << "1" << "NON" << "NO";
        QTest::addRow("push") << 55 << "1" << "Poussé" << "Push";
        QTest::addRow("neutral") << 55 << "2" << "Neutre" << "Neutral";
        QTest::addRow("unknown digit stays") << 55 << "7" << "7" << "7";
        QTest::addRow("rising") << 43 << "Montante" << "Montante" << "Rising";
        QTest::addRow("horizontal") << 43 << "Horizontale" << "Horizontale" << "Horizontal";
        // clang-format on
    }
    void motsAnglais()
    {
        QFETCH(int, champ);
        QFETCH(QString, stocke);
        QFETCH(QString, francais);
        QFETCH(QString, anglais);
        const QByteArray texte = enregistrement("x", {{champ, stocke}});
        for (const auto &[langue, attendu] : {std::pair{Langue::Fr, francais}, std::pair{Langue::En, anglais}}) {
            const auto r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
            QCOMPARE(r.value(0).champs(langue)[std::size_t(champ)], attendu);
        }
    }

    // What the result lists show: a unit after a blank, the travel speed cut to five characters
    // while the row keeps it whole.
    void textesDesListes_data()
    {
        QTest::addColumn<int>("boite");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("travel speed cut") << 14 << "12.34 mm/sec";
        QTest::addRow("arc correction and unit") << 12 << "0 %";
        QTest::addRow("arc-on current") << 19 << "80 %";
        QTest::addRow("specific value 6 is field 42") << 36 << "#";
        QTest::addRow("direction word") << 9 << "Poussé";
    }
    void textesDesListes()
    {
        QFETCH(int, boite);
        QFETCH(QString, attendu);
        const QByteArray texte = enregistrement("x", {{17, "12.3456"}});
        const auto r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
        const auto champs = r[0].champs(Langue::Fr);
        QCOMPARE(champs[17], QStringLiteral("12.3456"));
        for (const BoitesRecherche::Resultat &b : BoitesRecherche::resultats()) {
            if (b.boite == boite)
                QCOMPARE(BoitesRecherche::texte(b, r[0].element, Langue::Fr), attendu);
        }
    }

    // Each result list is as wide as its longest item, found from the records' bytes without
    // making the items: the match named is the first whose item is the longest of its list, in
    // the language of the search, with the words shown for digits and the English slope words.
    void plusLongsDesListes_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addRow("French") << Langue::Fr;
        QTest::addRow("English") << Langue::En;
        QTest::addRow("another language") << Langue::Autre;
    }
    void plusLongsDesListes()
    {
        QFETCH(Langue, langue);
        // Fields whose longest item is another match in each language: the direction (Poussé,
        // Neutral), the slope ("MontanteMontante" is shorter in English), the empty wire speed.
        const QByteArray texte =
            enregistrement("a", {{55, "0"}, {54, "0"}, {12, "#"}, {43, "MontanteMontante"}, {0, "M21"}})
            + enregistrement("bb", {{55, "1"}, {54, "1"}, {12, "10"}, {43, "Descendante 45"}, {17, "12.3456"}})
            + enregistrement("c", {{55, "2"}, {54, "1"}, {12, "9"}, {43, "#"}, {0, "ARCAL Chrome (Ar + 2,5 % CO2)"}});
        const auto r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
        QCOMPARE(r.size(), 3);
        const QList<int> plusLongs = BoitesRecherche::plusLongs(r, langue);
        const auto boites = BoitesRecherche::resultats();
        QCOMPARE(plusLongs.size(), qsizetype(boites.size()));
        for (std::size_t i = 0; i < boites.size(); ++i) {
            qsizetype plusGrande = -1;
            int premiere = -1;
            for (int ligne = 0; ligne < r.size(); ++ligne) {
                const QString item = BoitesRecherche::texte(boites[i], r[ligne].element, langue);
                TexteArchive::Decoupage champs(r[ligne].element);
                QCOMPARE(BoitesRecherche::longueur(boites[i], champs, langue), item.size());
                if (item.size() > plusGrande) {
                    plusGrande = item.size();
                    premiere = ligne;
                }
            }
            QVERIFY2(plusLongs[qsizetype(i)] == premiere, qPrintable(BoitesRecherche::nom(boites[i].boite)));
        }
        QCOMPARE(BoitesRecherche::plusLongs({}, langue), QList<int>(qsizetype(boites.size()), -1));
    }

    // Many matches are read in parts side by side: the match named is still the first of the
    // longest items, wherever the parts are cut. Short records, all of 1.2 mm wire; the gas's
    // longest item comes twice, far apart, the gas flow's once near the end, every other list's
    // items are all empty.
    void plusLongsEnParties()
    {
        constexpr int Lignes = 520000;
        QByteArray texte;
        texte.reserve(Lignes * 16);
        for (int i = 0; i < Lignes; ++i) {
            const QByteArray gaz = i == 7 || i == 400000 ? QByteArray("ABCDEFGH") : QByteArray("M21");
            const QByteArray debit = i == 505000 ? QByteArray("123456789") : QByteArray("15");
            texte += '"' + gaz + ';' + debit + ";1.2\r\"\r\n";
        }
        const auto r = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
        QCOMPARE(r.size(), Lignes);
        const QList<int> plusLongs = BoitesRecherche::plusLongs(r, Langue::Fr);
        const auto boites = BoitesRecherche::resultats();
        for (std::size_t i = 0; i < boites.size(); ++i) {
            const int attendu = boites[i].boite == 2 ? 7 : boites[i].boite == 3 ? 505000 : 0;
            QVERIFY2(plusLongs[qsizetype(i)] == attendu, qPrintable(BoitesRecherche::nom(boites[i].boite)));
        }
    }

    // A search made in the memory of an earlier one finds what a search in fresh memory finds,
    // whatever the earlier text held, and leaves its own text there for the next.
    void memoireReprise_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("apres");
        QTest::addRow("larger database before") << fixture().repeated(40) << fixture();
        QTest::addRow("smaller database before") << enregistrement("z", {{2, "1.2"}}) << fixture();
        QTest::addRow("shorter one ending without CR LF after") << fixture().repeated(40) << fixture().chopped(2);
        QTest::addRow("the same database again") << fixture() << fixture();
    }
    void memoireReprise()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, apres);
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        const CriteresRecherche criteres{QStringLiteral("1.2"), {}, {}, {}};
        QVERIFY(FichierCompresse::ecrire(base, apres));
        const auto fraiche = RechercheArchive::rechercherBase(base, criteres);
        QVERIFY(fraiche.ok());

        QVERIFY(FichierCompresse::ecrire(base, avant));
        auto precedente = RechercheArchive::rechercherBase(base, criteres);
        QVERIFY(precedente.ok());
        QCOMPARE(precedente.valeur->texte, avant);
        QVERIFY(FichierCompresse::ecrire(base, apres));
        const auto reprise = RechercheArchive::rechercherBase(base, criteres, std::move(precedente.valeur->texte));
        QVERIFY(reprise.ok());
        const QList<ResultatArchive> &trouves = reprise.valeur->trouves;
        QCOMPARE(noms(trouves), noms(fraiche.valeur->trouves));
        for (qsizetype i = 0; i < trouves.size(); ++i) {
            QCOMPARE(trouves[i].ligne, fraiche.valeur->trouves[i].ligne);
            QCOMPARE(trouves[i].element, fraiche.valeur->trouves[i].element);
        }
        QCOMPARE(reprise.valeur->texte, apres);
    }

    // A search reads the file and never writes it; a database in use or damaged is an error and
    // stays as it was; a missing one is said missing; an empty file holds no record.
    void fichier_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("nombre");
        QTest::addRow("readable") << "lisible" << int(Erreur::Cause::Aucune) << 5;
        QTest::addRow("in use") << "occupee" << int(Erreur::Cause::FichierEnUsage) << 0;
        QTest::addRow("damaged") << "endommagee" << int(Erreur::Cause::FichierEndommage) << 0;
        // A length field of 318 MB, the text of 1,000,000 records, over the short text.
        QTest::addRow("large length field") << "grande" << int(Erreur::Cause::Aucune) << 5;
        QTest::addRow("empty file") << "vide" << int(Erreur::Cause::Aucune) << 0;
        QTest::addRow("missing") << "absente" << int(Erreur::Cause::FichierAbsent) << 0;
    }
    void fichier()
    {
        QFETCH(QString, etat);
        QFETCH(int, cause);
        QFETCH(int, nombre);
        EnvironnementTest env;
        const QString base = env.chemin(QStringLiteral("ArchivePA.trvd"));
        QByteArray octets = *FichierCompresse::compresser(fixture());
        if (etat == u"endommagee")
            octets.chop(6);
        if (etat == u"vide")
            octets.clear();
        if (etat == u"grande")
            qToLittleEndian<qint32>(318'000'000, octets.data());
        if (etat != u"absente")
            ecrireOctets(base, octets);
        const QDateTime date = QFileInfo(base).lastModified();
        std::optional<VerrouFichier> autreCopie;
        if (etat == u"occupee")
            autreCopie.emplace(base);

        const auto r = RechercheArchive::rechercherBase(base, {QStringLiteral("1.2"), {}, {}, {}});

        QCOMPARE(int(r.erreur.cause()), cause);
        QCOMPARE(r.ok() ? r.valeur->trouves.size() : 0, nombre);
        if (etat != u"absente") {
            QCOMPARE(lireOctets(base), octets);
            QCOMPARE(QFileInfo(base).lastModified(), date);
        } else {
            QVERIFY(!QFileInfo::exists(base));
        }
    }
};

QTEST_GUILESS_MAIN(TestRechercheArchive)
#include "TestRechercheArchive.moc"
