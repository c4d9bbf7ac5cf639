#pragma once

#include <QString>
#include <QStringList>

#include "sheetmodel/NomsChamps.h"

#include <optional>
#include <span>

// The sheet's 72 fields as data: the 11 header fields Combo(0..10) and the 61 welding fields
// ComboMAG(0..60). The array and the index are a field's identity in files, pick lists, rules,
// the archive record and the undo stack, so the table is read-only and keyed by them. The window
// builds its combo boxes from it; the rules read Tags, entry modes and units from it.

enum class TableauChamp { Combo, ComboMAG };

// How the user enters a value.
enum class Saisie {
    Tapee,      // typed (filtered by the Tag) or picked from the list
    ChoixSeul,  // picked from the list; only Up and Down are taken
    Date,       // picked from the list; any other key locks the field while it is down
    LettresDHM, // only D, H, M and Backspace, shortcuts for three slope positions
    Aucune,     // no key, but for the exception the rules give (joint type, orientation)
};

// Numbers written as text, from debut to fin by pas, all counted in units of 10^-decimales.
struct PlageListe
{
    enum class Zero {
        CommeLesAutres, // "0.0", "0.00"
        SansDecimales,  // "0" among "-0.1", "0.1"
    };

    int debut = 0;
    int fin = 0;
    int pas = 1;
    int decimales = 0;
    int largeur = 0; // the whole part has at least this many digits ("01")
    Zero zero = Zero::CommeLesAutres;
    bool formeCourte = false; // the shortest text of each value: "0", "0.5", "1", "1.1"

    QStringList elements() const;
};

struct ListeChamp
{
    enum class Sorte {
        Fixe,          // the items of the window design
        Fichier,       // a pick-list file under Menu; the design items show until it is loaded
        FichierMarque, // a pick-list file named by a prefix and the brand of another field
        Regle,         // a rule builds it from other fields (position, joint type, a unit)
    };

    Sorte sorte = Sorte::Fixe;
    QStringList elements;            // fixed items, or the design items of a list file's field
    std::optional<PlageListe> plage; // generated items, after the fixed ones
    QString fichier;                 // list file, or the prefix of a brand's list file
    int champMarque = -1;            // FichierMarque: ComboMAG index of the brand
    bool triee = false;              // kept in ascending text order
    bool parDemarrage = false;       // start-up fills it; the window is built without

    // The items the window design gives the list (fixed items, seeds, range), in list order.
    QStringList elementsConception() const;
};

struct ChampFiche
{
    TableauChamp tableau = TableauChamp::ComboMAG;
    int index = 0;
    QString libelle;   // the label or frame naming the field on the window
    QString libelleFr; // its text in French (window design) and English
    QString libelleEn;
    QString tag; // empty: no Tag, every key but Backspace and Enter refused
    Saisie saisie = Saisie::Tapee;
    ListeChamp liste;
    QString unite;                     // unit shown beside the field
    int champUnite = -1;               // the ComboMAG index that chooses the unit, if any
    bool verrouille = false;           // locked once start-up is over
    bool verrouilleConception = false; // locked in the window design
    QString texteDepart;               // the text shown once start-up is over

    // "Combo(3)", "ComboMAG(24)": the name the window, the undo stack and captions use.
    QString nom() const;
};

namespace TableChampsFiche {

inline constexpr int NombreCombo = 11;
inline constexpr int NombreComboMAG = 61;

// Every field: Combo(0..10), then ComboMAG(0..60).
std::span<const ChampFiche> champs();

const ChampFiche &combo(int index);
const ChampFiche &comboMAG(int index);

// The control name of a member of a control array: "Option_Phase(0)".
QString nomElement(const QString &tableau, int index);

} // namespace TableChampsFiche
