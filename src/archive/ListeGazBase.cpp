/*
 * Returns the items of the gas field's list from the cache, creating the list with the blank item
 * alone when it is absent.
 */
#include "ListeGazBase.h"

#include "picklists/CacheListes.h"
#include "picklists/FichierListe.h"
#include "picklists/ListesDesChamps.h"
#include "sheetmodel/NomsChamps.h"

Resultat<QStringList> listeGazBase(CacheListes &cache)
{
    const QString nom = listeDuChamp(champMAG(ChampMAG::Gaz))->fichier;
    CacheListes::Lecture lecture = cache.lire(nom);
    QString erreur;
    if (lecture.etat == CacheListes::Etat::Absente) {
        if (!cache.ajouter(nom, FichierListe::ligne(FichierListe::ItemBlanc), &erreur))
            return Erreur::ecriture(CacheListes::chemin(nom), erreur);
        lecture = cache.lire(nom);
    }
    // Any state but Lue, even after a creation, is returned as a read error on the list's path.
    if (lecture.etat != CacheListes::Etat::Lue)
        return Erreur::lecture(CacheListes::chemin(nom), lecture.erreur);
    return lecture.items;
}
