/*
 * Converts between Langue and the text stored in the setting; only the exact texts Fr and En map
 * to a known language.
 */
#include "Langue.h"

Langue langueDepuisTexte(QStringView texte)
{
    if (texte == u"Fr")
        return Langue::Fr;
    if (texte == u"En")
        return Langue::En;
    return Langue::Autre;
}

QString texteLangue(Langue langue)
{
    switch (langue) {
    case Langue::Fr:
        return QStringLiteral("Fr");
    case Langue::En:
        return QStringLiteral("En");
    case Langue::Autre:
        break;
    }
    // Autre leaves the switch and gets an empty text.
    return {};
}
