#include "BilanRemplacement.h"

#include <QStringList>

namespace {

using Etat = IssueFichier::Etat;

struct Textes
{
    QString fin;
    QString remplace1, remplaceN;
    QString inchange1, inchangeN;
    QString echec1, echecN;
    QString autres;
};

const Textes &textes(const QString &langue)
{
    static const Textes fr{
        QStringLiteral("Remplacement terminé."),
        QStringLiteral("1 fiche modifiée (l'ancienne est gardée sous le même nom suivi de .bak)."),
        QStringLiteral("%1 fiches modifiées (chaque ancienne est gardée sous le même nom suivi de .bak)."),
        QStringLiteral("1 fiche laissée telle quelle :"),
        QStringLiteral("%1 fiches laissées telles quelles :"),
        QStringLiteral("1 fiche en échec, laissée telle quelle :"),
        QStringLiteral("%1 fiches en échec, laissées telles quelles :"),
        QStringLiteral("... et %1 autres."),
    };
    static const Textes en{
        QStringLiteral("Replacement finished."),
        QStringLiteral("1 sheet changed (the former one is kept under the same name followed by .bak)."),
        QStringLiteral("%1 sheets changed (each former one is kept under the same name followed by .bak)."),
        QStringLiteral("1 sheet left as it was:"),
        QStringLiteral("%1 sheets left as they were:"),
        QStringLiteral("1 sheet failed and was left as it was:"),
        QStringLiteral("%1 sheets failed and were left as they were:"),
        QStringLiteral("... and %1 more."),
    };
    return langue == QLatin1String("En") ? en : fr;
}

QString compte(int n, const QString &un, const QString &plusieurs)
{
    return n == 1 ? un : plusieurs.arg(n);
}

void ajouterListe(QStringList &lignes, const QList<IssueFichier> &issues, Etat etat, const QString &un,
                  const QString &plusieurs, const QString &langue, int detailMax)
{
    QStringList details;
    int n = 0;
    for (const IssueFichier &i : issues) {
        if (i.etat != etat)
            continue;
        if (n++ < detailMax)
            details.append(QStringLiteral("- ") + i.erreur.message(langue));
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

QString BilanRemplacement(const QList<IssueFichier> &issues, const QString &langue, int detailMax)
{
    const Textes &t = textes(langue);
    QStringList lignes{t.fin};
    const auto remplaces = std::count_if(issues.begin(), issues.end(), [](const IssueFichier &i) { return i.etat == Etat::Remplace; });
    if (remplaces > 0) {
        lignes.append(QString());
        lignes.append(compte(int(remplaces), t.remplace1, t.remplaceN));
    }
    ajouterListe(lignes, issues, Etat::Inchange, t.inchange1, t.inchangeN, langue, detailMax);
    ajouterListe(lignes, issues, Etat::Echec, t.echec1, t.echecN, langue, detailMax);
    return lignes.join(QLatin1Char('\n'));
}
