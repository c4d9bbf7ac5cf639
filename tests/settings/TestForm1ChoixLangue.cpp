#include "FenetreTest.h"

#include "archive/CommandeArchive.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/Dlg_ExporterBase.h"
#include "archive/Frm_Base.h"
#include "batch/CommandeRemplacement.h"
#include "batch/Frm_ChangerDonnees.h"
#include "export/Dlg_Separateur.h"
#include "export/MenuConvertir.h"
#include "joints/CommandeImages.h"
#include "joints/Frm_Zoom.h"
#include "picklists/Dlg_Liste.h"
#include "picklists/Frm_NomValidation.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Frm_Options.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "sheetpdf/Dlg_PDF.h"
#include "widgets/BoiteCombo.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <map>
#include <memory>
#include <tuple>

namespace {

using Table = std::span<const Legende> (*)();
// clang-format off
constexpr Table kTables[] = {
    TablesLegendes::menus,        TablesLegendes::form1,        TablesLegendes::changerDonnees,
    TablesLegendes::frmBase,      TablesLegendes::archiveBase,  TablesLegendes::exporterBase,
    TablesLegendes::dlgListe,     TablesLegendes::dlgPDF,       TablesLegendes::dlgSeparateur,
    TablesLegendes::saveEnCours,  TablesLegendes::zoom,
};
// clang-format on

using Cle = std::tuple<QString, QString, Propriete>;

// The main window with the other translated windows that exist today, made as the program makes
// them: owned by the main window and hidden until their commands show them.
struct Fenetres
{
    FenetreTest banc;
    Form1 &form1 = banc.f;
    SondeForm1 &sonde = banc.s;
    QList<QObject *> toutes;

    // A window the main window owns, or one made here as the main window makes it while it does
    // not own one yet.
    template <class Fenetre>
    QObject *possedee()
    {
        if (auto *f = form1.findChild<Fenetre *>(QString(), Qt::FindDirectChildrenOnly))
            return f;
        return new Fenetre(&form1);
    }

    Fenetres()
    {
        auto *remplacement = controle<CommandeRemplacement>(form1, QStringLiteral("CommandeRemplacement"));
        auto *pdf = controle<CommandeFichePDF>(form1, QStringLiteral("CommandeFichePDF"));
        toutes = {&form1,
                  sonde.frmOptions(),
                  &sonde.Dlg_Liste(),
                  &sonde.Frm_NomValidation(),
                  possedee<Dlg_ArchiveBase>(),
                  &sonde.commandeImages().Frm_Zoom(),
                  &remplacement->Frm_ChangerDonnees(),
                  &pdf->Dlg_PDF(),
                  &sonde.commandeArchive().Frm_Base(),
                  &sonde.commandeArchive().Dlg_ExporterBase(),
                  &sonde.commandeArchive().Frm_Base().findChild<MenuConvertir *>()->Dlg_Separateur()};
    }

    QObject *fenetre(QStringView nom) const
    {
        for (QObject *f : toutes) {
            if (f->objectName() == nom)
                return f;
        }
        return nullptr;
    }

    // The window a control belongs to: the nearest of the translated windows above it.
    QObject *proprietaire(QObject *controle) const
    {
        while (controle && !toutes.contains(controle))
            controle = controle->parent();
        return controle;
    }

    QString lire(const Cle &cle) const
    {
        const auto &[nomFenetre, nomControle, propriete] = cle;
        QObject *f = fenetre(nomFenetre);
        return lireTexte(controleNomme(f, nomControle), propriete, nomControle.isEmpty());
    }

    // Every (window, control, property) the tables write on the windows that exist.
    std::map<Cle, QString> etat() const
    {
        std::map<Cle, QString> e;
        for (Table table : kTables) {
            for (const Legende &l : table()) {
                const Cle cle{l.fenetre.toString(), l.controle.toString(), l.propriete};
                if (fenetre(l.fenetre))
                    e[cle] = lire(cle);
            }
        }
        return e;
    }

