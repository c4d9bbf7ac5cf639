/*
 * Turns a sheet's data block into a LectureBloc and back. Reading splits the bytes into items and
 * blanks their control characters. It recognises the layout from the first item, hands each item
 * to appliquer in the order of that layout's plan, then applies the per-format fix-ups. Writing
 * always uses the FormatV6Long layout, through elementEcrit. The file-level functions add the size
 * cap, the shape check and the atomic write, and map read errors to ErreurFiche causes.
 */
#include "BlocDonnees.h"

#include "ElementBloc.h"
#include "ErreurFiche.h"

#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/CouleurFiche.h"

#include <algorithm>

namespace {

using C = ChampBloc::Contenu;

bool estV6(FormatBloc f)
{
    return f == FormatBloc::FormatV6Court || f == FormatBloc::FormatV6Long;
}

// Leading and trailing spaces only, as the sheet's writers have always trimmed.
QString sansEspaces(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    // Only U+0020 is trimmed, unlike QString::trimmed, so tabs and other blanks stay.
    while (debut < fin && texte[debut] == QLatin1Char(' '))
        ++debut;
    while (fin > debut && texte[fin - 1] == QLatin1Char(' '))
        --fin;
    return texte.mid(debut, fin - debut);
}

// Version-6 sheets were saved with the speed unit spelled "cm/mn", "m/mn" or "mm/sec".
QString uniteCorrigee(QString unite)
{
    // A unit ending in n turns '/mn' into '/min' ('cm/mn' gives 'cm/min'). Any other turns '/sec'
    // into '/s' ('mm/sec' gives 'mm/s'). A text with neither comes back unchanged.
    if (unite.endsWith(QLatin1Char('n')))
        return unite.replace(QLatin1String("/mn"), QLatin1String("/min"));
    return unite.replace(QLatin1String("/sec"), QLatin1String("/s"));
}

std::optional<QString> nomLu(const ElementBloc &e)
{
    // An empty item gives no name at all, kept apart from an empty-text name.
    if (e.forme == ElementBloc::Forme::Vide)
        return std::nullopt;
    return e.texte;
}

void appliquer(LectureBloc &l, ChampBloc champ, const ElementBloc &e)
{
    FicheParametres &f = l.fiche;
    const auto i = static_cast<std::size_t>(champ.index);
    switch (champ.contenu) {
    case C::Marque:
    case C::Libre:
    case C::Reserve:
        break;
    case C::Combo:
        f.combo[i] = e.texte;
        break;
    case C::ComboMAG:
        // valeurFichier keeps the item exactly as read, while comboMAG may get the version-6 speed
        // unit corrected.
        l.valeurFichier[i] = e.texte;
        f.comboMAG[i] =
            estV6(l.format) && champ.index == ChampMAG::UniteVitesseSoudage ? uniteCorrigee(e.texte) : e.texte;
        break;
    case C::OptionPhase:
        BlocDonnees::choisirOption(f.optionPhase, champ.index, e.booleen());
        break;
    case C::OptionSens:
        BlocDonnees::choisirOption(f.optionSens, champ.index, e.booleen());
        break;
    case C::OptSR:
        BlocDonnees::choisirOption(f.optSR, champ.index, e.booleen());
        break;
    case C::Resistivite:
        f.resistivite = e.texte;
        break;
    case C::Inductance:
        f.inductance = e.texte;
        break;
    case C::Verificateur:
        f.verificateur = nomLu(e);
        break;
    case C::Approbateur:
        f.approbateur = nomLu(e);
        break;
    case C::CordonOK:
        // Only the integers 0 and 1 change the tick; any other item leaves the emptied state.
        if (const auto n = e.entier(); n && (*n == 0 || *n == 1))
            f.cordonConforme = *n == 1;
        break;
    case C::Couleur:
        // An empty colour item counts as absent, so couleurDesReglages stays true. A word is
        // normalised through CouleurFiche as the other colour paths are.
        if (!e.texte.isEmpty()) {
            f.couleur = CouleurFiche::mot(CouleurFiche::valeur(e.texte));
            l.couleurDesReglages = false;
        }
        break;
    }
}

// Clears both the shown text and the as-read value, so the two stay equal.
void viderChamp(LectureBloc &l, int index)
{
    l.fiche.comboMAG[static_cast<std::size_t>(index)].clear();
    l.valeurFichier[static_cast<std::size_t>(index)].clear();
}

// Older sheets wrote "#" for a field without value.
void viderDiese(LectureBloc &l, int index)
{
    if (l.fiche.comboMAG[static_cast<std::size_t>(index)] == QLatin1String("#"))
        viderChamp(l, index);
}

void poserChamp(LectureBloc &l, int index, const QString &texte)
{
    l.fiche.comboMAG[static_cast<std::size_t>(index)] = texte;
    l.valeurFichier[static_cast<std::size_t>(index)] = texte;
}

void separerMatieres(LectureBloc &l)
{
    // Field 55 read from a V4 block holds both materials; the split writes field 22 and rewrites
    // 55.
    const auto [matiere1, matiere2] = BlocDonnees::matieresV4(l.fiche.comboMAG[ChampMAG::Matiere2]);
    poserChamp(l, ChampMAG::Matiere1, matiere1);
    poserChamp(l, ChampMAG::Matiere2, matiere2);
}

void corrigerFormat(LectureBloc &l)
{
    // V3 layouts always empty the slope, whereas V4, V5 and V6 empty it only when it reads '#'. V6
    // also empties each '#' from TypeJoint to the last field. FormatSansVersion is left as read.
    switch (l.format) {
    case FormatBloc::FormatSansVersion:
        break;
    case FormatBloc::FormatV3:
    case FormatBloc::FormatV3_4:
        viderChamp(l, ChampMAG::Pente);
        break;
    case FormatBloc::FormatV4:
        viderDiese(l, ChampMAG::Pente);
        separerMatieres(l);
        break;
    case FormatBloc::FormatV5:
        viderDiese(l, ChampMAG::Pente);
        break;
    case FormatBloc::FormatV6Court:
    case FormatBloc::FormatV6Long:
        viderDiese(l, ChampMAG::Pente);
        for (int i = ChampMAG::TypeJoint; i < FicheParametres::NombreComboMAG; ++i)
            viderDiese(l, i);
        break;
    }
}

// For FormatV3 an empty QString, not nullopt, tells the caller to set str_VersionExtension to
// empty text. Other formats leave it alone.
std::optional<QString> extensionDeVersion(FormatBloc f)
{
    if (f == FormatBloc::FormatV3_4)
        return QStringLiteral(".4");
    if (f == FormatBloc::FormatV3)
        return QString();
    return std::nullopt;
}

ElementBloc elementEcrit(const FicheParametres &f, ChampBloc champ)
{
    const auto i = static_cast<std::size_t>(champ.index);
    switch (champ.contenu) {
    case C::Marque:
        return ElementBloc::deTexte(BlocDonnees::MarqueEcrite);
    case C::Libre:
        return ElementBloc::deTexte(QStringLiteral(" "));
    case C::Reserve:
        return ElementBloc::deTexte(QStringLiteral("#"));
    case C::Combo:
        return ElementBloc::deTexte(f.combo[i]);
    case C::ComboMAG:
        // Only welding texts lose their spaces on write; combo and other texts go out as held.
        return ElementBloc::deTexte(sansEspaces(f.comboMAG[i]));
    case C::OptionPhase:
        return ElementBloc::deBooleen(f.optionPhase[i]);
    case C::OptionSens:
        return ElementBloc::deBooleen(f.optionSens[i]);
    case C::OptSR:
        return ElementBloc::deBooleen(f.optSR[i]);
    case C::Resistivite:
        return ElementBloc::deTexte(f.resistivite);
    case C::Inductance:
        return ElementBloc::deTexte(f.inductance);
    case C::Verificateur:
        // A name never given is written as an empty item, which nomLu reads back as no name.
        return f.verificateur ? ElementBloc::deTexte(*f.verificateur) : ElementBloc::vide();
    case C::Approbateur:
        return f.approbateur ? ElementBloc::deTexte(*f.approbateur) : ElementBloc::vide();
    case C::CordonOK:
        return ElementBloc::dEntier(f.cordonConforme ? 1 : 0);
    case C::Couleur:
        return ElementBloc::deTexte(CouleurFiche::mot(CouleurFiche::valeur(f.couleur)));
    }
    // Reached only for a contenu value outside the listed cases.
    return ElementBloc::vide();
}

LectureBloc lireElements(QList<ElementBloc> elements)
{
    // Control characters are blanked before the layout is recognised, so the first item is matched
    // as cleaned.
    for (ElementBloc &e : elements)
        e.texte = Cp1252::sansControle(std::move(e.texte));
    LectureBloc l;
    l.format = FormatsBloc::reconnaitre(elements.isEmpty() ? QString() : elements.first().texte);
    l.fiche = BlocDonnees::ficheVidee();
    l.nombreElements = int(elements.size());
    l.versionExtension = extensionDeVersion(l.format);
    // Layouts without a verifier item set both names to empty text, instead of leaving them never
    // given.
    if (!l.tient({C::Verificateur})) {
        l.fiche.verificateur = QString();
        l.fiche.approbateur = QString();
    }
    const QList<ChampBloc> &plan = FormatsBloc::elements(l.format);
    // Stops at the shorter of plan and items: extra items are ignored and missing ones keep their
    // emptied value.
    for (qsizetype i = 0; i < plan.size() && i < elements.size(); ++i)
        appliquer(l, plan[i], elements[i]);
    // The fix-ups run once every item is applied, so they see the final read values.
    corrigerFormat(l);
    return l;
}

} // namespace

