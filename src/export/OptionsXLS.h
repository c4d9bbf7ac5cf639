#pragma once

#include <QString>

#include <array>
#include <optional>

// The 45 column switches of the workbook export, by number. Each is one box of the column switches
// window and one stored value named as below; the workbook's columns and the rows' keys are made
// of the switched-on ones.
namespace InterrupteurXLS {
inline constexpr int TypeGaz = 0;
inline constexpr int DebitGaz = 1;
inline constexpr int MatFil = 2;
inline constexpr int DiaFil = 3;
inline constexpr int StickOut = 4;
inline constexpr int Assemblage = 5;
inline constexpr int Epaisseur = 6;
inline constexpr int MatPieces = 7;
inline constexpr int AngleAvance = 8;
inline constexpr int AngleSoudage = 9;
inline constexpr int PositionSoudage = 10;
inline constexpr int SensSoudage = 11;
inline constexpr int Transfert = 12;
inline constexpr int VitesseFil = 13;
inline constexpr int Intensite = 14; // stored as "Intesite"
inline constexpr int CorrectArc = 15;
inline constexpr int Tension = 16;
inline constexpr int VitCDO = 17;
inline constexpr int Self = 18;
inline constexpr int Burnback = 19;
inline constexpr int PreGaz = 20;
inline constexpr int PostGaz = 21;
inline constexpr int IntARCON = 22;
inline constexpr int TpsARCON = 23;
inline constexpr int RamARCON = 24;
inline constexpr int IntARCOF = 25;
inline constexpr int TpsARCOF = 26;
inline constexpr int RamARCOF = 27;
inline constexpr int Spec1 = 28; // then Data1, Spec2, ... Data6 (39)
inline constexpr int TypeJoint = 40;
inline constexpr int ImpactsFil = 41;
inline constexpr int Normes = 42;
inline constexpr int CordonSR = 43;
inline constexpr int OrientJoint = 44;
inline constexpr int Nombre = 45;
} // namespace InterrupteurXLS

namespace OptionsXLS {

// A box's state: 0 unticked, 1 ticked, 2 greyed. Only a ticked box switches its column on.
using Etats = std::array<int, InterrupteurXLS::Nombre>;
inline constexpr int Decoche = 0;
inline constexpr int Coche = 1;
inline constexpr int Grise = 2;

// Every box ticked: the state of a window made afresh.
Etats toutesCochees();

inline bool actif(const Etats &etats, int interrupteur)
{
    return etats[std::size_t(interrupteur)] == Coche;
}

// The setting that stores a switch (CleRegistre::OptionsXLS and its value name).
QString cle(int interrupteur);

// The state a stored text gives: a whole number 0, 1 or 2, blanks around it allowed; nothing for
// any other text, which leaves its box as it is.
std::optional<int> etatStocke(const QString &texte);

// ChargOptionsXLS: every stored state laid over its box, each switch on its own; a switch with no
// stored value, or with one that is no state, keeps the state it has.
void charger(Etats &etats);

// EcrireOptionsXLS, as changes made over the settings as they are when written: a switch whose
// state differs from the one its box showed once the stored values were last laid over it
// (`montres`) is stored as this copy's choice ("0", "1", "2"); any other only where no state is
// stored yet. So after a first Valider every switch has its state stored, and what another copy of
// the program stored meanwhile for a switch this copy left as it showed stays.
void ecrire(const Etats &etats, const Etats &montres);

} // namespace OptionsXLS
