/*
 * Checks the language switch against a tree of plain QObject classes that declare only the widget
 * properties it may touch. Arbre builds one window per name in the legend tables, puts every
 * control under a child named "conteneur", and gives the code under test a lookup by window name.
 * Tests replay the tables into an expected map, where the last write of a key wins, and compare it
 * with what valeur reads from the fields. Every test also relies on no write creating a dynamic
 * property. Other tests cover the rules: sheet title, window title, date placeholders, menu check
 * marks, missing windows and kept section captions.
 */
#include "settings/ChoixLangue.h"
#include "settings/TablesLegendes.h"

#include <QHash>
#include <QTest>

#include <map>

// Stand-ins for the window classes, each with the one static property the real widget has, so a
// write through the wrong property shows as a dynamic property.
class Fenetre : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString windowTitle MEMBER titre)
public:
    // Read back by valeur for any property, since a window only has a title.
    QString titre;
};

class Cadre : public QObject // a frame or a menu: its caption is its title
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER titre)
    Q_PROPERTY(QString toolTip MEMBER bulle)
public:
    // Holds every non-tooltip text of a frame or menu, whether the legend says Caption or Text.
    QString titre;
    // Written only for Propriete::ToolTipText.
    QString bulle;
};

class Etiquette : public QObject // a label, button, option, check box or menu item
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER texte)
    Q_PROPERTY(QString toolTip MEMBER bulle)
    Q_PROPERTY(bool checked MEMBER coche)
public:
    QString texte;
    QString bulle;
    // Starts false, so a fresh tree's snapshot lists every check mark as unchecked.
    bool coche = false;
};

// Any name starting with "Combo" becomes one of these, so "ComboMAG(13)" has currentText as well.
class Liste : public QObject // a combo box: its text is its edit text, its user property
{
    Q_OBJECT
    Q_PROPERTY(QString currentText MEMBER texte USER true)
    Q_PROPERTY(QString toolTip MEMBER bulle)
public:
    // Holds every non-tooltip text, Caption and Text alike.
    QString texte;
    QString bulle;
};

namespace {

using Table = std::span<const Legende> (*)();
using Cle = std::tuple<QString, QString, Propriete>;

// Built once. The data functions store an index into this vector and the test functions look it up
// again, so the order must not change between the two calls.
const std::vector<std::pair<const char *, Table>> &tables()
{
    // clang-format off
    static const std::vector<std::pair<const char *, Table>> t = {
        {"menus", TablesLegendes::menus},           {"sheet window", TablesLegendes::form1},
        {"field replacement", TablesLegendes::changerDonnees}, {"archive browser", TablesLegendes::frmBase},
        {"archiving question", TablesLegendes::archiveBase},   {"database export", TablesLegendes::exporterBase},
        {"list editor", TablesLegendes::dlgListe},             {"batch PDF", TablesLegendes::dlgPDF},
        {"CSV separator", TablesLegendes::dlgSeparateur},      {"save banner", TablesLegendes::saveEnCours},
        {"photo zoom", TablesLegendes::zoom},
    };
    // clang-format on
    return t;
}

// Every window of the tables with every control they name, one level down inside a container so
// that controls are found at any depth, plus the controls the switch reads or writes by rule.
class Arbre
{
public:
    // The tables may name the same control many times; controle reuses it, so each pair gets
    // exactly one object.
    Arbre()
    {
        for (const auto &[nom, table] : tables()) {
            for (const Legende &l : table())
                controle(l.fenetre.toString(), l.controle.toString());
        }
        // These controls are not in any table but are read or written by the rules: the sheet
        // title label and the creation and modification date combos.
        for (const char *nom :
             {"Lbl_TypeFiche", "Combo(0)", "Combo(1)", "Combo(2)", "Combo(4)", "Combo(5)", "Combo(6)"})
            controle(QStringLiteral("Form1"), QString::fromUtf8(nom));
        // The two language items whose check marks the switch sets.
        for (const char *nom : {"mnuFrancais", "mnuAnglais"})
            controle(QStringLiteral("Frm_Options"), QString::fromUtf8(nom));
    }

