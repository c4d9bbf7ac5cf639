#include "CopieFiche.h"

#include "LectureConteneur.h"

#include "archive/CibleExport.h"
#include "platform/Chemins.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"
#include "platform/MemoireRefusee.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"
#include "sheetfile/MembresJoints.h"
#include "sheetmodel/FormatBloc.h"
#include "sheetmodel/NombreTexte.h"
#include "sheetmodel/NomsChamps.h"

#include <QDir>

namespace {

using C = ChampBloc::Contenu;

// What each source layout becomes: the copy's version line (none: the source's first item is
// kept) and the layout it announces, whose items the copy writes.
struct RegleCopie
{
    FormatBloc source;
    const char16_t *marque;
    FormatBloc copie;
};

constexpr RegleCopie kRegles[] = {
    {FormatBloc::FormatSansVersion, nullptr, FormatBloc::FormatSansVersion},
    {FormatBloc::FormatV3, u"Version 3.4", FormatBloc::FormatV3_4},
    {FormatBloc::FormatV3_4, u"Version 3.4", FormatBloc::FormatV3_4},
    {FormatBloc::FormatV4, u"Version 5.0", FormatBloc::FormatV5},
    {FormatBloc::FormatV5, u"Version 5.0", FormatBloc::FormatV5},
    {FormatBloc::FormatV6Court, u"Version 6.2", FormatBloc::FormatV6Long},
    {FormatBloc::FormatV6Long, u"Version 6.2", FormatBloc::FormatV6Long},
};

const RegleCopie &regle(FormatBloc source)
{
    for (const RegleCopie &r : kRegles) {
        if (r.source == source)
            return r;
    }
    return kRegles[0];
}

// An item the source does not give: its layout lacks it, or its block ends early.
ElementBloc ajoute(ChampBloc champ)
{
    return champ.contenu == C::CordonOK ? ElementBloc::dEntier(0) : ElementBloc::deTexte(QString());
}

ElementBloc element(ChampBloc champ, const RegleCopie &r, const QList<ElementBloc> &source, const QString &numero)
{
    if (champ.contenu == C::Marque && r.marque)
        return ElementBloc::deTexte(QString::fromUtf16(r.marque));
    // As Save writes a field, a control character typed or pasted into the number as a blank.
    if (champ == ChampBloc{C::ComboMAG, ChampMAG::NumeroParam})
        return ElementBloc::deTexte(Cp1252::sansControle(numero));
    if (champ.contenu == C::Reserve)
        return ajoute(champ);
    const std::optional<int> i = FormatsBloc::position(r.source, champ);
    return i && *i < source.size() ? source[*i].selonSaSorte() : ajoute(champ);
}

// The split of what the source shows: the reader takes a control character for a blank before it
// splits, so a blank it trims away (a tab after " + ", one at a material's end) must not reach the
// copy, and one before "+" splits.
void separerMatieres(QList<ElementBloc> &copie, FormatBloc format)
{
    const int i1 = *FormatsBloc::position(format, {C::ComboMAG, ChampMAG::Matiere1});
    const int i2 = *FormatsBloc::position(format, {C::ComboMAG, ChampMAG::Matiere2});
    const auto [matiere1, matiere2] = BlocDonnees::matieresV4(Cp1252::sansControle(copie[i2].texte));
    copie[i1] = ElementBloc::deTexte(matiere1);
    copie[i2] = ElementBloc::deTexte(matiere2);
}

// Work files of the folder the copy was once built in, never members of a copy.
bool membreGarde(const QString &nom)
{
    static const QStringList ecartes =
        QStringList{MembreFiche::image(0), MembreFiche::image(1), QStringLiteral("Copie.Tmp")}
        + MembresJoints::copiesDuBloc();
    return nom.endsWith(QLatin1String(".Tmp"), Qt::CaseInsensitive) && !ecartes.contains(nom, Qt::CaseInsensitive);
}

} // namespace

bool numeroCopieValide(const QString &numero)
{
    const std::optional<double> n = NombreTexte::lireVirgule(numero);
    return n && *n >= 0 && *n <= 999;
}

QByteArray RecopierBlocDonnees(QByteArrayView bloc, const QString &numero)
{
    const QList<ElementBloc> source = DecouperElements(bloc);
    const FormatBloc format = FormatsBloc::reconnaitre(source.isEmpty() ? QString() : source.first().texte);
    const RegleCopie &r = regle(format);
    QList<ElementBloc> copie;
    for (const ChampBloc &champ : FormatsBloc::elements(r.copie))
        copie.append(element(champ, r, source, numero));
    if (format == FormatBloc::FormatV4)
        separerMatieres(copie, r.copie);
    return EcrireElements(copie);
}

QList<MembreConteneur> membresCopie(const QList<MembreConteneur> &source, const QByteArray &bloc)
{
    QList<MembreConteneur> copie;
    for (const MembreConteneur &m : source) {
        if (m.nom == MembreFiche::Donnees)
            copie.append({m.nom, bloc});
        else if (membreGarde(m.nom))
            copie.append(m);
    }
    return copie;
}

Erreur CopierFiche(const QString &source, const QString &destination, const QString &numero,
                   const FichiersProgramme &fichiers)
{
    if (memeFichier(source, destination)) {
        return {Erreur::Cause::Refus, QStringLiteral("La copie ne peut pas remplacer la fiche copiée :\r\n%1"),
                QStringLiteral("The copy cannot replace the sheet being copied:\r\n%1"),
                QDir::toNativeSeparators(destination)};
    }
    if (Erreur refus = refuserCible(destination, fichiers, ProduitExport::Fiche))
        return refus;
    return gererMemoireRefusee(source, [&]() -> Erreur {
        const auto membres = LireMembresFiche(source);
        if (!membres.ok())
            return membres.erreur;
        const QByteArray bloc = RecopierBlocDonnees(blocDesMembres(*membres.valeur), numero);
        const auto octets = ConteneurFiche::assembler(membresCopie(*membres.valeur, bloc));
        if (!octets)
            return Erreur::endommage(source);
        // A copy that does not read back as written is no copy: it never takes the destination's
        // place.
        return ecrireFichierAtomiqueRelu(destination, *octets);
    });
}
