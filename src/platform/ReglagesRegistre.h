#pragma once

#include "Erreur.h"
#include "ValeursReglages.h"

#include <QString>
#include <QStringList>

#include <functional>

// The program's settings: string values under the product's own branch, with keys written the
// Windows way ("Paramètres\Langue") or the Qt way ("Paramètres/Langue"). A value that was never
// stored reads as empty text. No setting is worth stopping the program for: a write that cannot
// be made leaves the store as it was, and its reason goes to whoever hears of such failures
// (signalerEchecs), the log otherwise. What it could not write is kept for the run as the changes
// it was made of, not as their values: reads see them applied over the store as it is, and the
// next write that succeeds applies them over the store as it is then, or the last one
// (ecrireGardees). So what another copy of the program wrote meanwhile stays, but for the values
// this copy set itself: the recent files of both are in the list, a default this copy would have
// given a value never stored does not replace the value another copy stored since. The store
// keeps its state without a lock: it is used from the program's main thread only.
class ReglagesRegistre
{
public:
    static constexpr auto Organisation = "VORN";
    static constexpr auto Application = "Zizadi Roderozido";

    // Tests, and runs that must not touch the user's settings, point the store at an INI file.
    // An empty path goes back to the user's own store. Values kept for the former store are tried
    // there once more, then dropped.
    static void utiliserFichier(const QString &cheminIni);
    // The file the store is in; empty where the store is the Windows registry.
    static QString fichier();

    static QString lire(const QString &cle);
    // The values of the keys, in their order, with one look at the store for all of them.
    static QStringList lirePlusieurs(const QStringList &cles);
    static void ecrire(const QString &cle, const QString &valeur);
    // A change that depends on what the store holds (a list rotated in place, a default for a
    // value never stored), made over the store as it is when it is written: at once, or when the
    // batch under way ends.
    static void changer(ChangementReglages changement);

    // The values that no write could put into the store yet, written now, waiting again the whole
    // time for a lock another program keeps: the run's last chance, at quit. The reason, naming the
    // file, when they are still not written; nothing when none was kept.
    [[nodiscard]] static Erreur ecrireGardees();

    // Who hears of a write that could not be made, with its reason naming the file (the main
    // window, which tells the user); an empty function gives the failures to the log.
    static void signalerEchecs(std::function<void(const Erreur &)> signaler);
};

// The settings one command changes, written to the store once, when the command ends: each write
// of the store rewrites the whole file, and opening a sheet alone changes six values. While a
// batch lives, changes are kept in memory and reads see them, made over the store as the batch's
// first read found it; the store is written when the outermost batch goes, also when the command
// leaves early or by an exception, so what was set stays set and reaches the file before the
// command returns. Batches nest.
class LotReglages
{
public:
    LotReglages();
    ~LotReglages();
    LotReglages(const LotReglages &) = delete;
    LotReglages &operator=(const LotReglages &) = delete;
};

// The value names of the store, as the program has always spelled them.
namespace CleRegistre {
inline const QString Langue = QStringLiteral("Paramètres/Langue");
inline const QString AdresseArchive = QStringLiteral("Paramètres/AdresseArchive");
inline const QString Couleur = QStringLiteral("Paramètres/Couleur");
inline const QString Separateur = QStringLiteral("Paramètres/Séparateur");
inline const QString OptionsXLS = QStringLiteral("Paramètres/OptionsXLS/");
inline const QString Recent1 = QStringLiteral("RecentFiles/Recent1");
inline const QString Recent2 = QStringLiteral("RecentFiles/Recent2");
inline const QString Recent3 = QStringLiteral("RecentFiles/Recent3");
inline const QString Recent4 = QStringLiteral("RecentFiles/Recent4");
inline const QString Ouvrir = QStringLiteral("RecentFiles/Ouvrir");
inline const QString Compare1 = QStringLiteral("RecentFiles/Compare1");
inline const QString Compare2 = QStringLiteral("RecentFiles/Compare2");
inline const QString Copie1 = QStringLiteral("RecentFiles/Copie1");
inline const QString Copie2 = QStringLiteral("RecentFiles/Copie2");
inline const QString PhotoAss = QStringLiteral("RecentFiles/PhotoAss");
inline const QString PhotoMac = QStringLiteral("RecentFiles/PhotoMac");
inline const QString CPDF = QStringLiteral("RecentFiles/CPDF");
inline const QString OPDF = QStringLiteral("RecentFiles/OPDF");
} // namespace CleRegistre
