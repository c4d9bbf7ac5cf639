/*
 * Builds the keys that decide whether a value is already in a pick list, and checks that a value
 * can be written to a list file.
 */
#include "CleListe.h"

#include "platform/Cp1252.h"

#include <algorithm>

QString sansBlancs(const QString &texte)
{
    QString cle = texte;
    return cle.remove(u' ');
}

QString enMajuscules(const QString &texte)
{
    QString resultat = texte;
    for (QChar &c : resultat) {
        const QChar majuscule = c.toUpper();
        if (Cp1252::peutCoder(majuscule))
            c = majuscule;
    }
    return resultat;
}

bool estDansListe(const QStringList &items, const QString &valeur, Comparaison comparaison)
{
    if (comparaison == Comparaison::Exacte)
        return items.contains(valeur);
    const bool sansCasse = comparaison == Comparaison::SansBlancsNiCasse;
    const auto cle = [sansCasse](const QString &texte) {
        // Spaces go before case: "a b" and "AB" differ under SansBlancs ("ab" against "AB") but
        // match under SansBlancsNiCasse.
        return sansCasse ? enMajuscules(sansBlancs(texte)) : sansBlancs(texte);
    };
    const QString cleValeur = cle(valeur);
    return std::any_of(items.begin(), items.end(), [&](const QString &item) { return cle(item) == cleValeur; });
}

bool peutEntrerDansListe(const QString &valeur)
{
    // Tabs and line breaks are control characters, so either one refuses the value.
    const bool controle =
        std::any_of(valeur.cbegin(), valeur.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return !controle && !valeur.contains(u'"') && Cp1252::peutCoder(valeur);
}
