#include "EnvironnementTest.h"
#include "FichesPage.h"
#include "LecturePdf.h"

#include "sheetpdf/LotPdf.h"
#include "sheetpdf/TextesFichePdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// Sheets as the window would read them: a file holding "damaged" cannot be read; any other
// becomes the full sheet numbered after the file's name.
class HoteMemoire : public HoteLotPdf
{
public:
    Resultat<EntreePage> lireFiche(const QString &chemin) override
    {
        lues << QFileInfo(chemin).fileName();
        if (lireOctets(chemin).startsWith("damaged"))
            return Erreur::endommage(chemin);
        EntreePage e = ficheComplete();
        e.fiche.comboMAG[ChampMAG::NumeroParam] = QFileInfo(chemin).completeBaseName();
        if (e.fiche.comboMAG[ChampMAG::NumeroParam] == QLatin1String("sans-joint"))
            e.fiche.comboMAG[ChampMAG::TypeJoint].clear();
        return e;
    }
    void debutPdf(const QString &cible) override { evenements << QStringLiteral("début ") + QFileInfo(cible).fileName(); }
    void finPdf(const Erreur &erreur) override { evenements << (erreur ? QStringLiteral("échec") : QStringLiteral("fin")); }

    QStringList lues;
    QStringList evenements;
};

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
        for (const char *nom : {"a.trvx", "B.TRVX", "mauvaise.trvx", "c.Trvx"})
            ecrireOctets(fiche(nom), QByteArray(nom) == "mauvaise.trvx" ? "damaged" : "sheet");
        HoteMemoire hote;
        const BilanLot bilan =
            convertirLot({fiche("a.trvx"), fiche("B.TRVX"), fiche("mauvaise.trvx"), fiche("c.Trvx")}, hote);
        QCOMPARE(noms(bilan.ecrits), (QStringList{"a.pdf", "B.pdf", "c.pdf"}));
        QCOMPARE(nomsFiches(bilan.ignorees), QStringList{"mauvaise.trvx"});
        QCOMPARE(bilan.ignorees[0].erreur.cause(), Erreur::Cause::FichierEndommage);
        QVERIFY(bilan.echouees.isEmpty());
        QCOMPARE(hote.evenements, (QStringList{"début a.pdf", "fin", "début B.pdf", "fin", "début c.pdf", "fin"}));
        QCOMPARE(titre(fiche("B.pdf")), QStringLiteral("Fiche Paramètre JOB B"));
        QCOMPARE(titre(fiche("c.pdf")), QStringLiteral("Fiche Paramètre JOB c"));
        QVERIFY(!QFileInfo::exists(fiche("mauvaise.pdf")));
        QCOMPARE(lireOctets(fiche("B.TRVX")), QByteArray("sheet"));
        VERIFIER_QPDF(fiche("a.pdf"));
    }

    // Gone, or named like its own PDF: left out without being read, and untouched.
    void fichesLaisseesDeCote()
    {
        ecrireOctets(fiche("x.PDF"), "sheet");
        HoteMemoire hote;
        const BilanLot bilan = convertirLot({fiche("partie.trvx"), fiche("x.PDF")}, hote);
        QCOMPARE(nomsFiches(bilan.ignorees), (QStringList{"partie.trvx", "x.PDF"}));
        QCOMPARE(bilan.ignorees[0].erreur.cause(), Erreur::Cause::FichierAbsent);
        QCOMPARE(bilan.ignorees[1].erreur.cause(), Erreur::Cause::Refus);
        QVERIFY(hote.lues.isEmpty());
        QCOMPARE(lireOctets(fiche("x.PDF")), QByteArray("sheet"));
    }

    // A PDF that cannot be written is reported and the run goes on; an old PDF is replaced only
    // by a complete new one.
    void pdfNonEcrits()
    {
        for (const char *nom : {"a.trvx", "b.trvx", "d.trvx"})
            ecrireOctets(fiche(nom), "sheet");
        QVERIFY(QDir().mkpath(fiche("d.pdf"))); // nothing can be written in its place
        ecrireOctets(fiche("a.pdf"), "old PDF");
        HoteMemoire hote;
        BilanLot bilan;
        {
            const EchecEcriture echec(100);
            bilan = convertirLot({fiche("a.trvx")}, hote);
        }
        QCOMPARE(nomsFiches(bilan.echouees), QStringList{"a.trvx"});
        QCOMPARE(lireOctets(fiche("a.pdf")), QByteArray("old PDF"));
        QCOMPARE(hote.evenements, (QStringList{"début a.pdf", "échec"}));

        bilan = convertirLot({fiche("d.trvx"), fiche("a.trvx"), fiche("b.trvx")}, hote);
        QCOMPARE(nomsFiches(bilan.echouees), QStringList{"d.trvx"});
        QCOMPARE(bilan.echouees[0].erreur.cause(), Erreur::Cause::EcritureImpossible);
        QVERIFY(bilan.echouees[0].erreur.message(QStringLiteral("Fr")).contains(QDir::toNativeSeparators(fiche("d.pdf"))));
        QCOMPARE(noms(bilan.ecrits), (QStringList{"a.pdf", "b.pdf"}));
        QVERIFY(lireOctets(fiche("a.pdf")).startsWith("%PDF-1.5"));
        QVERIFY(QFileInfo(fiche("d.pdf")).isDir());
        QVERIFY(QDir(fiche("d.pdf")).isEmpty());
    }

    // A sheet whose joint picture cannot be found is printed without it and named in the summary.
    void imageDeJointIntrouvable()
    {
        ecrireOctets(fiche("sans-joint.trvx"), "sheet");
        ecrireOctets(fiche("a.trvx"), "sheet");
        HoteMemoire hote;
        const BilanLot bilan = convertirLot({fiche("sans-joint.trvx"), fiche("a.trvx")}, hote);
        QCOMPARE(bilan.ecrits.size(), 2);
        QCOMPARE(noms(bilan.sansImageJoint), QStringList{"sans-joint.trvx"});
        QVERIFY(m_env->dialogues.messages().isEmpty());
    }

    void bilan_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("texte");
        QTest::addRow("French")
            << "Fr"
            << "Fiches PDF créées : 2\r\n\r\nFiches non converties :\r\n- Fichier introuvable : /f/x.trvx\r\n\r\n"
               "Fiches PDF non créées :\r\n- Écriture impossible : /f/d.pdf (disque plein)\r\n\r\n"
               "Créées sans leur image de joint (image introuvable : sélectionnez un type d'assemblage, ou "
               "réinstallez le logiciel) :\r\n- a.trvx";
        QTest::addRow("English")
            << "En"
            << "PDF sheets written: 2\r\n\r\nSheets not converted:\r\n- File not found: /f/x.trvx\r\n\r\n"
               "PDF sheets not written:\r\n- Cannot write: /f/d.pdf (disque plein)\r\n\r\n"
               "Written without their joint picture (picture not found: choose a joint type, or reinstall the "
               "program):\r\n- a.trvx";
    }
    void bilan()
    {
        QFETCH(QString, langue);
        QFETCH(QString, texte);
        BilanLot b;
        b.ecrits = QStringList{"/f/a.pdf", "/f/b.pdf"};
        b.ignorees.append({QStringLiteral("/f/x.trvx"), Erreur::fichierAbsent(QStringLiteral("/f/x.trvx"))});
        b.echouees.append({QStringLiteral("/f/d.trvx"), Erreur::ecriture(QStringLiteral("/f/d.pdf"), QStringLiteral("disque plein"))});
        b.sansImageJoint = QStringList{"/f/a.trvx"};
        const Message m = TextesFichePdf::bilan(langue, b);
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.icone, Icone::Exclamation);

        const Message reussi = TextesFichePdf::bilan(langue, BilanLot{{"/f/a.pdf"}, {}, {}, {}});
        QCOMPARE(reussi.texte, langue == QLatin1String("En") ? QStringLiteral("PDF sheets written: 1")
                                                             : QStringLiteral("Fiches PDF créées : 1"));
        QCOMPARE(reussi.icone, Icone::Information);
    }

private:
    QString fiche(const char *nom) const { return m_dossier + u'/' + QLatin1String(nom); }

    std::unique_ptr<EnvironnementTest> m_env;
    QString m_dossier;
};

QTEST_MAIN(TestLotPdf)
#include "TestLotPdf.moc"
