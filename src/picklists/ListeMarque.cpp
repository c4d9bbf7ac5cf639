/*
 * Loads the type lists that follow a brand field's choice, and restores a read sheet's brand
 * choice. ChargListeMarque turns the selected brand position into a list file through
 * TableMarques, upper-cases the brand text, and refills the type field through recharger from the
 * list cache; for the generator brand it then refills the synergy field from the same position.
 * OuvrirList finds the position of a brand text and selects it. It then puts back the type and
 * synergy texts it saved before the selection.
 */
#include "ListeMarque.h"

#include "CacheListes.h"
#include "ChampsFiche.h"
#include "CleListe.h"
#include "FichierListe.h"
#include "TableMarques.h"

namespace {

bool estChampMarque(int index)
{
    // Callers take index + 1 as the type field of these three brand fields.
    return index == ChampMAG::MarqueRobot || index == ChampMAG::MarqueGenerateur || index == ChampMAG::MarqueDevidoir;
}

// Refills one type field from its file. A missing file is created with the blank item and not
// read: the field stays empty until the brand is chosen again.
bool recharger(Champ champ, const QString &fichier, const QString *texteGarde, ChampsFiche &champs, CacheListes &cache,
               QString *erreur)
{
    const CacheListes::Lecture lecture = cache.lire(fichier);
    // Absent and unreadable files both leave the field with no items; false is returned even after
    // a file was created, so the caller stops.
    if (lecture.etat != CacheListes::Etat::Lue) {
        champs.remplacerListe(champ, {});
        if (lecture.etat == CacheListes::Etat::Absente)
            cache.ecrire(fichier, FichierListe::ligne(FichierListe::ItemBlanc), erreur);
        else
            *erreur = lecture.erreur;
        *erreur = CacheListes::nommer(fichier, *erreur);
        return false;
    }
    champs.remplacerListe(champ, lecture.items);
    // The kept text is set again after the list is replaced, so an unchanged brand keeps its type.
    if (texteGarde)
        champs.definirTexte(champ, *texteGarde);
    return true;
}

} // namespace

QString ChargListeMarque(int index, ChampsFiche &champs, CacheListes &cache)
{
    if (!estChampMarque(index))
        return {};
    const Champ marque = champMAG(index);
    // A brand text of fewer than 2 characters, blanks at the ends aside, loads nothing and reports
    // nothing.
    if (champs.texte(marque).trimmed().size() < 2)
        return {};
    const auto liste = TableMarques::listeDuChamp(index + 1);
    const int position = champs.positionChoisie(marque);
    // The position picks the file, not the text: robot position 10 (YASKAWA) gives "RobotMOTOMAN";
    // a position outside the list gives an empty name and no load.
    const QString fichier = TableMarques::fichier(liste->sorte, position);
    if (fichier.isEmpty())
        return {};

    const Champ type = champMAG(index + 1);
    // Read before recharger replaces the type field's list.
    const QString texteType = champs.texte(type);
    champs.definirTexte(marque, enMajuscules(champs.texte(marque)));
    // Switching from MOTOMAN to YASKAWA keeps the type text, since both map to the word "MOTOMAN".
    const bool memeMarque = TableMarques::motMarque(liste->sorte, position) == champs.valeurFichier(index);
    QString erreur;
    // Only a generator whose type list loaded goes on to its curves; otherwise erreur is returned,
    // empty after a successful load.
    if (!recharger(type, fichier, memeMarque ? &texteType : nullptr, champs, cache, &erreur)
        || index != ChampMAG::MarqueGenerateur)
        return erreur;

    const Champ synergie = champMAG(ChampMAG::Synergie);
    const QString texteSynergie = champs.texte(synergie);
    // Same position in the synergy files: generator position 9 gives "SynergieSKS".
    recharger(synergie, TableMarques::fichier(TableMarques::Sorte::Synergie, position),
              memeMarque ? &texteSynergie : nullptr, champs, cache, &erreur);
    return erreur;
}

void OuvrirList(int num, ChampsFiche &champs)
{
    if (!estChampMarque(num))
        return;
    const Champ marque = champMAG(num);
    const Champ type = champMAG(num + 1);
    const Champ synergie = champMAG(ChampMAG::Synergie);
    // Saved first, since selecting the brand reloads the lists behind these fields.
    const QString texteType = champs.texte(type);
    const QString texteSynergie = champs.texte(synergie);
    const int position = TableMarques::position(num, champs.texte(marque));
    // -1 when the text is not an exact entry (e.g. "fanuc"): nothing is selected and the texts
    // stay as they are.
    if (position < 0)
        return;
    champs.choisirPosition(marque, position);
    champs.definirTexte(type, texteType);
    champs.definirTexte(synergie, texteSynergie);
}
