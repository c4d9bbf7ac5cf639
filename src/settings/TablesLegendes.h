#pragma once

#include "Legendes.h"

// The French and English texts of each translated window, one table per pair of caption
// procedures, rows in the order the procedures write them.
namespace TablesLegendes {

// The menus of the main window, the settings window, the archive browser and the names window
// (CaptionMenu_FR, CaptionMenu_En).
std::span<const Legende> menus();

// The sheet window's labels, frames, options and tooltips (CaptionForm1_Fr, CaptionForm1_En);
// the date placeholders are a rule of their own (see ChoixLangue.h).
std::span<const Legende> form1();

// The batch field-replacement window (CaptionChangerDonnees_Fr, CaptionChangerDonnees_En).
std::span<const Legende> changerDonnees();

// The archive browser and the small windows, each with its pair of procedures.
std::span<const Legende> frmBase();       // CaptionFrm_Base_Fr / _En
std::span<const Legende> archiveBase();   // Caption_ArchiveBase_Fr / _En
std::span<const Legende> exporterBase();  // Caption_ExporterBase_Fr / _En
std::span<const Legende> dlgListe();      // Caption_Dlg_Liste_Fr / _En
std::span<const Legende> dlgPDF();        // Caption_Dlg_PDF_Fr / _En
std::span<const Legende> dlgSeparateur(); // Caption_Dlg_Separateur_Fr / _En
std::span<const Legende> saveEnCours();   // Caption_Frm_SaveEnCours_Fr / _En
std::span<const Legende> zoom();          // Caption_Frm_Zoom_Fr / _En

} // namespace TablesLegendes
