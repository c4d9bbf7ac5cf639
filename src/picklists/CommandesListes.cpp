/*
 * Builds, once, the flat list of the list-editing menu's entries in menu order. A plain command
 * names a list file and one or more field codes. A submenu is an entry with no file, and its items
 * follow it and name it as their parent. Each brand submenu is filled from a table of three UTF-8
 * strings per item, and all brands of one submenu share a single code. The specific-parameter
 * entries come from two loops. commandesModifListe hands out the one static list, and
 * titreModifList turns an item's caption into the editor's title.
 */
#include "CommandesListes.h"

namespace {

// One brand item: its objectName, its caption and its list file, as UTF-8 literals that
// ajouterMarques decodes.
struct Marque
{
    const char *objet;
    const char *caption;
    const char *fichier;
};

// Leaving fichier at its default makes the entry a submenu, since estSousMenu only tests for an
// empty file name.
void ajouter(QList<CommandeListe> &menu, const QString &objet, const QString &parent, const QString &caption,
             const QString &fichier = {}, const QStringList &codes = {})
{
    menu.append({objet, parent, caption, fichier, codes});
}

// The brand items keep the brand as caption in both languages, and name the files the way the
// menu always has ("RobotCloos" for the file "RobotCLOOS").
void ajouterMarques(QList<CommandeListe> &menu, const QString &sousMenu, const QString &code,
                    std::initializer_list<Marque> marques)
{
    // Every item gets the submenu as parent and the one code given, in table order.
    for (const Marque &m : marques)
        ajouter(menu, QString::fromUtf8(m.objet), sousMenu, QString::fromUtf8(m.caption), QString::fromUtf8(m.fichier),
                {code});
}

QList<CommandeListe> construireMenu()
{
    // Every top-level entry names this objectName as parent; no entry in the list has it as its
    // own objet.
    const QString racine = QStringLiteral("mnuModifListe");
    QList<CommandeListe> menu;
    // clang-format off
    ajouter(menu, QStringLiteral("mnuNom"), racine, QStringLiteral("&Nom"), QStringLiteral("Nom"), {QStringLiteral("C3")});
    ajouter(menu, QStringLiteral("mnuUsine"), racine, QStringLiteral("&Usine"), QStringLiteral("Usine"), {QStringLiteral("C8")});
    ajouter(menu, QStringLiteral("mnuMachine"), racine, QStringLiteral("&Machine"), QStringLiteral("Machine"), {QStringLiteral("C9")});
    ajouter(menu, QStringLiteral("mnuProduitFab"), racine, QStringLiteral("Produit &Fabriqué"), QStringLiteral("Produit"), {QStringLiteral("C10")});
    ajouter(menu, QStringLiteral("mnuGAZ"), racine, QStringLiteral("&Gaz"), QStringLiteral("Gaz"), {QStringLiteral("8")});
    ajouter(menu, QStringLiteral("mnuClassification"), racine, QStringLiteral("&Classification du Fil"), QStringLiteral("Classification"), {QStringLiteral("11")});
    ajouter(menu, QStringLiteral("mnuDésignation"), racine, QStringLiteral("&Désignation Cordon"), QStringLiteral("Designation"), {QStringLiteral("14")});
    // Each brand submenu below is appended just before its items, so every item's parent stands
    // earlier in the list. The four submenus use the codes 1, 3, 5 and 6.
    ajouter(menu, QStringLiteral("mnuEpaisseur"), racine, QStringLiteral("&Epaisseur d'assemblage"), QStringLiteral("Epaisseur"), {QStringLiteral("20")});
    // clang-format on

    ajouter(menu, QStringLiteral("mnuRobot"), racine, QStringLiteral("&Robot"));
    // clang-format off
    ajouterMarques(menu, QStringLiteral("mnuRobot"), QStringLiteral("1"), {
        {"mnuRobotABB", "&ABB", "RobotABB"},
        {"mnuRobotCloos", "&CLOOS", "RobotCloos"},
        {"mnuRobotComau", "C&OMAU", "RobotComau"},
        {"mnuRobotFanuc", "&FANUC", "RobotFanuc"},
        {"mnuRobotKuka", "&KUKA", "RobotKuka"},
        {"mnuRobotKawasaki", "KA&WASAKI", "RobotKawasaki"},
        {"mnuRobotMotoman", "&MOTOMAN / YASKAWA", "RobotMotoman"},
        {"mnuRobotPanasonic", "&PANASONIC", "RobotPanasonic"},
        {"mnuRobotSafMatic", "&SAFMATIC", "RobotSafmatic"},
        {"mnuRobotStaubli", "S&TAUBLI", "RobotStaubli"},
        {"mnuRobotIGM", "&IGM", "RobotIGM"},
        {"mnuRobotNACHI", "&NACHI", "RobotNACHI"},
    });
    // clang-format on
    ajouter(menu, QStringLiteral("mnuGenerateur"), racine, QStringLiteral("Généra&teur"));
    // clang-format off
    ajouterMarques(menu, QStringLiteral("mnuGenerateur"), QStringLiteral("3"), {
        {"mnuGenerateurABB", "&ABB", "GenerateurABB"},
        {"mnuGenerateurCloos", "&CLOOS", "GenerateurCloos"},
        {"mnuGenerateurCommercy", "C&OMMERCY", "GenerateurCommercy"},
        {"mnuGenerateurESAB", "&ESAB", "GenerateurEsab"},
        {"mnuGenerateurFronius", "&FRONIUS", "GenerateurFronius"},
        {"mnuGenerateurLincoln", "&LINCOLN", "GenerateurLincoln"},
        {"mnuGenerateurPanasonic", "&PANASONIC", "GenerateurPanasonic"},
        {"mnuGenerateurSAF", "&SAF", "GenerateurSaf"},
        {"mnuGenerateurSelco", "S&ELCO", "GenerateurSelco"},
        {"mnuGenerateurSKS", "S&KS", "GenerateurSks"},
    });
    // clang-format on
    ajouter(menu, QStringLiteral("mnuDevidoir"), racine, QStringLiteral("Dé&vidoir"));
    // clang-format off
    ajouterMarques(menu, QStringLiteral("mnuDevidoir"), QStringLiteral("5"), {
        {"mnuDevidoirABB", "&ABB", "DevidoirABB"},
        {"mnuDevidoirCLOOS", "&CLOOS", "DevidoirCloos"},
        {"mnuDevidoirCOMMERCY", "C&OMMERCY", "DevidoirCommercy"},
        {"mnuDevidoirESAB", "&ESAB", "DevidoirEsab"},
        {"mnuDevidoirFRONIUS", "&FRONIUS", "DevidoirFronius"},
        {"mnuDevidoirLINCOLN", "&LINCOLN", "DevidoirLincoln"},
        {"mnuDevidoirPANASONIC", "&PANASONIC", "DevidoirPanasonic"},
        {"mnuDevidoirSAF", "&SAF", "DevidoirSaf"},
        {"mnuDevidoirSELCO", "S&ELCO", "DevidoirSelco"},
        {"mnuDevidoirSKS", "S&KS", "DevidoirSks"},
    });
    // clang-format on
    ajouter(menu, QStringLiteral("mnuSynergie"), racine, QStringLiteral("&Synergie"));
    // clang-format off
    ajouterMarques(menu, QStringLiteral("mnuSynergie"), QStringLiteral("6"), {
        {"mnuSynergieABB", "&ABB", "SynergieABB"},
        {"mnuSynergieCLOOS", "&CLOOS", "SynergieCloos"},
        {"mnuSynergieCOMMERCY", "C&OMMERCY", "SynergieCommercy"},
        {"mnuSynergieESAB", "&ESAB", "SynergieEsab"},
        {"mnuSynergieFRONIUS", "&FRONIUS", "SynergieFronius"},
        {"mnuSynergieLINCOLN", "&LINCOLN", "SynergieLincoln"},
        {"mnuSynergiePANASONIC", "&PANASONIC", "SynergiePanasonic"},
        {"mnuSynergieSAF", "&SAF", "SynergieSaf"},
        {"mnuSynergieSELCO", "S&ELCO", "SynergieSelco"},
        {"mnuSynergieSKS", "S&KS", "SynergieSks"},
    });
    // clang-format on

    ajouter(menu, QStringLiteral("mnuMatiere"), racine, QStringLiteral("M&atière"), QStringLiteral("MATIERE"),
            {QStringLiteral("22"), QStringLiteral("55")});
    // Material, just above, carries the codes 22 and 55, so the editor opens its file once per
    // code; the standards carry one code.
    ajouter(menu, QStringLiteral("mnuNormes"), racine, QStringLiteral("N&ormes"), QStringLiteral("NORMES"),
            {QStringLiteral("59")});
    // The specific-parameter submenu holds two nested submenus, Désignation and Donnée, each with
    // six commands.
    ajouter(menu, QStringLiteral("mnuParamSpecifique"), racine, QStringLiteral("&Paramètres Spécifiques"));
    ajouter(menu, QStringLiteral("mnuDesignationParam"), QStringLiteral("mnuParamSpecifique"),
            QStringLiteral("&Désignation"));
    // Designation k edits Autrek with code 40 + 2k, so k = 1 gives "42" and k = 6 gives "52". Data
    // k below edits Datak with 41 + 2k, "43" to "53", so the two sets interleave.
    for (int k = 1; k <= 6; ++k)
        ajouter(menu, QStringLiteral("mnuParamSpecifique%1").arg(k), QStringLiteral("mnuDesignationParam"),
                // clang-format off
                QStringLiteral("Désignation &%1").arg(k), QStringLiteral("Autre%1").arg(k), {QString::number(40 + 2 * k)});
    // The data submenu is appended after the six designation items and before its own six, keeping
    // each parent ahead of its children.
    ajouter(menu, QStringLiteral("mnuDonneeSpecifique"), QStringLiteral("mnuParamSpecifique"), QStringLiteral("D&onnée"));
    // clang-format on
    for (int k = 1; k <= 6; ++k)
        ajouter(menu, QStringLiteral("mnuDonneeSpecifique%1").arg(k), QStringLiteral("mnuDonneeSpecifique"),
                QStringLiteral("Donnée &%1").arg(k), QStringLiteral("Data%1").arg(k), {QString::number(41 + 2 * k)});
    // The list holds 71 entries: 8 plain commands, 4 brand submenus with 12, 10, 10 and 10 items,
    // material, standards, and the parameter submenu with its 2 submenus and 12 items.
    return menu;
}

} // namespace

const QList<CommandeListe> &commandesModifListe()
{
    // Built on the first call only; the reference stays valid for the whole run.
    static const QList<CommandeListe> menu = construireMenu();
    return menu;
}

QString titreModifList(Langue langue, const QString &captionItem, const QString &titreActuel)
{
    QString titre;
    if (langue == Langue::Fr)
        titre = QStringLiteral("Suppression des données dans la liste : ") + captionItem;
    else if (langue == Langue::En)
        titre = QStringLiteral("Deleting data in a list : ") + captionItem;
    else
        titre = titreActuel;
    // Every "&" goes, including those of a kept title: "Produit &Fabriqué" in French gives
    // "Suppression des données dans la liste : Produit Fabriqué".
    return titre.remove(u'&');
}
