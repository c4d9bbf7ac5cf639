/*
 * Tests the main window's copy command: choose a source sheet, type a parameter number from 0 to
 * 999, choose a destination, then answer whether to save the window's own sheet and whether to
 * open the copy. init writes a V6Long source with two picture members into fiches/ and makes the
 * copies/ folder; copier queues the answers for the source dialog, the input box and the
 * destination dialog in that order, then triggers mnuCopierParam. copieOuverteDansFenetre tells
 * whether the window now holds the copy. Some tests call OuvrirFicheCopiee directly on blocks
 * built by blocCopie. Others check refused numbers and destinations, unwritable copies, and
 * container members kept through the copy and later saves.
 */
#include "CiblesProgramme.h"
#include "DisquePlein.h"
#include "Echantillons.h"
#include "FenetreTest.h"
#include "ImageEncodee.h"

#include "joints/AngleAvance.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetfile/ImageMembre.h"
#include "sheetfile/LectureFiche.h"
#include "sheetfile/QuestionsSauvegarde.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/NomsChamps.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

using C = ChampBloc::Contenu;

// Keeps the titles in order, empty ones included, so the sequence of questions can be compared as
// a list.
QStringList titres(const QList<Message> &messages)
{
    QStringList t;
    for (const Message &m : messages)
        t.append(m.titre);
    return t;
}

// A copy as the copy command writes it, with a logo.
QByteArray blocCopie(const char *version, const QList<Changement> &changements = {})
{
    // "Version 5.0" picks the V5 sample and any other version the V6Long sample; QByteArrayView
    // compares the text, not the pointer.
    const QByteArray source = version == QByteArrayView("Version 5.0") ? echantillon(QStringLiteral("V5"))
                                                                       : echantillon(QStringLiteral("V6Long"));
    // Changes are applied to the whole block first; only then is element 0 replaced by the version
    // text.
    QList<ElementBloc> e = DecouperElements(avecChamps(source, changements));
    e[0] = texte(version);
    return EcrireElements(e);
}

} // namespace

// The copy command of the main window: its dialogs and questions, the sheet in the window settled
// before the copy is opened, and the opened copy.
class TestForm1Copie : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void questions_data();
    void questions();
    void saisieRefusee_data();
    void saisieRefusee();
    void dialogues();
    void destinationEgaleSource();
    void fichiersDuProgramme_data();
    void fichiersDuProgramme();
    void copieNonEcrite_data();
    void copieNonEcrite();
    void copieOuverte_data();
    void copieOuverte();
    void angleDeLaCopie_data();
    void angleDeLaCopie();
    void champsVidesAvantLecture();
    void numeroGroupe();
    void minutes_data();
    void minutes();
    void copieIllisible();
    void membresJoints();
    void logoIllisible();

private:
    // Scripts the command's dialogs (an empty text cancels) and runs it.
    void copier(const QString &source, const QString &numero, const QString &destination);
    // True only when the copy's path is the window's current file and the number field reads "7",
    // the number every test types.
    bool copieOuverteDansFenetre() const;

    std::unique_ptr<FenetreTest> m_t;
    // The source sheet in fiches/, rewritten by some tests with other blocks or members.
    QString m_source;
    // The default destination in copies/, named as the save dialog proposes for number 7.
    QString m_copie;
};

void TestForm1Copie::init()
{
    m_t = std::make_unique<FenetreTest>();
    m_source = m_t->env.chemin(QStringLiteral("fiches/Poste 12.trvx"));
    m_copie = m_t->env.chemin(QStringLiteral("copies/Trevolux_7.trvx"));
    QDir().mkpath(m_t->env.chemin(QStringLiteral("copies")));
    // A 40 by 20 logo, so copieOuverte can recognise the opened copy's logo by its size.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ecrireFiche(m_source, echantillon(QStringLiteral("V6Long")),
                {{QStringLiteral("Pic0.Tmp"), ImageMembre::versBmp(logo)},
                 {QStringLiteral("Pic2.Tmp"), ImageMembre::versBmp(logo)}});
}

void TestForm1Copie::cleanup()
{
    m_t.reset();
}

void TestForm1Copie::copier(const QString &source, const QString &numero, const QString &destination)
{
    // The order matches the command's order of asking: source file, number, destination file; an
    // empty text cancels its step.
    m_t->env.dialogues.choisir(source);
    m_t->env.dialogues.saisir(numero);
    m_t->env.dialogues.choisir(destination);
    m_t->s.mnu(QStringLiteral("mnuCopierParam"))->trigger();
}

