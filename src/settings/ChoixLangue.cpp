/*
 * Rewrites the texts of the program's windows for a chosen language, finding each window by name
 * through the finder and each control by name within it. ChoixLangue records the language and
 * applies the menu tables. It then sets the sheet title, the check marks and the main title, then
 * the sheet window, then the remaining tables, in a fixed order. The helpers change only what
 * depends on the language: an unsaved sheet's title, date placeholders, and Frame4's caption only
 * when it does not name another quantity. A window the finder does not return is passed over by
 * the steps that look it up here.
 */
#include "ChoixLangue.h"

#include "TablesLegendes.h"
#include "platform/LangueInterface.h"

#include "sheetmodel/TitreFenetre.h"

#include <QVariant>

#include <array>

namespace {

const QString kForm1 = QStringLiteral("Form1");
const QString kFrmOptions = QStringLiteral("Frm_Options");

void titreEtiquette(Langue langue, QObject *form1)
{
    // The title is rebuilt from the number the combo shows now, so switching twice gives the same
    // text.
    const QString numero = lireTexte(controleNomme(form1, u"ComboMAG(13)"), Propriete::Text);
    ecrireTexte(controleNomme(form1, u"Lbl_TypeFiche"), Propriete::Caption, titreFiche(langue, numero));
}

void coches(Langue langue, QObject *options)
{
    if (QObject *francais = controleNomme(options, u"mnuFrancais"))
        francais->setProperty("checked", langue == Langue::Fr);
    if (QObject *anglais = controleNomme(options, u"mnuAnglais"))
        anglais->setProperty("checked", langue == Langue::En);
}

void titreFenetre(Langue langue, QObject *form1)
{
    const QString avant = lireTexte(form1, Propriete::Caption, true);
    const QString apres = titreFenetreApresChangement(langue, avant);
    // The caption is written only when it changes, so a sheet file's name is left untouched.
    if (apres != avant)
        ecrireTexte(form1, Propriete::Caption, apres, true);
}

// The two dates of the sheet: creation in Combo(0) to Combo(2), modification in Combo(4) to (6).
void datesFiche(Langue langue, QObject *form1)
{
    static constexpr std::array<std::array<QStringView, 3>, 2> kDates = {{
        {u"Combo(0)", u"Combo(1)", u"Combo(2)"},
        {u"Combo(4)", u"Combo(5)", u"Combo(6)"},
    }};
    for (const auto &noms : kDates) {
        std::array<QObject *, 3> champs{};
        for (std::size_t i = 0; i < noms.size(); ++i)
            champs[i] = controleNomme(form1, noms[i]);
        // A date is changed only when all three of its fields exist; if any one is missing, the
        // whole date is left alone.
        if (!champs[0] || !champs[1] || !champs[2])
            continue;
        const DateAffichee avant{lireTexte(champs[0], Propriete::Text), lireTexte(champs[1], Propriete::Text),
                                 lireTexte(champs[2], Propriete::Text)};
        const DateAffichee apres = marqueursDate(langue, avant);
        // clang-format off
        const std::array<std::pair<QString, QString>, 3> paires = {{
            {avant.jour, apres.jour}, {avant.mois, apres.mois}, {avant.annee, apres.annee}}};
        // clang-format on
        for (std::size_t i = 0; i < paires.size(); ++i) {
            // Only fields whose text changes are written, so a value the user typed is never
            // rewritten.
            if (paires[i].first != paires[i].second)
                ecrireTexte(champs[i], Propriete::Text, paires[i].second);
        }
    }
}

bool estMarqueur(const QString &texte, QStringView francais, QStringView anglais)
{
    return texte == francais || texte == anglais;
}

} // namespace

