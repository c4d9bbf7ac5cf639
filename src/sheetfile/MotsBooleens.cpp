#include "MotsBooleens.h"

#include <QString>

namespace {

struct Mots
{
    const char16_t *vrai;
    const char16_t *faux;
};

// The words of the locales whose conversion writes them in Windows-1252, the block's encoding.
constexpr Mots kMots[] = {
    {u"#TRUE#", u"#FALSE#"},   // the block's own form (the save, the copy)
    {u"True", u"False"},       // English
    {u"Vrai", u"Faux"},        // French
    {u"Wahr", u"Falsch"},      // German
    {u"Verdadero", u"Falso"},  // Spanish
    {u"Vero", u"Falso"},       // Italian
    {u"Verdadeiro", u"Falso"}, // Portuguese
    {u"Waar", u"Onwaar"},      // Dutch
    {u"Sant", u"Falskt"},      // Swedish
    {u"Sand", u"Falsk"},       // Danish
    {u"Sann", u"Usann"},       // Norwegian
    {u"Tosi", u"Epätosi"},     // Finnish
};

bool egal(QStringView mot, const char16_t *entree)
{
    return mot.compare(QStringView(entree), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace MotsBooleens {

std::optional<bool> valeur(QStringView mot)
{
    mot = mot.trimmed();
    for (const Mots &m : kMots) {
        if (egal(mot, m.vrai))
            return true;
        if (egal(mot, m.faux))
            return false;
    }
    return std::nullopt;
}

} // namespace MotsBooleens
