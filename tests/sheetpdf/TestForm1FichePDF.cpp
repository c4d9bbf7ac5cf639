#include "CiblesProgramme.h"
#include "DisquePlein.h"
#include "FenetreTest.h"
#include "FichesPage.h"
#include "ImageEncodee.h"
#include "LecturePdf.h"
#include "Utilisateur.h"

#include "picklists/FichierListe.h"
#include "platform/OuvertureDocument.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Frm_Options.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/FichiersRecents.h"
#include "sheetfile/ListesFichiers.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "sheetpdf/Dlg_PDF.h"
#include "widgets/BoiteCombo.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <unistd.h>

Q_DECLARE_METATYPE(Icone)

namespace {

const char *const kMenusPendantPDF[] = {"mnuFichier",       "mnuEdition", "mnuModifListe",
                                        "mnuNomValidation", "mnuAide",    "mnuOption"};

QString titrePdf(const QString &pdf)
{
    const QString info = QString::fromUtf8(
        executer(programme(QStringLiteral("pdfinfo")), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf}));
    const qsizetype debut = info.indexOf(QLatin1String("Title:")) + 6;
    return info.mid(debut, info.indexOf(u'\n', debut) - debut).trimmed();
}

// A sheet file on disk, numbered.
QString ficheSurDisque(const QString &chemin, const QString &numero)
{
    FicheParametres f = ficheComplete().fiche;
    f.comboMAG[ChampMAG::NumeroParam] = numero;
    if (!EnregistrerFiche(chemin, f))
        qFatal("cannot write the fixture");
    return chemin;
}

// Every value of the settings file, by key.
QMap<QString, QVariant> reglages(const QString &fichier)
{
    QSettings ini(fichier, QSettings::IniFormat);
    QMap<QString, QVariant> valeurs;
    for (const QString &cle : ini.allKeys())
        valeurs.insert(cle, ini.value(cle));
    return valeurs;
}

} // namespace

