/*
 * Holds the caption tables of eight windows as constexpr arrays of Legende rows, and hands each
 * one out through a TablesLegendes function as a span over the whole array. Each row names its
 * window, its control by objectName, the property, and the French and English texts;
 * appliquerLegendes writes the rows in array order. The rows of one window stay together in one
 * array, so a single finder call and a single walk of that window's controls serve the whole
 * table. The arrays have static storage and their views point at string literals, so the spans
 * stay valid for the whole run.
 */
#include "TablesLegendes.h"

namespace {
using P = Propriete;

// clang-format off
constexpr Legende kFrmBase[] = {
    // Search band, result count and spreadsheet notice, then the headings of the result boxes.
    // The frames "ARC ON" and "ARC OFF" and the other boxes' tooltips keep their French texts.
    {u"Frm_Base", u"Label2", P::Caption, u"Indiquez le diamètre du fil pour chercher dans la base de données les paramètres associés.", u"Specify the wire diameter to search the database related parameters."},
    {u"Frm_Base", u"Label20", P::Caption, u"Diamètre Fil", u"Diameter wire"},
    {u"Frm_Base", u"ComboBase(1)", P::ToolTipText, u"Diamètre du fil de soudure (de 0.6 à 4.0)", u"Diameter of welding wire (0.6 to 4.0)"},
    {u"Frm_Base", u"Cmd_Valider", P::Caption, u"Valider", u"Validate"},
    {u"Frm_Base", u"Frame1", P::Caption, u"Optionnel", u"Optional"},
    {u"Frm_Base", u"Label5", P::Caption, u"Epaisseur d'assemblage", u"Assembly thickness"},
    {u"Frm_Base", u"Label3", P::Caption, u"Transfert", u"Transfert"},
    {u"Frm_Base", u"Label4", P::Caption, u"Gaz", u"Gas"},
    {u"Frm_Base", u"Label1(41)", P::Caption, u"Nombre de paramètres correspondant :", u"Corresponding number of parameters:"},
    {u"Frm_Base", u"Label6", P::Caption, u"Veuillez patienter SVP. Création du fichier excel en cours...", u"Please wait. Excel file creation in progress ..."},
    {u"Frm_Base", u"Label1(1)", P::Caption, u"Gaz", u"Gas"},
    {u"Frm_Base", u"Label1(2)", P::Caption, u"Débit", u"Flow"},
    {u"Frm_Base", u"Label1(3)", P::Caption, u"Classification Fil", u"Classification wire"},
    {u"Frm_Base", u"Label1(4)", P::Caption, u"Stick-Out", u"Stick-Out"},
    {u"Frm_Base", u"Label1(42)", P::Caption, u"Paramètre numéro", u"Parameter number"},
    {u"Frm_Base", u"Label1(5)", P::Caption, u"Mode", u"Mode"},
    {u"Frm_Base", u"Label1(6)", P::Caption, u"Angle d'avance", u"Advance Angle"},
    {u"Frm_Base", u"Label1(7)", P::Caption, u"Angle soudage", u"Welding Angle"},
    {u"Frm_Base", u"Label1(17)", P::Caption, u"Impacts Fil", u"Impacts Wire"},
    {u"Frm_Base", u"Label1(39)", P::Caption, u"Sens", u"Direction"},
    {u"Frm_Base", u"Label1(40)", P::Caption, u"Position du joint", u"Joint Position"},
    {u"Frm_Base", u"Label1(45)", P::Caption, u"Orientation Joint", u"Orientation joint"},
    {u"Frm_Base", u"Label1(24)", P::Caption, u"Norme utilisée", u"Standard used"},
    {u"Frm_Base", u"Label7", P::Caption, u"Type de Joint", u"Type of Joint"},
    {u"Frm_Base", u"Label1(43)", P::Caption, u"Cordon de sécurité", u"Cordon of safety"},
    {u"Frm_Base", u"Label1(0)", P::Caption, u"Epaisseur 1", u"Thickness 1"},
    {u"Frm_Base", u"Label1(44)", P::Caption, u"Epaisseur 2", u"Thickness 2"},
    {u"Frm_Base", u"Label1(38)", P::Caption, u"Matière 1", u"Material 1"},
    {u"Frm_Base", u"Label1(37)", P::Caption, u"Matière 2", u"Material 2"},
    {u"Frm_Base", u"Label1(9)", P::Caption, u"Vitesse Fil", u"Wire speed"},
    {u"Frm_Base", u"Label1(10)", P::Caption, u"Intensité (A)", u"Intensity (A)"},
    {u"Frm_Base", u"Label1(11)", P::Caption, u"Correction d'arc", u"Arc Lenght cor."},
    {u"Frm_Base", u"Label1(12)", P::Caption, u"Tension (V)", u"Voltage (V)"},
    {u"Frm_Base", u"Label1(13)", P::Caption, u"Vitesse de la torche", u"Speed of TCP"},
    {u"Frm_Base", u"Label1(14)", P::Caption, u"Self", u"Self"},
    {u"Frm_Base", u"Label1(15)", P::Caption, u"Burnback (s)", u"Burnback (s)"},
    {u"Frm_Base", u"Label1(16)", P::Caption, u"Pré-Gaz (s)", u"Gas pre-flow"},
    {u"Frm_Base", u"Label1(8)", P::Caption, u"Post-Gaz (s)", u"Gas post-flow"},
    {u"Frm_Base", u"Label1(18)", P::Caption, u"Intensité", u"Intensity"},
    {u"Frm_Base", u"Label1(19)", P::Caption, u"Temps (s)", u"Time (s)"},
    {u"Frm_Base", u"Label1(20)", P::Caption, u"Rampe (s)", u"Slope (s)"},
    {u"Frm_Base", u"Label1(21)", P::Caption, u"Intensité", u"Intensity"},
    {u"Frm_Base", u"Label1(22)", P::Caption, u"Temps (s)", u"Time (s)"},
    {u"Frm_Base", u"Label1(23)", P::Caption, u"Rampe (s)", u"Slope (s)"},
    {u"Frm_Base", u"Frame5", P::Caption, u"Paramètres spécifiques", u"Specifics Parameters"},
    {u"Frm_Base", u"Label1(25)", P::Caption, u"Spécifique 1", u"Specific 1"},
    {u"Frm_Base", u"Label1(32)", P::Caption, u"Valeur 1", u"Data 1"},
    {u"Frm_Base", u"Label1(26)", P::Caption, u"Spécifique 2", u"Specific 2"},
    {u"Frm_Base", u"Label1(33)", P::Caption, u"Valeur 2", u"Data 2"},
    {u"Frm_Base", u"Label1(27)", P::Caption, u"Spécifique 3", u"Specific 3"},
    {u"Frm_Base", u"Label1(34)", P::Caption, u"Valeur 3", u"Data 3"},
    {u"Frm_Base", u"Label1(36)", P::Caption, u"Spécifique 4", u"Specific 4"},
    {u"Frm_Base", u"Label1(30)", P::Caption, u"Valeur 4", u"Data 4"},
    {u"Frm_Base", u"Label1(35)", P::Caption, u"Spécifique 5", u"Specific 5"},
    {u"Frm_Base", u"Label1(29)", P::Caption, u"Valeur 5", u"Data 5"},
    {u"Frm_Base", u"Label1(31)", P::Caption, u"Spécifique 6", u"Specific 6"},
    {u"Frm_Base", u"Label1(28)", P::Caption, u"Valeur 6", u"Data 6"},
};
// clang-format on

// clang-format off
constexpr Legende kArchiveBase[] = {
    {u"Dlg_ArchiveBase", u"", P::Caption, u"Archivage dans la base", u"Archiving in the database"},
    {u"Dlg_ArchiveBase", u"Label1", P::Caption, u"Voulez-vous archiver la fiche :", u"Do you archive the data sheet:"},
    {u"Dlg_ArchiveBase", u"Label2", P::Caption, u"dans la base de données ?", u"in the database ?"},
    {u"Dlg_ArchiveBase", u"Chk_AfficheArchivage", P::Caption, u"Ne plus afficher ce message => pas d'archivage dans la base", u"Do not show this message => not in the database archiving"},
    {u"Dlg_ArchiveBase", u"OKButton", P::Caption, u"Oui", u"Yes"},
    {u"Dlg_ArchiveBase", u"CancelButton", P::Caption, u"Non", u"No"},
};
// clang-format on

constexpr Legende kExporterBase[] = {
    // The position options stay French in English mode: the English pass writes the buttons and title only.
    {u"Dlg_ExporterBase", u"Opt_Base(0)", P::Caption, u"PA Position à Plat", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(1)", P::Caption, u"PB Position à Plat Angle Interieur", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(2)", P::Caption, u"PC Position Corniche", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(3)", P::Caption, u"PD Position Plafond Angle Interieur", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(4)", P::Caption, u"PE Position Plafond bout à bout", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(5)", P::Caption, u"PF Position Montante", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(6)", P::Caption, u"PG Position Descendante", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(7)", P::Caption, u"HL045 Position Montante Axe à 45°", std::nullopt},
    {u"Dlg_ExporterBase", u"Opt_Base(8)", P::Caption, u"JL045 Position Descendante Axe à 45°", std::nullopt},
    {u"Dlg_ExporterBase", u"OKButton", P::Caption, u"OK", u"OK"},
    {u"Dlg_ExporterBase", u"CancelButton", P::Caption, u"Fermer", u"Exit"},
    {u"Dlg_ExporterBase", u"", P::Caption, u"Exporter une base de données", u"Exporting a database"},
};

// Txt_ListeVide is the only P::Text row in these tables, so its text goes to the box's text
// property, or to the user property of a control without one, rather than to a caption. The
// window-title row comes first here but last in the export table; within one window, the order
// only decides which write happens first.
constexpr Legende kDlgListe[] = {
    {u"Dlg_Liste", u"", P::Caption, u"Suppression de données dans une liste", u"Deleting data in a list"},
    {u"Dlg_Liste", u"Label1", P::Caption, u"Cochez les données à supprimer", u"Check the data to remove"},
    {u"Dlg_Liste", u"Label2", P::Caption, u"Nouvelle liste à Charger", u"Add new list"},
    {u"Dlg_Liste", u"Txt_ListeVide", P::Text, u"LISTE VIDE", u"EMPTY LIST"},
    {u"Dlg_Liste", u"Cmd_Charger", P::Caption, u"Supprimer", u"Delete"},
    {u"Dlg_Liste", u"Check_TousSupprimer", P::Caption, u"Tout supprimer", u"To delete everything"},
    {u"Dlg_Liste", u"OKButton", P::Caption, u"Sauver", u"Save"},
    {u"Dlg_Liste", u"CancelButton", P::Caption, u"Annuler", u"Cancel"},
};

// clang-format off
constexpr Legende kDlgPDF[] = {
    {u"Dlg_PDF", u"", P::Caption, u"Création des fiches paramètres au format *.pdf", u"Creating sheets parameters in size *.pdf"},
    {u"Dlg_PDF", u"Label1", P::Caption, u"Sélectionner une ou plusieurs fiches à convertir en fichier pdf.", u"Select one or several index sheets to be converted in file pdf."},
    {u"Dlg_PDF", u"Check_Tous", P::Caption, u"Toutes", u"All"},
    {u"Dlg_PDF", u"Lbl_NbrFichier", P::Caption, u"Nombre de fichiers à convertir :", u"Number of files to be converted :"},
    {u"Dlg_PDF", u"OKButton", P::Caption, u"OK", u"OK"},
    {u"Dlg_PDF", u"CancelButton", P::Caption, u"Annuler", u"Cancel"},
};
// clang-format on

// clang-format off
constexpr Legende kDlgSeparateur[] = {
    // The options show the separator itself between double quotes.
    {u"Dlg_Separateur", u"", P::Caption, u"Choix séparateur pour fichier *.CSV", u"Dividing choice for file *.CSV"},
    {u"Dlg_Separateur", u"Opt_Separateur(0)", P::Caption, u"Séparateur virgule \",\"", u"Separator comma \",\""},
    {u"Dlg_Separateur", u"Opt_Separateur(1)", P::Caption, u"Séparateur point virgule \";\"", u"Separator semicolon \";\""},
    {u"Dlg_Separateur", u"OKButton", P::Caption, u"OK", u"OK"},
    {u"Dlg_Separateur", u"CancelButton", P::Caption, u"Annuler", u"Cancel"},
};
// clang-format on

constexpr Legende kSaveEnCours[] = {
    {u"Frm_SaveEnCours", u"Label1", P::Caption, u"SAUVEGARDE EN COURS ...", u"BACKUP IN PROGRESS ..."},
};

// Both rows target Command1 but write different properties: Caption resolves to its text and
// ToolTipText to its toolTip. The button's label and tooltip therefore switch together, from a
// single window lookup.
constexpr Legende kZoom[] = {
    {u"Frm_Zoom", u"Command1", P::Caption, u"Fermer", u"Close"},
    {u"Frm_Zoom", u"Command1", P::ToolTipText, u"Fermer", u"Close"},
};

} // namespace

// Frm_Base covers the search band, the result count, the spreadsheet notice and the headings of
// the result boxes. A name such as Label1(41) is matched whole, parenthesis included, against
// objectName. Frame1 and Frame5 take their text as a title when their class declares one, and
// Label3 has the same text in both languages but is still written on each pass.
std::span<const Legende> TablesLegendes::frmBase()
{
    return kFrmBase;
}

// In Dlg_ArchiveBase, the first row's empty control name makes its text the window title, and
// OKButton and CancelButton read Oui and Non, or Yes and No.
std::span<const Legende> TablesLegendes::archiveBase()
{
    return kArchiveBase;
}

// In Dlg_ExporterBase, the nine Opt_Base rows have no English text, so Legende::texte gives
// nothing for En and appliquerLegendes skips them; after a French pass they keep the French
// position names. The title row, last in the array, is still written in both languages.
std::span<const Legende> TablesLegendes::exporterBase()
{
    return kExporterBase;
}

// Dlg_Liste: the title, two labels, the empty-list box, the delete command, the delete-all box and
// the two buttons, Sauver and Annuler.
std::span<const Legende> TablesLegendes::dlgListe()
{
    return kDlgListe;
}

// Dlg_PDF: the title, the instruction, the select-all box, the file-count label and the two
// buttons.
std::span<const Legende> TablesLegendes::dlgPDF()
{
    return kDlgPDF;
}

// In Dlg_Separateur, each option's text ends with its separator between double quotes (escaped
// quotes in the literal), so the chosen character shows in both languages.
std::span<const Legende> TablesLegendes::dlgSeparateur()
{
    return kDlgSeparateur;
}

// Frm_SaveEnCours has a single row and no title row, so this table never rewrites its window
// title.
std::span<const Legende> TablesLegendes::saveEnCours()
{
    return kSaveEnCours;
}

// Frm_Zoom: the Fermer and Close texts of Command1.
std::span<const Legende> TablesLegendes::zoom()
{
    return kZoom;
}
