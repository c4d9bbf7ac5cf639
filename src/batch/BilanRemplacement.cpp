/*
 * Builds the closing message of a batch replacement from each file's outcome. It opens with a
 * "finished" line, then the count of replaced sheets. Then, for sheets whose data were kept and
 * for sheets that failed, it adds a count followed by at most detailMax named entries, each giving
 * its reason and any lost photos. Every section after the first line starts with a blank line. The
 * texts come from one of two static tables chosen by language, and the lines are joined by '\n'.
 */
#include "BilanRemplacement.h"

#include <QStringList>

#include <array>

namespace {

using Etat = IssueFichier::Etat;

// Each count has a form for exactly one sheet and a "%1" form for several; the aggregate
// initializers below fill these fields in declaration order.
struct Textes
{
    QString fin;
    QString remplace1, remplaceN;
    QString garde1, gardeN;
    QString echec1, echecN;
    QString autres;
    // What a sheet whose data were kept lost: nothing, the assembly photo, the macro-cut photo, both.
    std::array<QString, 4> photos;
};

// Both tables are built once, on the first call. Langue::En picks English, and every other
// language gets French.
const Textes &textes(Langue langue)
{
    static const Textes fr{
        QStringLiteral("Remplacement terminé."),
        QStringLiteral("1 fiche modifiée (l'ancienne est gardée sous le même nom suivi de .bak)."),
        QStringLiteral("%1 fiches modifiées (chaque ancienne est gardée sous le même nom suivi de .bak)."),
        QStringLiteral(
            "1 fiche dont les données ne sont pas remplacées (l'ancienne est gardée sous le même nom suivi de .bak) :"),
        QStringLiteral("%1 fiches dont les données ne sont pas remplacées (chaque ancienne est gardée sous le même nom "
                       "suivi de .bak) :"),
        QStringLiteral("1 fiche en échec, laissée telle quelle :"),
        QStringLiteral("%1 fiches en échec, laissées telles quelles :"),
        QStringLiteral("... et %1 autres."),
        {QString(), QStringLiteral("Photo d'assemblage retirée."), QStringLiteral("Photo de coupe macro retirée."),
         QStringLiteral("Photos d'assemblage et de coupe macro retirées.")},
    };
    static const Textes en{
        QStringLiteral("Replacement finished."),
        QStringLiteral("1 sheet changed (the former one is kept under the same name followed by .bak)."),
        QStringLiteral("%1 sheets changed (each former one is kept under the same name followed by .bak)."),
        QStringLiteral(
            "1 sheet whose data are not replaced (the former one is kept under the same name followed by .bak):"),
        QStringLiteral(
            "%1 sheets whose data are not replaced (each former one is kept under the same name followed by .bak):"),
        QStringLiteral("1 sheet failed and was left as it was:"),
        QStringLiteral("%1 sheets failed and were left as they were:"),
        QStringLiteral("... and %1 more."),
        {QString(), QStringLiteral("Assembly photo removed."), QStringLiteral("Macro-cut photo removed."),
         QStringLiteral("Assembly and macro-cut photos removed.")},
    };
    return langue == Langue::En ? en : fr;
}

// For n = 1 the singular text is returned unchanged; for n = 3 the "%1" becomes "3", giving "3
// sheets changed ...".
QString compte(int n, const QString &un, const QString &plusieurs)
{
    return n == 1 ? un : plusieurs.arg(n);
}

// What befell the file: why its data stay, or why it failed; then the photos it lost.
QString detail(const IssueFichier &i, Langue langue)
{
    // The index is the assembly bit plus twice the macro bit. Macro only gives 2, "Macro-cut photo
    // removed."; neither gives 0, an empty string, so the message stands alone.
    const QString &photos = textes(langue).photos[std::size_t(i.assemblageRetire) + 2 * std::size_t(i.macroRetire)];
    return photos.isEmpty() ? i.erreur.message(langue) : i.erreur.message(langue) + QLatin1Char(' ') + photos;
}

// Counts every issue in the given state but writes detail lines only for the first detailMax of
// them; appends nothing when none match.
void ajouterListe(QStringList &lignes, const QList<IssueFichier> &issues, Etat etat, const QString &un,
                  const QString &plusieurs, Langue langue, int detailMax)
{
    QStringList details;
    int n = 0;
    for (const IssueFichier &i : issues) {
        if (i.etat != etat)
            continue;
        // Post-increment: with detailMax 15 and 20 matching files, files 1 to 15 are listed and
        // "... and 5 more." is added below.
        if (n++ < detailMax)
            details.append(QStringLiteral("- ") + detail(i, langue));
    }
    if (n == 0)
        return;
    lignes.append(QString());
    lignes.append(compte(n, un, plusieurs));
    lignes.append(details);
    if (n > detailMax)
        lignes.append(textes(langue).autres.arg(n - detailMax));
}

} // namespace

QString BilanRemplacement(const QList<IssueFichier> &issues, Langue langue, int detailMax)
{
    const Textes &t = textes(langue);
    QStringList lignes{t.fin};
    // Replaced sheets are only counted, never named.
    const auto remplaces =
        std::count_if(issues.begin(), issues.end(), [](const IssueFichier &i) { return i.etat == Etat::Remplace; });
    if (remplaces > 0) {
        lignes.append(QString());
        lignes.append(compte(int(remplaces), t.remplace1, t.remplaceN));
    }
    // Kept-data sheets come before failures, each under its own heading.
    ajouterListe(lignes, issues, Etat::DonneesGardees, t.garde1, t.gardeN, langue, detailMax);
    ajouterListe(lignes, issues, Etat::Echec, t.echec1, t.echecN, langue, detailMax);
    return lignes.join(QLatin1Char('\n'));
}