class TestForm1FichePDF : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_t = std::make_unique<FenetreTest>();
        m_t->f.poserFiche(ficheComplete().fiche);
        m_t->s.MemoriserFiche();
        m_t->s.Mem_ChangeDonnee = false; // the options set above count as changes
        m_dossier = m_t->env.chemin(QStringLiteral("pdf"));
        QDir().mkpath(m_dossier);
        ReglagesRegistre::ecrire(CleRegistre::CPDF, m_dossier + QStringLiteral("/ancien.pdf"));
    }
    void cleanup() { m_t.reset(); }

    // Ctrl+P, and Ctrl+N given at once: the PDF is the sheet's, New waits for it to be written.
    void ctrlPPuisUneAutreCommande()
    {
        m_t->afficher();
        const QString cible = m_dossier + QStringLiteral("/fiche 12.pdf");
        m_t->env.dialogues.choisir(cible);
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_P);
        Utilisateur::raccourci(Qt::CTRL | Qt::Key_N);
        Utilisateur::livrer();
        QCOMPARE(titrePdf(cible), QStringLiteral("Fiche Paramètre JOB 12"));
        VERIFIER_QPDF(cible);
    }

    // Ctrl+P asks for the file in the folder of the last PDF, writes it, remembers it, and shows
    // the banner for two seconds with the menus held.
    void ctrlPEcritLeFichier()
    {
        Form1 &f = m_t->f;
        SondeForm1 &s = m_t->s;
        m_t->afficher();
        const QString cible = m_dossier + QStringLiteral("/fiche 12.pdf");
        m_t->env.dialogues.choisir(cible);
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);

        QCOMPARE(m_t->env.dialogues.dialoguesFichier().size(), 1);
        const DialogueFichier &d = m_t->env.dialogues.dialoguesFichier().first();
        QCOMPARE(d.sorte, DialogueFichier::Sorte::Enregistrer);
        QCOMPARE(d.titre, QStringLiteral("Sauver une Fiche Paramètre MIG/MAG au format pdf"));
        QCOMPARE(d.nomPropose, QStringLiteral("Trevolux_12"));
        QCOMPARE(QDir(d.dossierDepart).absolutePath(), QDir(m_dossier).absolutePath());
        QCOMPARE(titrePdf(cible), QStringLiteral("Fiche Paramètre JOB 12"));
        VERIFIER_QPDF(cible);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::CPDF), cible);
        QCOMPARE(s.str_CheminCreerPDF, cible);
        QVERIFY(m_t->env.dialogues.messages().isEmpty());

        QVERIFY(s.Frm_FichePDFok->isVisible());
        QCOMPARE(s.Lbl_FichePDF->text(), QStringLiteral("Création de la fiche *.pdf terminée"));
        QCOMPARE(s.Frm_FichePDFok->y(), 4800 / 15);
        QVERIFY(commande().Timer_FichePDF->isActive());
        for (const char *menu : kMenusPendantPDF)
            QVERIFY2(!s.mnu(QLatin1String(menu))->isEnabled(), menu);
        // While the menus are held, Ctrl+P starts nothing.
        QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(m_t->env.dialogues.dialoguesFichier().size(), 1);
        QTRY_VERIFY(!s.Frm_FichePDFok->isVisible());
        QVERIFY(!commande().Timer_FichePDF->isActive());
        for (const char *menu : kMenusPendantPDF)
            QVERIFY2(s.mnu(QLatin1String(menu))->isEnabled(), menu);
        // Without an archive folder the database menus stay off.
        QVERIFY(!s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled());
        QVERIFY(!s.mnu(QStringLiteral("mnuArchiverFiche"))->isEnabled());
    }

    // With an archive folder the database menus come back too.
    void menusDesBasesRendus()
    {
        SondeForm1 &s = m_t->s;
        s.str_AdresseArchive = m_t->env.chemin(QStringLiteral("archives"));
        QDir().mkpath(s.str_AdresseArchive);
        s.OptionsAdresseArchive();
        m_t->env.dialogues.choisir(m_dossier + QStringLiteral("/a.pdf"));
        s.mnu(QStringLiteral("mnuPDF"))->trigger();
        QVERIFY(!s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled());
        commande().Timer_FichePDF_Timer();
        QVERIFY(s.mnu(QStringLiteral("mnuBaseDonnee"))->isEnabled());
        QVERIFY(s.mnu(QStringLiteral("mnuArchiverFiche"))->isEnabled());
    }

    void fichiersDuProgramme_data() { CiblesProgramme::tableau(ProduitExport::Document); }
    // The PDF replaces no file of the program, no sheet and no database, whatever the path given:
    // it is said, naming the file, before anything is written or remembered, and every file keeps
    // its bytes. A plain file is replaced.
    void fichiersDuProgramme()
    {
        QFETCH(CiblesProgramme::Cible, cas);
        QFETCH(QString, refus);
        SondeForm1 &s = m_t->s;
        const CiblesProgramme cibles(m_t->env.chemin(QStringLiteral("archives")), m_dossier);
        s.str_AdresseArchive = cibles.dossierArchive;
        s.str_CheminTravail[SlotTravail::FicheEnCours] = cibles.ficheOuverte;
        const QString cible = cibles.cible(cas, QStringLiteral("fiche.trvx"));
        const auto autres = cibles.octets(cible);
        const QByteArray ancienne = lireOctets(cible);
        m_t->env.dialogues.choisir(cible);
        s.mnu(QStringLiteral("mnuPDF"))->trigger();

        QCOMPARE(cibles.octets(cible), autres);
        if (refus.isEmpty()) {
            QVERIFY(lireOctets(cible).startsWith("%PDF-1.5"));
            return;
        }
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        const QString texte = m_t->env.dialogues.dernierTexte();
        QVERIFY2(texte.contains(refus) && texte.contains(QDir::toNativeSeparators(cible)), qPrintable(texte));
        QCOMPARE(lireOctets(cible), ancienne);
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::CPDF), m_dossier + QStringLiteral("/ancien.pdf"));
        QVERIFY(!s.Frm_FichePDFok->isVisible());
        QVERIFY(s.mnu(QStringLiteral("mnuFichier"))->isEnabled());
    }

    void nomPropose_data()
    {
        QTest::addColumn<QString>("fichier"); // the sheet's file; empty for a new sheet
        QTest::addColumn<QString>("numero");
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("nom");
        // clang-format off
        QTest::addRow("new sheet") << "" << "1-2-3" << Langue::Fr << "Trevolux_1-2-3";
        QTest::addRow("new blank sheet") << "" << "" << Langue::Fr << "Trevolux_Vierge";
        QTest::addRow("new blank sheet, English") << "" << "" << Langue::En << "Trevolux_Blank";
        QTest::addRow("saved sheet") << "Cordon 12.trvx" << "12" << Langue::Fr << "Cordon 12";
        QTest::addRow("saved sheet, short name") << "a.TRVX" << "12" << Langue::En << "a";
        // clang-format on
    }
    void nomPropose()
    {
        QFETCH(QString, fichier);
        QFETCH(QString, numero);
        QFETCH(Langue, langue);
        QFETCH(QString, nom);
        Form1 &f = m_t->f;
        SondeForm1 &s = m_t->s;
        s.str_Language = langue;
        s.ChoixLangue();
        s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
        if (!fichier.isEmpty()) {
            s.str_CheminTravail[SlotTravail::FicheEnCours] = m_t->env.chemin(fichier);
            f.setWindowTitle(fichier + QStringLiteral(" - VORN International"));
        }
        s.mnu(QStringLiteral("mnuPDF"))->trigger();
        QCOMPARE(m_t->env.dialogues.dialoguesFichier().value(0).nomPropose, nom);
    }

    // Cancelling the dialog writes nothing, remembers nothing and holds no menu.
    void annulerNeFaitRien()
    {
        SondeForm1 &s = m_t->s;
        m_t->env.dialogues.choisir(QString());
        s.mnu(QStringLiteral("mnuPDF"))->trigger();
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::CPDF), m_dossier + QStringLiteral("/ancien.pdf"));
        QVERIFY(QDir(m_dossier).isEmpty());
        QVERIFY(!s.Frm_FichePDFok->isVisible());
        QVERIFY(m_t->env.dialogues.messages().isEmpty());
        for (const char *menu : kMenusPendantPDF)
            QVERIFY2(s.mnu(QLatin1String(menu))->isEnabled(), menu);
    }

    // A PDF that cannot be written is said, naming the file; the banner goes, the menus come back,
    // and an old file stays whole. A folder in the way is refused before the page is made.
    void echecDEcriture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<Icone>("icone");
        QTest::addRow("a folder in the way") << "dossier"
                                             << "ne désigne pas un fichier ordinaire" << Icone::Information;
        QTest::addRow("a write that fails") << "echec"
                                            << "disque plein" << Icone::Critique;
        QTest::addRow("disk full") << "disque plein"
                                   << "disque plein" << Icone::Critique;
        QTest::addRow("read-only file") << "lecture seule"
                                        << "fichier en lecture seule" << Icone::Critique;
    }
    void echecDEcriture()
    {
        QFETCH(QString, cas);
        QFETCH(QString, raison);
        QFETCH(Icone, icone);
        SondeForm1 &s = m_t->s;
        std::optional<DisquePlein> disque;
        if (cas == u"disque plein") {
            disque.emplace(m_dossier);
            SAUTER_SANS_DISQUE_PLEIN(*disque);
        }
        const QString cible = m_dossier + QStringLiteral("/fiche.pdf");
        const bool ancien = cas != u"dossier";
        if (ancien)
            ecrireOctets(cible, "old PDF");
        else
            QDir().mkpath(cible);
        if (disque)
            disque->remplir();
        if (cas == u"lecture seule")
            QVERIFY(QFile::setPermissions(cible, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        m_t->env.dialogues.choisir(cible);
        {
            const EchecEcriture echec(cas == u"echec" ? 200 : -1);
            s.mnu(QStringLiteral("mnuPDF"))->trigger();
        }
        // Writes that fail after a few bytes fail the command's settings write too, which is said
        // first, once in the run.
        QCOMPARE(m_t->env.dialogues.messages().size(), cas == u"echec" ? 2 : 1);
        const Message &m = m_t->env.dialogues.messages().last();
        QVERIFY2(m.texte.contains(QDir::toNativeSeparators(cible)), qPrintable(m.texte));
        QVERIFY2(m.texte.contains(raison), qPrintable(m.texte));
        QCOMPARE(m.icone, icone);
        QVERIFY(!s.Frm_FichePDFok->isVisible());
        QVERIFY(!commande().Timer_FichePDF->isActive());
        for (const char *menu : kMenusPendantPDF)
            QVERIFY2(s.mnu(QLatin1String(menu))->isEnabled(), menu);
        if (ancien)
            QCOMPARE(lireOctets(cible), QByteArray("old PDF"));
        else
            QVERIFY(QDir(cible).isEmpty());
    }

    // A joint picture missing from the set is said once, and the page is written without it.
    void imageDeJointIntrouvable()
    {
        SondeForm1 &s = m_t->s;
        s.ComboMAG[ChampMAG::TypeJoint]->setTexte(QString());
        const QString cible = m_dossier + QStringLiteral("/fiche.pdf");
        m_t->env.dialogues.choisir(cible);
        s.mnu(QStringLiteral("mnuPDF"))->trigger();
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        QCOMPARE(m_t->env.dialogues.dernierTexte(),
                 QStringLiteral("Fichier image introuvable!\r\nSélectionnez un type d'assemblage\r\n\r\n"
                                "Ou réinstaller le logiciel SVP."));
        QCOMPARE(m_t->env.dialogues.messages().first().icone, Icone::Exclamation);
        QVERIFY(QFileInfo(cible).size() > 0);
    }

    // The run over a folder: a sheet with its extension in capitals is converted, a damaged sheet
    // and a sheet whose PDF cannot be written are named in the summary, and nothing else is
    // touched.
    void conversionParLot()
    {
        Form1 &f = m_t->f;
        SondeForm1 &s = m_t->s;
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        ficheSurDisque(dossier + QStringLiteral("/a.TRVX"), QStringLiteral("21"));
        ficheSurDisque(dossier + QStringLiteral("/c.trvx"), QStringLiteral("23"));
        ecrireOctets(dossier + QStringLiteral("/damaged.trvx"), "not a sheet");
        // The PDF cannot be written there.
        ecrireOctets(dossier + QStringLiteral("/c.pdf"), "old PDF");
        QVERIFY(QFile::setPermissions(dossier + QStringLiteral("/c.pdf"), QFile::ReadOwner));
        s.str_CheminCreerPDF = dossier + QStringLiteral("/a.TRVX");

        choisirDansLeDialogue([](Dlg_PDF &d) { d.listes()->Check_Tous->setChecked(true); });
        s.mnu(QStringLiteral("mnuPlusieursPDF"))->trigger();

        QCOMPARE(titrePdf(dossier + QStringLiteral("/a.pdf")), QStringLiteral("Fiche Paramètre JOB 21"));
        // clang-format off
        QCOMPARE(QDir(dossier).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase),
                 (QStringList{"a.pdf", "a.TRVX", "c.pdf", "c.trvx", "damaged.trvx"}));
        // clang-format on
        QCOMPARE(lireOctets(dossier + QStringLiteral("/c.pdf")), QByteArray("old PDF"));
        QCOMPARE(lireOctets(dossier + QStringLiteral("/damaged.trvx")), QByteArray("not a sheet"));

        QCOMPARE(m_t->env.dialogues.messages().size(), 1); // the summary alone
        const QString bilan = m_t->env.dialogues.dernierTexte();
        QVERIFY2(bilan.startsWith(QStringLiteral("Fiches PDF créées : 1")), qPrintable(bilan));
        QVERIFY2(bilan.contains(QStringLiteral("damaged.trvx")), qPrintable(bilan));
        QVERIFY2(bilan.contains(QDir::toNativeSeparators(dossier + QStringLiteral("/c.pdf"))), qPrintable(bilan));

        // The window holds the last sheet read; the next showing starts in its folder.
        QCOMPARE(f.windowTitle(), QStringLiteral("c.trvx - VORN International"));
        QCOMPARE(s.ComboMAG[ChampMAG::NumeroParam]->texte(), QStringLiteral("23"));
        QCOMPARE(s.str_CheminCreerPDF, dossier + QStringLiteral("/c.trvx"));
        QVERIFY(!s.Frm_FichePDFok->isVisible());
        for (const char *menu : kMenusPendantPDF)
            QVERIFY2(s.mnu(QLatin1String(menu))->isEnabled(), menu);
        QVERIFY(commande().Dlg_PDF().listes()->choix().estVide());
    }

    // Each sheet of a run is read into the window in turn, as Open reads it: the window shows it
    // under its name, it enters the recent files, and its values missing from the pick lists join
    // them, in the order of the run. The run changes no other setting than those of the recent
    // files and the PDF folder.
    void chaqueFicheDansLaFenetre()
    {
        Form1 &f = m_t->f;
        SondeForm1 &s = m_t->s;
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        QStringList fiches;
        for (const char *nom : {"a", "b", "c"}) {
            FicheParametres fiche = ficheComplete().fiche;
            fiche.comboMAG[ChampMAG::NumeroParam] = QString::number(fiches.size() + 1);
            fiche.combo[ChampEntete::Usine] = QStringLiteral("Usine ") + QLatin1String(nom);
            fiche.comboMAG[ChampMAG::Gaz] = QStringLiteral("Gaz ") + QLatin1String(nom);
            fiches << dossier + u'/' + QLatin1String(nom) + QStringLiteral(".trvx");
            QVERIFY(EnregistrerFiche(fiches.last(), fiche));
        }
        const QString ancienne = m_t->env.chemin(QStringLiteral("ancienne.trvx"));
        AffectFichierRecent(ancienne);
        const QString usine = m_t->env.fichierMenu(QStringLiteral("Usine"));
        const QString gaz = m_t->env.fichierMenu(QStringLiteral("GAZ"));
        const QStringList usinesAvant = FichierListe::lire(lireOctets(usine));
        const QStringList gazAvant = FichierListe::lire(lireOctets(gaz));
        QMap<QString, QVariant> reglagesAttendus = reglages(m_t->env.fichierReglages());
        QStringList titres;
        connect(&f, &QWidget::windowTitleChanged, &f, [&titres](const QString &titre) { titres << titre; });

        commande().ConvertirFichesPDF(fiches);

        QCOMPARE(
            titres,
            (QStringList{"a.trvx - VORN International", "b.trvx - VORN International", "c.trvx - VORN International"}));
        QCOMPARE(FichierListe::lire(lireOctets(usine)), (usinesAvant + QStringList{"USINE A", "USINE B", "USINE C"}));
        QCOMPARE(FichierListe::lire(lireOctets(gaz)), (gazAvant + QStringList{"Gaz a", "Gaz b", "Gaz c"}));
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->elements().count(QStringLiteral("Gaz a")), 1);
        QCOMPARE(LireFichiersRecents(), (std::array<QString, 4>{fiches[2], fiches[1], fiches[0], ancienne}));
        const std::pair<QString, QString> changes[] = {
            {CleRegistre::Recent1, fiches[2]}, {CleRegistre::Recent2, fiches[1]}, {CleRegistre::Recent3, fiches[0]},
            {CleRegistre::Recent4, ancienne},  {CleRegistre::Ouvrir, fiches[2]},  {CleRegistre::CPDF, fiches[2]}};
        for (const auto &[cle, valeur] : changes)
            reglagesAttendus.insert(cle, valeur);
        QCOMPARE(reglages(m_t->env.fichierReglages()), reglagesAttendus);
        QCOMPARE(m_t->env.dialogues.messages().size(), 1); // the summary alone
        QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], fiches[2]);
    }

    // A sheet whose picture cannot be decoded stops nothing and asks nothing: it is printed
    // without that picture, the run goes on, and the summary names the sheet and the picture.
    void imageIllisibleDansLeBilan()
    {
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        const QString bonne = ficheSurDisque(dossier + QStringLiteral("/a.trvx"), QStringLiteral("1"));
        const QString abimee = ficheSurDisque(dossier + QStringLiteral("/b.trvx"), QStringLiteral("2"));
        QList<MembreConteneur> membres = ConteneurFiche::desassembler(lireOctets(abimee)).value();
        for (MembreConteneur &m : membres)
            if (m.nom == MembreFiche::image(FicheParametres::Macro))
                m.donnees = QByteArray("macro?");
        ecrireOctets(abimee, ConteneurFiche::assembler(membres).value());

        commande().ConvertirFichesPDF({abimee, bonne});

        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        const QString bilan = m_t->env.dialogues.dernierTexte();
        QVERIFY2(bilan.startsWith(QStringLiteral("Fiches PDF créées : 2")), qPrintable(bilan));
        QVERIFY2(bilan.contains(QStringLiteral("b.trvx (la photo coupe macro)")), qPrintable(bilan));
        QCOMPARE(m_t->env.dialogues.messages().last().icone, Icone::Exclamation);
        QVERIFY(QFileInfo(dossier + QStringLiteral("/b.pdf")).size() > 0);
    }

    // The photo and logo members another tool stored as JPEGs whose camera noted a turn print
    // turned, as the sheet's frames show them: from the window and in a batch run.
    void membresTournesSurLaPage_data()
    {
        QTest::addColumn<bool>("lot");
        QTest::addRow("Ctrl+P") << false;
        QTest::addRow("batch") << true;
    }
    void membresTournesSurLaPage()
    {
        QFETCH(bool, lot);
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        const QString fiche = dossier + QStringLiteral("/tournee.trvx");
        const auto photo = [](QSize taille, QColor couleur) {
            QImage image(taille, QImage::Format_RGB32);
            image.fill(couleur);
            return image;
        };
        // clang-format off
        ecrireOctets(fiche, ConteneurFiche::assembler(
                                {{MembreFiche::Donnees, BlocDonnees::ecrire(ficheComplete().fiche)},
                                 {MembreFiche::image(FicheParametres::Assemblage), jpegOriente(photo({172, 98}, Qt::red), 6)},
                                 {MembreFiche::image(FicheParametres::Logo), jpegOriente(photo({146, 62}, Qt::blue), 8)}})
                                .value());
        // clang-format on
        const QString pdf = dossier + QStringLiteral("/tournee.pdf");
        if (lot) {
            commande().ConvertirFichesPDF({fiche});
        } else {
            QVERIFY(m_t->s.lisOpen(fiche));
            m_t->env.dialogues.choisir(pdf);
            m_t->s.mnu(QStringLiteral("mnuPDF"))->trigger();
        }
        const QStringList images = imagesDuPdf(pdf);
        for (const char *tournee : {"98x172", "62x146"})
            QVERIFY2(images.contains(QLatin1String(tournee)), qPrintable(images.join(u' ')));
        for (const char *telleQuelle : {"172x98", "146x62"})
            QVERIFY2(!images.contains(QLatin1String(telleQuelle)), qPrintable(images.join(u' ')));
    }

    // With prices and costs shown on the sheet, a page carries the weight and costs of its own
    // sheet only: a sheet whose travel speed gives none prints none, though the sheet read before
    // it had them.
    void coutsDeLaFiche_data()
    {
        QTest::addColumn<bool>("lot");
        QTest::addRow("batch") << true;
        QTest::addRow("Ctrl+P") << false;
    }
    void coutsDeLaFiche()
    {
        QFETCH(bool, lot);
        SondeForm1 &s = m_t->s;
        s.v_RapportPrixFil = 4.5;
        s.v_RapportPoidsFil = 0.0089;
        s.v_RapportGaz = 0.0065;
        s.str_MemoDevise = QStringLiteral("€");
        controle<QCheckBox>(*s.frmOptions(), QStringLiteral("Chk_AfficherSurFiche"))->setChecked(true);
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        const QString avec = ficheSurDisque(dossier + QStringLiteral("/a.trvx"), QStringLiteral("1"));
        FicheParametres arret = ficheComplete().fiche;
        arret.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("2");
        arret.comboMAG[ChampMAG::VitesseSoudage] = QStringLiteral("0");
        const QString sans = dossier + QStringLiteral("/b.trvx");
        QVERIFY(EnregistrerFiche(sans, arret));

        if (lot) {
            commande().ConvertirFichesPDF({avec, sans});
        } else {
            QVERIFY(s.lisOpen(avec));
            QVERIFY(s.lisOpen(sans));
            m_t->env.dialogues.choisir(dossier + QStringLiteral("/b.pdf"));
            s.mnu(QStringLiteral("mnuPDF"))->trigger();
        }
        const QString mots = textesPage(motsPage(dossier + QStringLiteral("/b.pdf"))).join(u' ');
        QVERIFY2(!mots.contains(QStringLiteral("(Poids")) && !mots.contains(QStringLiteral("(Coût")), qPrintable(mots));
        if (lot) {
            const QString premiere = textesPage(motsPage(dossier + QStringLiteral("/a.pdf"))).join(u' ');
            QVERIFY2(premiere.contains(QStringLiteral("(Poids")), qPrintable(premiere));
        }
    }

    // The run over sheets whose old PDFs are on a full disk, or read-only whoever runs the
    // program: no PDF is written, the summary names each with the reason, the old files stay.
    void conversionParLotNonEcrite_data()
    {
        QTest::addColumn<bool>("plein"); // the disk is full; otherwise the old PDFs are read-only
        QTest::addColumn<QString>("raison");
        QTest::addRow("disk full") << true << "disque plein";
        QTest::addRow("read-only PDFs") << false << "fichier en lecture seule";
    }
    void conversionParLotNonEcrite()
    {
        QFETCH(bool, plein);
        QFETCH(QString, raison);
        const QString dossier = m_t->env.chemin(QStringLiteral("fiches"));
        QDir().mkpath(dossier);
        std::optional<DisquePlein> disque;
        if (plein) {
            disque.emplace(dossier);
            SAUTER_SANS_DISQUE_PLEIN(*disque);
        }
        QStringList fiches;
        for (const char *nom : {"a", "b"}) {
            fiches << ficheSurDisque(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".trvx"),
                                     QStringLiteral("21"));
            const QString pdf = dossier + u'/' + QLatin1String(nom) + QStringLiteral(".pdf");
            ecrireOctets(pdf, "old PDF");
            if (!plein)
                QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        if (disque)
            disque->remplir();

        commande().ConvertirFichesPDF(fiches);

        const QString bilan = m_t->env.dialogues.dernierTexte();
        QVERIFY2(bilan.contains(QStringLiteral("Fiches PDF non créées")), qPrintable(bilan));
        QVERIFY2(bilan.contains(raison), qPrintable(bilan));
        for (const char *nom : {"a", "b"}) {
            const QString pdf = dossier + u'/' + QLatin1String(nom) + QStringLiteral(".pdf");
            QCOMPARE(lireOctets(pdf), QByteArray("old PDF"));
            QVERIFY2(bilan.contains(QDir::toNativeSeparators(pdf)), qPrintable(bilan));
        }
    }

    // Where the user may not write, nothing is written and the summary says so.
    void dossierEnLectureSeule()
    {
        if (geteuid() == 0)
            QSKIP("permissions do not hold for the superuser");
        const QString dossier = m_t->env.chemin(QStringLiteral("lecture-seule"));
        QDir().mkpath(dossier);
        ficheSurDisque(dossier + QStringLiteral("/b.trvx"), QStringLiteral("22"));
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::ExeOwner);
        commande().ConvertirFichesPDF({dossier + QStringLiteral("/b.trvx")});
        QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{"b.trvx"});
        QVERIFY(m_t->env.dialogues.dernierTexte().contains(QStringLiteral("Fiches PDF non créées")));
    }

    // The run replaces the sheet in the window: a changed sheet is asked about first, as Open
    // asks, and Cancel stops before the dialog.
    void questionAvantLot_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("dialogue");
        QTest::addRow("cancel") << int(Reponse::Annuler) << false;
        QTest::addRow("no") << int(Reponse::Non) << true;
    }
    void questionAvantLot()
    {
        QFETCH(int, reponse);
        QFETCH(bool, dialogue);
        SondeForm1 &s = m_t->s;
        s.ComboMAG[ChampMAG::Gaz]->setTexte(QStringLiteral("M12"));
        m_t->env.dialogues.repondre(reponse);
        bool montre = false;
        choisirDansLeDialogue([&montre](Dlg_PDF &) { montre = true; }, false);
        s.mnu(QStringLiteral("mnuPlusieursPDF"))->trigger();
        QCOMPARE(m_t->env.dialogues.messages().size(), 1);
        QVERIFY(m_t->env.dialogues.dernierTexte().endsWith(QStringLiteral("Avant d'ouvrir un fichier ?")));
        if (!dialogue)
            QTest::qWait(0);
        QCOMPARE(montre, dialogue);
        QCOMPARE(s.ComboMAG[ChampMAG::Gaz]->texte(), QStringLiteral("M12"));
    }

    // The open-PDF command hands the chosen file to the desktop's viewer and remembers it; a file
    // that cannot be shown is said.
    void ouvrirPdf_data()
    {
        QTest::addColumn<QString>("choix"); // "" cancels
        QTest::addColumn<bool>("visionneuse");
        QTest::addColumn<bool>("message");
        QTest::addRow("shown") << "fiche.pdf" << true << false;
        QTest::addRow("cancelled") << "" << true << false;
        QTest::addRow("no viewer") << "fiche.pdf" << false << true;
        QTest::addRow("gone") << "partie.pdf" << true << true;
    }
    void ouvrirPdf()
    {
        QFETCH(QString, choix);
        QFETCH(bool, visionneuse);
        QFETCH(bool, message);
        SondeForm1 &s = m_t->s;
        ecrireOctets(m_dossier + QStringLiteral("/fiche.pdf"), "%PDF-1.5");
        ReglagesRegistre::ecrire(CleRegistre::OPDF, m_dossier + QStringLiteral("/ancien.pdf"));
        if (!visionneuse)
            definirOuvreurDocuments([](const QString &) { return false; });
        const QString chemin = choix.isEmpty() ? QString() : m_dossier + u'/' + choix;
        m_t->env.dialogues.choisir(chemin);
        s.str_Language = Langue::En;
        s.mnu(QStringLiteral("mnuOuvrirFichePDF"))->trigger();

        const DialogueFichier &d = m_t->env.dialogues.dialoguesFichier().first();
        QCOMPARE(d.sorte, DialogueFichier::Sorte::Ouvrir);
        QCOMPARE(d.titre, QStringLiteral("Open a Record Setting MIG/MAG in PDF format"));
        QCOMPARE(QDir(d.dossierDepart).absolutePath(), QDir(m_dossier).absolutePath());
        // clang-format off
        QCOMPARE(ReglagesRegistre::lire(CleRegistre::OPDF), choix.isEmpty() ? m_dossier + QStringLiteral("/ancien.pdf") : chemin);
        QCOMPARE(m_t->env.documentsOuverts, (visionneuse && !message && !choix.isEmpty() ? QStringList{chemin} : QStringList{}));
        // clang-format on
        QCOMPARE(m_t->env.dialogues.messages().size(), message ? 1 : 0);
        if (message)
            QVERIFY(m_t->env.dialogues.dernierTexte().startsWith(QStringLiteral("The PDF file cannot be opened:")));
    }

private:
    CommandeFichePDF &commande() const
    {
        return *controle<CommandeFichePDF>(m_t->f, QStringLiteral("CommandeFichePDF"));
    }

    // When the batch dialog shows, does what the test asks and presses OK (or Annuler).
    void choisirDansLeDialogue(std::function<void(Dlg_PDF &)> action, bool ok = true)
    {
        QTimer::singleShot(0, &m_t->f, [this, action, ok] {
            auto *d = m_t->f.findChild<Dlg_PDF *>();
            if (!d || !d->isVisible())
                return;
            action(*d);
            (ok ? d->OKButton : d->CancelButton)->click();
        });
    }

    std::unique_ptr<FenetreTest> m_t;
    QString m_dossier;
};

QTEST_MAIN(TestForm1FichePDF)
#include "TestForm1FichePDF.moc"