bool LectureBloc::selectionnerEntrees() const
{
    return estV6(format);
}

QList<int> LectureBloc::imagesIllisibles() const
{
    QList<int> illisibles;
    for (int i = 0; i < int(fiche.images.size()); ++i) {
        if (fiche.images[std::size_t(i)].illisible)
            illisibles.append(i);
    }
    return illisibles;
}

namespace BlocDonnees {

// Text typed into a sheet never holds a control character, and a block read shows none. The
// undefined bytes of Windows-1252 are text another installation may have written.
bool texteAdmis(const QString &texte)
{
    return std::none_of(texte.cbegin(), texte.cend(), [](QChar c) { return Cp1252::estControle(c); });
}

std::pair<QString, QString> matieresV4(const QString &matieres)
{
    // Splits at the first ' +': 'A + B' gives 'A' and 'B' after trimming. Without it, both parts
    // get the whole text unchanged.
    const qsizetype p = matieres.indexOf(QLatin1String(" +"));
    if (p < 0)
        return {matieres, matieres};
    return {sansEspaces(matieres.left(p)), sansEspaces(matieres.mid(p + 2))};
}

FicheParametres ficheVidee()
{
    FicheParametres f;
    f.optSR[1] = true;
    return f;
}

QByteArray ecrire(const FicheParametres &fiche)
{
    QByteArray bloc;
    // Whatever layout was read, the block is always written as FormatV6Long, with its Marque item
    // carrying MarqueEcrite.
    for (const ChampBloc &champ : FormatsBloc::elements(FormatBloc::FormatV6Long))
        bloc += EcrireElement(elementEcrit(fiche, champ));
    return bloc;
}

LectureBloc lire(QByteArrayView octets)
{
    return lireElements(DecouperElements(octets));
}

std::optional<LectureBloc> lireEntier(QByteArrayView octets, ErreurFiche *erreur)
{
    // Size is checked before shape, so an oversize input is reported as too large even when
    // malformed.
    if (octets.size() > TailleMax) {
        ErreurFiche::signaler(erreur, ErreurFiche::Cause::BlocTropGrand);
        return std::nullopt;
    }
    if (!FormeDeBloc(octets)) {
        ErreurFiche::signaler(erreur, ErreurFiche::Cause::FichierEndommage);
        return std::nullopt;
    }
    return lire(octets);
}

} // namespace BlocDonnees

