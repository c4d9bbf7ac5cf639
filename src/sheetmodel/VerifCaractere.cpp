/*
 * Filters keystrokes and pastes against a field's Tag. filtrer first applies the refusals every
 * Tag shares (separators, characters without a Windows-1252 byte, the length limit), then the rule
 * of the Tag's first letter in regleClasse. coller feeds a pasted text one character at a time to
 * any FiltreTouche. Each time it passes the field text with the selection replaced by what has
 * been accepted so far, so length and single-point rules count the characters pasted before.
 */
#include "VerifCaractere.h"

#include "platform/Cp1252.h"
#include "sheetmodel/NomsChamps.h"

#include <algorithm>

namespace {

bool estChiffre(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool estLettreAZ(char16_t c)
{
    // Upper-casing first lets a to z pass; a letter whose upper case falls outside A to Z, such as
    // "é" giving "É", is refused.
    const char16_t m = QChar(c).toUpper().unicode();
    return m >= u'A' && m <= u'Z';
}

bool contient(QStringView texte, char16_t c)
{
    return texte.contains(QChar(c));
}

char16_t classe(QStringView tag)
{
    // An empty Tag gives class 0, which the default case would let through, but its length limit
    // of 0 already refuses every key in filtrer.
    return tag.isEmpty() ? char16_t(0) : tag.front().unicode();
}

char16_t regleClasse(char16_t classeTag, QStringView texte, char16_t c, int index)
{
    using VerifCaractere::Refus;
    switch (classeTag) {
    case u'A':
        return (c == u' ' || c == u'-' || estLettreAZ(c)) ? c : Refus;
    case u'D':
        return (c == u'£' || c == u'$' || estLettreAZ(c)) ? c : Refus;
    case u'V':
        if (estChiffre(c))
            return c;
        if (c != u'.')
            return Refus;
        if (contient(texte, u'.') || contient(texte, u','))
            return Refus;
        // The travel speed and the settings' price boxes store a typed point as a comma, so either
        // mark already present refuses a second one.
        return (index == ChampMAG::VitesseSoudage || index == VerifCaractere::IndexPrix) ? u',' : u'.';
    case u'N':
        return estChiffre(c) ? c : Refus;
    case u'R':
        if (estChiffre(c))
            return c;
        if (c == u'-')
            return texte.isEmpty() ? c : Refus;
        if (c == u'.')
            return contient(texte, u'.') ? Refus : c;
        return Refus;
    case u'Z':
        if (estChiffre(c))
            return c;
        return (c == u'-' && texte.isEmpty()) ? c : Refus;
    case u'#':
        return c == u' ' ? u'_' : c;
    default:
        return c;
    }
}

} // namespace

namespace VerifCaractere {

int longueurMaxi(QStringView tag)
{
    int longueur = 0;
    for (qsizetype i = 1; i < tag.size() && estChiffre(tag[i].unicode()); ++i) {
        longueur = longueur * 10 + (tag[i].unicode() - u'0');
        // Capping at one million keeps a long run of digits from overflowing int; "A99999999"
        // allows 1000000 characters.
        if (longueur > 1'000'000)
            return 1'000'000;
    }
    return longueur;
}

char16_t filtrer(QStringView tag, QStringView texte, char16_t caractere, int index)
{
    if (caractere == RetourArriere || caractere == Entree)
        return caractere;
    // ";" and '"' separate and quote the items of the sheet's data block and the list files, and
    // a character without a Windows-1252 byte could not be written to them at all.
    if (caractere == u';' || caractere == u'"' || !Cp1252::peutCoder(QChar(caractere)))
        return Refus;
    if (texte.size() >= longueurMaxi(tag))
        return Refus;
    return regleClasse(classe(tag), texte, caractere, index);
}

Collage coller(QStringView texte, qsizetype debutSelection, qsizetype longueurSelection, QStringView colle,
               const FiltreTouche &filtre)
{
    // Clamping keeps an out-of-range selection inside the text: start 10 on a 4-character text
    // becomes 4, with length 0.
    debutSelection = std::clamp<qsizetype>(debutSelection, 0, texte.size());
    longueurSelection = std::clamp<qsizetype>(longueurSelection, 0, texte.size() - debutSelection);
    const QString avant = texte.left(debutSelection).toString();
    const QString apres = texte.mid(debutSelection + longueurSelection).toString();

    Collage resultat;
    for (QChar c : colle) {
        // Line breaks and other controls (DEL and the upper-half ones included) are left out
        // quietly: a data block that held one would be refused as damaged when read again.
        if (c.category() == QChar::Other_Control)
            continue;
        const char16_t accepte = filtre(QString(avant + resultat.texte + apres), c.unicode());
        if (accepte == Refus)
            resultat.refus = true;
        else
            resultat.texte += QChar(accepte);
    }
    return resultat;
}

Collage filtrerCollage(QStringView tag, QStringView texte, qsizetype debutSelection, qsizetype longueurSelection,
                       QStringView colle, int index)
{
    return coller(texte, debutSelection, longueurSelection, colle,
                  [tag, index](QStringView t, char16_t c) { return filtrer(tag, t, c, index); });
}

} // namespace VerifCaractere
