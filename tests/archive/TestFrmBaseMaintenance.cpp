/*
 * Tests the browser window's two maintenance commands: deleting the chosen record and merging
 * another database file into the shown one. Each test builds an Archives fixture from database
 * text and opens the browser, usually with a search. Answers to message boxes and the file to pick
 * are queued on a.env.dialogues before the menu action is triggered. The test then checks the
 * recorded messages, the database bytes and the window state. Temoin watches the progress window's
 * Show event and copies the window state into an EtatPendantFusion.
 */
#include "ArchivesTest.h"
#include "BasesLettres.h"
#include "DisquePlein.h"
#include "Utilisateur.h"

#include "platform/VerrouFichier.h"
#include "widgets/Etiquette.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Position header texts passed to texteLettres to build databases of other positions: PB makes a
// file the merge must refuse, HL fills the database of position index 7.
const QString PositionPB = QStringLiteral("PB Position à Plat Angle Interieur ");
const QString PositionHL = QStringLiteral("H-L045 Position Montante");

// The fallback text makes an unreadable file fail the comparison with a visible value instead of
// yielding no data.
QByteArray texte(const Archives &a, const QString &code = QStringLiteral("PA"))
{
    return FichierCompresse::lire(a.base(code)).value_or("<illisible>");
}

// Adds up the rows of every result list. Zero means every list was cleared. With four records
// found, suppression expects 46 * 4 = 184.
int resultatsListes(const Frm_Base &b)
{
    int n = 0;
    for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats())
        n += b.ComboBase[std::size_t(r.boite)]->nombreElements();
    return n;
}

// Chooses the result at that row, as a click in a result list does.
void choisir(Frm_Base &b, int rang)
{
    // Lbl_NumLigne shows the one-based row, so choosing row 2 must show "3"; the check proves the
    // choice took effect.
    b.ComboBase[11]->setIndexListe(rang);
    QCOMPARE(b.Lbl_NumLigne->text(), QString::number(rang + 1));
}

// What the window looks like when the merge's banner shows.
struct EtatPendantFusion
{
    // Only set by Temoin, so a false value here means the progress window never appeared.
    bool vu = false;
    // These defaults are the opposite of what the tests expect during a merge, so the assertions
    // fail unless a snapshot really replaced them.
    bool navigateurVisible = true;
    bool fermerActif = true;
    bool optionActif = true;
    bool attente = false;
    QString texte;
};

// Event filter on the progress window: each time that window is shown, it overwrites the
// referenced EtatPendantFusion with the browser's state at that moment. The Archives and state it
// refers to must outlive it; the tests declare both before it.
class Temoin : public QObject
{
public:
    Temoin(Archives &a, EtatPendantFusion &etat)
        : m_a(a)
        , m_etat(etat)
    {
        // Only events sent to the progress window reach eventFilter.
        a.s.Frm_SaveEnCours().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        // Every other event goes on unhandled and leaves the snapshot alone.
        if (evenement->type() != QEvent::Show)
            return false;
        const Frm_Base &b = m_a.s.commandeArchive().Frm_Base();
        const QCursor *curseur = QGuiApplication::overrideCursor();
        // A later Show replaces an earlier snapshot, so only the last display is kept. attente is
        // true only if an override cursor exists and has the wait shape.
        m_etat = {true,
                  b.isVisible(),
                  b.mnu(QStringLiteral("mnuFermer"))->isEnabled(),
                  b.mnu(QStringLiteral("mnuOption"))->isEnabled(),
                  curseur && curseur->shape() == Qt::WaitCursor,
                  m_a.s.Frm_SaveEnCours().Label1->text()};
        // Returning false lets the window still process its own Show.
        return false;
    }

private:
    Archives &m_a;
    EtatPendantFusion &m_etat;
};

} // namespace

