/*
 * Tidies the text of some welding fields when the focus leaves them. The functions take and return
 * text only, so they also work while code fills the sheet. Numbers are read with a point separator
 * through NombreTexte.
 */
#include "SortieChamp.h"

#include "sheetmodel/NombreTexte.h"

namespace SortieChamp {

std::optional<QString> stickOut(const QString &texteStickOut, const QString &texteDiametre)
{
    // Any non-blank text, even non-numeric text, is kept; only an empty or all-blank stick-out is
    // filled.
    if (!texteStickOut.trimmed().isEmpty())
        return std::nullopt;
    return NombreTexte::ecrireCourt(15 * NombreTexte::lirePoint(texteDiametre), NombreTexte::separateurLocal());
}

QString pente(const QString &texte)
{
    // Only a single character can be a shortcut; "Mo" or "" is returned unchanged.
    if (texte.size() != 1)
        return texte;
    switch (texte.front().toUpper().unicode()) {
    case u'M':
        return QStringLiteral("Montante 5°");
    case u'H':
        return QStringLiteral("Horizontale");
    case u'D':
        return QStringLiteral("Descendante 5°");
    default:
        return texte;
    }
}

QString decalageImpact(const QString &texte)
{
    if (texte.isEmpty())
        return texte;
    const double v = NombreTexte::lirePoint(texte);
    // Any text that reads as zero, such as "0.00", becomes "0".
    if (v == 0)
        return QStringLiteral("0");
    if (v < 1)
        return NombreTexte::ecrireCourt(v, u'.');
    QString t = texte;
    // At most two leading zeros go: "005" becomes "5", and then "5.0" below.
    for (int i = 0; i < 2 && t.startsWith(u'0'); ++i)
        t.remove(0, 1);
    if (t.endsWith(u'.'))
        t += u'0';
    else if (!t.contains(u'.'))
        t += u".0";
    // The check reads the tidied text, so "12" becomes "12.0", which is above 9.9, and gives "0".
    return NombreTexte::lirePoint(t) > 9.9 ? QStringLiteral("0") : t;
}

} // namespace SortieChamp