    void basculer(Langue langue)
    {
        sonde.str_Language = langue;
        sonde.ChoixLangue();
    }

    bool coche(const char *item)
    {
        return sonde.frmOptions()->findChild<QAction *>(QString::fromLatin1(item))->isChecked();
    }

    QStringList date(int premier) const
    {
        return {sonde.Combo[std::size_t(premier)]->texte(), sonde.Combo[std::size_t(premier + 1)]->texte(),
                sonde.Combo[std::size_t(premier + 2)]->texte()};
    }

    QHash<QString, bool> menusActifs() const
    {
        QHash<QString, bool> actifs;
        for (QAction *a : form1.findChildren<QAction *>()) {
            if (!a->objectName().isEmpty())
                actifs.insert(a->objectName(), a->isEnabled());
        }
        return actifs;
    }
};

// What the tables leave after the given passes, a later write of a control winning.
void rejouer(std::map<Cle, QString> &attendu, const Fenetres &f, Langue langue)
{
    for (Table table : kTables) {
        for (const Legende &l : table()) {
            const auto texte = l.texte(langue);
            if (texte && f.fenetre(l.fenetre))
                attendu[{l.fenetre.toString(), l.controle.toString(), l.propriete}] = texte->toString();
        }
    }
}

QString nomCle(const Cle &cle)
{
    return std::get<0>(cle) + u'.' + std::get<1>(cle);
}

} // namespace

class TestForm1ChoixLangue : public QObject
{
    Q_OBJECT

private slots:
    // Each window names its controls as the tables do, and a name finds the window's own
    // control, not one of a window it owns.
    void controlesDesTables()
    {
        Fenetres f;
        QStringList absents;
        for (Table table : kTables) {
            for (const Legende &l : table()) {
                QObject *fenetre = f.fenetre(l.fenetre);
                if (!fenetre || l.controle.isEmpty())
                    continue;
                QObject *controle = controleNomme(fenetre, l.controle);
                if (!controle || f.proprietaire(controle) != fenetre)
                    absents << l.fenetre.toString() + u'.' + l.controle.toString();
            }
        }
        absents.removeDuplicates();
        QVERIFY2(absents.isEmpty(), qPrintable(absents.join(QStringLiteral(", "))));

        // Each text lands in a property the control has: one it lacks would only be remembered.
        f.basculer(Langue::En);
        QStringList sansPropriete;
        for (QObject *fenetre : f.toutes) {
            for (QObject *o : fenetre->findChildren<QObject *>()) {
                for (const QByteArray &nom : o->dynamicPropertyNames()) {
                    if (nom == "text" || nom == "title" || nom == "toolTip" || nom == "currentText")
                        sansPropriete << o->objectName() + u'.' + QString::fromLatin1(nom);
                }
            }
        }
        QVERIFY2(sansPropriete.isEmpty(), qPrintable(sansPropriete.join(QStringLiteral(", "))));
    }

    void allerRetour()
    {
        Fenetres f;
        const QHash<QString, bool> actifs = f.menusActifs();
        std::map<Cle, QString> attendu;
        for (const auto &[langue, code] : {std::pair{Langue::Fr, Langue::Fr}, std::pair{Langue::En, Langue::En},
                                           std::pair{Langue::Fr, Langue::Fr}}) {
            f.basculer(code);
            rejouer(attendu, f, langue);
            for (const auto &[cle, texte] : attendu)
                QVERIFY2(f.lire(cle) == texte, qPrintable(nomCle(cle) + QStringLiteral(": ") + f.lire(cle)));
            QCOMPARE(f.coche("mnuFrancais"), langue == Langue::Fr);
            QCOMPARE(f.coche("mnuAnglais"), langue == Langue::En);
            // Qt's own words (its file dialogs) switch too: English is Qt's text as written.
            const char *question = "%1 already exists.\nDo you want to replace it?";
            QCOMPARE(QCoreApplication::translate("QFileDialog", question) == QLatin1String(question),
                     langue == Langue::En);
            // Only texts change: a disabled item, such as the archive command without a folder,
            // stays disabled.
            QCOMPARE(f.menusActifs(), actifs);
        }
        QVERIFY(!actifs.value(QStringLiteral("mnuArchiverFiche")));
    }

