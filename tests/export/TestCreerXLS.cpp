#include "BaseExport.h"
#include "DisquePlein.h"
#include "EnvironnementTest.h"
#include "GuetOuverture.h"
#include "LectureClasseur.h"
#include "ProgrammeExterne.h"

#include "archive/TexteArchive.h"
#include "export/BaseExportee.h"
#include "export/CreerXLS.h"
#include "platform/DossierExecution.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <memory>

// What happens to the export's working files while it writes.
enum class Pendant { AutreCopie, DossierRetire, ClasseurRetire };

namespace {

namespace C = ChampArchive;
namespace I = InterrupteurXLS;
using Changes = QList<std::pair<int, QString>>;

// The first lines of the header with every switch on, column A to AX.
// clang-format off
const QStringList kTitres = {
    "N°",           "Type GAZ",     "Debit GAZ",    "Matière du Fil", "Diamètre",     "Stick-out",
    "Type d'assemblage", "Epaisseur 1", "Epaisseur 2", "Matière",      "Matière",      "Type de Joint",
    "Angle",        "Angle",        "Position",     "Orientation",    "Impact",       "Impact",
    "Sens",         "Cordon SR",    "Norme Utilisée", "Transfert",    "Vitesse Fil",  "Intensité",
    "Correction",   "Tension",      "Vitesse CDO",  "Energie",        "Self",         "Burnback",
    "Pré GAZ",      "Post GAZ",     "Intensité",    "Tps ARC ON",     "Rampe ARC ON", "Intensité",
    "Tps ARC OF",   "Rampe ARC OF", "Specifique 1", "Data 1",         "Specifique 2", "Data 2",
    "Specifique 3", "Data 3",       "Specifique 4", "Data 4",         "Specifique 5", "Data 5",
    "Specifique 6", "Data 6"};
// clang-format on

// The columns that vanish with each switch off, by their first line in kTitres.
QStringList sans(QStringList titres, const QStringList &partis)
{
    for (const QString &t : partis)
        titres.removeOne(t);
    return titres;
}

// A database of the sample record with these changes, one record each.
QByteArray texte(const QList<Changes> &records)
{
    QByteArray t;
    for (const Changes &c : records)
        t += BaseExport::ligne(BaseExport::avec(c));
    return t;
}

// A hundred records that each keep their row.
QList<Changes> centEnregistrements()
{
    QList<Changes> enregistrements;
    for (int i = 0; i < 100; ++i)
        enregistrements.append({{C::Intensite, QByteArray::number(100 + i)}});
    return enregistrements;
}

OptionsXLS::Etats etats(const QList<int> &decoches, int etat = OptionsXLS::Decoche)
{
    OptionsXLS::Etats e = OptionsXLS::toutesCochees();
    for (int i : decoches)
        e[std::size_t(i)] = etat;
    return e;
}

OptionsXLS::Etats seulement(const QList<int> &coches)
{
    OptionsXLS::Etats e{};
    for (int i : coches)
        e[std::size_t(i)] = OptionsXLS::Coche;
    return e;
}

// Writes the workbook of those records and reads it back.
struct Export
{
    explicit Export(const QByteArray &texte,
                    ContexteXLS contexte = {Langue::Fr, QStringLiteral("Base de données PA"),
                                            OptionsXLS::toutesCochees()})
    {
        chemin = env.chemin(QStringLiteral("classeur.xlsx"));
        const BaseExportee base(texte);
        const Resultat<qsizetype> r = CreerXLS(chemin, base.enregistrements(), contexte);
        if (!r.ok())
            qFatal("%s", qPrintable(r.erreur.message(Langue::En)));
        lignes = *r.valeur;
    }

    EnvironnementTest env;
    QString chemin;
    qsizetype lignes = 0;
};

} // namespace