    // QHash::operator[] inserts a null entry for a new name, and the reference is then filled in
    // place. Each window is created once, with its "conteneur" child.
    QObject *fenetre(const QString &nom)
    {
        QObject *&f = m_fenetres[nom];
        if (!f) {
            f = new Fenetre;
            f->setParent(&m_racine);
            f->setObjectName(nom);
            (new QObject(f))->setObjectName(QStringLiteral("conteneur"));
        }
        return f;
    }

    // Returns the named control, creating it on first use, so tests can seed values before the
    // switch runs.
    QObject *controle(const QString &fenetreNom, const QString &nom)
    {
        QObject *f = fenetre(fenetreNom);
        // An empty control name means the window itself, as the legends for a window title use.
        if (nom.isEmpty())
            return f;
        // findChild searches recursively, so this finds the control inside "conteneur" and also
        // anything seeded earlier.
        if (QObject *c = f->findChild<QObject *>(nom))
            return c;
        QObject *c = nullptr;
        // The class follows from the name prefix. For example, "Frame8" gives a Cadre with a
        // title, "Combo(4)" a Liste with currentText, and "mnuAnglais" an Etiquette with text and
        // checked.
        if (nom.startsWith(u"Frame") || nom.startsWith(u"Frm_"))
            c = new Cadre;
        else if (nom.startsWith(u"Combo"))
            c = new Liste;
        else
            c = new Etiquette;
        // Putting controls one level below the window means lookups that only check direct
        // children would miss them.
        c->setParent(f->findChild<QObject *>(QStringLiteral("conteneur")));
        c->setObjectName(nom);
        return c;
    }

    // take drops the key, so the finder then returns null for that window. Deleting a name that is
    // not present deletes nullptr and does nothing.
    void oter(const QString &fenetreNom) { delete m_fenetres.take(fenetreNom); }

    // The lambda keeps `this`, so it must not outlive the tree. QHash::value yields nullptr for
    // unknown or removed names.
    TrouveurFenetre trouver()
    {
        return [this](QStringView nom) { return m_fenetres.value(nom.toString()); };
    }

    // Every text of every object, for comparing the whole tree before and after.
    QStringList instantane() const
    {
        QStringList t;
        for (const QObject *o : m_racine.findChildren<QObject *>()) {
            // Starting at propertyOffset skips QObject's own objectName, so "conteneur"
            // contributes nothing. Two snapshots of an unchanged tree line up index by index
            // because findChildren returns the same order.
            for (int i = o->metaObject()->propertyOffset(); i < o->metaObject()->propertyCount(); ++i)
                t << o->objectName() + u'.' + QString::fromLatin1(o->metaObject()->property(i).name()) + u'='
                        + o->metaObject()->property(i).read(o).toString();
        }
        return t;
    }

