/*
 * Builds the main window's whole menu table once, as a flat list of rows in menu order. Small
 * helpers make an item, a disabled or hidden copy, or a separator. marques() adds a brand submenu
 * followed by its items, and the loops add the numbered specific-parameter items. elements()
 * builds the table on its first call and hands out a read-only view of it.
 */
#include "MenusForm1.h"

#include <vector>

namespace {

// Names, captions and shortcuts are read as UTF-8 because the captions carry accented letters. An
// omitted shortcut gives an empty text, which means no key sequence.
ElementMenu item(int niveau, const char *nom, const char *legende, const char *raccourci = "")
{
    ElementMenu e;
    e.niveau = niveau;
    e.nom = QString::fromUtf8(nom);
    e.legende = QString::fromUtf8(legende);
    e.raccourci = QString::fromUtf8(raccourci);
    return e;
}

// Takes the row by value and returns the changed copy, so it can wrap an item() call inline.
ElementMenu inactif(ElementMenu e)
{
    e.actif = false;
    return e;
}

// Hidden rows still take their place in the list, so the rows after them keep their positions.
ElementMenu cache(ElementMenu e)
{
    e.visible = false;
    return e;
}

// The name stays empty, which is what makes separateur() true; the caption "-" is only its text.
ElementMenu separateur(int niveau)
{
    ElementMenu e;
    e.niveau = niveau;
    e.legende = QStringLiteral("-");
    return e;
}

// The brand submenus of the list editor: one item per brand, "<menu><brand>".
void marques(std::vector<ElementMenu> &t, const char *menu, const char *legende,
             std::initializer_list<std::pair<const char *, const char *>> items)
{
    // The submenu row goes at level 1 and its brands at level 2. Each brand's name is the menu
    // name with the brand text appended as given, for example "mnuRobot" + "ABB" gives
    // "mnuRobotABB". The letter case therefore differs between menus, such as "mnuGeneratorCloos"
    // and "mnuDevidoirCLOOS".
    t.push_back(item(1, menu, legende));
    for (const auto &[marque, legendeMarque] : items)
        t.push_back(item(2, (QByteArray(menu) + marque).constData(), legendeMarque));
}

// The order of rows here is the menu order. The brand submenus and numbered items are appended
// after the list editor's first items, so they fall inside the "Modifier Liste" menu until the
// next level-0 row.
std::vector<ElementMenu> construire()
{
    std::vector<ElementMenu> t = {
        item(0, "mnuFichier", "&Fichier"),
        item(1, "mnuNouvelleFiche", " &Nouvelle Fiche", "Ctrl+N"),
        separateur(1),
        item(1, "mnuOuvrir", " &Ouvrir...", "Ctrl+O"),
        separateur(1),
        item(1, "mnuEnregistrer", " &Enregistrer", "Ctrl+S"),
        item(1, "mnuEnregistrerSous", " Enregistrer &sous..."),
        separateur(1),
        item(1, "mnuArchiverFiche", " &Archiver la fiche dans la base", "Ctrl+A"),
        separateur(1),
        item(1, "mnuPDF", " &Créer une fiche au format pdf", "Ctrl+P"),
        item(1, "mnuPlusieursPDF", " Créer plusieurs fiches au format pdf", "Ctrl+F11"),
        item(1, "mnuOuvrirFichePDF", " Ouvrir une fiche au forma&t pdf", "Ctrl+T"),
        separateur(1),
        item(1, "mnuQuitter", " &Quitter", "Ctrl+Q"),
        separateur(1),
        item(1, "mnuRecent", " &Récent"),
        // The File menu writes the remembered files into these when it opens.
        cache(item(2, "mnuFichier1", "&1- ")),
        cache(item(2, "mnuFichier2", "&2- ")),
        cache(item(2, "mnuFichier3", "&3- ")),
        cache(item(2, "mnuFichier4", "&4- ")),

        item(0, "mnuEdition", "&Edition"),
        item(1, "mnuCopierParam", "&Copier une Fiche"),
        separateur(1),
        item(1, "mnuComparerParam", "C&omparer deux fichiers"),
        separateur(1),
        item(1, "mnuInsertion", "&Insérer une image"),
        item(2, "mnuInsertLogo", "Insertion &Logo Entreprise"),
        separateur(2),
        item(2, "mnuImageAssemblage", "Insertion &Image Assemblage"),
        item(2, "mnuCollerImageAssemblage", "Coller l'image Assemblage"),
        separateur(2),
        item(2, "mnuImageMacro", "Insertion I&mage Coupe Macro"),
        item(2, "mnuCollerImageCoupeMacro", "Coller l'image Coupe Macro"),
        separateur(2),
        item(2, "mnuLogoDefaut", "Insertion Logo &VORN"),
        separateur(1),
        item(1, "mnuSupprimeImage", "&Supprimer une image"),
        item(2, "mnuSupprimeLogo", "Supprimer &Logo Entreprise"),
        separateur(2),
        inactif(item(2, "mnuSupprimeAssemblage", "Supprimer &Image Assemblage")),
        separateur(2),
        inactif(item(2, "mnuSupprimeMacro", "Supprimer Image &Coupe Macro")),
        separateur(1),
        item(1, "mnuAfficher", "&Afficher"),
        item(2, "mnuParamStand", "Paramètres St&andards", "Ctrl+L"),
        item(2, "mnuParamSpecif", "Paramètres &Spécifiques", "Ctrl+M"),
        separateur(1),
        inactif(item(1, "mnuUndo", "Annuler saisie", "Ctrl+Z")),

        item(0, "mnuModifListe", "&Modifier Liste"),
        item(1, "mnuNom", "&Nom"),
        item(1, "mnuUsine", "&Usine"),
        item(1, "mnuMachine", "&Machine"),
        item(1, "mnuProduitFab", "Produit &Fabriqué"),
        item(1, "mnuGAZ", "&Gaz"),
        item(1, "mnuClassification", "&Classification du Fil"),
        item(1, "mnuDésignation", "&Désignation Cordon"),
        item(1, "mnuEpaisseur", "&Epaisseur d'assemblage"),
    };
    marques(t, "mnuRobot", "&Robot",
            // clang-format off
            {{"ABB", "&ABB"}, {"Cloos", "&CLOOS"}, {"Comau", "C&OMAU"}, {"Fanuc", "&FANUC"}, {"Kuka", "&KUKA"},
             {"Kawasaki", "KA&WASAKI"}, {"Motoman", "&MOTOMAN / YASKAWA"}, {"Panasonic", "&PANASONIC"},
             {"SafMatic", "&SAFMATIC"}, {"Staubli", "S&TAUBLI"}, {"IGM", "&IGM"}, {"NACHI", "&NACHI"}});
    // clang-format on
    marques(t, "mnuGenerateur", "Généra&teur",
            // clang-format off
            {{"ABB", "&ABB"}, {"Cloos", "&CLOOS"}, {"Commercy", "C&OMMERCY"}, {"ESAB", "&ESAB"}, {"Fronius", "&FRONIUS"},
             {"Lincoln", "&LINCOLN"}, {"Panasonic", "&PANASONIC"}, {"SAF", "&SAF"}, {"Selco", "S&ELCO"}, {"SKS", "S&KS"}});
    // clang-format on
    marques(t, "mnuDevidoir", "Dé&vidoir",
            // clang-format off
            {{"ABB", "&ABB"}, {"CLOOS", "&CLOOS"}, {"COMMERCY", "C&OMMERCY"}, {"ESAB", "&ESAB"}, {"FRONIUS", "&FRONIUS"},
             {"LINCOLN", "&LINCOLN"}, {"PANASONIC", "&PANASONIC"}, {"SAF", "&SAF"}, {"SELCO", "S&ELCO"}, {"SKS", "S&KS"}});
    // clang-format on
    marques(t, "mnuSynergie", "&Synergie",
            // clang-format off
            {{"ABB", "&ABB"}, {"CLOOS", "&CLOOS"}, {"COMMERCY", "C&OMMERCY"}, {"ESAB", "&ESAB"}, {"FRONIUS", "&FRONIUS"},
             {"LINCOLN", "&LINCOLN"}, {"PANASONIC", "&PANASONIC"}, {"SAF", "&SAF"}, {"SELCO", "S&ELCO"}, {"SKS", "S&KS"}});
    // These rows continue the same "Modifier Liste" menu after the four brand submenus.
    // "mnuParamSpecifique" opens a level-2 submenu that the loop below fills.
    t.insert(t.end(), {
        item(1, "mnuMatiere", "M&atière"),
        item(1, "mnuNormes", "N&ormes"),
        item(1, "mnuParamSpecifique", "&Paramètres Spécifiques"),
        item(2, "mnuDesignationParam", "&Désignation"),
    });
    // clang-format on
    for (int k = 1; k <= 6; ++k) {
        // The loop gives six level-3 rows named "mnuParamSpecifique1" to "mnuParamSpecifique6",
        // captioned "Désignation &1" to "Désignation &6", so each digit is its access key. The
        // bytes are read back as UTF-8 by item().
        const QByteArray n = "mnuParamSpecifique" + QByteArray::number(k);
        const QByteArray l = "Désignation &" + QByteArray::number(k);
        t.push_back(item(3, n.constData(), l.constData()));
    }
    // This is a second level-2 submenu beside "Désignation", filled with six rows the same way,
    // "mnuDonneeSpecifique1" to "6".
    t.push_back(item(2, "mnuDonneeSpecifique", "D&onnée"));
    for (int k = 1; k <= 6; ++k) {
        const QByteArray n = "mnuDonneeSpecifique" + QByteArray::number(k);
        const QByteArray l = "Donnée &" + QByteArray::number(k);
        t.push_back(item(3, n.constData(), l.constData()));
    }

    // clang-format off
    t.insert(t.end(), {
        // The database menu waits for the end of the splash, and for an archive folder.
        inactif(item(0, "mnuBaseDonnee", "&Base de données")),
        item(1, "mnuAssemblagePA", "P&A Position à plat"),
        item(1, "mnuAssemblagePB", "P&B Position à plat angle intérieur"),
        item(1, "mnuAssemblagePC", "P&C Position corniche"),
        item(1, "mnuAssemblagePD", "P&D Position plafond angle intérieur "),
        item(1, "mnuAssemblagePE", "P&E Position plafond bout à bout"),
        item(1, "mnuAssemblagePF", "P&F Position montante"),
        item(1, "mnuAssemblagePG", "P&G Position descendante"),
        item(1, "mnuAssemblageHL", "&HL-045 Position Axe à 45°"),
        item(1, "mnuAssemblageJL", "&JL-045 Position Axe à 45°"),
        separateur(1),
        item(1, "mnuExporterBase", "E&xporter une base"),
                 // clang-format on

                 item(0, "mnuNomValidation", "&Nom Validation"),

                 item(0, "mnuOption", "&Option"),
                 item(1, "mnuCouleurFiche", "&Couleur Fiche"),
                 item(1, "mnuRemplacer", " &Remplacer des données"),

                 item(0, "mnuAide", "Aide &?"),
                 item(1, "mnuAideDoc", "Afficher Documentation", "F1"),
             });
    // The vector is returned whole; its rows are copied once, into the static in elements().
    return t;
}

} // namespace

namespace MenusForm1 {

// The table is a function-local static, so it is built on the first call and lasts for the rest of
// the program. The returned span stays valid the whole time.
std::span<const ElementMenu> elements()
{
    static const std::vector<ElementMenu> t = construire();
    return t;
}

} // namespace MenusForm1
