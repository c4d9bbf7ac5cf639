/*
 * Adds a read sheet's values to the list files that lack them. verifier looks up the field's
 * ListeDuChamp and finds the file, either fixed or from the brand. It reads the file only if it
 * exists, compares the value with its lines, then appends it to the file and adds it to the field,
 * its partner and the gas choice. The two entry points differ only in the kind of field and in the
 * header rules.
 */
#include "VerifListe.h"

#include "CacheListes.h"
#include "ChampsFiche.h"
#include "CleListe.h"
#include "FichierListe.h"
#include "ListesDesChamps.h"
#include "TableMarques.h"

namespace {

// The brand-dependent lists follow the brand text as read from the sheet: a text that is not an
// entry of the brand field's list names no file.
QString fichierDe(const ListeDuChamp &liste, const ChampsFiche &champs)
{
    // A fixed file name is used as it is.
    if (!liste.fichier.isEmpty())
        return liste.fichier;
    // Only the three type fields and the synergy field have no file name, and
    // TableMarques::listeDuChamp knows all four.
    const auto deMarque = TableMarques::listeDuChamp(liste.champ.index);
    // A brand text such as "Kuka" gives -1, an empty file name, and the value is skipped.
    const int position = TableMarques::position(deMarque->champMarque, champs.texte(champMAG(deMarque->champMarque)));
    return TableMarques::fichier(deMarque->sorte, position);
}

QString verifier(Champ champ, bool entete, ChampsFiche &champs, CacheListes &cache)
{
    const ListeDuChamp *liste = listeDuChamp(champ);
    // The opening minimum applies: 1 character for the gas, against 2 when typed.
    if (!liste || champs.texte(champ).trimmed().size() < liste->minimumOuverture)
        return {};
    const QString fichier = fichierDe(*liste, champs);
    if (fichier.isEmpty())
        return {};
    // Header values are compared and stored upper-cased; welding values as read.
    const QString valeur = entete ? enMajuscules(champs.texte(champ)) : champs.texte(champ);
    if (!peutEntrerDansListe(valeur))
        return {};
    const std::optional<CacheListes::Lecture> lue = cache.lireSiFichier(fichier);
    // No file: nothing is created and no error is given.
    if (!lue)
        return {};
    const CacheListes::Lecture &lecture = *lue;
    // An unreadable list gets nothing added and reports its error.
    if (lecture.etat != CacheListes::Etat::Lue)
        return CacheListes::nommer(fichier, lecture.erreur);
    // Header values keep case in the comparison; welding values ignore it.
    if (estDansListe(lecture.items, valeur, entete ? Comparaison::SansBlancs : Comparaison::SansBlancsNiCasse))
        return {};
    QString erreur;
    cache.ajouter(fichier, FichierListe::ligne(valeur), &erreur);
    // The field gets the item even when the append failed, so the value is offered all the same.
    champs.ajouterItem(champ, valeur);
    if (liste->partenaire)
        champs.ajouterItem(*liste->partenaire, valeur);
    if (liste->baseGaz)
        champs.ajouterItem(ChampBaseGaz, valeur);
    return CacheListes::nommer(fichier, erreur);
}

} // namespace

QString VerifListeCombo(int index, ChampsFiche &champs, CacheListes &cache)
{
    return verifier(champCombo(index), true, champs, cache);
}

QString VerifListeComboMAG(int index, ChampsFiche &champs, CacheListes &cache)
{
    return verifier(champMAG(index), false, champs, cache);
}