    // setProperty with a name the class does not declare adds a dynamic property. This catches a
    // write through the wrong name, such as "text" on a Cadre.
    bool sansProprieteDynamique() const
    {
        for (const QObject *o : m_racine.findChildren<QObject *>()) {
            if (!o->dynamicPropertyNames().isEmpty())
                return false;
        }
        return true;
    }

private:
    // Parent of every window, so destroying the tree deletes all of them.
    QObject m_racine;
    // Does not own its pointers; m_racine does.
    QHash<QString, QObject *> m_fenetres;
};

// The text a control shows, read through the property its class really has.
QString valeur(QObject *o, Propriete p)
{
    // Reads the C++ fields, not property(), so a dynamic property of the same name is never seen
    // here. A null or foreign object reads as an empty string.
    if (auto *f = qobject_cast<Fenetre *>(o))
        return f->titre;
    if (auto *c = qobject_cast<Cadre *>(o))
        return p == Propriete::ToolTipText ? c->bulle : c->titre;
    if (auto *e = qobject_cast<Etiquette *>(o))
        return p == Propriete::ToolTipText ? e->bulle : e->texte;
    if (auto *l = qobject_cast<Liste *>(o))
        return p == Propriete::ToolTipText ? l->bulle : l->texte;
    return {};
}

// What a table leaves behind after the passes given, the last write of a control winning.
void rejouer(std::map<Cle, QString> &attendu, std::span<const Legende> table, Langue langue)
{
    // Legends with no text in this language are skipped, so a previous pass's value for that key
    // survives, which is how allerRetour expects export options to stay French in English.
    for (const Legende &l : table) {
        if (const auto texte = l.texte(langue))
            attendu[{l.fenetre.toString(), l.controle.toString(), l.propriete}] = texte->toString();
    }
}

void verifier(Arbre &arbre, const std::map<Cle, QString> &attendu)
{
    // controle finds the existing object here, because the constructor already made every table
    // control.
    for (const auto &[cle, texte] : attendu) {
        const auto &[fenetre, controle, propriete] = cle;
        const QString lu = valeur(arbre.controle(fenetre, controle), propriete);
        QVERIFY2(lu == texte,
                 qPrintable(fenetre + u'.' + controle + QStringLiteral(": ") + lu + QStringLiteral(" <> ") + texte));
    }
}

QString texteDe(Arbre &arbre, const char *fenetre, const char *controle, Propriete p = Propriete::Caption)
{
    return valeur(arbre.controle(QString::fromUtf8(fenetre), QString::fromUtf8(controle)), p);
}

} // namespace

