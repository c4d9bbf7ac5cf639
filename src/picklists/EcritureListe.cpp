/*
 * Adds the value typed in a field to that field's pick list when the user leaves the field.
 * EcrireListeCombo serves the header fields: it puts the text in upper case, writes it back and
 * joins it without offering the list again when it is already there. EcrireListeComboMAG serves
 * the welding fields: it first records the brand behind a type field, then completes the number
 * through ReglesSortie, then joins the value and always offers the list again. Both go through
 * joindre, which picks the file, reads and appends through CacheListes and refills the field and
 * its partners with what the file holds after the append.
 */
#include "EcritureListe.h"

#include "CacheListes.h"
#include "ChampsFiche.h"
#include "CleListe.h"
#include "CompletionNombre.h"
#include "FichierListe.h"
#include "ListesDesChamps.h"
#include "TableMarques.h"

namespace {

// How one welding field's number is completed when the field is left; champUnite stays -1 when the
// completion needs no unit field.
struct RegleSortie
{
    int index;
    Completion completion;
    int champUnite = -1; // the unit field the completion reads
};

// The welding fields whose number is completed when left; list fields are in
// ListesDesChamps.
constexpr RegleSortie ReglesSortie[] = {
    {ChampMAG::DiametreFil, Completion::Aucune},
    {ChampMAG::Intensite, Completion::Aucune},
    {ChampMAG::UniteVitesseSoudage, Completion::Aucune},
    {ChampMAG::VitesseFil, Completion::PointZeroSiNonVide},
    {ChampMAG::Tension, Completion::PointZeroSiNonVide},
    {ChampMAG::VitesseSoudage, Completion::VitesseSelonUnite, ChampMAG::UniteVitesseSoudage},
    {ChampMAG::LongueurCordon, Completion::Aucune},
    {ChampMAG::PreGaz, Completion::PointZeroSiPositif},
    {ChampMAG::PostGaz, Completion::PointZeroSiPositif},
    {ChampMAG::TempsArcOn, Completion::PointZeroSiPositif},
    {ChampMAG::RampeArcOn, Completion::PointZeroSiPositif},
    {ChampMAG::TempsArcOff, Completion::PointZeroSiPositif},
    {ChampMAG::RampeArcOff, Completion::PointZeroSiPositif},
    {ChampMAG::CorrectionArc, Completion::PointZeroSiVolts, ChampMAG::UniteCorrectionArc},
    {ChampMAG::Burnback, Completion::PointZeroZeroSiNonVide},
    {ChampMAG::Epaisseur1, Completion::PointZeroSiPositif},
    {ChampMAG::Epaisseur2, Completion::PointZeroSiPositif},
};

// Linear search of ReglesSortie by field index; a field with no entry gets null and its text is
// not completed, e.g. DiametreFil has an entry (Aucune) but TypeRobot has none.
const RegleSortie *regleSortie(int index)
{
    for (const RegleSortie &r : ReglesSortie) {
        if (r.index == index)
            return &r;
    }
    return nullptr;
}

// The file of a field's list: its own, or the one of the brand selected in its brand field;
// empty when no brand entry is selected.
QString fichierDe(const ListeDuChamp &liste, const ChampsFiche &champs)
{
    // A field with its own file never consults the brand table.
    if (!liste.fichier.isEmpty())
        return liste.fichier;
    const auto deMarque = TableMarques::listeDuChamp(liste.champ.index);
    // The kind of list (sorte) and the entry chosen in the brand field together pick the file, so
    // the same field reads a different file when the brand changes.
    return TableMarques::fichier(deMarque->sorte, champs.positionChoisie(champMAG(deMarque->champMarque)));
}

// Offers the file's items again in the field and in those that share the list, each partner
// keeping its text; the field shows the value.
void reproposer(const ListeDuChamp &liste, const QStringList &items, const QString &valeur, ChampsFiche &champs)
{
    // The partner's text is read before its list is replaced and set back after, so the partner
    // keeps what it showed while offering the new items.
    champs.remplacerListe(liste.champ, items);
    if (liste.partenaire) {
        const QString textePartenaire = champs.texte(*liste.partenaire);
        champs.remplacerListe(*liste.partenaire, items);
        champs.definirTexte(*liste.partenaire, textePartenaire);
    }
    // The gas list also feeds ChampBaseGaz, which gets the same items but keeps no saved text.
    if (liste.baseGaz)
        champs.remplacerListe(ChampBaseGaz, items);
    // The field's own text is set last, to the value that joined, which may be the upper-case form
    // of what was typed.
    champs.definirTexte(liste.champ, valeur);
}

// A header list is offered again only when the value was new; a welding list every time, since
// its field may show the list of another brand.
QString joindre(const ListeDuChamp &liste, const QString &valeur, bool toujoursReproposer, ChampsFiche &champs,
                CacheListes &cache)
{
    // No file (no brand entry chosen) or a value the list cannot take ends here with no error.
    const QString fichier = fichierDe(liste, champs);
    if (fichier.isEmpty() || !peutEntrerDansListe(valeur))
        return {};
    QString erreur;
    CacheListes::Lecture lecture = cache.lire(fichier);
    // A missing file is created holding this one line; it is not offered again, and whatever
    // ajouter reported is passed to nommer.
    if (lecture.etat == CacheListes::Etat::Absente) {
        cache.ajouter(fichier, FichierListe::ligne(valeur), &erreur);
        return CacheListes::nommer(fichier, erreur);
    }
    if (lecture.etat == CacheListes::Etat::Illisible)
        return CacheListes::nommer(fichier, lecture.erreur);
    // Blanks are ignored in the comparison, so a value that differs from an item only by its
    // blanks is not added again.
    if (estDansListe(lecture.items, valeur, Comparaison::SansBlancs)) {
        if (toujoursReproposer)
            reproposer(liste, lecture.items, valeur, champs);
        return {};
    }
    // Appends the single quoted line; the file is then read again so the fields get what the file
    // really holds, the new item last.
    if (!cache.ajouter(fichier, FichierListe::ligne(valeur), &erreur))
        return CacheListes::nommer(fichier, erreur);
    lecture = cache.lire(fichier);
    if (lecture.etat != CacheListes::Etat::Lue)
        return CacheListes::nommer(fichier, lecture.erreur);
    reproposer(liste, lecture.items, valeur, champs);
    return {};
}

// Counts the characters left after trimming: "  A " with minimum 2 counts 1, so it is too short to
// join.
bool assezLong(const QString &texte, int minimum)
{
    return texte.trimmed().size() >= minimum;
}

} // namespace

