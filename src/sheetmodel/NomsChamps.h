#pragma once

// The names of the sheet's fields and of the main window's path slots. The index of a field is
// its identity in files, pick lists, rules, archive records and the undo stack; code addresses a
// field by the name below, never by a bare number. TableChampsFiche describes each field.

// Header fields Combo(0..10).
namespace ChampEntete {
inline constexpr int JourCreation = 0;
inline constexpr int MoisCreation = 1;
inline constexpr int AnneeCreation = 2;
inline constexpr int Auteur = 3;
inline constexpr int JourModif = 4;
inline constexpr int MoisModif = 5;
inline constexpr int AnneeModif = 6;
inline constexpr int Modificateur = 7;
inline constexpr int Usine = 8;
inline constexpr int Machine = 9;
inline constexpr int Produit = 10;
// The fields whose entry makes the modification date meaningless.
inline constexpr bool dateCreation(int index)
{
    return index <= AnneeCreation;
}
} // namespace ChampEntete

// Welding fields ComboMAG(0..60).
namespace ChampMAG {
inline constexpr int MarqueRobot = 0;
inline constexpr int TypeRobot = 1;
inline constexpr int MarqueGenerateur = 2;
inline constexpr int TypeGenerateur = 3;
inline constexpr int MarqueDevidoir = 4;
inline constexpr int TypeDevidoir = 5;
inline constexpr int Synergie = 6;
inline constexpr int Torche = 7;
inline constexpr int Gaz = 8;
inline constexpr int DebitGaz = 9;
inline constexpr int DiametreFil = 10;
inline constexpr int Classification = 11;
inline constexpr int StickOut = 12;
inline constexpr int NumeroParam = 13;
inline constexpr int Designation = 14;
inline constexpr int Position = 15;
inline constexpr int ModeTransfert = 16;
inline constexpr int LongueurCordon = 17;
inline constexpr int AngleAvance = 18;
inline constexpr int AngleSoudage = 19;
inline constexpr int Epaisseur1 = 20;
inline constexpr int Epaisseur2 = 21;
inline constexpr int Matiere1 = 22;
inline constexpr int VitesseFil = 23;
inline constexpr int Intensite = 24;
inline constexpr int CorrectionArc = 25;
inline constexpr int UniteCorrectionArc = 26;
inline constexpr int Tension = 27;
inline constexpr int VitesseSoudage = 28;
inline constexpr int UniteVitesseSoudage = 29;
inline constexpr int Self = 30;
inline constexpr int Burnback = 31;
inline constexpr int PreGaz = 32;
inline constexpr int PostGaz = 33;
inline constexpr int IntensiteArcOn = 34;
inline constexpr int UniteArcOn = 35;
inline constexpr int TempsArcOn = 36;
inline constexpr int RampeArcOn = 37;
inline constexpr int IntensiteArcOff = 38;
inline constexpr int UniteArcOff = 39;
inline constexpr int TempsArcOff = 40;
inline constexpr int RampeArcOff = 41;
// Six specific parameters, k = 1..6: a name and a value.
inline constexpr int NombreParamSpecif = 6;
// clang-format off
constexpr int nomParamSpecif(int k) { return 40 + 2 * k; }
constexpr int valeurParamSpecif(int k) { return 41 + 2 * k; }
// clang-format on
inline constexpr int Pente = 54;
inline constexpr int Matiere2 = 55;
inline constexpr int TypeJoint = 56;
inline constexpr int ImpactFil1 = 57;
inline constexpr int ImpactFil2 = 58;
inline constexpr int Norme = 59;
inline constexpr int OrientationJoint = 60;
// The three brand fields; each one's type field follows it.
inline constexpr int Marques[] = {MarqueRobot, MarqueGenerateur, MarqueDevidoir};
} // namespace ChampMAG

// Slots of str_CheminTravail, the main window's working paths.
namespace SlotTravail {
inline constexpr int ListeEditee = 0;     // the list file being edited, extended or tested
inline constexpr int ListeChargee = 1;    // the list file being loaded or extended
inline constexpr int FichierTemp = 3;     // a working file in TEMP being written or deleted
inline constexpr int DossierTemp = 4;     // TEMP itself
inline constexpr int ConteneurTemp = 5;   // the scratch container in TEMP
inline constexpr int ArchiveTemp = 6;     // the scratch text of the last archiving
inline constexpr int BaseEcrite = 7;      // the archive database being written
inline constexpr int FicheEnCours = 10;   // the current sheet file; empty for a new sheet
inline constexpr int ListeDemarrage = 20; // the list file being loaded at start-up
inline constexpr int Nombre = 21;
} // namespace SlotTravail

// Slots of str_CheminImage, the main window's picture paths.
namespace SlotImage {
inline constexpr int Macro = 1;       // the macro-cut picture being inserted or pasted
inline constexpr int Logo = 2;        // the logo being inserted, or the default logo's work file
inline constexpr int LogoDefaut = 3;  // the header logo, Images\LogoDef.jpg by default
inline constexpr int Assemblage = 4;  // the assembly photo or the position's sketch
inline constexpr int AngleAvance = 5; // the travel-angle picture of ImageRedim5
inline constexpr int Joint = 6;       // the joint picture of ImageRedim6
inline constexpr int BitmapPdf = 7;   // the bitmap work file of the PDF output
inline constexpr int JpegPdf = 10;    // SR.jpg of the PDF output in the working folder, deleted at closing
inline constexpr int Nombre = 11;
} // namespace SlotImage