bool EcrireBlocDonnees(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur)
{
    QString raison;
    if (!ecrireFichierAtomique(chemin, BlocDonnees::ecrire(fiche), &raison))
        return ErreurFiche::signaler(erreur, ErreurFiche::Cause::EcritureImpossible, raison);
    return true;
}

std::optional<LectureBloc> LireBlocDonnees(const QString &chemin, ErreurFiche *erreur)
{
    // lireFichier gets the same cap, so a file above TailleMax comes back as FichierEndommage,
    // handled below.
    const Resultat<QByteArray> octets = lireFichier(chemin, BlocDonnees::TailleMax);
    if (octets.ok())
        return BlocDonnees::lireEntier(*octets.valeur, erreur);
    if (octets.erreur.cause() == Erreur::Cause::FichierAbsent)
        return BlocDonnees::lire({});
    // The only content lireFichier refuses is a file above the cap.
    if (octets.erreur.cause() == Erreur::Cause::FichierEndommage) {
        ErreurFiche::signaler(erreur, ErreurFiche::Cause::BlocTropGrand);
        return std::nullopt;
    }
    // Any other failure is converted from the platform read error.
    if (erreur)
        *erreur = ErreurFiche::lecture(octets.erreur);
    return std::nullopt;
}

QString MotCouleurReglages(QString &strCouleur)
{
    const QString stocke = ReglagesRegistre::lire(CleRegistre::Couleur);
    // A stored setting overrides the caller's value. That value survives only when nothing is
    // stored, and 'jaune' fills it when it is still empty.
    if (!stocke.isEmpty())
        strCouleur = stocke;
    if (strCouleur.isEmpty())
        strCouleur = QStringLiteral("jaune");
    return CouleurFiche::mot(CouleurFiche::valeur(strCouleur));
}