// Only fields that have a list description are handled; the value is put in upper case and written
// back before joining, so the field already shows the form the list will hold.
QString EcrireListeCombo(int index, ChampsFiche &champs, CacheListes &cache)
{
    const ListeDuChamp *liste = listeDuChamp(champCombo(index));
    if (!liste || !assezLong(champs.texte(liste->champ), liste->minimumSaisie))
        return {};
    const QString valeur = enMajuscules(champs.texte(liste->champ));
    champs.definirTexte(liste->champ, valeur);
    return joindre(*liste, valeur, false, champs, cache);
}

QString EcrireListeComboMAG(int index, ChampsFiche &champs, CacheListes &cache)
{
    const Champ champ = champMAG(index);
    // A type field sits right after its brand field: the brand's text is remembered for the file
    // only when the type has at least two characters beyond its blanks, and cleared otherwise.
    if (index == ChampMAG::TypeRobot || index == ChampMAG::TypeGenerateur || index == ChampMAG::TypeDevidoir) {
        const bool typeDonne = assezLong(champs.texte(champ), 2);
        champs.definirValeurFichier(index - 1, typeDonne ? champs.texte(champMAG(index - 1)) : QString());
    }
    QString erreur;
    // Completion comes before the list step, so the completed text is the one that joins the list.
    if (const RegleSortie *regle = regleSortie(index)) {
        const QString texte = champs.texte(champ);
        const QString unite = regle->champUnite < 0 ? QString() : champs.texte(champMAG(regle->champUnite));
        const QString complete = completer(regle->completion, texte, unite);
        // The field is written only when completion changed the text.
        if (complete != texte)
            champs.definirTexte(champ, complete);
    }
    const ListeDuChamp *liste = listeDuChamp(champ);
    if (liste && assezLong(champs.texte(champ), liste->minimumSaisie)) {
        const QString texte = champs.texte(champ);
        // Whether the value is put in upper case depends on the field; the field's text is not
        // written here, reproposer sets it.
        erreur = joindre(*liste, liste->majuscules ? enMajuscules(texte) : texte, true, champs, cache);
    }
    return erreur;
}
