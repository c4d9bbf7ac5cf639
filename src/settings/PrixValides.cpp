/*
 * Parses and tidies the texts of the price boxes and copies the frame's entries into the validated
 * prices. decouper splits a trimmed text at its only separator. lireNombrePrix turns the two parts
 * into a double, and normaliserNombrePrix turns them into the text shown. validerPrix derives the
 * cost ratios from the parsed numbers. The last three functions compare the frame with the
 * validated values.
 */
#include "PrixValides.h"

#include <QLocale>

namespace {

bool estSeparateur(QChar c)
{
    return c == u',' || c == u'.';
}

// The number's digits before and after its separator, or none when the text is not a number.
std::optional<std::pair<QStringView, QStringView>> decouper(QStringView texte)
{
    const QStringView t = texte.trimmed();
    qsizetype separateur = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (estSeparateur(t[i])) {
            // A second separator rejects the text, so "1,2.3" is not a number.
            if (separateur >= 0)
                return std::nullopt;
            separateur = i;
        } else if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
    }
    const QStringView entier = separateur < 0 ? t : t.left(separateur);
    const QStringView decimales = separateur < 0 ? QStringView() : t.mid(separateur + 1);
    // "5," and ",5" pass because one side has digits. A lone "," or an empty text has neither, so
    // it is rejected.
    if (entier.isEmpty() && decimales.isEmpty())
        return std::nullopt;
    return std::pair{entier, decimales};
}

std::optional<double> nombre(const QString &texte)
{
    // An empty box means no price, and it is not read as a number.
    return texte.isEmpty() ? std::nullopt : lireNombrePrix(texte);
}

} // namespace

std::optional<double> lireNombrePrix(QStringView texte)
{
    const auto parties = decouper(texte);
    if (!parties)
        return std::nullopt;
    // The C locale reads the point whatever the user's locale says.
    const QString nombre = u'0' + parties->first.toString() + u'.' + parties->second.toString() + u'0';
    return QLocale::c().toDouble(nombre);
}

std::optional<QString> normaliserNombrePrix(QStringView texte)
{
    const auto parties = decouper(texte);
    if (!parties)
        return std::nullopt;
    QStringView entier = parties->first;
    // Keeps one digit, so "000" gives "0" and "007" gives "7".
    while (entier.size() > 1 && entier.front() == u'0')
        entier = entier.mid(1);
    QStringView decimales = parties->second;
    while (!decimales.isEmpty() && decimales.back() == u'0')
        decimales.chop(1);
    // The integer part is empty for ",5", which gives "0,5".
    QString resultat = entier.isEmpty() ? QStringLiteral("0") : entier.toString();
    if (!decimales.isEmpty())
        resultat += u',' + decimales.toString();
    return resultat;
}

void validerPrix(PrixValides &valides, const ConfigurationPrix &saisie)
{
    valides.str_MemoPrixFil = saisie.prixFil;
    valides.str_MemoPoidsFil = saisie.poidsFil;
    valides.str_MemoPrixGaz = saisie.prixGaz;
    valides.i_MemoAfficherPrix = static_cast<qint16>(saisie.afficher);
    // With Aucune neither branch runs, and str_MemoDevise keeps its previous value.
    if (saisie.devise == ConfigurationPrix::Devise::Euro)
        valides.str_MemoDevise = ConfigurationPrixFichier::Euro;
    else if (saisie.devise == ConfigurationPrix::Devise::Saisie)
        valides.str_MemoDevise = saisie.deviseSaisie;

    const std::optional<double> prixFil = nombre(saisie.prixFil);
    const std::optional<double> poidsFil = nombre(saisie.poidsFil);
    const bool filComplet = prixFil && poidsFil;
    valides.v_RapportPrixFil = filComplet ? *prixFil : 0;
    // Both wire ratios fall to 0 unless both boxes parse. A weight of "12" gives 0.012.
    valides.v_RapportPoidsFil = filComplet ? *poidsFil / 1000 : 0;
    // The gas ratio does not depend on the wire boxes. A gas price of "30" gives 0.03.
    valides.v_RapportGaz = nombre(saisie.prixGaz).value_or(0) / 1000;
}

std::optional<CasePrix> premiereCaseNonNumerique(const ConfigurationPrix &saisie)
{
    // clang-format off
    const std::pair<const QString *, CasePrix> cases[] = {
        {&saisie.prixFil, CasePrix::PrixFil}, {&saisie.poidsFil, CasePrix::PoidsFil}, {&saisie.prixGaz, CasePrix::PrixGaz}};
    // clang-format on
    for (const auto &[texte, casePrix] : cases) {
        // Boxes are checked in the order wire price, wire weight, gas price, and only the first
        // bad one is reported.
        if (!texte->isEmpty() && !lireNombrePrix(*texte))
            return casePrix;
    }
    return std::nullopt;
}

bool prixModifies(const ConfigurationPrix &saisie, const PrixValides &valides)
{
    // Compares the texts, not the numbers, so "1,5" against "1,50" counts as a change.
    return saisie.prixFil != valides.str_MemoPrixFil || saisie.prixGaz != valides.str_MemoPrixGaz
        || saisie.poidsFil != valides.str_MemoPoidsFil || saisie.afficher != valides.i_MemoAfficherPrix;
}

bool deviseModifiee(const ConfigurationPrix &saisie, const PrixValides &valides)
{
    switch (saisie.devise) {
    case ConfigurationPrix::Devise::Euro:
        return valides.str_MemoDevise != ConfigurationPrixFichier::Euro;
    case ConfigurationPrix::Devise::Saisie:
        return saisie.deviseSaisie != valides.str_MemoDevise;
    // With no currency option ticked the currency is kept, so it never counts as changed.
    case ConfigurationPrix::Devise::Aucune:
        break;
    }
    return false;
}
