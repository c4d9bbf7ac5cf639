#include "CiblesProgramme.h"
#include "EnvironnementTest.h"
#include "FichesPage.h"
#include "LecturePdf.h"

#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"
#include "sheetpdf/LotPdf.h"
#include "sheetpdf/TextesFichePdf.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// What the run shows, as a list of events.
class SuiviMemoire : public SuiviLotPdf
{
public:
    // clang-format off
    void ficheLue(const QString &fiche, const FicheLue &) override { evenements << QStringLiteral("lue ") + QFileInfo(fiche).fileName(); }
    void debutPdf(const QString &cible) override { evenements << QStringLiteral("début ") + QFileInfo(cible).fileName(); }
    void finPdf(const Erreur &erreur) override { evenements << (erreur ? QStringLiteral("échec") : QStringLiteral("fin")); }
    // clang-format on

    QStringList evenements;
};

// The full sheet numbered after the file's name; "sans-joint" without its joint type.
void ecrireFiche(const QString &chemin, bool images = true)
{
    FicheParametres f = ficheComplete().fiche;
    if (!images)
        f.images = {};
    f.comboMAG[ChampMAG::NumeroParam] = QFileInfo(chemin).completeBaseName();
    if (f.comboMAG[ChampMAG::NumeroParam] == QLatin1String("sans-joint"))
        f.comboMAG[ChampMAG::TypeJoint].clear();
    if (!EnregistrerFiche(chemin, f))
        qFatal("cannot write the fixture");
}

ReglagesLot reglages()
{
    ReglagesLot r;
    r.couleur = QStringLiteral("jaune");
    r.page.date = QDate(2024, 3, 5);
    return r;
}

QString titre(const QString &pdf)
{
    const QString info = QString::fromUtf8(
        executer(programme(QStringLiteral("pdfinfo")), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf}));
    const qsizetype debut = info.indexOf(QLatin1String("Title:")) + 6;
    return info.mid(debut, info.indexOf(u'\n', debut) - debut).trimmed();
}

QStringList noms(const QStringList &chemins)
{
    QStringList n;
    for (const QString &c : chemins)
        n << QFileInfo(c).fileName();
    return n;
}

QStringList nomsFiches(const QList<BilanLot::Incident> &incidents)
{
    QStringList n;
    for (const BilanLot::Incident &i : incidents)
        n << QFileInfo(i.fiche).fileName();
    return n;
}

} // namespace

