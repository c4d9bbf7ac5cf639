/*
 * Removes one search result's line from a database text and from the database file, and builds the
 * command's French and English boxes. supprimer finds the line by its number with
 * TexteArchive::Lecteur, checks that it still holds the chosen record, and cuts out the line with
 * its CR LF. supprimerDansBase reads the held file, calls supprimer, asks confirmer, and only then
 * replaces the file. Each refusal is an Erreur of Cause::Refus with French and English texts and
 * the native path.
 */
#include "SuppressionArchive.h"

#include "BaseArchive.h"
#include "TexteArchive.h"

#include "platform/MemoireRefusee.h"

#include <QDir>

namespace {

// The two bytes after a line are removed with it; for a last line without them, the cut is clamped
// to the text's end.
constexpr qsizetype LongueurFinLigne = 2; // CR LF

// Used when the chosen line number is past the text's end, or when its record no longer matches
// the search's.
Erreur deplace(const QString &chemin)
{
    return {Erreur::Cause::Refus,
            QStringLiteral("La base de données %1 a changé depuis la recherche : l'enregistrement choisi n'est plus "
                           "à sa place. Rien n'a été supprimé ; relancez la recherche."),
            QStringLiteral("The database %1 has changed since the search: the chosen record is no longer in its "
                           "place. Nothing was deleted; search again."),
            QDir::toNativeSeparators(chemin)};
}

Erreur seul(const QString &chemin)
{
    return {Erreur::Cause::Refus,
            QStringLiteral("L'enregistrement choisi est le seul de la base de données %1 : il ne peut pas être "
                           "supprimé."),
            QStringLiteral("The chosen record is the only one of the database %1: it cannot be deleted."),
            QDir::toNativeSeparators(chemin)};
}

std::optional<Message> selonLangue(Langue langue, Message fr, Message en)
{
    if (langue == Langue::Fr)
        return fr;
    if (langue == Langue::En)
        return en;
    return std::nullopt;
}

} // namespace

Resultat<QByteArray> SuppressionArchive::supprimer(QByteArrayView texte, const ResultatArchive &choisi,
                                                   const QString &chemin)
{
    qsizetype debut = -1;
    qsizetype fin = -1;
    // Becomes true once any other line is non-empty: empty lines hold no record, so they do not
    // count.
    bool autreLigne = false;
    TexteArchive::Lecteur lecteur(texte);
    QByteArrayView ligne;
    for (qsizetype n = 0; lecteur.suivante(&ligne); ++n) {
        // The loop goes on past the chosen line, so that a later non-empty line still sets
        // autreLigne.
        if (n != choisi.ligne) {
            autreLigne = autreLigne || !ligne.isEmpty();
            continue;
        }
        if (TexteArchive::element(ligne) != choisi.element)
            return deplace(chemin);
        debut = ligne.data() - texte.data();
        // For example, a 300-byte line at offset 1000 in a 5000-byte text gives fin 1302. A last
        // line at 4700 gives min(5002, 5000), which is 5000.
        fin = std::min(debut + ligne.size() + LongueurFinLigne, texte.size());
    }
    if (debut < 0)
        return deplace(chemin);
    if (!autreLigne)
        return seul(chemin);
    QByteArray reste;
    // Reserved at the exact final size, so the two appends do not reallocate.
    reste.reserve(texte.size() - (fin - debut));
    reste.append(texte.first(debut));
    reste.append(texte.sliced(fin));
    return reste;
}

Resultat<SuppressionArchive::Issue> SuppressionArchive::supprimerDansBase(const QString &chemin,
                                                                          const ResultatArchive &choisi,
                                                                          const std::function<bool()> &confirmer)
{
    return gererMemoireRefusee(chemin, [&]() -> Resultat<Issue> {
        // The base is held for the whole lambda, from the reading through the confirming to the
        // replacing.
        const BaseTenue base(chemin);
        if (!base.texte().ok())
            return base.texte().erreur;
        const Resultat<QByteArray> reste = supprimer(*base.texte().valeur, choisi, chemin);
        if (!reste.ok())
            return reste.erreur;
        // Asked only after supprimer has succeeded, so a refused deletion never asks anything.
        if (!confirmer())
            return Issue::Abandonne;
        if (const Erreur erreur = base.remplacer(*reste.valeur))
            return erreur;
        return Issue::Supprime;
    });
}

std::optional<Message> SuppressionArchive::selectionnez(Langue langue)
{
    return selonLangue(
        langue,
        {QStringLiteral("Sélectionnez un paramètre à supprimer"), QStringLiteral("Suppression de données"), Boutons::OK,
         Icone::Information},
        {QStringLiteral("Select an item to delete"), QStringLiteral("Deleting Data"), Boutons::OK, Icone::Information});
}

std::optional<Message> SuppressionArchive::avertissement(Langue langue, const QString &code)
{
    // The file name is appended straight after the warning text, with no space between them.
    const QString base = code + QStringLiteral(".trvd");
    return selonLangue(langue,
                       {QStringLiteral("Attention procédure pour effacer des données dans la base Archive") + base,
                        QStringLiteral("Suppression de données"), Boutons::OKAnnuler, Icone::Critique,
                        BoutonDefaut::Deuxieme},
                       {QStringLiteral("Attention procedure to erase data in the base Archive") + base,
                        QStringLiteral("Deleting data"), Boutons::OKAnnuler, Icone::Critique, BoutonDefaut::Deuxieme});
}

std::optional<Message> SuppressionArchive::confirmation(Langue langue)
{
    return selonLangue(langue,
                       {QStringLiteral("Confirmez la suppression de la donnée."),
                        QStringLiteral("Suppression dans la base"), Boutons::OKAnnuler, Icone::Question,
                        BoutonDefaut::Deuxieme},
                       {QStringLiteral("Confirm the deletion of the data."), QStringLiteral("Deleting the base"),
                        Boutons::OKAnnuler, Icone::Question, BoutonDefaut::Deuxieme});
}
