#pragma once

#include "ConfigurationPrix.h"

#include <QChar>
#include <QString>

#include <optional>

// The prices as last validated, which the cost calculations use: the main window's
// str_MemoPrixFil, str_MemoPoidsFil, str_MemoPrixGaz, i_MemoAfficherPrix and str_MemoDevise, and
// the ratios derived from them. A ratio of 0 means "no price": no cost is computed.
struct PrixValides
{
    QString str_MemoPrixFil;
    QString str_MemoPoidsFil;
    QString str_MemoPrixGaz;
    qint16 i_MemoAfficherPrix = 0;
    QString str_MemoDevise;
    double v_RapportPrixFil = 0;  // price of 1 kg of wire
    double v_RapportPoidsFil = 0; // grams of wire per millimetre
    double v_RapportGaz = 0;      // gas price per litre
};

// A price or weight as the price boxes hold it: digits with at most one decimal separator, a
// comma or a point, whatever the system's locale. Nothing else is a number: no sign, no
// thousands separator, no exponent. Spaces at the ends are ignored.
std::optional<double> lireNombrePrix(QStringView texte);

// The text a price box shows once the user leaves it: the number with a decimal comma, without
// leading zeros or trailing decimal zeros ("007" gives "7", ",5" gives "0,5", "1.50" gives
// "1,5"). None for a text that is not a number, which stays as typed until it is corrected.
std::optional<QString> normaliserNombrePrix(QStringView texte);

// Takes the frame's values as validated, by the reader at start-up and by the price "OK". The
// currency is kept when no currency option is ticked. The wire ratios need both the wire price
// and the weight; a price that is empty, or that is not a number, gives its ratio 0, so that an
// emptied price stops the costs at once rather than leaving the old price in use.
void validerPrix(PrixValides &valides, const ConfigurationPrix &saisie);

// Which of the three number boxes does not hold a number (empty is allowed): the "OK" of the
// frame refuses to write such a text rather than turn it silently into "no price".
enum class CasePrix { PrixFil, PoidsFil, PrixGaz };
std::optional<CasePrix> premiereCaseNonNumerique(const ConfigurationPrix &saisie);

// Whether the frame differs from the validated values: the three numbers and the show-on-sheet
// box (prixModifies), and the currency (deviseModifiee). Texts compare exactly, case included.
bool prixModifies(const ConfigurationPrix &saisie, const PrixValides &valides);
bool deviseModifiee(const ConfigurationPrix &saisie, const PrixValides &valides);

// The Tags of the four price boxes: digits and one decimal comma in the three numbers, one
// currency letter (or "£", "$") in the last. The shared keystroke filter applies them with the
// price index, which writes a typed "." as ",".
namespace TagPrix {
inline const QString PrixFil = QStringLiteral("V5");
inline const QString PoidsFil = QStringLiteral("V7");
inline const QString PrixGaz = QStringLiteral("V5");
inline const QString Devise = QStringLiteral("D1");
} // namespace TagPrix
