/*
 * Turns one split record into the workbook's texts and numbers. cellule gives a field in its
 * export form, texte builds a column's text from one or two cells, and energie computes the heat
 * input. A view returned may lie in tampon, so it holds only until tampon is next changed.
 */
#include "ValeursXLS.h"

#include "MotsExport.h"

#include "sheetmodel/NombreTexte.h"

#include <cmath>

QByteArrayView ValeursXLS::cellule(int champ, TexteArchive::Decoupage &champs, QByteArray &tampon)
{
    const QByteArrayView texte = champs.champ(champ);
    // These two fields go to their words and skip the quote removal below.
    if (champ == ChampArchive::Sens)
        return MotsExport::sens(texte);
    if (champ == ChampArchive::CordonSecurite)
        return MotsExport::cordonXLS(texte);
    // No copy when there is no quote to remove.
    if (!texte.contains('"'))
        return texte;
    tampon = texte.toByteArray();
    tampon.replace("\"", "");
    return tampon;
}

QByteArrayView ValeursXLS::texte(const ColonnesXLS::Colonne &colonne, TexteArchive::Decoupage &champs,
                                 QByteArray &tampon)
{
    using ColonnesXLS::Valeur;
    const QByteArrayView premier = cellule(colonne.champs[0], champs, tampon);
    switch (colonne.valeur) {
    case Valeur::Virgule:
        // "12.5" becomes "12,5"; a text without a point is returned as it is.
        if (!premier.contains('.'))
            return premier;
        tampon = premier.toByteArray();
        tampon.replace('.', ',');
        return tampon;
    case Valeur::Paire: {
        // Built apart: the second cellule may overwrite tampon, which `premier` may still view.
        QByteArray paire = premier.toByteArray();
        paire += ' ';
        paire += cellule(colonne.champs[1], champs, tampon);
        tampon = std::move(paire);
        return tampon;
    }
    case Valeur::TelQuel:
    case Valeur::Energie:
        break;
    }
    return premier;
}

std::optional<double> ValeursXLS::energie(TexteArchive::Decoupage &champs)
{
    QByteArray tampon;
    const auto nombre = [&](int champ) { return NombreTexte::lirePoint(cellule(champ, champs, tampon)); };
    const double vitesse = nombre(ChampArchive::VitesseSoudage);
    if (vitesse == 0)
        return std::nullopt;
    // For 200 A, 25 V and a speed of 30 this gives 200 × 25 / 30 / 100 ≈ 1.67.
    const double energie = nombre(ChampArchive::Intensite) * nombre(ChampArchive::Tension) / vitesse / 100;
    return std::isfinite(energie) ? std::optional(energie) : std::nullopt;
}
