#include "MembresJoints.h"

#include <algorithm>

namespace {

// The work files a reading deletes, besides the members it reads.
const QStringList &supprimesALaLecture()
{
    static const QStringList noms = {
        QStringLiteral("Copie de Donnees.Tmp"),
        QStringLiteral("Copie (2) de Donnees.Tmp"),
        QStringLiteral("Copie (3) de Donnees.Tmp"),
        QStringLiteral("Copie (4) de Donnees.Tmp"),
        QStringLiteral("Copie (5) de Donnees.Tmp"),
        QStringLiteral("Copie (6) de Donnees.Tmp"),
        QStringLiteral("Soud.Tmp"),
    };
    return noms;
}

} // namespace

namespace MembresJoints {

bool candidat(const QString &nom)
{
    static const QStringList ecrits = {MembreFiche::Donnees, MembreFiche::image(0), MembreFiche::image(1),
                                       MembreFiche::image(2)};
    return nom.endsWith(QLatin1String(".Tmp"), Qt::CaseInsensitive) && !ecrits.contains(nom, Qt::CaseInsensitive);
}

QList<MembreConteneur> apresLecture(const QList<MembreConteneur> &candidats)
{
    QList<MembreConteneur> gardes;
    std::copy_if(candidats.cbegin(), candidats.cend(), std::back_inserter(gardes),
                 [](const MembreConteneur &m) { return !supprimesALaLecture().contains(m.nom, Qt::CaseInsensitive); });
    return gardes;
}

} // namespace MembresJoints
