/*
 * Turns the guide's text into blocks in one pass over its trimmed lines: a marked line opens a
 * block of its kind, and a plain line either joins the open paragraph or item with a space or
 * opens a new paragraph.
 */
#include "GuideTexte.h"

#include <QStringList>

#include <array>
#include <utility>

namespace {

// Each marker includes its space, so a line that is only "#" or "-" is plain text.
const std::array<std::pair<QLatin1StringView, BlocGuide::Sorte>, 4> kMarques = {{
    {QLatin1StringView("### "), BlocGuide::Sorte::Section},
    {QLatin1StringView("## "), BlocGuide::Sorte::Chapitre},
    {QLatin1StringView("# "), BlocGuide::Sorte::Titre},
    {QLatin1StringView("- "), BlocGuide::Sorte::Puce},
}};

} // namespace

QList<BlocGuide> lireGuide(const QString &texte)
{
    QList<BlocGuide> blocs;
    bool suite = false; // the line continues the paragraph or item before it
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    for (QString ligne : lignes) {
        ligne = ligne.trimmed();
        if (ligne.isEmpty()) {
            suite = false;
            continue;
        }
        bool marque = false;
        for (const auto &[prefixe, sorte] : kMarques) {
            if (ligne.startsWith(prefixe)) {
                blocs.append({sorte, ligne.mid(prefixe.size()).trimmed()});
                suite = sorte == BlocGuide::Sorte::Puce;
                marque = true;
                break;
            }
        }
        if (marque)
            continue;
        // `suite` is only set after an append, so last() exists: "- a" then "b" gives one item "a
        // b".
        if (suite)
            blocs.last().texte += QLatin1Char(' ') + ligne;
        else
            blocs.append({BlocGuide::Sorte::Paragraphe, ligne});
        suite = true;
    }
    return blocs;
}