    void autreLangueNeChangeRien_data()
    {
        QTest::addColumn<QString>("langue");
        for (const char *l : {"De", "fr", "EN", ""})
            QTest::addRow("\"%s\"", l) << QString::fromLatin1(l);
    }
    void autreLangueNeChangeRien()
    {
        QFETCH(QString, langue);
        Fenetres f;
        f.basculer(Langue::En);
        f.sonde.ComboMAG[ChampMAG::NumeroParam]->setTexte(QStringLiteral("125"));
        f.form1.setWindowTitle(QStringLiteral("New Sheet - VORN International"));
        const auto avant = f.etat();
        const QString titre = f.sonde.Lbl_TypeFiche->text();
        const QStringList date = f.date(0);

        f.basculer(langueDepuisTexte(langue));

        QCOMPARE(f.etat(), avant);
        QCOMPARE(f.sonde.Lbl_TypeFiche->text(), titre);
        QCOMPARE(f.form1.windowTitle(), QStringLiteral("New Sheet - VORN International"));
        QVERIFY(f.coche("mnuAnglais"));
        QVERIFY(!f.coche("mnuFrancais"));
        QCOMPARE(f.date(0), date);
    }

    void titreFiche_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("empty, French") << Langue::Fr << "" << "FICHE PARAMETRES SOUDURE MIG/MAG ";
        QTest::addRow("empty, English") << Langue::En << "" << "SHEET PARAMETERS WELD MIG/MAG ";
        QTest::addRow("125") << Langue::Fr << "125" << "FICHE PARAMETRES SOUDURE MIG/MAG 125";
        QTest::addRow("2-15-3") << Langue::Fr << "2-15-3" << "FICHE PARAMETRES SOUDURE MIG/MAG G2-T15-P3";
        QTest::addRow("0-1-2, English") << Langue::En << "0-1-2" << "SHEET PARAMETERS WELD MIG/MAG G0-T1-P2";
        // clang-format on
    }
    void titreFiche()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, numero);
        QFETCH(QString, titre);
        Fenetres f;
        f.sonde.ComboMAG[ChampMAG::NumeroParam]->setTexte(numero);
        f.basculer(langue);
        QCOMPARE(f.sonde.Lbl_TypeFiche->text(), titre);
    }

    void titreFenetre_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QString>("anglais");
        // clang-format off
        QTest::addRow("new sheet") << "Nouvelle Fiche - VORN International" << "New Sheet - VORN International";
        QTest::addRow("sheet file") << "Trevolux_12.trvx - VORN International"
                                    << "Trevolux_12.trvx - VORN International";
        // clang-format on
    }
    void titreFenetre()
    {
        QFETCH(QString, titre);
        QFETCH(QString, anglais);
        Fenetres f;
        f.form1.setWindowTitle(titre);
        f.basculer(Langue::En);
        QCOMPARE(f.form1.windowTitle(), anglais);
        f.basculer(Langue::Fr);
        QCOMPARE(f.form1.windowTitle(), titre);
    }

    // The placeholders of an untouched date follow the language; what the user entered stays,
    // also in a date entered only in part. Swapping the creation date's placeholders is no entry
    // of a creation date: the modification date stays.
    void marqueursDate()
    {
        Fenetres f;
        QCOMPARE(f.date(0), (QStringList{"jj", "mm", "aaaa"}));
        QCOMPARE(f.date(4), (QStringList{"jj", "mm", "aaaa"}));
        for (int i = 0; i < 3; ++i)
            f.sonde.Combo[std::size_t(4 + i)]->setTexte(QStringList{"15", "06", "2022"}[i]);

        f.basculer(Langue::En);
        QCOMPARE(f.date(0), (QStringList{"dd", "mm", "yyyy"}));
        QCOMPARE(f.date(4), (QStringList{"15", "06", "2022"}));

        f.sonde.Combo[ChampEntete::JourCreation]->setTexte(QStringLiteral("03"));
        f.basculer(Langue::Fr);
        QCOMPARE(f.date(0), (QStringList{"03", "mm", "aaaa"}));
        QCOMPARE(f.date(4), (QStringList{"jj", "mm", "aaaa"}));
    }

    // A window made on first use takes what the switches so far would have written into it: the
    // last one's texts, and French where a row has none in English (the export window's position
    // options), or the design's text when no French switch was made.
    void fenetreFaiteApres_data()
    {
        QTest::addColumn<QString>("depart");
        QTest::addColumn<QStringList>("bascules");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("French") << "Fr" << QStringList{} << "PA Position à Plat" << "Exporter une base de données";
        QTest::addRow("French, then English") << "Fr" << QStringList{"En"} << "PA Position à Plat" << "Exporting a database";
        QTest::addRow("English") << "En" << QStringList{} << "dessin" << "Exporting a database";
        QTest::addRow("English, French, English") << "En" << QStringList{"Fr", "En"} << "PA Position à Plat"
                                                  << "Exporting a database";
        QTest::addRow("then another language") << "En" << QStringList{"De"} << "dessin" << "Exporting a database";
        // clang-format on
    }
    void fenetreFaiteApres()
    {
        QFETCH(QString, depart);
        QFETCH(QStringList, bascules);
        QFETCH(QString, option);
        QFETCH(QString, titre);
        EnvironnementTest env;
        ReglagesRegistre::ecrire(CleRegistre::Langue, depart);
        Form1 form1;
        SondeForm1 sonde(form1);
        for (const QString &langue : bascules) {
            sonde.str_Language = langueDepuisTexte(langue);
            sonde.ChoixLangue();
        }
        QWidget fenetre(&form1, Qt::Dialog);
        fenetre.setObjectName(QStringLiteral("Dlg_ExporterBase"));
        auto *bouton = new QRadioButton(QStringLiteral("dessin"), &fenetre);
        bouton->setObjectName(QStringLiteral("Opt_Base(0)"));
        form1.traduireNouvelleFenetre(&fenetre);
        QCOMPARE(bouton->text(), option);
        QCOMPARE(fenetre.windowTitle(), titre);
    }

    // The save banner is reached wherever its window was made, with or without an owner.
    void banniereSauvegarde_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<bool>("possedee");
        QTest::addColumn<QString>("texte");
        QTest::addRow("French") << Langue::Fr << true << "SAUVEGARDE EN COURS ...";
        QTest::addRow("English") << Langue::En << true << "BACKUP IN PROGRESS ...";
        QTest::addRow("English, window without owner") << Langue::En << false << "BACKUP IN PROGRESS ...";
        QTest::addRow("other language keeps the last text") << Langue::Autre << true << "Comparaison en cours";
    }
    void banniereSauvegarde()
    {
        QFETCH(Langue, langue);
        QFETCH(bool, possedee);
        QFETCH(QString, texte);
        Fenetres f;
        auto banniere = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
        banniere->setObjectName(QStringLiteral("Frm_SaveEnCours"));
        if (possedee)
            banniere->setParent(&f.form1, banniere->windowFlags());
        auto *label = new QLabel(QStringLiteral("Comparaison en cours"), banniere.get());
        label->setObjectName(QStringLiteral("Label1"));

        f.sonde.str_Language = langue;
        f.sonde.Caption_Frm_SaveEnCours();
        QCOMPARE(label->text(), texte);
    }
};

QTEST_MAIN(TestForm1ChoixLangue)
#include "TestForm1ChoixLangue.moc"
