/*
 * Builds the save question shown before a command replaces a changed sheet or ends the program,
 * and maps the answer to the command's next step. A fixed table gives each command its closing
 * line and title in French and English. questionSauvegarde joins them with the sheet name, and
 * suiteQuestion reads the dialog's answer code and whether the sheet changed.
 */
#include "QuestionsSauvegarde.h"

#include <array>

namespace {

struct Question
{
    QuestionSauvegarde commande;
    const char16_t *finFr; // the last line, or the whole text when the sheet is not named
    const char16_t *finEn;
    const char16_t *titreFr;
    const char16_t *titreEn;
};

constexpr const char16_t *Demande = u"Demande de sauvegarde";
constexpr const char16_t *Backup = u"Application backup";

constexpr std::array<Question, 6> kQuestions = {{
    {QuestionSauvegarde::Nouveau, u"Avant de charger la nouvelle ?", u"Before loading the new one ?", Demande, Backup},
    {QuestionSauvegarde::Ouvrir, u"Avant d'ouvrir un fichier ?", u"Before opening a file ?", Demande, Backup},
    {QuestionSauvegarde::OuvrirRecent, u"Avant d'ouvrir un fichier ?", u"Before opening a file ?", Demande, Backup},
    {QuestionSauvegarde::Fermer, u"Avant de quitter l'application ?", u"Before exiting ?", Demande, Backup},
    {QuestionSauvegarde::Quitter, u"Voulez vous sauvegarder la fiche\r\nAvant de quitter l'application ?",
     u"do not you save the page before exiting?", Demande, u"Save request"},
    {QuestionSauvegarde::Copier, u"Avant de charger la nouvelle ?", u"Before loading the new one ?", Demande, Backup},
}};

const Question &question(QuestionSauvegarde commande)
{
    for (const Question &q : kQuestions) {
        if (q.commande == commande)
            return q;
    }
    // A command missing from the table falls back to the first entry, the Nouveau question,
    // instead of failing.
    return kQuestions.front();
}

} // namespace

QString nomFicheQuestion(const QString &fichier, Langue langue)
{
    if (!fichier.isEmpty())
        return fichier;
    return langue == Langue::En ? QStringLiteral("New Sheet") : QStringLiteral("Nouvelle Fiche");
}

std::optional<Message> questionSauvegarde(QuestionSauvegarde commande, Langue langue, const QString &nomFiche)
{
    const bool fr = langue == Langue::Fr;
    // When langueConnue refuses the language, no question is built and the caller shows nothing.
    if (!langueConnue(langue))
        return std::nullopt;
    const Question &q = question(commande);
    Message m;
    // Any language that passes the check but is not Fr takes the English texts.
    const QString fin = QString::fromUtf16(fr ? q.finFr : q.finEn);
    m.titre = QString::fromUtf16(fr ? q.titreFr : q.titreEn);
    // Quitter's closing line already holds the whole question, so it is shown alone without the
    // sheet name. The others read: opening sentence, blank line, name, blank line, closing line.
    if (commande == QuestionSauvegarde::Quitter) {
        m.texte = fin;
    } else {
        const QString debut =
            fr ? QStringLiteral("Voulez vous sauvegarder la fiche :") : QStringLiteral("Would you save the sheet :");
        m.texte = debut + QLatin1String("\r\n\r\n") + nomFiche + QLatin1String("\r\n\r\n") + fin;
    }
    // The copy command asks a plain Yes or No, with Yes first; the others can be called off.
    if (commande == QuestionSauvegarde::Copier) {
        m.boutons = Boutons::OuiNon;
        m.icone = fr ? Icone::Question : Icone::Critique;
        m.defaut = BoutonDefaut::Premier;
    } else {
        m.boutons = Boutons::OuiNonAnnuler;
        m.icone = Icone::Question;
        // The third button, Cancel, is the default, so confirming without choosing calls the
        // command off.
        m.defaut = BoutonDefaut::Troisieme;
    }
    return m;
}

SuiteQuestion suiteQuestion(QuestionSauvegarde commande, int reponse, bool ficheChangee)
{
    switch (reponse) {
    case Reponse::Non:
        return SuiteQuestion::Continuer;
    case Reponse::Oui:
        return SuiteQuestion::Enregistrer;
    // Example: Fermer with a changed sheet and reponse 0 gives Arreter, while Ouvrir in the same
    // case gives Enregistrer.
    case Reponse::Aucune:
        if (!ficheChangee)
            return SuiteQuestion::Continuer;
        if (commande == QuestionSauvegarde::Quitter || commande == QuestionSauvegarde::Fermer)
            return SuiteQuestion::Arreter;
        return SuiteQuestion::Enregistrer;
    // Cancel (2) and any unknown code stop the command and leave the sheet untouched.
    default:
        return SuiteQuestion::Arreter;
    }
}