bool TestForm1Copie::copieOuverteDansFenetre() const
{
    return m_t->s.str_CheminTravail[SlotTravail::FicheEnCours] == m_copie
        && m_t->s.ComboMAG[ChampMAG::NumeroParam]->texte() == QLatin1String("7");
}

void TestForm1Copie::questions_data()
{
    // Set after MemoriserFiche, so only this change makes the sheet unsaved.
    QTest::addColumn<bool>("changee");    // the sheet in the window has unsaved changes
    QTest::addColumn<QString>("numero");  // its parameter number
    QTest::addColumn<QString>("fichier"); // its file, in the temporary folder; empty for a new sheet
    // Answers queued for the save and open questions, used in order; with none queued the command
    // takes its default answer.
    QTest::addColumn<QList<int>>("reponses");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("ouverte");
    QTest::addColumn<bool>("enregistree");

    const QString sauver = QStringLiteral("Demande de sauvegarde");
    const QString ouvrir = QStringLiteral("Ouverture Fiche ?");
    const QString courante = QStringLiteral("courante.trvx");
    // clang-format off
    QTest::addRow("unchanged, default answer")
        << false << "5" << courante << QList<int>{} << QStringList{ouvrir} << false << false;
    QTest::addRow("unchanged, open")
        << false << "5" << courante << QList<int>{Reponse::Oui} << QStringList{ouvrir} << true << false;
    // The copy opens without the open question once the user declines to save.
    QTest::addRow("changed, not saved: opened at once")
        << true << "5" << courante << QList<int>{Reponse::Non} << QStringList{sauver} << true << false;
    QTest::addRow("changed, saved, opened") << true << "5" << courante << QList<int>{Reponse::Oui, Reponse::Oui}
                                            << QStringList{sauver, ouvrir} << true << true;
    QTest::addRow("changed, saved, not opened") << true << "5" << courante << QList<int>{Reponse::Oui, Reponse::Non}
                                                << QStringList{sauver, ouvrir} << false << true;
    // An empty parameter number makes the save refuse, with a message, before the open question.
    QTest::addRow("changed, save refused") << true << "" << courante << QList<int>{Reponse::Oui}
                                           << QStringList{sauver, "Absence N° de Paramètre"} << false << false;
    // No window file, so saving goes through a save dialog; with no answer queued for it, that
    // dialog is cancelled.
    QTest::addRow("changed, save dialog cancelled")
        << true << "5" << "" << QList<int>{Reponse::Oui} << QStringList{sauver} << false << false;
    // The file lies in a missing "absent" folder, so writing it fails; the failure message has an
    // empty title.
    QTest::addRow("changed, save fails") << true << "5" << "absent/courante.trvx" << QList<int>{Reponse::Oui}
                                         << QStringList{sauver, ""} << false << false;
    // clang-format on
}

void TestForm1Copie::questions()
{
    QFETCH(bool, changee);
    QFETCH(QString, numero);
    QFETCH(QString, fichier);
    QFETCH(QList<int>, reponses);
    QFETCH(QStringList, questions);
    QFETCH(bool, ouverte);
    QFETCH(bool, enregistree);
    SondeForm1 &s = m_t->s;
    // An empty file column leaves the window without a path, as for a new sheet.
    const QString courante = fichier.isEmpty() ? QString() : m_t->env.chemin(fichier);
    s.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
    s.str_CheminTravail[SlotTravail::FicheEnCours] = courante;
    // The sheet as it is now becomes the saved state the change below is measured against.
    s.MemoriserFiche();
    if (changee)
        s.ComboMAG[ChampMAG::Designation]->setTexte(QStringLiteral("changée"));
    for (int r : reponses)
        m_t->env.dialogues.repondre(r);

    copier(m_source, QStringLiteral("7"), m_copie);

    // In every row the copy is written before any question, whatever the answers.
    QVERIFY(QFile::exists(m_copie));
    QCOMPARE(titres(m_t->env.dialogues.messages()), questions);
    QCOMPARE(copieOuverteDansFenetre(), ouverte);
    // The current file does not exist beforehand, so it exists afterwards only if the save wrote
    // it.
    QCOMPARE(!courante.isEmpty() && QFile::exists(courante), enregistree);
    // When the copy is not opened, the window keeps its own sheet, edited or not.
    if (!ouverte)
        QCOMPARE(s.ComboMAG[ChampMAG::Designation]->texte(), changee ? QStringLiteral("changée") : QString());
}

