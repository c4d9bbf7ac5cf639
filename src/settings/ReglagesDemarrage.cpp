/*
 * Reads the settings start-up needs: the language, the colour, the archive address and eight
 * remembered folders. It writes defaults only for values found empty. Each default goes through
 * poserSiVide, which checks again inside ReglagesRegistre::changer. A value another copy stored in
 * the meantime therefore wins over the default.
 */
#include "ReglagesDemarrage.h"

#include "platform/ReglagesRegistre.h"

#include <QDir>

#include <array>
#include <utility>

namespace {

// A default stands for a value never stored: written while another program kept the settings'
// lock, it gives way to the value another copy stored meanwhile.
void poserSiVide(const QString &cle, const QString &defaut)
{
    ReglagesRegistre::changer([cle, defaut](ValeursReglages &valeurs) {
        if (valeurs.lire(cle).isEmpty())
            valeurs.poser(cle, defaut);
    });
}

} // namespace

Langue lireLangueDemarrage()
{
    const QString texte = ReglagesRegistre::lire(CleRegistre::Langue);
    if (texte.isEmpty()) {
        // The default is written back, but the caller gets Fr directly without reading the store
        // again.
        poserSiVide(CleRegistre::Langue, texteLangue(Langue::Fr));
        return Langue::Fr;
    }
    return langueDepuisTexte(texte);
}

ReglagesDemarrage lireReglagesDemarrage(const QString &dossierProgramme)
{
    ReglagesDemarrage r;
    r.couleur = ReglagesRegistre::lire(CleRegistre::Couleur);
    CheminsMemorises &c = r.chemins;
    const std::array<std::pair<const QString *, QString *>, 8> chemins = {{
        {&CleRegistre::Ouvrir, &c.ouvrir},
        {&CleRegistre::Compare1, &c.compare1},
        {&CleRegistre::Compare2, &c.compare2},
        {&CleRegistre::PhotoAss, &c.photoAss},
        {&CleRegistre::PhotoMac, &c.photoMac},
        {&CleRegistre::Copie1, &c.copie1},
        {&CleRegistre::CPDF, &c.creerPDF},
        {&CleRegistre::OPDF, &c.openPDF},
    }};
    for (const auto &[cle, variable] : chemins)
        *variable = ReglagesRegistre::lire(*cle);
    r.adresseArchive = ReglagesRegistre::lire(CleRegistre::AdresseArchive);

    // The folder written as the default is cleaned and given native separators.
    const QString dossier = QDir::toNativeSeparators(QDir::cleanPath(dossierProgramme));
    // The lot lives until the function returns, so it spans every write made by the loop below.
    const LotReglages lot;
    for (const auto &[cle, variable] : chemins) {
        // Only the store gets the default. The field stays empty for this run.
        if (variable->isEmpty())
            poserSiVide(*cle, dossier);
    }
    if (r.couleur.isEmpty())
        r.couleur = QStringLiteral("jaune");
    return r;
}