class TestFrmBaseMaintenance : public QObject
{
    Q_OBJECT

private slots:
    // Without a chosen result: the message of the language, and nothing else.
    void suppressionSansSelection_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("French") << Langue::Fr
                                << "Sélectionnez un paramètre à supprimer"
                                << "Suppression de données";
        QTest::addRow("English") << Langue::En
                                 << "Select an item to delete"
                                 << "Deleting Data";
        // clang-format on
    }
    // No result is chosen after the search, so the delete command may only show its message. The
    // database bytes and the search count must stay the same.
    void suppressionSansSelection()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, texte);
        QFETCH(QString, titre);
        Archives a(texteLettres("ABC"));
        Frm_Base &b = a.chercher(QStringLiteral("1.2"), langue);
        // Bytes taken before the trigger and compared after it prove nothing was written.
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        b.mnu(QStringLiteral("mnuSupprimeDonnee"))->trigger();
        QCOMPARE(a.env.dialogues.messages().size(), 1);
        const Message &m = a.env.dialogues.messages().first();
        QCOMPARE(m.texte, texte);
        QCOMPARE(m.titre, titre);
        QCOMPARE(m.icone, Icone::Information);
        // "3" is the number of records in "ABC", so the search results survived.
        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("3"));
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
    }

    // The two questions, with Cancel as their default; the chosen record goes only after OK at
    // both, and once past the first the results are cleared whatever the answer.
    void suppression_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("reponses");
        // The apres column must hold the file's expected text after deletion.
        QTest::addColumn<QByteArray>("apres"); // empty: the database as it was
        QTest::addColumn<bool>("resultatsGardes");
        QTest::addColumn<QStringList>("textes");
        QTest::addColumn<QStringList>("titres");
        const QStringList textesFr = {"Attention procédure pour effacer des données dans la base ArchivePA.trvd",
                                      "Confirmez la suppression de la donnée."};
        const QStringList titresFr = {"Suppression de données", "Suppression dans la base"};
        // The answers are stored as int so they fit a QList<int> column.
        const int OK = Reponse::OK;
        const int Annuler = Reponse::Annuler;
        // clang-format off
        QTest::addRow("OK at both") << Langue::Fr << 0 << QList<int>{OK, OK} << texteLettres("ABD") << false << textesFr
                                    << titresFr;
        // Only the warning is asked, and the results stay listed.
        QTest::addRow("Cancel at the first warning")
            << Langue::Fr << 0 << QList<int>{Annuler} << QByteArray() << true << textesFr.mid(0, 1) << titresFr.mid(0, 1);
        // Both questions are asked, and the results are cleared, yet nothing is deleted.
        QTest::addRow("Cancel at the confirmation")
            << Langue::Fr << 0 << QList<int>{OK, Annuler} << QByteArray() << false << textesFr << titresFr;
        QTest::addRow("English") << Langue::En << 0 << QList<int>{OK, OK} << texteLettres("ABD") << false
                                 << QStringList{"Attention procedure to erase data in the base ArchivePA.trvd",
                                                "Confirm the deletion of the data."}
                                 << QStringList{"Deleting data", "Deleting the base"};
        // Position index 7 is the HL database, so the warning names ArchiveHL.trvd and the file is
        // built with the HL header.
        QTest::addRow("HL database") << Langue::Fr << 7 << QList<int>{OK, OK} << texteLettres("ABD", PositionHL) << false
                                     << QStringList{"Attention procédure pour effacer des données dans la base "
                                                    "ArchiveHL.trvd",
                                                    textesFr[1]}
                                     << titresFr;
        // clang-format on
    }
    void suppression()
    {
        QFETCH(Langue, langue);
        QFETCH(int, position);
        QFETCH(QList<int>, reponses);
        QFETCH(QByteArray, apres);
        QFETCH(bool, resultatsGardes);
        QFETCH(QStringList, textes);
        QFETCH(QStringList, titres);
        // The database text must carry the header of the chosen position: index 7 gets PositionHL,
        // every other row gets PositionPA.
        const BaseArchive::Position &p = BaseArchive::Positions[std::size_t(position)];
        const QString texteBase = position == 7 ? PositionHL : PositionPA;
        Archives a(texteLettres("ABCD", texteBase));
        Frm_Base &b = a.chercher(QStringLiteral("1.2"), langue, p);
        // Chooses the third record, C.
        choisir(b, 2);
        const QByteArray avant = texte(a, p.code);
        // Answers are consumed in order: the first by the warning, the second by the confirmation.
        for (int r : reponses)
            a.env.dialogues.repondre(r);

        b.mnu(QStringLiteral("mnuSupprimeDonnee"))->trigger();

        // An empty apres stands for "unchanged", so the file is compared with its own earlier
        // text.
        QCOMPARE(texte(a, p.code), apres.isEmpty() ? avant : apres);
        const QList<Message> &m = a.env.dialogues.messages();
        QCOMPARE(m.size(), textes.size());
        for (qsizetype i = 0; i < m.size(); ++i) {
            QCOMPARE(m[i].texte, textes[i]);
            QCOMPARE(m[i].titre, titres[i]);
            QCOMPARE(m[i].boutons, Boutons::OKAnnuler);
            QCOMPARE(m[i].defaut, BoutonDefaut::Deuxieme);
            // The first message is the warning, with the critical icon; any second one is the
            // confirmation.
            QCOMPARE(m[i].icone, i == 0 ? Icone::Critique : Icone::Question);
        }
        QVERIFY(b.isVisible());
        // Whether or not the results were cleared, the diameter box keeps the searched value.
        QCOMPARE(resultatsListes(b), resultatsGardes ? 46 * 4 : 0);
        QCOMPARE(b.Lbl_NumLigne->text(), resultatsGardes ? QStringLiteral("3") : QString());
        QCOMPARE(b.Txt_Trouve->text(), resultatsGardes ? QStringLiteral("4") : QString());
        QCOMPARE(b.ComboBase[BoitesRecherche::Diametre]->texte(), QStringLiteral("1.2"));
    }

    // A refusal is said after the first warning, without the confirmation; the file stays.
    void suppressionRefusee_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<bool>("occupee");
        QTest::addColumn<QString>("message");
        // A one-record database and a locked two-record database are both refused after the
        // warning.
        QTest::addRow("only record") << texteLettres("A") << false << "est le seul de la base de données";
        QTest::addRow("database in use") << texteLettres("AB") << true << "utilisé par un autre programme";
    }
    void suppressionRefusee()
    {
        QFETCH(QByteArray, base);
        QFETCH(bool, occupee);
        QFETCH(QString, message);
        Archives a(base);
        Frm_Base &b = a.chercher();
        choisir(b, 0);
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        // In the "in use" row this lock holds the database file until the end of the test, so the
        // delete finds it busy.
        const VerrouFichier autreCopie(occupee ? a.base(QStringLiteral("PA")) : QString());
        // Only one OK is queued because the refusal comes in place of the confirmation. The two
        // messages are the warning and the refusal.
        a.env.dialogues.repondre(Reponse::OK);

        b.mnu(QStringLiteral("mnuSupprimeDonnee"))->trigger();

        QCOMPARE(a.env.dialogues.messages().size(), 2);
        QVERIFY2(a.env.dialogues.dernierTexte().contains(message), qPrintable(a.env.dialogues.dernierTexte()));
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
        // The results are cleared even though nothing was deleted, since the first warning was
        // passed.
        QCOMPARE(resultatsListes(b), 0);
    }

    // Deleting a record or merging into a database on a full disk, or read-only whoever runs the
    // program: the reason is said with the database named, and the database stays as it was.
    void baseNonEcrite_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<bool>("plein"); // the disk is full; otherwise the database is read-only
        QTest::addColumn<QString>("raison");
        // Four rows: each command on a full disk and on a read-only file.
        for (const char *commande : {"mnuSupprimeDonnee", "mnuConcateneBase"}) {
            QTest::addRow("%s, disk full", commande) << commande << true << "disque plein";
            QTest::addRow("%s, read-only database", commande) << commande << false << "fichier en lecture seule";
        }
    }
    void baseNonEcrite()
    {
        QFETCH(QString, commande);
        QFETCH(bool, plein);
        QFETCH(QString, raison);
        Archives a(texteLettres("ABC"));
        Frm_Base &b = a.chercher();
        const QString base = a.base(QStringLiteral("PA"));
        // The DisquePlein object exists only in full-disk rows.
        std::optional<DisquePlein> disque;
        if (plein) {
            disque.emplace(a.dossier);
            SAUTER_SANS_DISQUE_PLEIN(*disque);
        }
        const QByteArray avant = lireOctets(base);
        const QString autre = a.env.chemin(QStringLiteral("Autre.trvd"));
        // Written while the disk still has room. It is the merge source in the concatenation rows.
        QVERIFY(FichierCompresse::ecrire(autre, texteLettres("D")));
        choisir(b, 0);
        // Two OKs for the delete's questions and a file for the merge's dialog are queued, so
        // either command finds what it asks.
        a.env.dialogues.repondre(Reponse::OK);
        a.env.dialogues.repondre(Reponse::OK);
        a.env.dialogues.choisir(autre);
        // Space or permissions are taken away only after setup has written its files.
        if (disque)
            disque->remplir();
        else
            QVERIFY(QFile::setPermissions(base, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        b.mnu(commande)->trigger();

        QCOMPARE(lireOctets(base), avant);
        const QString message = a.env.dialogues.dernierTexte();
        QVERIFY2(message.contains(raison), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(base)), qPrintable(message));
        // QTRY waits through the event loop until the progress window is hidden.
        QTRY_VERIFY(!a.s.Frm_SaveEnCours().isVisible());
    }

    // The merge from the position menu: the browser gives way to the banner, the menus are held
    // meanwhile, and at the end no message, no banner, the user back in the main window. Ctrl+N
    // given in the main window while the banner shows runs once the merge has ended.
    void concatenation()
    {
        Archives a(texteLettres("ABC"));
        a.afficher();
        // Records, each time New is triggered, whether the progress window was showing. The test
        // expects exactly one run, made with it hidden.
        QList<bool> nouvellePendantLaFusion;
        connect(a.s.mnu(QStringLiteral("mnuNouvelleFiche")), &QAction::triggered, this,
                [&] { nouvellePendantLaFusion.append(a.s.Frm_SaveEnCours().isVisible()); });

        a.ecrire(QStringLiteral("PA"));
        // A file with the same name as the shown database, in another folder. Merging "DB" into
        // "ABC" gives "ABCD": B is not added twice.
        const QString autre = a.env.chemin(QStringLiteral("Ailleurs/ArchivePA.trvd"));
        QDir().mkpath(QFileInfo(autre).path());
        QVERIFY(FichierCompresse::ecrire(autre, texteLettres("DB")));
        // The source file must not be touched by the merge.
        const QByteArray autreAvant = lireOctets(autre);
        EtatPendantFusion pendant;
        // Declared before the trigger so the progress window's Show is caught.
        const Temoin temoin(a, pendant);
        a.env.dialogues.choisir(autre);

        a.ouvrirParLeMenu(QStringLiteral("mnuAssemblagePA"), [&a](Frm_Base &b) {
            // Right after a search.
            b.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.2"));
            b.Cmd_Valider->click();
            // Ctrl+N is sent to the main window before the merge is triggered. After livrer, it
            // must have run once, with the progress window hidden.
            Utilisateur::raccourci(Qt::CTRL | Qt::Key_N, a.f.windowHandle());
            b.mnu(QStringLiteral("mnuConcateneBase"))->trigger();
            // The browser is already hidden once the trigger returns.
            QVERIFY(!b.isVisible());
        });
        Utilisateur::livrer();
        QCOMPARE(nouvellePendantLaFusion, QList<bool>{false});

        QVERIFY(pendant.vu);
        QVERIFY(!pendant.navigateurVisible);
        QVERIFY(!pendant.fermerActif);
        QVERIFY(!pendant.optionActif);
        QVERIFY(pendant.attente);
        QCOMPARE(pendant.texte, QStringLiteral("CONCATENATION EN COURS..."));

        QCOMPARE(texte(a), texteLettres("ABCD"));
        QCOMPARE(lireOctets(autre), autreAvant);
        QVERIFY(a.env.dialogues.messages().isEmpty());
        const Frm_Base &b = a.s.commandeArchive().Frm_Base();
        QVERIFY(!b.isVisible());
        QVERIFY(!a.s.Frm_SaveEnCours().isVisible());
        // The wait cursor was removed after the merge.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(b.mnu(QStringLiteral("mnuFermer"))->isEnabled());
        QVERIFY(b.mnu(QStringLiteral("mnuOption"))->isEnabled());

        const QList<DialogueFichier> &d = a.env.dialogues.dialoguesFichier();
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].sorte, DialogueFichier::Sorte::Ouvrir);
        QCOMPARE(d[0].titre, QStringLiteral("Rechercher dans la base de données suivante"));
        QCOMPARE(d[0].filtre, QStringLiteral("Base de données *.trvd (*.trvd)"));
        // The first merge's dialog opens with no starting folder.
        QCOMPARE(d[0].dossierDepart, QString());

        // The next merge's dialog starts where the last file was chosen.
        a.ouvrirParLeMenu(QStringLiteral("mnuAssemblagePA"), [](Frm_Base &navigateur) {
            navigateur.mnu(QStringLiteral("mnuConcateneBase"))->trigger();
            QVERIFY(navigateur.isVisible());
        });
        // The starting folder is the folder of the file chosen in the first merge.
        QCOMPARE(a.env.dialogues.dialoguesFichier().last().dossierDepart, QFileInfo(autre).absolutePath());
        QCOMPARE(texte(a), texteLettres("ABCD"));
    }

    // Refused before the merge: the message, the browser still shown, no banner, nothing written.
    void concatenationRefusee_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::addRow("PB file") << Langue::Fr
                                 << "PB"
                                 << "Concaténation impossible\r\nBase de données PB\r\navec la base PA Position à plat "
                                    "incompatibles !";
        QTest::addRow("PB file, English") << Langue::En
                                          << "PB"
                                          << "Concatenation impossible\r\nDatabase PB\r\nwith base PA Position flat "
                                             "incompatible !";
        QTest::addRow("the database shown") << Langue::Fr
                                            << "itself"
                                            << "Concaténation impossible";
        // clang-format on
    }
    void concatenationRefusee()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, cas);
        QFETCH(QString, message);
        Archives a(texteLettres("ABC"));
        Frm_Base &b = a.chercher(QStringLiteral("1.2"), langue);
        // The "itself" row merges the shown database into itself.
        QString autre = a.base(QStringLiteral("PA"));
        if (cas == u"PB") {
            autre = a.env.chemin(QStringLiteral("ArchivePB.trvd"));
            // The PB header makes this file incompatible with the PA database.
            QVERIFY(FichierCompresse::ecrire(autre, texteLettres("D", PositionPB)));
        }
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        EtatPendantFusion pendant;
        const Temoin temoin(a, pendant);
        a.env.dialogues.choisir(autre);

        b.mnu(QStringLiteral("mnuConcateneBase"))->trigger();

        // An exact match, including the \r\n line breaks between the parts.
        QCOMPARE(a.env.dialogues.dernierTexte(), message);
        QCOMPARE(a.env.dialogues.messages().last().icone, Icone::Information);
        // The refusal comes before any progress window is shown.
        QVERIFY(!pendant.vu);
        QVERIFY(b.isVisible());
        // The search results are kept: three records.
        QCOMPARE(b.Txt_Trouve->text(), QStringLiteral("3"));
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
    }

    // Cancelling the dialog does nothing; a write that fails is said, and the banner goes.
    void concatenationSansEffet()
    {
        Archives a(texteLettres("ABC"));
        Frm_Base &b = a.ouvrir();
        // No file is queued, so the dialog is cancelled; nothing is shown or written.
        b.mnu(QStringLiteral("mnuConcateneBase"))->trigger();
        QVERIFY(b.isVisible());
        QVERIFY(a.env.dialogues.messages().isEmpty());

        const QString autre = a.env.chemin(QStringLiteral("Autre.trvd"));
        QVERIFY(FichierCompresse::ecrire(autre, texteLettres("D")));
        const QByteArray avant = lireOctets(a.base(QStringLiteral("PA")));
        a.env.dialogues.choisir(autre);
        {
            // The scope limits the write failure to this one trigger; it ends before the checks
            // run.
            const EchecEcriture echec(10);
            b.mnu(QStringLiteral("mnuConcateneBase"))->trigger();
        }
        QVERIFY2(a.env.dialogues.dernierTexte().startsWith(QStringLiteral("Écriture impossible")),
                 qPrintable(a.env.dialogues.dernierTexte()));
        QCOMPARE(lireOctets(a.base(QStringLiteral("PA"))), avant);
        // Even after a failed write, the progress window goes, the cursor is restored and the
        // menus are enabled again.
        QVERIFY(!a.s.Frm_SaveEnCours().isVisible());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(b.mnu(QStringLiteral("mnuFermer"))->isEnabled());
        QVERIFY(b.mnu(QStringLiteral("mnuOption"))->isEnabled());
    }
};

// The .moc include is needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_MAIN(TestFrmBaseMaintenance)
#include "TestFrmBaseMaintenance.moc"
