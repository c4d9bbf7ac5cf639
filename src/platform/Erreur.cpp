/*
 * Builds the program's failure messages: each usual failure pairs a cause with a French and an
 * English template holding "%1", filled when shown with the detail, which is the path in native
 * separators and, for lecture and ecriture, the system's reason in parentheses as well.
 * telleQuelle marks a message already put together, which message returns as it stands. A bare
 * constructor call leaves the flag false, so its templates are filled.
 */
#include "Erreur.h"

#include <QDir>

Erreur Erreur::telleQuelle(Cause cause, QString fr, QString en, QString detail)
{
    Erreur e{cause, std::move(fr), std::move(en), std::move(detail)};
    e.m_telleQuelle = true;
    return e;
}

QString Erreur::message(Langue langue) const
{
    const QString &texte = langue == Langue::En ? m_en : m_fr;
    // A telleQuelle message never goes through arg, so a "%1" inside a quoted file name stays as
    // written. A template without "%1" is returned unchanged.
    return !m_telleQuelle && texte.contains(QLatin1String("%1")) ? texte.arg(m_detail) : texte;
}

namespace {

QString avecRaison(const QString &chemin, const QString &raison)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    // Example: "/tmp/a.ini" with the reason "disque plein" gives "/tmp/a.ini (disque plein)" off
    // Windows. An empty reason gives the name alone.
    return raison.isEmpty() ? nom : nom + QStringLiteral(" (") + raison + QLatin1Char(')');
}

} // namespace

Erreur Erreur::fichierAbsent(const QString &chemin)
{
    return {Cause::FichierAbsent, QStringLiteral("Fichier introuvable : %1"), QStringLiteral("File not found: %1"),
            QDir::toNativeSeparators(chemin)};
}

Erreur Erreur::lecture(const QString &chemin, const QString &raison, Cause cause)
{
    Erreur e{cause, QStringLiteral("Lecture impossible : %1"), QStringLiteral("Cannot read: %1"),
             avecRaison(chemin, raison)};
    // The bare reason is kept apart, since the detail already mixes it with the path.
    e.m_raison = raison;
    return e;
}

Erreur Erreur::endommage(const QString &chemin)
{
    return {Cause::FichierEndommage, QStringLiteral("Le fichier %1 est endommagé ou n'a pas le format attendu."),
            QStringLiteral("The file %1 is damaged or not in the expected format."), QDir::toNativeSeparators(chemin)};
}

Erreur Erreur::enUsage(const QString &chemin)
{
    return {Cause::FichierEnUsage, QStringLiteral("Le fichier %1 est utilisé par un autre programme."),
            QStringLiteral("The file %1 is in use by another program."), QDir::toNativeSeparators(chemin)};
}

Erreur Erreur::memoireRefusee(const QString &chemin)
{
    return {Cause::TropGrand,
            QStringLiteral("La mémoire de ce poste ne suffit pas pour traiter %1 : aucun fichier n'a été modifié."),
            QStringLiteral("This computer's memory is not enough to process %1: no file was changed."),
            QDir::toNativeSeparators(chemin)};
}

Erreur Erreur::ecriture(const QString &chemin, const QString &raison)
{
    Erreur e{Cause::EcritureImpossible, QStringLiteral("Écriture impossible : %1"), QStringLiteral("Cannot write: %1"),
             avecRaison(chemin, raison)};
    e.m_raison = raison;
    return e;
}
