/*
 * Holds the French and English captions of the menus of four windows: the main window, the
 * settings window, the archive browser and the names window. The captions sit in one constant
 * table, and menus() hands that table out unchanged. Each row names a window, a control in that
 * window, the property to set (Caption in every row here) and the two texts. A control name is
 * unique only within its window, since mnuOption appears under both Form1 and Frm_Base, so any
 * lookup must match the window and the control together.
 */
#include "TablesLegendes.h"

namespace {
using P = Propriete;

// Items below the top level begin with one space in both languages; "&" marks the access key.
// clang-format off
constexpr Legende kMenus[] = {
    // Main window, File menu
    {u"Form1", u"mnuFichier", P::Caption, u"&Fichier", u"&File"},
    {u"Form1", u"mnuNouvelleFiche", P::Caption, u" &Nouvelle Fiche", u" &New Sheet"},
    {u"Form1", u"mnuOuvrir", P::Caption, u" &Ouvrir", u" &Open"},
    {u"Form1", u"mnuEnregistrer", P::Caption, u" &Enregistrer", u" &Save"},
    {u"Form1", u"mnuEnregistrerSous", P::Caption, u" Enregistrer &sous...", u" Sav&e as..."},
    {u"Form1", u"mnuArchiverFiche", P::Caption, u" &Archiver la fiche dans la base", u" &Archive the record in the database"},
    {u"Form1", u"mnuPDF", P::Caption, u" &Créer une fiche au format pdf", u" &Create a file in pdf format"},
    {u"Form1", u"mnuPlusieursPDF", P::Caption, u" Créer &plusieurs fiches au format pdf", u" Create multi&ple sheets in pdf format"},
    {u"Form1", u"mnuOuvrirFichePDF", P::Caption, u" Ouvrir une fiche au forma&t pdf", u" Open a file in pdf forma&t"},
    {u"Form1", u"mnuQuitter", P::Caption, u" &Quitter", u" &Quit"},
    {u"Form1", u"mnuRecent", P::Caption, u" &Récent", u" &Recent"},
    // Main window, Edit menu
    {u"Form1", u"mnuEdition", P::Caption, u"&Edition", u"&Edition"},
    {u"Form1", u"mnuCopierParam", P::Caption, u" &Copier une Fiche", u" &Copy a Sheet"},
    {u"Form1", u"mnuComparerParam", P::Caption, u" C&omparer deux fichiers", u" C&ompare two sheets"},
    {u"Form1", u"mnuInsertion", P::Caption, u" &Insérer une image", u" &Insert an image"},
    {u"Form1", u"mnuInsertLogo", P::Caption, u" Insertion &Logo Entreprise", u" Insert &Company Logo"},
    {u"Form1", u"mnuImageAssemblage", P::Caption, u" Insertion &Image Assemblage", u" Insert &Image Assembly "},
    {u"Form1", u"mnuCollerImageAssemblage", P::Caption, u" Coller l'image Assemblage", u" Paste image Assembly"},
    {u"Form1", u"mnuImageMacro", P::Caption, u" Insertion I&mage Coupe Macro", u" Insert I&mage Macro"},
    {u"Form1", u"mnuCollerImageCoupeMacro", P::Caption, u" Coller l'image Coupe Macro", u" Paste image Macro"},
    {u"Form1", u"mnuLogoDefaut", P::Caption, u" Insertion Logo &VORN", u" Logo insertion &VORN"},
    {u"Form1", u"mnuSupprimeImage", P::Caption, u" &Supprimer une image", u" &Delete an image"},
    {u"Form1", u"mnuSupprimeLogo", P::Caption, u" Supprimer &Logo Entreprise", u" Delete Company &Logo"},
    {u"Form1", u"mnuSupprimeAssemblage", P::Caption, u" Supprimer &Image Assemblage", u" Delete &Image Assembly"},
    {u"Form1", u"mnuSupprimeMacro", P::Caption, u" Supprimer Image &Coupe Macro", u" Delete Image &Cuts Macro"},
    {u"Form1", u"mnuAfficher", P::Caption, u" &Afficher", u" Displ&ay"},
    {u"Form1", u"mnuParamStand", P::Caption, u" Paramètres St&andards", u" St&andard parameters"},
    {u"Form1", u"mnuParamSpecif", P::Caption, u" Paramètres &Spécifiques", u" &Specific parameters"},
    {u"Form1", u"mnuUndo", P::Caption, u" Annuler saisie", u" Undo"},
    // Main window, list-editing menu
    {u"Form1", u"mnuModifListe", P::Caption, u"&Modifier Liste", u"&Change List"},
    {u"Form1", u"mnuNom", P::Caption, u" &Nom", u" &Name"},
    {u"Form1", u"mnuUsine", P::Caption, u" &Usine", u" &Factory"},
    {u"Form1", u"mnuMachine", P::Caption, u" &Machine", u" &Machine"},
    {u"Form1", u"mnuProduitFab", P::Caption, u" Produit &Fabriqué", u" Man&ufactured product"},
    {u"Form1", u"mnuGAZ", P::Caption, u" &Gaz", u" &Gas"},
    {u"Form1", u"mnuClassification", P::Caption, u" &Classification du Fil", u" &Classification welding wire"},
    {u"Form1", u"mnuDésignation", P::Caption, u" &Désignation Cordon", u" Nam&e Cordon"},
    {u"Form1", u"mnuEpaisseur", P::Caption, u" &Epaisseur d'assemblage", u" Assembly thic&kness"},
    {u"Form1", u"mnuRobot", P::Caption, u" &Robot", u" &Robot"},
    {u"Form1", u"mnuGenerateur", P::Caption, u" Généra&teur", u" S&ource"},
    {u"Form1", u"mnuDevidoir", P::Caption, u" Dé&vidoir", u" Fee&der"},
    {u"Form1", u"mnuSynergie", P::Caption, u" &Synergie", u" &Synergy"},
    {u"Form1", u"mnuMatiere", P::Caption, u" M&atière", u" M&aterial"},
    {u"Form1", u"mnuNormes", P::Caption, u" N&ormes", u" S&tandards"},
    {u"Form1", u"mnuParamSpecifique", P::Caption, u" &Paramètres Spécifiques", u" Specific &Parameters"},
    {u"Form1", u"mnuDesignationParam", P::Caption, u" &Désignation", u" &Designation"},
    {u"Form1", u"mnuParamSpecifique1", P::Caption, u" Désignation &1", u" Designation &1"},
    {u"Form1", u"mnuParamSpecifique2", P::Caption, u" Désignation &2", u" Designation &2"},
    {u"Form1", u"mnuParamSpecifique3", P::Caption, u" Désignation &3", u" Designation &3"},
    {u"Form1", u"mnuParamSpecifique4", P::Caption, u" Désignation &4", u" Designation &4"},
    {u"Form1", u"mnuParamSpecifique5", P::Caption, u" Désignation &5", u" Designation &5"},
    {u"Form1", u"mnuParamSpecifique6", P::Caption, u" Désignation &6", u" Designation &6"},
    {u"Form1", u"mnuDonneeSpecifique", P::Caption, u" D&onnée", u" D&ata"},
    {u"Form1", u"mnuDonneeSpecifique1", P::Caption, u" Donnée &1", u" Data &1"},
    {u"Form1", u"mnuDonneeSpecifique2", P::Caption, u" Donnée &2", u" Data &2"},
    {u"Form1", u"mnuDonneeSpecifique3", P::Caption, u" Donnée &3", u" Data &3"},
    {u"Form1", u"mnuDonneeSpecifique4", P::Caption, u" Donnée &4", u" Data &4"},
    {u"Form1", u"mnuDonneeSpecifique5", P::Caption, u" Donnée &5", u" Data &5"},
    {u"Form1", u"mnuDonneeSpecifique6", P::Caption, u" Donnée &6", u" Data &6"},
    // Main window, database menu
    {u"Form1", u"mnuBaseDonnee", P::Caption, u"&Base de données", u"Data&base"},
    {u"Form1", u"mnuAssemblagePA", P::Caption, u" P&A Position à plat", u" P&A Welding position"},
    {u"Form1", u"mnuAssemblagePB", P::Caption, u" P&B Position à plat angle intérieur", u" P&B Welding position"},
    {u"Form1", u"mnuAssemblagePC", P::Caption, u" P&C Position corniche", u" P&C Welding position"},
    {u"Form1", u"mnuAssemblagePD", P::Caption, u" P&D Position plafond angle intérieur", u" P&D Welding position"},
    {u"Form1", u"mnuAssemblagePE", P::Caption, u" P&E Position plafond bout à bout", u" P&E Welding position"},
    {u"Form1", u"mnuAssemblagePF", P::Caption, u" P&F Position montante", u" P&F Welding position"},
    {u"Form1", u"mnuAssemblagePG", P::Caption, u" P&G Position descendante", u" P&G Welding position"},
    {u"Form1", u"mnuAssemblageHL", P::Caption, u" &HL-045 Position axe à 45°", u" &HL-045 Welding position"},
    {u"Form1", u"mnuAssemblageJL", P::Caption, u" &JL-045 Position axe à 45°", u" &JL-045 Welding position"},
    {u"Form1", u"mnuExporterBase", P::Caption, u" E&xporter une base", u" E&xport base"},
    // Main window, names, help and options menus
    {u"Form1", u"mnuNomValidation", P::Caption, u"&Nom Validation", u"&Name Validation"},
    {u"Form1", u"mnuAide", P::Caption, u"Aide &?", u"Help &?"},
    {u"Form1", u"mnuAideDoc", P::Caption, u" Afficher Documentation", u" View Documentation"},
    {u"Form1", u"mnuOption", P::Caption, u"&Options", u"&Options"},
    {u"Form1", u"mnuCouleurFiche", P::Caption, u" &Configuration", u" &Configuration"},
    {u"Form1", u"mnuRemplacer", P::Caption, u" &Remplacer des données", u" Change to &data"},
    // Settings window: its language menu follows the language, nothing else of it does
    {u"Frm_Options", u"mnuLangue", P::Caption, u" Langue", u" Language"},
    {u"Frm_Options", u"mnuFrancais", P::Caption, u" &Français", u" &French"},
    {u"Frm_Options", u"mnuAnglais", P::Caption, u" &Anglais", u" &English"},
    // Archive browser
    {u"Frm_Base", u"mnuFermer", P::Caption, u"&Fermer", u"C&lose"},
    {u"Frm_Base", u"mnuOption", P::Caption, u"&Options", u"&Options"},
    {u"Frm_Base", u"mnuConcateneBase", P::Caption, u" &Concaténer deux bases", u" &Concatenate two bases"},
    {u"Frm_Base", u"mnuSupprimeDonnee", P::Caption, u" &Supprimer une donnée", u" &Delete a data"},
    {u"Frm_Base", u"mnuCreerFiche", P::Caption, u" C&réer une fiche", u" C&reate a sheet"},
    {u"Frm_Base", u"mnuConvertir", P::Caption, u"&Convertir", u"&Convert"},
    {u"Frm_Base", u"mnuConvertirCSV", P::Caption, u" Con&vertir en fichier CSV", u" C&onvert in file CSV"},
    {u"Frm_Base", u"mnuSeparateur", P::Caption, u" &Séparateur Colonnes", u" &Separator columns"},
    {u"Frm_Base", u"mnuConvertirXLS", P::Caption, u" Convertir en fichier &XLS", u" Con&vert in file XLS"},
    {u"Frm_Base", u"mnuOptionsXLS", P::Caption, u" &Options affichage colonnes", u" O&ptions display columns"},
    // Verifier and approver names window
    {u"Frm_NomValidation", u"mnuModifierListe", P::Caption, u"&Modifier Liste", u"&Change List"},
    {u"Frm_NomValidation", u"mnuNomVerificateur", P::Caption, u" Nom &Vérificateur", u" &Auditor Name"},
    {u"Frm_NomValidation", u"mnuNomApprobateur", P::Caption, u" Nom &Approbateur", u" A&pprover Name"},
};
// clang-format on

} // namespace

// Returns a view over kMenus rather than a copy. kMenus is a namespace-scope constexpr array, so
// the span stays valid for the whole run and keeps the rows in table order.
std::span<const Legende> TablesLegendes::menus()
{
    // The array converts to std::span<const Legende> on its own, and the span's size is the
    // array's row count fixed at compile time. A row added to the table therefore needs no change
    // here.
    return kMenus;
}
