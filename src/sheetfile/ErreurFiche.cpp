/*
 * Turns a sheet error into the text a window shows. Each cause has a French and an English
 * template in kTextes. The factories lecture, travail and memoire store a platform Erreur in
 * m_raison, and message prefers that Erreur's own wording. Otherwise message uses the cause's
 * template, with the detail filled in.
 */
#include "ErreurFiche.h"

#include <array>

namespace {

struct Texte
{
    ErreurFiche::Cause cause;
    const char16_t *fr;
    const char16_t *en;
};

// clang-format off
constexpr std::array<Texte, 9> kTextes = {{
    {ErreurFiche::Cause::Aucune, u"", u""},
    {ErreurFiche::Cause::FichierIllisible, u"Le fichier ne peut pas être lu : %1",
     u"The file cannot be read: %1"},
    {ErreurFiche::Cause::FichierEndommage, u"Ce fichier n'est pas une fiche paramètres, ou il est endommagé.",
     u"This file is not a parameter sheet, or it is damaged."},
    {ErreurFiche::Cause::BlocTropGrand, u"Ses données sont trop volumineuses (plus de 1 Mo) pour une fiche paramètres.",
     u"Its data are too large (over 1 MB) for a parameter sheet."},
    {ErreurFiche::Cause::NomRefuse, u"Le fichier contient un élément au nom refusé : %1",
     u"The file holds a member with a refused name: %1"},
    {ErreurFiche::Cause::MembreVide, u"Le fichier de travail %1 est vide.", u"The working file %1 is empty."},
    {ErreurFiche::Cause::MembreIllisible, u"Le fichier de travail %1 ne peut pas être lu.",
     u"The working file %1 cannot be read."},
    {ErreurFiche::Cause::DossierTempAbsent, u"Le dossier de travail %1 n'existe pas.",
     u"The working folder %1 does not exist."},
    {ErreurFiche::Cause::EcritureImpossible, u"Écriture impossible : %1", u"Cannot write: %1"},
}};
// clang-format on

} // namespace

ErreurFiche ErreurFiche::lecture(const Erreur &raison)
{
    // A damaged file drops the platform reason, so the sheet's own "not a parameter sheet" text is
    // shown instead.
    if (raison.cause() == Erreur::Cause::FichierEndommage)
        return ErreurFiche(Cause::FichierEndommage);
    ErreurFiche e(Cause::FichierIllisible);
    e.m_raison = raison;
    return e;
}

ErreurFiche ErreurFiche::travail(const Erreur &raison)
{
    ErreurFiche e(Cause::DossierTravail);
    e.m_raison = raison;
    return e;
}

ErreurFiche ErreurFiche::memoire(const QString &chemin)
{
    ErreurFiche e(Cause::MemoireRefusee);
    e.m_raison = Erreur::memoireRefusee(chemin);
    return e;
}

QString ErreurFiche::message(Langue langue) const
{
    // A stored platform reason takes priority over the cause's template, whatever the cause.
    if (m_raison.estErreur())
        return m_raison.message(langue);
    for (const Texte &t : kTextes) {
        if (t.cause == m_cause) {
            const QString texte = QString::fromUtf16(langue == Langue::En ? t.en : t.fr);
            // The detail is only substituted into templates that hold %1. For example,
            // FichierEndommage's text is returned as it stands.
            return texte.contains(QLatin1String("%1")) ? texte.arg(m_detail) : texte;
        }
    }
    // A cause with no row in kTextes gives empty text.
    return {};
}

bool ErreurFiche::signaler(ErreurFiche *destination, Cause cause, const QString &detail)
{
    // With a null destination, the error is dropped but the call still returns false.
    if (destination)
        *destination = ErreurFiche(cause, detail);
    return false;
}