QString titreFiche(Langue langue, const QString &numeroParametre)
{
    const QString prefixe = langue == Langue::Fr ? QStringLiteral("FICHE PARAMETRES SOUDURE MIG/MAG ")
                                                 : QStringLiteral("SHEET PARAMETERS WELD MIG/MAG ");
    const QString &n = numeroParametre;
    if (!n.contains(u'-'))
        return prefixe + n;
    // For "2-15-3", mid(2,2) gives "15", left(1) gives "2" and right(1) gives "3", so the title
    // ends in G2-T15-P3. For "2-5-3", mid gives "5-", which is cut to "5", giving G2-T5-P3.
    QString tache = n.mid(2, 2);
    if (tache.contains(u'-'))
        tache.truncate(1);
    return prefixe + u'G' + n.left(1) + QStringLiteral("-T") + tache + QStringLiteral("-P") + n.right(1);
}

QString titreFenetreApresChangement(Langue langue, const QString &titre)
{
    // Only the two unsaved-sheet titles swap, each into the other language's form.
    if (langue == Langue::Fr && titre == TitreFenetre::NewSheet)
        return TitreFenetre::NouvelleFiche;
    if (langue == Langue::En && titre == TitreFenetre::NouvelleFiche)
        return TitreFenetre::NewSheet;
    return titre;
}

DateAffichee marqueursDate(Langue langue, const DateAffichee &date)
{
    const bool fr = langue == Langue::Fr;
    DateAffichee d = date;
    // A field holding either language's placeholder takes this language's form; any other text, an
    // empty one included, stays.
    if (estMarqueur(d.jour, u"jj", u"dd"))
        d.jour = fr ? QStringLiteral("jj") : QStringLiteral("dd");
    if (estMarqueur(d.annee, u"aaaa", u"yyyy"))
        d.annee = fr ? QStringLiteral("aaaa") : QStringLiteral("yyyy");
    // The month's placeholder is "mm" in both languages.
    return d;
}

void CaptionForm1(Langue langue, const TrouveurFenetre &trouver)
{
    QObject *form1 = trouver(kForm1);
    if (!form1)
        return;
    // Frame4's caption also tells which quantity the section box shows ("Section", "Z (Ht)",
    // "a (gorge)"), and the unit label beside it follows that choice: a switch must not change the
    // quantity under the user's eyes, so a frame showing another quantity keeps it.
    QObject *frame4 = controleNomme(form1, u"Frame4");
    // The quantity is read before the table overwrites the caption, so it can be written back
    // afterwards.
    const QString quantite = lireTexte(frame4, Propriete::Caption);
    appliquerLegendes(TablesLegendes::form1(), langue, trouver);
    // Only these two quantities are restored; any other caption keeps the text the table wrote.
    if (quantite == u"Z (Ht)" || quantite == u"a (gorge)")
        ecrireTexte(frame4, Propriete::Caption, quantite);
    datesFiche(langue, form1);
}

void Caption_Frm_SaveEnCours(Langue langue, const TrouveurFenetre &trouver)
{
    appliquerLegendes(TablesLegendes::saveEnCours(), langue, trouver);
}

void ChoixLangue(Langue langue, const TrouveurFenetre &trouver)
{
    // A language that langueConnue rejects returns before the stored interface language or any
    // text changes.
    if (!langueConnue(langue))
        return;
    LangueInterface::definir(langue);
    appliquerLegendes(TablesLegendes::menus(), langue, trouver);
    // form1 is looked up once and serves both the sheet title and the window title; each step is
    // skipped when it is absent.
    QObject *form1 = trouver(kForm1);
    if (form1)
        titreEtiquette(langue, form1);
    if (QObject *options = trouver(kFrmOptions))
        coches(langue, options);
    if (form1)
        titreFenetre(langue, form1);
    CaptionForm1(langue, trouver);
    // saveEnCours is in this list as well as in Caption_Frm_SaveEnCours, so a switch also updates
    // the save banner.
    for (const auto table : {TablesLegendes::changerDonnees, TablesLegendes::frmBase, TablesLegendes::archiveBase,
                             TablesLegendes::exporterBase, TablesLegendes::dlgListe, TablesLegendes::dlgPDF,
                             TablesLegendes::dlgSeparateur, TablesLegendes::saveEnCours, TablesLegendes::zoom})
        appliquerLegendes(table(), langue, trouver);
}
