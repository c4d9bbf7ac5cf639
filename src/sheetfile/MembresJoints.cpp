/*
 * Decides which members of a read sheet file stay with the sheet for its later saves. candidat
 * drops the members a save writes from the sheet itself, and apresLecture then drops the old work
 * files that a reading deletes, using the fixed list from copiesDuBloc.
 */
#include "MembresJoints.h"

#include <algorithm>

namespace MembresJoints {

const QStringList &copiesDuBloc()
{
    static const QStringList noms = {
        QStringLiteral("Copie de Donnees.Tmp"),     QStringLiteral("Copie (2) de Donnees.Tmp"),
        QStringLiteral("Copie (3) de Donnees.Tmp"), QStringLiteral("Copie (4) de Donnees.Tmp"),
        QStringLiteral("Copie (5) de Donnees.Tmp"), QStringLiteral("Copie (6) de Donnees.Tmp"),
    };
    return noms;
}

bool candidat(const QString &nom)
{
    // Exact, case-sensitive match: a member whose name differs only in case from one of these
    // stays a candidate.
    static const QStringList ecrits = {MembreFiche::Donnees, MembreFiche::image(0), MembreFiche::image(1),
                                       MembreFiche::image(2)};
    return !ecrits.contains(nom);
}

QList<MembreConteneur> apresLecture(const QList<MembreConteneur> &candidats)
{
    QList<MembreConteneur> gardes;
    // Besides the members it reads, a reading deletes the work files of older versions.
    const auto supprime = [](const QString &nom) {
        // Unlike candidat, these names match without regard to case.
        return copiesDuBloc().contains(nom, Qt::CaseInsensitive)
            || nom.compare(QLatin1String("Soud.Tmp"), Qt::CaseInsensitive) == 0;
    };
    std::copy_if(candidats.cbegin(), candidats.cend(), std::back_inserter(gardes),
                 [&](const MembreConteneur &m) { return !supprime(m.nom); });
    return gardes;
}

} // namespace MembresJoints
