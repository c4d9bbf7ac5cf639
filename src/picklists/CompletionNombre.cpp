/*
 * Fills in the decimals of measured values when the field is left, reading the leading number
 * itself so the result never depends on the locale.
 */
#include "CompletionNombre.h"

namespace {

bool sansPoint(const QString &texte)
{
    return !texte.contains(u'.');
}

// mm/s keeps one decimal, cm/min none, m/min two: "12" gives "12,0", "12," gives "12", and
// "2" gives "2,00".
QString completerVitesse(QString texte, const QString &unite)
{
    // A blank text stays blank: no unit adds decimals to nothing.
    if (texte.trimmed().isEmpty())
        return texte;
    const bool virguleFinale = texte.endsWith(u',');
    if (unite == u"mm/s") {
        if (virguleFinale)
            texte += u'0';
        else if (!texte.contains(u','))
            texte += QStringLiteral(",0");
    } else if (unite == u"cm/min") {
        if (virguleFinale)
            texte.chop(1);
    } else if (unite == u"m/min") {
        if (virguleFinale)
            texte.chop(1);
        if (!texte.contains(u','))
            texte += QStringLiteral(",00");
        // Pads a one-digit value from one decimal to two, so "2,5" becomes "2,50" while "12,5"
        // keeps its single decimal.
        if (texte.size() == 3 && texte[0].isDigit() && texte[1] == u',' && texte[2].isDigit())
            texte += u'0';
    }
    return texte;
}

} // namespace

double valeurTexte(QStringView texte)
{
    qsizetype i = 0;
    // Leading spaces and tabs are skipped, then one sign, digits and at most one point are read,
    // so "  -3.5mm" reads -3.5 and "1.2.3" reads 1.2.
    while (i < texte.size() && (texte[i] == u' ' || texte[i] == u'\t'))
        ++i;
    const qsizetype debut = i;
    if (i < texte.size() && (texte[i] == u'-' || texte[i] == u'+'))
        ++i;
    bool point = false;
    for (; i < texte.size(); ++i) {
        if (texte[i] == u'.' && !point)
            point = true;
        else if (!(texte[i] >= u'0' && texte[i] <= u'9'))
            break;
    }
    bool ok = false;
    const double valeur = texte.mid(debut, i - debut).toDouble(&ok);
    return ok ? valeur : 0.0;
}

QString completer(Completion completion, const QString &texte, const QString &unite)
{
    switch (completion) {
    case Completion::Aucune:
        break;
    case Completion::PointZeroSiPositif:
        // Zero and negative values stay as typed: "3" gives "3.0", while "0" and "-2" do not
        // change.
        if (valeurTexte(texte) > 0 && sansPoint(texte))
            return texte + QStringLiteral(".0");
        break;
    case Completion::PointZeroSiNonVide:
        if (!texte.trimmed().isEmpty() && sansPoint(texte))
            return texte + QStringLiteral(".0");
        break;
    case Completion::PointZeroZeroSiNonVide:
        if (!texte.trimmed().isEmpty() && sansPoint(texte))
            return texte + QStringLiteral(".00");
        break;
    case Completion::PointZeroSiVolts:
        if (unite == u"V" && !texte.isEmpty() && sansPoint(texte))
            return texte + QStringLiteral(".0");
        break;
    case Completion::VitesseSelonUnite:
        return completerVitesse(texte, unite);
    }
    return texte;
}