void TestForm1Copie::saisieRefusee_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<bool>("message");
    QTest::addRow("cancelled") << "" << false;
    QTest::addRow("1000") << "1000" << true;
    QTest::addRow("-1") << "-1" << true;
    QTest::addRow("a word") << "douze" << true;
    // A group-task-programme number is refused here, although a copy already holding "1-12-5"
    // opens, as numeroGroupe shows.
    QTest::addRow("group-task-programme") << "1-12-5" << true;
}

// An empty answer ends the command silently, a number out of range with a message; neither
// asks for a destination, and the source is remembered all the same.
void TestForm1Copie::saisieRefusee()
{
    QFETCH(QString, numero);
    QFETCH(bool, message);
    copier(m_source, numero, m_copie);
    // Only the source dialog ran: a refused number ends the command before the destination is
    // asked.
    QCOMPARE(m_t->env.dialogues.dialoguesFichier().size(), 1);
    QCOMPARE(m_t->env.dialogues.messages().size(), message ? 1 : 0);
    if (message) {
        QCOMPARE(m_t->env.dialogues.dernierTexte(), QStringLiteral("Erreur numéro de paramètre de 0 à 999"));
        QCOMPARE(m_t->env.dialogues.messages().first().icone, Icone::Critique);
    }
    // The source was remembered as soon as it was chosen, even though the command went no further.
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Copie1), m_source);
    QVERIFY(!QFile::exists(m_copie));
}

// Both dialogs start where the last copy's source was; the input box asks for the number; the
// save dialog offers "Trevolux_<number>.trvx". Each cancel ends the command there.
void TestForm1Copie::dialogues()
{
    ReglagesRegistre::ecrire(CleRegistre::Copie1, QStringLiteral("/ailleurs/fiches/ancienne.trvx"));
    ReglagesRegistre::ecrire(CleRegistre::Copie2, QStringLiteral("/avant.trvx"));
    // First run: the source dialog is cancelled, so no number is asked and Copie1 keeps its old
    // value.
    m_t->env.dialogues.choisir(QString());
    m_t->s.mnu(QStringLiteral("mnuCopierParam"))->trigger();
    QCOMPARE(m_t->env.dialogues.saisies().size(), 0);
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Copie1), QStringLiteral("/ailleurs/fiches/ancienne.trvx"));

    // Second run: the destination dialog is cancelled; d[0] is the first run's dialog, so this
    // run's dialogs are d[1] and d[2].
    copier(m_source, QStringLiteral("12"), QString());
    const QList<DialogueFichier> &d = m_t->env.dialogues.dialoguesFichier();
    QCOMPARE(d.size(), 3);
    QCOMPARE(d[1].titre, QStringLiteral("Sélectionner la fiche à copier"));
    QCOMPARE(d[1].filtre, QStringLiteral("Fiche paramètre de soudure (*.trvx)"));
    // Both dialogs of this run start in the folder of the Copie1 path that was remembered
    // beforehand.
    QCOMPARE(d[1].dossierDepart, QStringLiteral("/ailleurs/fiches"));
    QCOMPARE(m_t->env.dialogues.saisies().first().invite, QStringLiteral("indiquez le n° du paramètre\r\nde 0 à 999"));
    QCOMPARE(d[2].titre, QStringLiteral("Indiquer la destination du fichier"));
    QCOMPARE(d[2].dossierDepart, QStringLiteral("/ailleurs/fiches"));
    QCOMPARE(d[2].nomPropose, QStringLiteral("Trevolux_12.trvx"));
    QCOMPARE(d[2].sorte, DialogueFichier::Sorte::Enregistrer);
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Copie1), m_source);
    // Copie2 is unchanged because no destination was chosen.
    QCOMPARE(ReglagesRegistre::lire(CleRegistre::Copie2), QStringLiteral("/avant.trvx"));
    QCOMPARE(m_t->env.dialogues.messages().size(), 0);
}

