/*
 * Decides, field by field, whether a character typed or pasted into a welding field goes in. A
 * field's own rule runs first and may refuse the key, or for the joint orientation also ask that
 * the field be emptied. Then a leading comma or point is refused, and only then does the shared
 * VerifCaractere filter decide. coller runs each pasted character through the same filtrer, so
 * typing and pasting agree.
 */
#include "ToucheComboMAG.h"

#include "sheetmodel/NomsChamps.h"

#include <algorithm>
#include <array>

namespace {

// clang-format off
constexpr std::array<int, 9> kChoixSeul = {
    ChampMAG::DebitGaz,    ChampMAG::DiametreFil,        ChampMAG::Position,
    ChampMAG::AngleAvance, ChampMAG::AngleSoudage,       ChampMAG::UniteCorrectionArc,
    ChampMAG::UniteVitesseSoudage, ChampMAG::UniteArcOn, ChampMAG::UniteArcOff};
// clang-format on

// The slope field takes one letter, D, H or M, as a shortcut for a slope position.
bool lettrePente(char16_t c)
{
    return QStringView(u"DdHhMm").contains(QChar(c));
}

} // namespace

namespace ToucheComboMAG {

using VerifCaractere::Refus;

Resultat filtrer(int index, QStringView tag, QStringView texte, QStringView texteUnite, char16_t caractere)
{
    Resultat r;
    r.caractere = caractere;
    switch (index) {
    case ChampMAG::CorrectionArc:
        // The arc correction refuses every key until its unit field holds some text.
        if (texteUnite.isEmpty())
            r.caractere = Refus;
        break;
    case ChampMAG::Pente:
        if (!lettrePente(caractere) && caractere != VerifCaractere::RetourArriere)
            r.caractere = Refus;
        break;
    case ChampMAG::TypeJoint:
        if (caractere != VerifCaractere::RetourArriere)
            r.caractere = Refus;
        break;
    case ChampMAG::OrientationJoint:
        r.viderChamp = true;
        r.caractere = Refus;
        break;
    default:
        break;
    }
    if (r.caractere == Refus)
        return r;
    // A number cannot begin with its separator: in an empty field ',' or '.' is refused, while
    // typed after a digit it goes on to the general filter.
    if (texte.isEmpty() && (caractere == u',' || caractere == u'.')) {
        r.caractere = Refus;
        return r;
    }
    r.caractere = VerifCaractere::filtrer(tag, texte, caractere, index);
    return r;
}

VerifCaractere::Collage coller(int index, QStringView tag, QStringView texte, qsizetype debutSelection,
                               qsizetype longueurSelection, QStringView texteUnite, QStringView colle)
{
    // The lambda keeps only the character of each filtrer result and drops viderChamp, so a paste
    // never empties the joint orientation.
    return VerifCaractere::coller(texte, debutSelection, longueurSelection, colle, [=](QStringView t, char16_t c) {
        return filtrer(index, tag, t, texteUnite, c).caractere;
    });
}

bool choixSeul(int index)
{
    return std::find(kChoixSeul.begin(), kChoixSeul.end(), index) != kChoixSeul.end();
}

} // namespace ToucheComboMAG
