#pragma once

#include "FicheParametres.h"
#include "platform/Langue.h"

#include <QString>

#include <array>
#include <optional>

// The values the sheet derives from its welding fields: heat input, bead section (or leg or
// throat), deposited wire, gas, arc time, and with prices the weight and costs. Each function
// gives the texts to show; a derived value that cannot be computed (an empty input, a travel
// speed of 0 or unreadable, no unit) is shown empty, and nothing here ever fails.
namespace Calculs {

// The texts the calculations read, by their welding field.
struct Entrees
{
    QString debitGaz;      // ComboMAG(9), l/min
    QString diametre;      // ComboMAG(10), mm
    QString longueur;      // ComboMAG(17), bead length, mm
    QString vitesseFil;    // ComboMAG(23), m/min
    QString courant;       // ComboMAG(24), A
    QString tension;       // ComboMAG(27), V
    QString vitesse;       // ComboMAG(28), travel speed with a decimal comma
    int uniteVitesse = -1; // list index of ComboMAG(29): 0 mm/s, 1 cm/min, 2 m/min
    QString preGaz;        // ComboMAG(32), s
    QString postGaz;       // ComboMAG(33), s
    QString tempsArcOn;    // ComboMAG(36), s
    QString rampeArcOff;   // ComboMAG(41), s

    static Entrees depuis(const std::array<QString, FicheParametres::NombreComboMAG> &comboMAG, int uniteVitesse);
};

// The price settings and the interface language.
struct Prix
{
    double rapportPrixFil = 0;     // v_RapportPrixFil, per kg; not above 0: no wire cost
    double rapportPoidsFil = 0;    // v_RapportPoidsFil, grams per millimetre of wire
    double rapportGaz = 0;         // v_RapportGaz, per litre; not above 0: no gas cost
    QString devise;                // str_MemoDevise
    Langue langue = Langue::Autre; // str_Language: tooltips change only in Fr and En
};

// The tooltip of both consumption labels while they carry no cost.
inline const QString Indice = QStringLiteral("Double clic pour afficher la fenêtre coût");

struct Energie
{
    QString texte;                   // TB_Energie, kJ/cm
    std::optional<int> taillePolice; // points; nothing: the size stays
};
Energie energie(const Entrees &e);

// The bead-size frame's caption chooses what TB_Section shows: "Section" the section in mm²,
// "Z (Ht)" the leg height, any other the throat, both in mm.
QString section(const Entrees &e, const QString &legendeCadre);

// An optional member left empty means: that text stays as it is.
struct Fil
{
    QString filConsomme;                 // TB_FilConsomme, mm
    QString tpsArc;                      // TB_TpsArc, s
    std::optional<QString> infoBulleFil; // Label47_FilConsomme
    std::optional<QString> infoBulleGaz; // Label48_GazConsomme
    std::optional<QString> poids;        // TB_Poids of Frm_Cout
    std::optional<QString> prixFil;      // TB_PrixFil of Frm_Cout
};
Fil fil(const Entrees &e, const Prix &prix);

struct Gaz
{
    QString gazConsomme;                 // TB_GazConsomme, litres
    std::optional<QString> tpsArc;       // TB_TpsArc
    std::optional<QString> infoBulleGaz; // Label48_GazConsomme
    std::optional<QString> prixGaz;      // TB_PrixGaz of Frm_Cout
};
Gaz gaz(const Entrees &e, const Prix &prix);

// Every derived value of a sheet, as reading it leaves them: heat input, section, wire, then gas.
// The sheet's own texts only: a cost or a weight that cannot be computed for it is empty, never
// one left from another sheet. The travel-speed unit is the entry of the unit list its text names.
struct Derivees
{
    QString energie;     // TB_Energie, kJ/cm
    QString section;     // TB_Section, as the frame's caption asks
    QString filConsomme; // TB_FilConsomme, mm
    QString gazConsomme; // TB_GazConsomme, litres
    QString tpsArc;      // TB_TpsArc, s
    QString poids;       // TB_Poids of Frm_Cout
    QString prixFil;     // TB_PrixFil of Frm_Cout
    QString prixGaz;     // TB_PrixGaz of Frm_Cout
};
Derivees derivees(const FicheParametres &fiche, const Prix &prix, const QString &legendeCadre);

} // namespace Calculs