class TestCreerXLS : public QObject
{
    Q_OBJECT

private slots:
    // The sheet's name and the header's two lines in each language; with another language the
    // header keeps "N°" alone and the sheet its default name.
    void enTetes_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("feuille");
        QTest::addColumn<QStringList>("attendus"); // B1, C1, E1, AG1, AH1
        // clang-format off
        QTest::addRow("French") << Langue::Fr << "Base de données PA" << "Base de données PA"
                                << QStringList{"Type GAZ\n\n", "Debit GAZ\n(l/min)\n", "Diamètre\nFil (mm)\n",
                                               "Intensité\nARC ON\n", "Tps ARC ON\n(s)\n"};
        QTest::addRow("English") << Langue::En << "Database H-" << "Database H-"
                                 << QStringList{"Type GAZ\n\n", "Debit GAZ\n(l/min)\n", "Diamètre\nFil (mm)\n",
                                                "Intensity\nARC ON\n", "Time ARC ON\n(s)\n"};
        QTest::addRow("other language") << Langue::Autre << "" << "Sheet1" << QStringList{"", "", "", "", ""};
        // clang-format on
    }
    void enTetes()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, nom);
        QFETCH(QString, feuille);
        QFETCH(QStringList, attendus);
        Export e(texte({{}}), {langue, nom, OptionsXLS::toutesCochees()});
        const Classeur c(e.chemin);
        QCOMPARE(c.feuilles(), QStringList{feuille});
        QCOMPARE(c.colonnes(), 50);
        QCOMPARE(c.texte(0, 0), QStringLiteral("N°\n\n"));
        const int colonnes[] = {1, 2, 4, 32, 33};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(c.texte(0, colonnes[i]), attendus[i]);
        // Empty or not, every header cell is filled and bordered.
        for (int col = 0; col < c.colonnes(); ++col) {
            QCOMPARE(c.fond(0, col), QStringLiteral("FF808080"));
            QVERIFY(c.bords(0, col));
        }
    }

    // Switched-off columns take no place; the heat input needs its four switches; a greyed
    // switch counts as off; with every switch off only "N°" is left and no record gives a row.
    void colonnes_data()
    {
        QTest::addColumn<OptionsXLS::Etats>("interrupteurs");
        QTest::addColumn<QStringList>("titres");
        QTest::addColumn<int>("lignes");
        // clang-format off
        QTest::addRow("all on") << etats({}) << kTitres << 1;
        QTest::addRow("thickness off") << etats({I::Epaisseur}) << sans(kTitres, {"Epaisseur 1", "Epaisseur 2"}) << 1;
        QTest::addRow("thickness greyed") << etats({I::Epaisseur}, OptionsXLS::Grise)
                                          << sans(kTitres, {"Epaisseur 1", "Epaisseur 2"}) << 1;
        QTest::addRow("wire speed off") << etats({I::VitesseFil}) << sans(kTitres, {"Vitesse Fil", "Energie"}) << 1;
        QTest::addRow("current off") << etats({I::Intensite}) << sans(kTitres, {"Intensité", "Energie"}) << 1;
        QTest::addRow("voltage off") << etats({I::Tension}) << sans(kTitres, {"Tension", "Energie"}) << 1;
        QTest::addRow("travel speed off") << etats({I::VitCDO}) << sans(kTitres, {"Vitesse CDO", "Energie"}) << 1;
        QTest::addRow("all off") << OptionsXLS::Etats{} << QStringList{"N°"} << 0;
        // clang-format on
    }
    void colonnes()
    {
        QFETCH(OptionsXLS::Etats, interrupteurs);
        QFETCH(QStringList, titres);
        QFETCH(int, lignes);
        Export e(texte({{}}), {Langue::Fr, {}, interrupteurs});
        const Classeur c(e.chemin);
        QCOMPARE(c.titres(), titres);
        QCOMPARE(c.lignes(), 1 + lignes);
        QCOMPARE(e.lignes, qsizetype(lignes));
    }

    // One record's cells: the numbering as five-digit text, values as stored or with a decimal
    // comma or joined to their unit, the direction and safety-bead words, "#" kept, the heat
    // input as a number with two decimals; every cell bordered, in the text format but the heat
    // input.
    void valeurs()
    {
        Export e(texte({{{C::Intensite, "200"}, {C::Tension, "25"}, {C::VitesseSoudage, "10"}}}));
        const Classeur c(e.chemin);
        // clang-format off
        const QStringList attendus = {
            "00001", "M21 Ar-18CO2", "15", "G3Si1", "1,2", "15", "PA Position à Plat", "3", "4,5", "Acier allié",
            "S355", "Bout à bout", "110", "45", "Horizontale", "0°", "0", "1", "Neutre", "OUI", "ISO 4063", "PULSE",
            "8,5", "200", "-1.5 V", "25", "10", "", "0", "0,05", "0,1", "0,5", "80 %", "0,2", "0,1", "60 %", "0,3",
            "0,2", "Dynamique", "-2", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#"};
        // clang-format on
        QCOMPARE(c.colonnes(), int(attendus.size()));
        for (int col = 0; col < c.colonnes(); ++col) {
            QVERIFY(c.bords(1, col));
            if (col == 27)
                continue;
            QCOMPARE(c.texte(1, col), attendus[col]);
            QCOMPARE(c.format(1, col), QStringLiteral("@"));
        }
        QCOMPARE(c.valeur(1, 27).toDouble(), 5.0);
        QCOMPARE(c.format(1, 27), QStringLiteral("0.00"));
    }

    // A control character of a field is written as the library writes them, "_x" and its code,
    // a NUL too: the cell holds the whole value, what follows the NUL included.
    void caracteresDeControle_data()
    {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("cellule");
        const QChar nul(0);
        QTest::addRow("a NUL within") << QStringLiteral("Acier") + nul + QStringLiteral("allié")
                                      << QStringLiteral("Acier_x0000_allié");
        QTest::addRow("a NUL first") << nul + QStringLiteral("S235") << QStringLiteral("_x0000_S235");
        QTest::addRow("two NULs last") << QStringLiteral("S235") + nul + nul << QStringLiteral("S235_x0000__x0000_");
        QTest::addRow("another control character") << QStringLiteral("S\x01"
                                                                     "235")
                                                   << QStringLiteral("S_x0001_235");
    }
    void caracteresDeControle()
    {
        QFETCH(QString, champ);
        QFETCH(QString, cellule);
        Export e(texte({{{C::Matiere1, champ}}}));
        const Classeur c(e.chemin);
        QCOMPARE(c.colonne(QStringLiteral("Matière")), QStringList{cellule});
        QCOMPARE(c.colonne(QStringLiteral("Type GAZ")), QStringList{QStringLiteral("M21 Ar-18CO2")});
    }

    // Rows are numbered as written and banded: none, colour 15, none ...; the header is colour 16.
    void numerotationEtBandes()
    {
        Export e(texte(
            {{{C::Intensite, "200"}}, {{C::Intensite, "210"}}, {{C::Intensite, "200"}}, {{C::Intensite, "220"}}}));
        const Classeur c(e.chemin);
        QCOMPARE(c.lignes(), 4);
        QCOMPARE(c.colonne(QStringLiteral("N°")), (QStringList{"00001", "00002", "00003"}));
        QCOMPARE(c.colonne(QStringLiteral("Vitesse Fil")).size(), 3);
        QCOMPARE(c.texte(3, 23), QStringLiteral("220"));
        for (int col = 0; col < c.colonnes(); ++col) {
            QCOMPARE(c.fond(0, col), QStringLiteral("FF808080"));
            QCOMPARE(c.fond(1, col), QString());
            QCOMPARE(c.fond(2, col), QStringLiteral("FFC0C0C0"));
            QCOMPARE(c.fond(3, col), QString());
        }
    }

    // current × voltage / travel speed / 100; a speed of 0 or "#", or a quotient too large for a
    // number, leaves that cell empty, and the rows after it are written.
    void energie_data()
    {
        QTest::addColumn<QString>("intensite");
        QTest::addColumn<QString>("tension");
        QTest::addColumn<QString>("vitesse");
        QTest::addColumn<QVariant>("energie");
        // clang-format off
        QTest::addRow("200 A, 25 V, 10 mm/s") << "200" << "25" << "10" << QVariant(5.0);
        QTest::addRow("25.5 V") << "200" << "25.5" << "10" << QVariant(5.1);
        QTest::addRow("current #") << "#" << "25" << "10" << QVariant(0.0);
        QTest::addRow("speed 0") << "200" << "25" << "0" << QVariant();
        QTest::addRow("speed #") << "200" << "25" << "#" << QVariant();
        // A product beyond any double, and a speed so small that the quotient is: no number.
        QTest::addRow("current and voltage of 200 digits") << QString(200, u'9') << QString(200, u'9') << "10" << QVariant();
        QTest::addRow("speed of 1e-310") << "200" << "25" << "0." + QString(309, u'0') + "1" << QVariant();
        // clang-format on
    }
    void energie()
    {
        QFETCH(QString, intensite);
        QFETCH(QString, tension);
        QFETCH(QString, vitesse);
        QFETCH(QVariant, energie);
        Export e(texte({{{C::Intensite, intensite}, {C::Tension, tension}, {C::VitesseSoudage, vitesse}},
                        {{C::Intensite, "300"}}}));
        QVERIFY(Classeur::lisible(e.chemin));
        const Classeur c(e.chemin);
        QCOMPARE(c.lignes(), 3);
        QCOMPARE(c.valeur(1, 27).isNull(), energie.isNull());
        if (!energie.isNull())
            QVERIFY(qFuzzyCompare(c.valeur(1, 27).toDouble(), energie.toDouble()));
        QCOMPARE(c.format(1, 27), QStringLiteral("0.00"));
        QVERIFY(c.bords(1, 27));
        QCOMPARE(c.valeur(2, 27).toDouble(), 300 * 24.5 / 7.5 / 100);
    }

    // Each distinct combination of the written columns once, where it first occurs.
    void doublons_data()
    {
        QTest::addColumn<QList<Changes>>("records");
        QTest::addColumn<OptionsXLS::Etats>("interrupteurs");
        QTest::addColumn<QString>("colonne");
        QTest::addColumn<QStringList>("valeurs");
        const Changes a = {{C::Intensite, "220"}};
        const Changes b = {{C::Intensite, "230"}};
        // clang-format off
        QTest::addRow("A B A") << QList<Changes>{a, b, a} << etats({}) << "Intensité" << QStringList{"220", "230"};
        QTest::addRow("A A A") << QList<Changes>{a, a, a} << etats({}) << "Intensité" << QStringList{"220"};
        QTest::addRow("voltage differs, voltage off")
            << QList<Changes>{{{C::Tension, "25"}, {C::Gaz, "Ar"}}, {{C::Tension, "26"}, {C::Gaz, "Ar"}}}
            << etats({I::Tension}) << "Type GAZ" << QStringList{"Ar"};
        QTest::addRow("letter case")
            << QList<Changes>{{{C::Matiere1, "S235"}}, {{C::Matiere1, "s235"}}} << etats({}) << "Matière"
            << QStringList{"S235", "s235"};
        QTest::addRow("material differs, materials on, thickness off")
            << QList<Changes>{{{C::Matiere1, "S235"}}, {{C::Matiere1, "S275"}}} << etats({I::Epaisseur}) << "Matière"
            << QStringList{"S235", "S275"};
        QTest::addRow("material differs, thickness on, materials off")
            << QList<Changes>{{{C::Matiere1, "S235"}}, {{C::Matiere1, "S275"}}} << etats({I::MatPieces})
            << "Epaisseur 1" << QStringList{"3"};
        QTest::addRow("orientation differs, position off")
            << QList<Changes>{{{C::OrientationJoint, "0°"}}, {{C::OrientationJoint, "45°"}}}
            << etats({I::PositionSoudage}) << "Orientation" << QStringList{"0°", "45°"};
        QTest::addRow("decimal comma not compared")
            << QList<Changes>{{{C::Diametre, "1.2"}}, {{C::Diametre, "1,2"}}} << etats({}) << "Diamètre"
            << QStringList{"1,2", "1,2"};
        QTest::addRow("safety bead 0 and #")
            << QList<Changes>{{{C::CordonSecurite, "0"}}, {{C::CordonSecurite, "#"}}, {{C::CordonSecurite, "1"}}}
            << etats({}) << "Cordon SR" << QStringList{"OUI", "NON"};
        QTest::addRow("safety bead off")
            << QList<Changes>{{{C::CordonSecurite, "0"}, {C::Gaz, "Ar"}}, {{C::CordonSecurite, "1"}, {C::Gaz, "Ar"}}}
            << etats({I::CordonSR}) << "Type GAZ" << QStringList{"Ar"};
        QTest::addRow("direction words")
            << QList<Changes>{{{C::Sens, "0"}}, {{C::Sens, "1"}}, {{C::Sens, "2"}}, {{C::Sens, "5"}}} << etats({})
            << "Sens" << QStringList{"Tiré", "Poussé", "Neutre", "5"};
        QTest::addRow("empty key") << QList<Changes>{{{C::Gaz, ""}}, {{C::Gaz, "Ar"}}} << seulement({I::TypeGaz})
                                   << "Type GAZ" << QStringList{"Ar"};
        QTest::addRow("two empty cells are a key")
            << QList<Changes>{{{C::Epaisseur1, ""}, {C::Epaisseur2, ""}}} << seulement({I::Epaisseur}) << "Epaisseur 1"
            << QStringList{""};
        QTest::addRow("all off") << QList<Changes>{a, b} << OptionsXLS::Etats{} << "N°" << QStringList{};
        // clang-format on
    }
    void doublons()
    {
        QFETCH(QList<Changes>, records);
        QFETCH(OptionsXLS::Etats, interrupteurs);
        QFETCH(QString, colonne);
        QFETCH(QStringList, valeurs);
        Export e(texte(records), {Langue::Fr, {}, interrupteurs});
        const Classeur c(e.chemin);
        QCOMPARE(c.colonne(colonne), valeurs);
        QCOMPARE(e.lignes, valeurs.size());
    }

    // Widths from the longest line of each column, the filter on the header row over the rows
    // written, B2 selected, the header tall enough for two lines.
    void miseEnForme()
    {
        Export e(texte({{{C::Intensite, "200"}}, {{C::Intensite, "210"}}}));
        const Classeur c(e.chemin);
        QCOMPARE(c.filtre(), QStringLiteral("A1:AX3"));
        QCOMPARE(c.selection(), QStringLiteral("B2"));
        QCOMPARE(c.largeurs().size(), 50);
        for (const QJsonValue &l : c.largeurs())
            QVERIFY(l.toDouble() > 0);
        // "Type d'assemblage" is wider than "Type GAZ", whose column holds "M21 Ar-18CO2".
        QVERIFY(c.largeurs()[QLatin1String("G")].toDouble() > c.largeurs()[QLatin1String("B")].toDouble());
        QVERIFY(c.largeurs()[QLatin1String("B")].toDouble() >= 12);
        QVERIFY(c.hauteurEntete() >= 30);
    }

    // The workbook is written in the run's working folder first, by a library that does not look
    // at what its writes there return. On a disk that fills up, whatever room is left, the export
    // is either refused as "disque plein", naming the target, which stays as it was, or the whole
    // workbook: never one short of rows or unreadable.
    void dossierTemporairePlein()
    {
        EnvironnementTest env;
        DisquePlein disque(env.dossierProgramme() + QStringLiteral("/TEMP"));
        SAUTER_SANS_DISQUE_PLEIN(disque);
        const QString cible = env.chemin(QStringLiteral("classeur.xlsx"));
        ecrireOctets(cible, "ancien");
        const QList<Changes> enregistrements = centEnregistrements();
        const BaseExportee base(texte(enregistrements));
        constexpr qint64 Pas = 16 * 1024;
        for (qint64 libre = 0;; libre += Pas) {
            QVERIFY2(libre < 16 * 1024 * 1024, "no room is ever enough");
            disque.remplir(libre);
            const Resultat<qsizetype> r = CreerXLS(cible, base.enregistrements(), {});
            if (r.ok()) {
                QVERIFY2(Classeur::lisible(cible), qPrintable(QStringLiteral("%1 bytes free").arg(libre)));
                QCOMPARE(Classeur(cible).lignes(), enregistrements.size() + 1);
                break;
            }
            const QString message = r.erreur.message(Langue::Fr);
            QVERIFY2(message.contains(QStringLiteral("disque plein"))
                         && message.contains(QStringLiteral("classeur.xlsx")),
                     qPrintable(message));
            QCOMPARE(lireOctets(cible), QByteArray("ancien"));
        }
    }

    // Another copy of the program started while a workbook is written (its start removes the
    // working folders that killed runs left) takes nothing of the export's, whose workbook and
    // library's files are the run's own: the workbook is written whole. Where the working folder
    // or the workbook made there goes all the same, the export says so, naming the target, the
    // reason and what went, and the target stays as it was. Each happens as the library opens its
    // first file there, or as the workbook made is opened to be read back.
    void pendantUneAutreCopie_data()
    {
        QTest::addColumn<Pendant>("pendant");
        QTest::addRow("another copy of the program starts") << Pendant::AutreCopie;
        QTest::addRow("the working folder removed") << Pendant::DossierRetire;
        QTest::addRow("the workbook made removed before it is read back") << Pendant::ClasseurRetire;
    }
    void pendantUneAutreCopie()
    {
        QFETCH(Pendant, pendant);
        EnvironnementTest env;
        const ZoneTemporaire zone(env.chemin(QStringLiteral("zone")));
        // As the program runs: Qt names what it makes after the program.
        const QString nom = QCoreApplication::applicationName();
        const auto remettre = qScopeGuard([&nom] { QCoreApplication::setApplicationName(nom); });
        QCoreApplication::setApplicationName(QStringLiteral("trevolux"));
        const QString cible = env.chemin(QStringLiteral("classeur.xlsx"));
        ecrireOctets(cible, "ancien");
        const QList<Changes> enregistrements = centEnregistrements();
        const BaseExportee base(texte(enregistrements));
        // The run has its folder once it has shown a sheet.
        const Resultat<QString> dossier = DossierExecution::obtenir();
        QVERIFY(dossier.ok());

        QString retire;
        std::unique_ptr<ProgrammeExterne> copie;
        const QString guet = pendant == Pendant::ClasseurRetire ? *dossier.valeur + QStringLiteral("/Classeur.xlsx")
                                                                : env.chemin(QString());
        GuetOuverture::guetter(guet, [&](const QString &ouvert) {
            switch (pendant) {
            case Pendant::AutreCopie:
                copie = std::make_unique<ProgrammeExterne>(
                    QStringLiteral(TREVOLUX_PROGRAMME), QStringList(),
                    QStringList{QStringLiteral("XDG_CONFIG_HOME=") + env.chemin(QStringLiteral("config")),
                                QStringLiteral("TREVOLUX_DEMARRAGE_SEUL=1")});
                QVERIFY(copie->attendre(60000));
                break;
            case Pendant::DossierRetire:
                retire = QFileInfo(ouvert).path();
                QVERIFY(QDir(retire).removeRecursively());
                break;
            case Pendant::ClasseurRetire:
                retire = ouvert;
                QVERIFY(QFile::remove(retire));
                break;
            }
        });
        const Resultat<qsizetype> r = CreerXLS(cible, base.enregistrements(), {});
        GuetOuverture::arreter();

        const QString message = r.ok() ? QString() : r.erreur.message(Langue::Fr);
        if (pendant == Pendant::AutreCopie) {
            QVERIFY2(copie, "the library opened no file in the folders of the test");
            QVERIFY2(copie->code() == 0, copie->erreurs().constData());
            QVERIFY2(r.ok(), qPrintable(message));
            QCOMPARE(Classeur(cible).lignes(), enregistrements.size() + 1);
            return;
        }
        QVERIFY2(!retire.isEmpty(), "nothing was opened where it was watched");
        QVERIFY(!r.ok());
        for (const QString &nomme :
             {QDir::toNativeSeparators(cible), QStringLiteral("fichier introuvable"), QDir::toNativeSeparators(retire)})
            QVERIFY2(message.contains(nomme), qPrintable(message));
        QCOMPARE(lireOctets(cible), QByteArray("ancien"));
    }

    // A failed write names the target and leaves an old one whole.
    void echecEcriture()
    {
        EnvironnementTest env;
        const QString cible = env.chemin(QStringLiteral("classeur.xlsx"));
        ecrireOctets(cible, "ancien");
        const BaseExportee base(texte({{}}));
        Resultat<qsizetype> r = [&] {
            const EchecEcriture plein(1000);
            return CreerXLS(cible, base.enregistrements(), {});
        }();
        QVERIFY(!r.ok());
        QCOMPARE(r.erreur.cause(), Erreur::Cause::EcritureImpossible);
        QVERIFY(r.erreur.message(Langue::Fr).contains(QStringLiteral("classeur.xlsx")));
        QCOMPARE(lireOctets(cible), QByteArray("ancien"));
    }
};

QTEST_GUILESS_MAIN(TestCreerXLS)
#include "TestCreerXLS.moc"