class TestLotPdf : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<EnvironnementTest>();
        m_dossier = m_env->chemin(QStringLiteral("fiches"));
        QDir().mkpath(m_dossier);
    }
    void cleanup() { m_env.reset(); }

    // Each sheet's PDF beside it, named after it whatever the letter case of its extension, and
    // printed with its own values: a sheet that cannot be read is left out, never printed with
    // the sheet before it.
    void fichesConverties()
    {
        for (const char *nom : {"a.trvx", "B.TRVX", "c.Trvx"})
            ecrireFiche(fiche(nom));
        ecrireOctets(fiche("mauvaise.trvx"), "damaged");
        SuiviMemoire hote;
        const BilanLot bilan = convertirLot({fiche("a.trvx"), fiche("B.TRVX"), fiche("mauvaise.trvx"), fiche("c.Trvx")},
                                            {}, reglages(), hote);
        QCOMPARE(noms(bilan.ecrits), (QStringList{"a.pdf", "B.pdf", "c.pdf"}));
        QCOMPARE(nomsFiches(bilan.ignorees), QStringList{"mauvaise.trvx"});
        QCOMPARE(bilan.ignorees[0].erreur.cause(), Erreur::Cause::FichierEndommage);
        QVERIFY(bilan.echouees.isEmpty());
        QCOMPARE(hote.evenements,
                 (QStringList{"lue a.trvx", "début a.pdf", "fin", "lue B.TRVX", "début B.pdf", "fin", "lue c.Trvx",
                              "début c.pdf", "fin"}));
        QCOMPARE(titre(fiche("B.pdf")), QStringLiteral("Fiche Paramètre JOB B"));
        QCOMPARE(titre(fiche("c.pdf")), QStringLiteral("Fiche Paramètre JOB c"));
        QVERIFY(!QFileInfo::exists(fiche("mauvaise.pdf")));
        QVERIFY(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        VERIFIER_QPDF(fiche("a.pdf"));
    }

    // Gone, or named like its own PDF: left out without being read, and untouched.
    void fichesLaisseesDeCote()
    {
        ecrireFiche(fiche("x.PDF"));
        const QByteArray octets = lireOctets(fiche("x.PDF"));
        SuiviMemoire hote;
        const BilanLot bilan = convertirLot({fiche("partie.trvx"), fiche("x.PDF")}, {}, reglages(), hote);
        QCOMPARE(nomsFiches(bilan.ignorees), (QStringList{"partie.trvx", "x.PDF"}));
        QCOMPARE(bilan.ignorees[0].erreur.cause(), Erreur::Cause::FichierAbsent);
        QCOMPARE(bilan.ignorees[1].erreur.cause(), Erreur::Cause::Refus);
        QVERIFY(hote.evenements.isEmpty());
        QCOMPARE(lireOctets(fiche("x.PDF")), octets);
    }

    // A PDF that cannot be written is reported and the run goes on; an old PDF is replaced only
    // by a complete new one.
    void pdfNonEcrits()
    {
        for (const char *nom : {"a.trvx", "b.trvx", "d.trvx"})
            ecrireFiche(fiche(nom), false);
        ecrireOctets(fiche("d.pdf"), "old read-only PDF"); // nothing can be written in its place
        QVERIFY(QFile::setPermissions(fiche("d.pdf"), QFile::ReadOwner));
        ecrireOctets(fiche("a.pdf"), "old PDF");
        SuiviMemoire hote;
        BilanLot bilan;
        {
            // The sheet's members, a few kilobytes, are unpacked; its PDF is not written.
            const EchecEcriture echec(8000);
            bilan = convertirLot({fiche("a.trvx")}, {}, reglages(), hote);
        }
        QCOMPARE(nomsFiches(bilan.echouees), QStringList{"a.trvx"});
        QCOMPARE(lireOctets(fiche("a.pdf")), QByteArray("old PDF"));
        QCOMPARE(hote.evenements, (QStringList{"lue a.trvx", "début a.pdf", "échec"}));

        bilan = convertirLot({fiche("d.trvx"), fiche("a.trvx"), fiche("b.trvx")}, {}, reglages(), hote);
        QCOMPARE(nomsFiches(bilan.echouees), QStringList{"d.trvx"});
        QCOMPARE(bilan.echouees[0].erreur.cause(), Erreur::Cause::EcritureImpossible);
        QVERIFY(bilan.echouees[0].erreur.message(Langue::Fr).contains(QDir::toNativeSeparators(fiche("d.pdf"))));
        QCOMPARE(noms(bilan.ecrits), (QStringList{"a.pdf", "b.pdf"}));
        QVERIFY(lireOctets(fiche("a.pdf")).startsWith("%PDF-1.5"));
        QCOMPARE(lireOctets(fiche("d.pdf")), QByteArray("old read-only PDF"));
    }

    // A sheet whose PDF cannot be written is named as it is in the summary, also when its name
    // holds what a placeholder looks like.
    void pdfNonEcritNommeTelQuel()
    {
        ecrireFiche(fiche("d %1 %2.trvx"), false);
        ecrireOctets(fiche("d %1 %2.pdf"), "old read-only PDF");
        QVERIFY(QFile::setPermissions(fiche("d %1 %2.pdf"), QFile::ReadOwner));
        SuiviMemoire hote;
        const BilanLot bilan = convertirLot({fiche("d %1 %2.trvx")}, {}, reglages(), hote);
        QCOMPARE(nomsFiches(bilan.echouees), QStringList{"d %1 %2.trvx"});
        const QString nom = QDir::toNativeSeparators(fiche("d %1 %2.pdf"));
        const QString message = bilan.echouees[0].erreur.message(Langue::Fr);
        QVERIFY2(message.startsWith(QStringLiteral("La fiche PDF ") + nom + QStringLiteral(" n'a pas été créée : ")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("« ") + nom + QStringLiteral(" »")), qPrintable(message));
    }

    void fichiersDuProgramme_data() { CiblesProgramme::tableau(ProduitExport::Document, false); }
    // A sheet whose PDF would replace one of the program's files, a sheet or a database is left
    // out before it is read, and that file keeps its bytes, as does every other; a plain file
    // named as the PDF is replaced.
    void fichiersDuProgramme()
    {
        QFETCH(CiblesProgramme::Cible, cas);
        QFETCH(QString, refus);
        const CiblesProgramme cibles(m_env->chemin(QStringLiteral("Archives")), m_dossier);
        ecrireFiche(fiche("x.trvx"));
        const QString pdf = cibles.cible(cas, QStringLiteral("x.pdf"));
        const auto autres = cibles.octets(pdf);
        const QByteArray ancien = lireOctets(pdf);
        SuiviMemoire hote;

        const BilanLot bilan = convertirLot({fiche("x.trvx")}, cibles.fichiers(), reglages(), hote);
        QCOMPARE(cibles.octets(pdf), autres);
        if (refus.isEmpty()) {
            QCOMPARE(noms(bilan.ecrits), QStringList{"x.pdf"});
            QVERIFY(lireOctets(pdf).startsWith("%PDF-1.5"));
            return;
        }
        QCOMPARE(nomsFiches(bilan.ignorees), QStringList{"x.trvx"});
        const QString texte = bilan.ignorees[0].erreur.message(Langue::Fr);
        QVERIFY2(texte.contains(refus) && texte.contains(QDir::toNativeSeparators(pdf)), qPrintable(texte));
        QVERIFY(hote.evenements.isEmpty());
        QVERIFY(bilan.ecrits.isEmpty());
        QCOMPARE(lireOctets(pdf), ancien);
    }

    // A sheet whose joint picture cannot be found is printed without it and named in the summary.
    void imageDeJointIntrouvable()
    {
        ecrireFiche(fiche("sans-joint.trvx"));
        ecrireFiche(fiche("a.trvx"));
        SuiviMemoire hote;
        const BilanLot bilan = convertirLot({fiche("sans-joint.trvx"), fiche("a.trvx")}, {}, reglages(), hote);
        QCOMPARE(bilan.ecrits.size(), 2);
        QCOMPARE(noms(bilan.sansImageJoint), QStringList{"sans-joint.trvx"});
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    // A sheet holding a picture that cannot be decoded is printed without it, and the summary
    // names the sheet and the picture: the run asks nothing.
    void imagesIllisibles()
    {
        ecrireFiche(fiche("a.trvx"));
        const auto membres = ConteneurFiche::desassembler(lireOctets(fiche("a.trvx")));
        QVERIFY(membres);
        QList<MembreConteneur> abime;
        for (MembreConteneur m : *membres) {
            if (m.nom == MembreFiche::image(FicheParametres::Macro))
                m.donnees = QByteArray("macro?");
            abime.append(m);
        }
        ecrireOctets(fiche("b.trvx"), ConteneurFiche::assembler(abime).value());
        SuiviMemoire hote;
        const BilanLot bilan = convertirLot({fiche("b.trvx"), fiche("a.trvx")}, {}, reglages(), hote);
        QCOMPARE(noms(bilan.ecrits), (QStringList{"b.pdf", "a.pdf"}));
        QCOMPARE(hote.evenements,
                 (QStringList{"lue b.trvx", "début b.pdf", "fin", "lue a.trvx", "début a.pdf", "fin"}));
        QCOMPARE(bilan.imagesIllisibles.size(), 1);
        QCOMPARE(QFileInfo(bilan.imagesIllisibles[0].fiche).fileName(), QStringLiteral("b.trvx"));
        QCOMPARE(bilan.imagesIllisibles[0].images, QList<int>{FicheParametres::Macro});
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    // Each page carries the values derived from its own sheet: a sheet whose travel speed gives
    // no wire or cost prints none, even right after a sheet that had them.
    void valeursDeChaqueFiche()
    {
        ReglagesLot r = reglages();
        r.page.prix = {4.5, 0.0089, 0.0065, QStringLiteral("€"), Langue::Fr};
        r.page.afficherCouts = true;
        FicheParametres f = ficheComplete().fiche;
        f.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("1");
        QVERIFY(EnregistrerFiche(fiche("a.trvx"), f));
        f.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("2");
        f.comboMAG[ChampMAG::VitesseSoudage] = QStringLiteral("0");
        QVERIFY(EnregistrerFiche(fiche("b.trvx"), f));
        SuiviMemoire hote;
        QCOMPARE(convertirLot({fiche("a.trvx"), fiche("b.trvx")}, {}, r, hote).ecrits.size(), 2);
        const QString a = textesPage(motsPage(fiche("a.pdf"))).join(u' ');
        QVERIFY2(a.contains(QStringLiteral("(Poids ")) && a.contains(QStringLiteral("(Coût ")), qPrintable(a));
        const QString b = textesPage(motsPage(fiche("b.pdf"))).join(u' ');
        QVERIFY2(!b.contains(QStringLiteral("(Poids ")) && !b.contains(QStringLiteral("(Coût ")), qPrintable(b));
    }

    void bilan_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("texte");
        QTest::addRow("French")
            << Langue::Fr
            << "Fiches PDF créées : 2\r\n\r\nFiches non converties :\r\n- Fichier introuvable : /f/x.trvx\r\n\r\n"
               "Fiches PDF non créées :\r\n- Écriture impossible : /f/d.pdf (disque plein)\r\n\r\n"
               "Créées sans leur image de joint (image introuvable : sélectionnez un type d'assemblage, ou "
               "réinstallez le logiciel) :\r\n- a.trvx\r\n\r\n"
               "Créées sans leurs images qui ne peuvent pas être lues :\r\n- b.trvx (la photo coupe macro, le logo)";
        QTest::addRow("English")
            << Langue::En
            << "PDF sheets written: 2\r\n\r\nSheets not converted:\r\n- File not found: /f/x.trvx\r\n\r\n"
               "PDF sheets not written:\r\n- Cannot write: /f/d.pdf (disque plein)\r\n\r\n"
               "Written without their joint picture (picture not found: choose a joint type, or reinstall the "
               "program):\r\n- a.trvx\r\n\r\n"
               "Written without their pictures that cannot be read:\r\n- b.trvx (the macro-cut photo, the logo)";
    }
    void bilan()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, texte);
        BilanLot b;
        b.ecrits = QStringList{"/f/a.pdf", "/f/b.pdf"};
        b.ignorees.append({QStringLiteral("/f/x.trvx"), Erreur::fichierAbsent(QStringLiteral("/f/x.trvx"))});
        b.echouees.append({QStringLiteral("/f/d.trvx"),
                           Erreur::ecriture(QStringLiteral("/f/d.pdf"), QStringLiteral("disque plein"))});
        b.sansImageJoint = QStringList{"/f/a.trvx"};
        b.imagesIllisibles.append({QStringLiteral("/f/b.trvx"), {FicheParametres::Macro, FicheParametres::Logo}});
        const Message m = TextesFichePdf::bilan(langue, b);
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.icone, Icone::Exclamation);

        BilanLot seule;
        seule.ecrits = QStringList{"/f/a.pdf"};
        const Message reussi = TextesFichePdf::bilan(langue, seule);
        // clang-format off
        QCOMPARE(reussi.texte, langue == Langue::En ? QStringLiteral("PDF sheets written: 1")
                                                             : QStringLiteral("Fiches PDF créées : 1"));
        // clang-format on
        QCOMPARE(reussi.icone, Icone::Information);
    }

private:
    QString fiche(const char *nom) const { return m_dossier + u'/' + QLatin1String(nom); }

    std::unique_ptr<EnvironnementTest> m_env;
    QString m_dossier;
};

QTEST_MAIN(TestLotPdf)
#include "TestLotPdf.moc"