void TestForm1Copie::destinationEgaleSource()
{
    const QByteArray avant = lireOctets(m_source);
    // The number is valid, but the destination is the source itself.
    copier(m_source, QStringLiteral("7"), m_source);
    // The source keeps its bytes, and one message says it cannot be replaced; no progress window
    // remains.
    QCOMPARE(lireOctets(m_source), avant);
    QCOMPARE(m_t->env.dialogues.messages().size(), 1);
    QVERIFY(m_t->env.dialogues.dernierTexte().contains(QStringLiteral("ne peut pas remplacer")));
    QVERIFY(!m_t->s.Frm_SaveEnCours().isVisible());
}

void TestForm1Copie::fichiersDuProgramme_data()
{
    QTest::addColumn<CiblesProgramme::Cible>("cas");
    QTest::addRow("a position's database") << CiblesProgramme::Cible::AutrePosition;
    QTest::addRow("the open sheet") << CiblesProgramme::Cible::FicheOuverteLienDur;
    QTest::addRow("the program's list file") << CiblesProgramme::Cible::ListeProgramme;
    QTest::addRow("a new file in the program's working folder") << CiblesProgramme::Cible::NouveauProgramme;
}

// The copy meets the program's files: a database of the archive folder, the sheet open in the
// window and the program's folders are refused, naming the file, and keep their bytes; the window keeps
// its sheet.
void TestForm1Copie::fichiersDuProgramme()
{
    QFETCH(CiblesProgramme::Cible, cas);
    SondeForm1 &s = m_t->s;
    // Targets are built under an Archives folder and the copies folder of this test's environment.
    const CiblesProgramme cibles(m_t->env.chemin(QStringLiteral("Archives")),
                                 m_t->env.chemin(QStringLiteral("copies")));
    // The window is pointed at that archive folder and at the open sheet, so the command treats
    // both as the program's files.
    s.str_AdresseArchive = cibles.dossierArchive;
    s.str_CheminTravail[SlotTravail::FicheEnCours] = cibles.ficheOuverte;
    const QString cible = cibles.cible(cas, QStringLiteral("Trevolux_7.trvx"));
    // Bytes of every target file before the command, to prove none of them was written.
    const auto avant = cibles.octets();
    copier(m_source, QStringLiteral("7"), cible);
    QCOMPARE(m_t->env.dialogues.messages().size(), 1);
    // The message names the refused target with native separators, as the user would see it.
    QVERIFY2(m_t->env.dialogues.dernierTexte().contains(QDir::toNativeSeparators(cible)),
             qPrintable(m_t->env.dialogues.dernierTexte()));
    QCOMPARE(cibles.octets(), avant);
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], cibles.ficheOuverte);
}

void TestForm1Copie::copieNonEcrite_data()
{
    QTest::addColumn<bool>("plein"); // the copies' disk is full; otherwise the old file is read-only
    QTest::addColumn<QString>("raison");
    QTest::addRow("disk full") << true << "disque plein";
    QTest::addRow("read-only file") << false << "fichier en lecture seule";
}