class TestLegendes : public QObject
{
    Q_OBJECT

private slots:
    // Two rows per table, one for each language, labelled with the table's name.
    void chaqueTableEcritSaColonne_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<Langue>("langue");
        for (std::size_t i = 0; i < tables().size(); ++i) {
            QTest::addRow("%s, French", tables()[i].first) << int(i) << Langue::Fr;
            QTest::addRow("%s, English", tables()[i].first) << int(i) << Langue::En;
        }
    }
    void chaqueTableEcritSaColonne()
    {
        QFETCH(int, table);
        QFETCH(Langue, langue);
        Arbre arbre;
        // Taken on a fresh tree, where every text is empty and every check mark false.
        const QStringList avant = arbre.instantane();
        const auto lignes = tables()[std::size_t(table)].second();
        appliquerLegendes(lignes, langue, arbre.trouver());

        std::map<Cle, QString> attendu;
        rejouer(attendu, lignes, langue);
        verifier(arbre, attendu);
        QVERIFY(arbre.sansProprieteDynamique());

        // Nothing outside the table moved: every other text of the tree is still empty.
        const QStringList apres = arbre.instantane();
        // Each non-empty expected text changes exactly one snapshot entry, and an empty one
        // changes nothing on an empty tree. A higher count means a write outside the table, and a
        // lower one means a missed write.
        qsizetype changes = 0;
        for (qsizetype i = 0; i < avant.size(); ++i)
            changes += avant[i] != apres[i];
        qsizetype nonVides = 0;
        for (const auto &[cle, texte] : attendu)
            nonVides += !texte.isEmpty();
        QCOMPARE(changes, nonVides);
    }

    void allerRetour()
    {
        Arbre arbre;
        // Kept across the three passes, so a key the current language leaves alone still expects
        // the earlier pass's text.
        std::map<Cle, QString> attendu;
        // French, then English, then French again, to show the second French pass restores every
        // text the English pass changed.
        for (const Langue langue : {Langue::Fr, Langue::En, Langue::Fr}) {
            ChoixLangue(langue == Langue::Fr ? Langue::Fr : Langue::En, arbre.trouver());
            for (const auto &[nom, table] : tables())
                rejouer(attendu, table(), langue);
            verifier(arbre, attendu);
        }
        // English leaves the export dialog's position options French; back in French they read
        // the French column, as they always did.
        QCOMPARE(texteDe(arbre, "Dlg_ExporterBase", "Opt_Base(8)"),
                 QStringLiteral("JL045 Position Descendante Axe à 45°"));
        QVERIFY(arbre.sansProprieteDynamique());
    }

    void menusDeQuatreFenetres()
    {
        const auto menus = TablesLegendes::menus();
        // The menu table has 92 rows, every one with an English text and a Caption property.
        QCOMPARE(menus.size(), std::size_t(92));
        QSet<QString> vus;
        for (const Legende &l : menus) {
            QVERIFY(l.anglais.has_value());
            QCOMPARE(l.propriete, Propriete::Caption);
            // The key joins window and control with no separator, so each pair may appear only
            // once.
            QVERIFY2(!vus.contains(l.fenetre.toString() + l.controle.toString()), qPrintable(l.controle.toString()));
            vus.insert(l.fenetre.toString() + l.controle.toString());
        }
    }

    void textesExacts_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<Propriete>("propriete");
        QTest::addColumn<QString>("texte");
        // Short names keep each row on one line.
        const auto C = Propriete::Caption;
        const auto T = Propriete::ToolTipText;
        // clang-format off
        QTest::addRow("menu with trailing space") << Langue::En << "Form1" << "mnuImageAssemblage" << C << " Insert &Image Assembly ";
        QTest::addRow("settings menu, no access key") << Langue::En << "Frm_Options" << "mnuLangue" << C << " Language";
        QTest::addRow("settings language item") << Langue::Fr << "Frm_Options" << "mnuFrancais" << C << " &Français";
        QTest::addRow("browser menu") << Langue::En << "Frm_Base" << "mnuSupprimeDonnee" << C << " &Delete a data";
        QTest::addRow("names menu") << Langue::En << "Frm_NomValidation" << "mnuNomVerificateur" << C << " &Auditor Name";
        QTest::addRow("typing error kept") << Langue::En << "Form1" << "Label32_CorrectionArc" << C << "Arc Lenght correction";
        QTest::addRow("two spaces before mini") << Langue::Fr << "Form1" << "ComboMAG(12)" << T
                                                << "Lg fil sortie TC au contact de la pièce à souder (15 fois le diamètre du fil  mini: 10 , maxi: 99)";
        QTest::addRow("runs of spaces") << Langue::En << "Form1" << "Frame8" << C
                                        << "     Advance  Angle           Welding  Angle               Impact  Wire     ";
        // French runs first, so this empty text shows the English pass clears a tooltip French had
        // set.
        QTest::addRow("joint tooltip cleared in English") << Langue::En << "Form1" << "ComboMAG(56)" << T << "";
        QTest::addRow("joint tooltip in French") << Langue::Fr << "Form1" << "ComboMAG(56)" << T << "Plan de joint";
        QTest::addRow("arc correction has no tooltip") << Langue::Fr << "Form1" << "ComboMAG(25)" << T << "";
        QTest::addRow("20 characters in English") << Langue::En << "Form1" << "ComboMAG(59)" << T
                                                  << "Description of the standard used (20 characters max)";
        QTest::addRow("French dots, not the design's") << Langue::Fr << "Form1" << "Label38_PostGaz" << C << "Post-Gaz (s).......";
        QTest::addRow("bead validated") << Langue::Fr << "Form1" << "Check_CordonOK" << C << "Cordon conforme";
        QTest::addRow("trailing space kept") << Langue::Fr << "Form1" << "ComboMAG(34)" << T
                                             << "Intensité d'allumage de l'arc (de 1 à 999 Ampères ou %) ";
        // An empty control name reads the window's own title.
        QTest::addRow("replacement title") << Langue::En << "Frm_ChangerDonnees" << "" << C << "Change to data...";
        QTest::addRow("colour typing error") << Langue::En << "Frm_ChangerDonnees" << "OptCouleur(0)" << C << "Coulor Yellow";
        QTest::addRow("photo box deletes, French") << Langue::Fr << "Frm_ChangerDonnees" << "Chk_RemplacerComboMAG(17)" << C << "Supprimer";
        QTest::addRow("photo box deletes, English") << Langue::En << "Frm_ChangerDonnees" << "Chk_RemplacerComboMAG(18)" << C << "Delete";
        QTest::addRow("other boxes replace") << Langue::En << "Frm_ChangerDonnees" << "Chk_RemplacerComboMAG(19)" << C << "Change";
        QTest::addRow("browser tooltip") << Langue::En << "Frm_Base" << "ComboBase(1)" << T << "Diameter of welding wire (0.6 to 4.0)";
        QTest::addRow("browser heading") << Langue::En << "Frm_Base" << "Label1(11)" << C << "Arc Lenght cor.";
        QTest::addRow("question without trailing space") << Langue::Fr << "Dlg_ArchiveBase" << "Label1" << C << "Voulez-vous archiver la fiche :";
        QTest::addRow("export options stay French") << Langue::En << "Dlg_ExporterBase" << "Opt_Base(1)" << C << "PB Position à Plat Angle Interieur";
        QTest::addRow("export close button") << Langue::En << "Dlg_ExporterBase" << "CancelButton" << C << "Exit";
        // On an Etiquette, Text and Caption both read the same field.
        QTest::addRow("empty list notice") << Langue::En << "Dlg_Liste" << "Txt_ListeVide" << Propriete::Text << "EMPTY LIST";
        QTest::addRow("PDF title without leading space") << Langue::Fr << "Dlg_PDF" << "" << C << "Création des fiches paramètres au format *.pdf";
        QTest::addRow("comma between quotes") << Langue::Fr << "Dlg_Separateur" << "Opt_Separateur(0)" << C << "Séparateur virgule \",\"";
        QTest::addRow("semicolon between quotes") << Langue::En << "Dlg_Separateur" << "Opt_Separateur(1)" << C << "Separator semicolon \";\"";
        QTest::addRow("banner") << Langue::En << "Frm_SaveEnCours" << "Label1" << C << "BACKUP IN PROGRESS ...";
        QTest::addRow("zoom tooltip") << Langue::Fr << "Frm_Zoom" << "Command1" << T << "Fermer";
        // clang-format on
    }
    void textesExacts()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, fenetre);
        QFETCH(QString, controle);
        QFETCH(Propriete, propriete);
        QFETCH(QString, texte);
        Arbre arbre;
        // Switching from French first means English rows check what a real switch leaves,
        // including cleared texts.
        ChoixLangue(Langue::Fr, arbre.trouver());
        ChoixLangue(langue, arbre.trouver());
        QCOMPARE(valeur(arbre.controle(fenetre, controle), propriete), texte);
    }

    void autreLangueNeChangeRien_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addRow("lower case") << "fr";
        QTest::addRow("upper case") << "EN";
        QTest::addRow("German") << "De";
        QTest::addRow("empty") << "";
    }
    void autreLangueNeChangeRien()
    {
        QFETCH(QString, langue);
        Arbre arbre;
        // clang-format off
        arbre.controle(QStringLiteral("Form1"), {})->setProperty("windowTitle", QStringLiteral("New Sheet - VORN International"));
        // Seeded with English-state values that a switch to French would change ("dd" to "jj", and
        // the English new-sheet title to the French one), so any of these strings taken as French
        // shows up in the snapshot.
        arbre.controle(QStringLiteral("Form1"), QStringLiteral("Combo(0)"))->setProperty("currentText", QStringLiteral("dd"));
        // clang-format on
        ChoixLangue(Langue::En, arbre.trouver());
        const QStringList avant = arbre.instantane();
        // Passes only if every property stays exactly as English left it.
        ChoixLangue(langueDepuisTexte(langue), arbre.trouver());
        QCOMPARE(arbre.instantane(), avant);
    }

    void fenetresAbsentesPassees()
    {
        Arbre arbre;
        // With these keys gone, the finder returns null for both windows.
        arbre.oter(QStringLiteral("Frm_Base"));
        arbre.oter(QStringLiteral("Frm_Options"));
        // Deleting a QObject removes it from its parent, so Frame8 can no longer be found.
        delete arbre.controle(QStringLiteral("Form1"), QStringLiteral("Frame8"));
        ChoixLangue(Langue::En, arbre.trouver());
        // Texts of windows and controls that still exist must be written despite the missing ones.
        QCOMPARE(texteDe(arbre, "Form1", "Frame2"), QStringLiteral("Welding Direction"));
        QCOMPARE(texteDe(arbre, "Dlg_Liste", "OKButton"), QStringLiteral("Save"));
    }

    void titreFiche_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("titre");
        // clang-format off
        QTest::addRow("empty number keeps the final space") << Langue::Fr << "" << "FICHE PARAMETRES SOUDURE MIG/MAG ";
        QTest::addRow("empty number, English") << Langue::En << "" << "SHEET PARAMETERS WELD MIG/MAG ";
        QTest::addRow("plain number") << Langue::Fr << "125" << "FICHE PARAMETRES SOUDURE MIG/MAG 125";
        // Worked example: "2-15-3" becomes "G2-T15-P3" after the title prefix.
        QTest::addRow("two-digit task") << Langue::Fr << "2-15-3" << "FICHE PARAMETRES SOUDURE MIG/MAG G2-T15-P3";
        QTest::addRow("one-digit task") << Langue::En << "0-1-2" << "SHEET PARAMETERS WELD MIG/MAG G0-T1-P2";
        QTest::addRow("short number with a dash") << Langue::Fr << "2-" << "FICHE PARAMETRES SOUDURE MIG/MAG G2-T-P-";
        // clang-format on
    }
    void titreFiche()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, numero);
        QFETCH(QString, titre);
        // The free function is checked directly, and then again through the switch.
        QCOMPARE(::titreFiche(langue, numero), titre);

        Arbre arbre;
        // ComboMAG(13) is where the switch reads the sheet number from.
        arbre.controle(QStringLiteral("Form1"), QStringLiteral("ComboMAG(13)"))->setProperty("currentText", numero);
        ChoixLangue(langue == Langue::Fr ? Langue::Fr : Langue::En, arbre.trouver());
        QCOMPARE(texteDe(arbre, "Form1", "Lbl_TypeFiche"), titre);
    }

    void titreFenetre_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        const QString fr = QStringLiteral("Nouvelle Fiche - VORN International");
        const QString en = QStringLiteral("New Sheet - VORN International");
        // A title naming a saved file is left as it is in both languages.
        const QString fichier = QStringLiteral("Robot 12.trvx - VORN International");
        QTest::addRow("new sheet to English") << Langue::En << fr << en;
        QTest::addRow("new sheet to French") << Langue::Fr << en << fr;
        QTest::addRow("already French") << Langue::Fr << fr << fr;
        QTest::addRow("sheet file, English") << Langue::En << fichier << fichier;
        QTest::addRow("sheet file, French") << Langue::Fr << fichier << fichier;
    }
    void titreFenetre()
    {
        QFETCH(Langue, langue);
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        Arbre arbre;
        arbre.controle(QStringLiteral("Form1"), {})->setProperty("windowTitle", avant);
        ChoixLangue(langue, arbre.trouver());
        QCOMPARE(texteDe(arbre, "Form1", ""), apres);
    }

    void coches()
    {
        Arbre arbre;
        // English, then French twice, so a repeated switch must keep the marks rather than toggle
        // them.
        for (const bool francais : {false, true, true}) {
            ChoixLangue(francais ? Langue::Fr : Langue::En, arbre.trouver());
            // clang-format off
            QCOMPARE(arbre.controle(QStringLiteral("Frm_Options"), QStringLiteral("mnuFrancais"))->property("checked").toBool(), francais);
            QCOMPARE(arbre.controle(QStringLiteral("Frm_Options"), QStringLiteral("mnuAnglais"))->property("checked").toBool(), !francais);
            // clang-format on
        }
    }

    void marqueursDate_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QStringList>("apres");
        // clang-format off
        QTest::addRow("new sheet to English") << Langue::En << QStringList{"jj", "mm", "aaaa"} << QStringList{"dd", "mm", "yyyy"};
        QTest::addRow("back to French") << Langue::Fr << QStringList{"dd", "mm", "yyyy"} << QStringList{"jj", "mm", "aaaa"};
        QTest::addRow("same language") << Langue::Fr << QStringList{"jj", "mm", "aaaa"} << QStringList{"jj", "mm", "aaaa"};
        QTest::addRow("entered date, English") << Langue::En << QStringList{"15", "06", "2022"} << QStringList{"15", "06", "2022"};
        QTest::addRow("entered date, French") << Langue::Fr << QStringList{"15", "06", "2022"} << QStringList{"15", "06", "2022"};
        QTest::addRow("day entered") << Langue::En << QStringList{"15", "mm", "aaaa"} << QStringList{"15", "mm", "yyyy"};
        QTest::addRow("year entered") << Langue::Fr << QStringList{"dd", "mm", "2022"} << QStringList{"jj", "mm", "2022"};
        // clang-format on
    }
    void marqueursDate()
    {
        QFETCH(Langue, langue);
        QFETCH(QStringList, avant);
        QFETCH(QStringList, apres);
        // Each field is mapped by itself, so an entered day keeps "15" while the year placeholder
        // still changes, and "mm" is the same in both languages.
        const DateAffichee d = ::marqueursDate(langue, {avant[0], avant[1], avant[2]});
        QCOMPARE(d, (DateAffichee{apres[0], apres[1], apres[2]}));
    }

    // Both dates of the sheet go through the rule, each by itself.
    void datesDeLaFiche()
    {
        Arbre arbre;
        const QStringList creation = {"jj", "mm", "aaaa"};
        const QStringList modification = {"15", "06", "2022"};
        // Combo(0) to Combo(2) hold the creation date and Combo(4) to Combo(6) the modification
        // date; Combo(3) is not used.
        for (int i = 0; i < 3; ++i) {
            // clang-format off
            arbre.controle(QStringLiteral("Form1"), QStringLiteral("Combo(%1)").arg(i))->setProperty("currentText", creation[i]);
            arbre.controle(QStringLiteral("Form1"), QStringLiteral("Combo(%1)").arg(i + 4))->setProperty("currentText", modification[i]);
            // clang-format on
        }
        // Expected result: only the creation placeholders turn English, and the entered
        // modification date stays.
        ChoixLangue(Langue::En, arbre.trouver());
        const QStringList anglais = {"dd", "mm", "yyyy"};
        for (int i = 0; i < 3; ++i) {
            // clang-format off
            QCOMPARE(texteDe(arbre, "Form1", qPrintable(QStringLiteral("Combo(%1)").arg(i)), Propriete::Text), anglais[i]);
            QCOMPARE(texteDe(arbre, "Form1", qPrintable(QStringLiteral("Combo(%1)").arg(i + 4)), Propriete::Text), modification[i]);
            // clang-format on
        }
    }

    void cadreSection_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        // clang-format off
        QTest::addRow("section") << "Section" << "Section";
        QTest::addRow("bead height") << "Z (Ht)" << "Z (Ht)";
        QTest::addRow("throat") << "a (gorge)" << "a (gorge)";
        // Only an empty frame caption gets the table's text; any text already there is kept.
        QTest::addRow("design text") << "" << "Section";
        // clang-format on
    }
    void cadreSection()
    {
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        Arbre arbre;
        arbre.controle(QStringLiteral("Form1"), QStringLiteral("Frame4"))->setProperty("title", avant);
        ChoixLangue(Langue::En, arbre.trouver());
        QCOMPARE(texteDe(arbre, "Form1", "Frame4"), apres);
    }

    void banniereSeule()
    {
        Arbre arbre;
        // Applies only the save-banner legends.
        Caption_Frm_SaveEnCours(Langue::En, arbre.trouver());
        QCOMPARE(texteDe(arbre, "Frm_SaveEnCours", "Label1"), QStringLiteral("BACKUP IN PROGRESS ..."));
        // The zoom window is not touched, so its button text stays empty.
        QCOMPARE(texteDe(arbre, "Frm_Zoom", "Command1"), QString());
    }
};

// The classes under test are plain QObjects, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestLegendes)
#include "TestLegendes.moc"
