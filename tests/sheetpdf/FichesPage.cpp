/*
 * Reads the words of a printed PDF back for the page tests by running pdftotext with -bbox and
 * parsing each word element of its output into text and box.
 */
#include "FichesPage.h"

#include "LecturePdf.h"

#include <QRegularExpression>

#include <cmath>

QList<MotPage> motsPage(const QString &pdf)
{
    const QString sortie = QString::fromUtf8(
        executer(programme(QStringLiteral("pdftotext")),
                 {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
    // Captures 1 to 4 are xMin, yMin, xMax and yMax in that order, then the word; only unsigned
    // decimals match.
    static const QRegularExpression mot(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<MotPage> mots;
    for (auto it = mot.globalMatch(sortie); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString texte = m.captured(5);
        // &amp; is undone last, so a word printed as "&lt;" comes back as "&lt;" rather than "<".
        texte.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        mots.append({texte, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
    }
    return mots;
}

QStringList textesPage(const QList<MotPage> &mots)
{
    QStringList textes;
    for (const MotPage &m : mots)
        textes.append(m.texte);
    return textes;
}

std::optional<MotPage> motA(const QList<MotPage> &mots, const QString &texte, double x, double y)
{
    for (const MotPage &m : mots) {
        // Matches on the derived baseline position rather than the raw box, each coordinate within
        // 1 point, and returns the first such word.
        if (m.texte == texte && std::abs(m.x() - x) <= 1 && std::abs(m.y() - y) <= 1)
            return m;
    }
    return std::nullopt;
}