// A copy over an old file on a full disk, or over a read-only one whoever runs the program: said
// with the file named and the reason, the old file as it was, the window on the sheet it had.
void TestForm1Copie::copieNonEcrite()
{
    QFETCH(bool, plein);
    QFETCH(QString, raison);
    std::optional<DisquePlein> disque;
    if (plein) {
        // The disk watched is the one holding the copies folder.
        disque.emplace(QFileInfo(m_copie).path());
        SAUTER_SANS_DISQUE_PLEIN(*disque);
    }
    // An old copy is written first, so the command has to replace an existing file in both rows.
    ecrireOctets(m_copie, "the old copy");
    if (disque)
        disque->remplir();
    else
        QVERIFY(QFile::setPermissions(m_copie, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    copier(m_source, QStringLiteral("7"), m_copie);
    // The old bytes survive; the message gives the reason and the file; the window does not open
    // the copy.
    QCOMPARE(lireOctets(m_copie), QByteArray("the old copy"));
    const QString message = m_t->env.dialogues.dernierTexte();
    QVERIFY2(message.contains(raison), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(m_copie)), qPrintable(message));
    QVERIFY(!copieOuverteDansFenetre());
    QVERIFY(!m_t->s.Frm_SaveEnCours().isVisible());
}

void TestForm1Copie::copieOuverte_data()
{
    QTest::addColumn<Langue>("langue");
    QTest::addColumn<QString>("titre");
    QTest::addRow("French") << Langue::Fr << "FICHE PARAMETRES SOUDURE MIG/MAG 7";
    QTest::addRow("English") << Langue::En << "SHEET PARAMETERS WELD MIG/MAG 7";
}

// The opened copy: every field of the source but the number, its title, caption and colour, the
// sketches of its angle and position, no photo, and nothing to save.
void TestForm1Copie::copieOuverte()
{
    QFETCH(Langue, langue);
    QFETCH(QString, titre);
    Form1 &f = m_t->f;
    SondeForm1 &s = m_t->s;
    s.str_Language = langue;
    // Oui answers the open question; the unchanged sheet raises no save question, so this is the
    // only answer needed.
    m_t->env.dialogues.repondre(Reponse::Oui);
    copier(m_source, QStringLiteral("7"), m_copie);

    QVERIFY(copieOuverteDansFenetre());
    // Expected sheet: the source's own block with only the number changed to 7.
    FicheParametres attendue = BlocDonnees::lire(echantillon(QStringLiteral("V6Long"))).fiche;
    attendue.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("7");
    const FicheParametres lue = f.ficheActuelle();
    QCOMPARE(lue.combo, attendue.combo);
    QCOMPARE(lue.comboMAG, attendue.comboMAG);
    QCOMPARE(lue.optionPhase, attendue.optionPhase);
    QCOMPARE(lue.verificateur, attendue.verificateur);
    QCOMPARE(lue.cordonConforme, true);
    QCOMPARE(s.Lbl_TypeFiche->text(), titre);
    QCOMPARE(f.windowTitle(), QStringLiteral("Trevolux_7.trvx - VORN International"));
    QCOMPARE(s.CouleurOption, CouleurFiche::valeur(QStringLiteral("bleu")));
    QCOMPARE(s.Lbl_TypeFiche->palette().color(QPalette::WindowText), CouleurFiche::couleur(s.CouleurOption));
    // The travel angle sketch is chosen from the number at the head of the AngleAvance field.
    const double angle = Joint::nombreEnTete(attendue.comboMAG[ChampMAG::AngleAvance]);
    QCOMPARE(s.str_CheminImage[SlotImage::AngleAvance],
             cheminProgramme(Joint::fichierImageAvance(Joint::numeroImageAvance(angle))));
    QCOMPARE(s.str_CheminImage[SlotImage::Assemblage], cheminProgramme(QStringLiteral("Images\\Angle PB.jpg")));
    QVERIFY(!s.Cmd_ZoomAssemblage->isHidden());
    QVERIFY(!s.Cmd_SupprimePhotoAssemblage->isHidden());
    QVERIFY(s.Cmd_ZoomMacro->isHidden());
    QVERIFY(!s.b_ImageUtilisateur);
    // The copy has no macro photo, while the logo member is read back at its 40 by 20 size.
    QVERIFY(s.Frm_Donnees.ImageSave[FicheParametres::Macro].image.isNull());
    QCOMPARE(s.Frm_Donnees.ImageSave[FicheParametres::Logo].image.size(), QSize(40, 20));
    QVERIFY(!controle(f, QStringLiteral("ImageRedim2"))->isHidden());
    QVERIFY(!s.Mem_ChangeDonnee);
    // Clears the messages recorded so far, so the count below checks only DemandeSauvegarde.
    m_t->env.dialogues.oublier();
    // Returns 0 without asking anything, since the opened copy has nothing to save.
    QCOMPARE(f.DemandeSauvegarde(QuestionSauvegarde::Copier), 0);
    QCOMPARE(m_t->env.dialogues.messages().size(), 0);
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestForm1Copie::angleDeLaCopie_data()
{
    QTest::addColumn<QString>("source"); // the frozen block the source holds
    QTest::addColumn<QString>("angle");
    // clang-format off
    QTest::addRow("5.0: no position chosen") << "V5" << "";
    // From V6Long the copy reads 110 as the angle, from V5 an empty angle, for the same pulled
    // torch at 75 in PA.
    QTest::addRow("6.2: PA chosen")          << "V6Long" << "110";
    // clang-format on
}

// A pulled torch at 75 in PA: the opened copy shows the travel angle that reading its file gives,
// the copy keeping its source's layout.
void TestForm1Copie::angleDeLaCopie()
{
    QFETCH(QString, source);
    QFETCH(QString, angle);
    ecrireFiche(m_source, avecChamps(echantillon(source), tireEnPA("75")));
    m_t->env.dialogues.repondre(Reponse::Oui);
    copier(m_source, QStringLiteral("7"), m_copie);
    QVERIFY(copieOuverteDansFenetre());
    QString couleur;
    // The copy's file is read on its own, apart from the window, to check the window shows what
    // the file gives.
    const std::optional<FicheLue> lue = LireFiche(m_copie, couleur);
    QVERIFY(lue);
    QCOMPARE(lue->lecture.fiche.comboMAG[ChampMAG::AngleAvance], angle);
    QCOMPARE(m_t->s.ComboMAG[ChampMAG::AngleAvance]->texte(), angle);
    QVERIFY(m_t->s.Option_Sens[0]->valeur());
}

// Fields the copy's layout lacks do not keep the previous sheet's values.
void TestForm1Copie::champsVidesAvantLecture()
{
    Form1 &f = m_t->f;
    SondeForm1 &s = m_t->s;
    // The window first holds a full V6 sheet, so its joint fields are filled before the V5 copy
    // opens.
    f.poserFiche(BlocDonnees::lire(echantillon(QStringLiteral("V6Long"))).fiche);
    const QString copie = m_t->env.chemin(QStringLiteral("v5.trvx"));
    ecrireFiche(copie, blocCopie("Version 5.0"));
    QVERIFY(s.OuvrirFicheCopiee(copie));
    // Every field from TypeJoint to OrientationJoint must be empty after opening the V5 copy.
    for (int i = ChampMAG::TypeJoint; i <= ChampMAG::OrientationJoint; ++i)
        QVERIFY2(s.ComboMAG[std::size_t(i)]->texte().isEmpty(), qPrintable(s.ComboMAG[std::size_t(i)]->texte()));
    QVERIFY(!s.Check_CordonOK->isChecked());
    // Fields the V5 layout does have take the values stored in the copy.
    QCOMPARE(s.TB_Resistivite->text(), QStringLiteral("12.5"));
    QCOMPARE(s.ComboMAG[ChampMAG::UniteVitesseSoudage]->texte(), QStringLiteral("cm/min"));
}

void TestForm1Copie::numeroGroupe()
{
    const QString copie = m_t->env.chemin(QStringLiteral("sks.trvx"));
    ecrireFiche(copie, blocCopie("Version 6.2", {{mag(ChampMAG::NumeroParam), texte("1-12-5")}}));
    QVERIFY(m_t->s.OuvrirFicheCopiee(copie));
    // The number "1-12-5" is shown in the title as G1-T12-P5.
    QCOMPARE(m_t->s.Lbl_TypeFiche->text(), QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG G1-T12-P5"));
}

void TestForm1Copie::minutes_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("designation");
    // clang-format off
    QTest::addRow("6.2: every field") << "Version 6.2" << "reprise 2 cm/min";
    QTest::addRow("5.0: as read") << "Version 5.0" << "reprise 2 cm/mn";
    // clang-format on
}

void TestForm1Copie::minutes()
{
    QFETCH(QString, version);
    QFETCH(QString, designation);
    const QString copie = m_t->env.chemin(QStringLiteral("minutes.trvx"));
    ecrireFiche(copie,
                blocCopie(version.toLatin1().constData(), {{mag(ChampMAG::Designation), texte("reprise 2 cm/mn")}}));
    QVERIFY(m_t->s.OuvrirFicheCopiee(copie));
    QCOMPARE(m_t->s.ComboMAG[ChampMAG::Designation]->texte(), designation);
    // The value recorded from the file equals what the field shows.
    QCOMPARE(m_t->s.str_ValeurFichier[ChampMAG::Designation], designation);
}

// A copy that cannot be read leaves the window with its sheet, file and caption.
void TestForm1Copie::copieIllisible()
{
    Form1 &f = m_t->f;
    SondeForm1 &s = m_t->s;
    const QString legende = f.windowTitle();
    // The window is given a current file so the test can check it is kept.
    s.str_CheminTravail[SlotTravail::FicheEnCours] = m_source;
    const QString copie = m_t->env.chemin(QStringLiteral("abime.trvx"));
    ecrireOctets(copie, "damaged");
    // Opening fails and one message names the damaged file; the window's file and caption stay as
    // they were.
    QVERIFY(!s.OuvrirFicheCopiee(copie));
    QCOMPARE(m_t->env.dialogues.messages().size(), 1);
    QVERIFY(m_t->env.dialogues.dernierTexte().contains(QStringLiteral("abime.trvx")));
    QCOMPARE(s.str_CheminTravail[SlotTravail::FicheEnCours], m_source);
    QCOMPARE(f.windowTitle(), legende);
}

// The copy keeps the source's other "*.Tmp" members but the old work files the copy drops, and
// the opened copy's saves keep them all, byte for byte, where an opened sheet's reading would
// delete "Soud.Tmp".
void TestForm1Copie::membresJoints()
{
    // The explicit length 8 keeps the trailing NUL byte, which a plain C string would cut off.
    const QList<MembreConteneur> autres = {{QStringLiteral("Notes.Tmp"), QByteArray("notes\r\n\x00", 8)},
                                           {QStringLiteral("Soud.Tmp"), QByteArray("soudure")}};
    ecrireFiche(m_source, echantillon(QStringLiteral("V6Long")),
                QList<MembreConteneur>{{QStringLiteral("Copie de Donnees.Tmp"), "dropped by the copy"}} + autres);
    m_t->env.dialogues.repondre(Reponse::Oui);
    copier(m_source, QStringLiteral("7"), m_copie);
    QVERIFY(copieOuverteDansFenetre());
    // Changing a field and saving checks that the opened copy's save keeps the members too, not
    // only the copy itself.
    m_t->s.ComboMAG[ChampMAG::Designation]->setTexte(QStringLiteral("changed after the copy"));
    m_t->s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();

    QList<MembreConteneur> membres = ConteneurFiche::desassembler(lireOctets(m_copie)).value();
    // Removing the data member and the pictures leaves only the other members, compared with
    // autres in order and byte for byte.
    membres.removeIf([](const MembreConteneur &m) {
        return m.nom == MembreFiche::Donnees || m.nom.startsWith(QLatin1String("Pic"));
    });
    QCOMPARE(membres, autres);
    // The first member read back is the data block, and it holds the change made after the copy.
    QVERIFY(BlocDonnees::lire(ConteneurFiche::desassembler(lireOctets(m_copie))->first().donnees)
                .fiche.comboMAG[ChampMAG::Designation]
            == QLatin1String("changed after the copy"));
    QCOMPARE(QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The copy's opening names a picture it cannot read as every opening of a sheet does, and the
// copy's saves keep that member as it came.
void TestForm1Copie::logoIllisible()
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    const QByteArray png = imageEncodee(logo, "png");
    // Half of a PNG, so the logo member exists but cannot be decoded.
    const QByteArray coupe = png.first(png.size() / 2);
    ecrireFiche(m_source, echantillon(QStringLiteral("V6Long")), {{MembreFiche::image(FicheParametres::Logo), coupe}});
    m_t->env.dialogues.choisir(m_source);
    // A plain open of the source shows one message ending with "le logo"; the copy is expected to
    // give the same message.
    m_t->s.mnu(QStringLiteral("mnuOuvrir"))->trigger();
    QCOMPARE(m_t->env.dialogues.messages().size(), 1);
    const QString ouverture = m_t->env.dialogues.dernierTexte();
    QVERIFY2(ouverture.endsWith(QStringLiteral("le logo")), qPrintable(ouverture));
    // Clears the recorded messages, so the count below sees only those raised by the copy.
    m_t->env.dialogues.oublier();

    m_t->env.dialogues.repondre(Reponse::Oui);
    copier(m_source, QStringLiteral("7"), m_copie);
    QVERIFY(copieOuverteDansFenetre());
    const QList<Message> &messages = m_t->env.dialogues.messages();
    // Exactly one message about the logo names the copy's path, in native separators.
    const qsizetype nommes = std::count_if(messages.begin(), messages.end(), [this](const Message &m) {
        return m.texte.endsWith(QStringLiteral("le logo")) && m.texte.contains(QDir::toNativeSeparators(m_copie));
    });
    QCOMPARE(nommes, 1);
    m_t->s.mnu(QStringLiteral("mnuEnregistrer"))->trigger();
    const QList<MembreConteneur> membres = ConteneurFiche::desassembler(lireOctets(m_copie)).value();
    const auto logoEcrit = std::find_if(membres.begin(), membres.end(), [](const MembreConteneur &m) {
        return m.nom == MembreFiche::image(FicheParametres::Logo);
    });
    QVERIFY(logoEcrit != membres.end());
    // The saved logo member is the same cut PNG bytes that were written, not re-encoded or
    // dropped.
    QCOMPARE(logoEcrit->donnees, coupe);
}

QTEST_MAIN(TestForm1Copie)
#include "TestForm1Copie.moc"
