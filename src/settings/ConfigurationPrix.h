#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The price file ConfigurationPrix of the program folder: what the cost calculations need (wire
// price per kg, wire weight per metre, gas price per 1000 L), the currency shown after costs and
// whether costs are printed on the PDF sheet. A Windows-1252 text with CR LF line ends, the euro
// sign being the single byte 0x80:
//
//     *******************
//     *  CONFIGURATION  *
//     * COUT FIL ET GAZ *
//     *******************
//
//     [PRIXFIL]=12,5
//     [POIDSFIL]=6,2
//     [PRIXGAZ]=8
//     [AFFICHER]=1
//     [DEVISE]=€
//
// The [DEVISE] line is left out when no currency option is chosen.
struct ConfigurationPrix
{
    // Which currency option is ticked: none, the euro sign, or the typed character.
    enum class Devise { Aucune, Euro, Saisie };

    QString prixFil;  // TB_PrixKG_Fil, as typed
    QString poidsFil; // TB_PoidsFil, grams per metre, as typed
    QString prixGaz;  // TB_PrixGaz, per 1000 litres, as typed
    int afficher = 0; // Chk_AfficherSurFiche: 0 unticked, 1 ticked, 2 greyed
    Devise devise = Devise::Aucune;
    QString deviseSaisie; // TB_Devise

    bool operator==(const ConfigurationPrix &) const = default;
};

namespace ConfigurationPrixFichier {
inline const QString Euro = QStringLiteral("€");
inline const QString Nom = QStringLiteral("ConfigurationPrix");
} // namespace ConfigurationPrixFichier

// The bytes of the file for these settings.
QByteArray octetsConfigurationPrix(const ConfigurationPrix &prix);

// Reads the file's bytes line by line: keys may come in any order and without the banner, a key
// met twice keeps its last value, lines that match no key are ignored and a missing key leaves
// its value empty. [AFFICHER] takes 0, 1 or 2 only; [DEVISE] takes the one character after "="
// ("€" ticks the euro option, anything else, even nothing, the typed one).
ConfigurationPrix lireOctetsConfigurationPrix(QByteArrayView octets);

// The file at chemin; a missing file gives empty settings. A file that exists but cannot be read
// also gives empty settings, with the reason in *erreur.
ConfigurationPrix LireConfigurationPrix(const QString &chemin, QString *erreur = nullptr);

// The same reading for start-up and the settings window: the settings, or why a file that is
// there cannot be read, in a message naming the file and the reason (French in both languages).
// The window tells the user and goes on with empty settings.
Resultat<ConfigurationPrix> LirePrixOuErreur(const QString &chemin);

// Replaces the file as a whole, then makes it read-only, as the program always left it. A
// read-only file from before is made writable first. On failure the old file stays as it was and
// the reason, in the user's words, goes to *erreur.
bool EcrireConfigurationPrix(const QString &chemin, const ConfigurationPrix &prix, QString *erreur = nullptr);
