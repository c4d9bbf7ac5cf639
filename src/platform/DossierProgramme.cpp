#include "DossierProgramme.h"

#include "Chemins.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString RepertoireProgramme()
{
    const QString home = qEnvironmentVariable("TREVOLUX_HOME");
    const QString dossier = home.isEmpty() ? QCoreApplication::applicationDirPath() : cheminNatif(home);
    return QDir::cleanPath(dossier);
}

QString cheminProgramme(const QString &relatif)
{
    return trouverDansProgramme(relatif).chemin;
}

CheminTrouve trouverDansProgramme(const QString &relatif)
{
    QString partie = cheminNatif(relatif);
    while (partie.startsWith(QLatin1Char('/')))
        partie.remove(0, 1);
    return trouverSansCasse(RepertoireProgramme() + QLatin1Char('/') + partie);
}

namespace {

QString executable()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

// Whether the part is one of the names, in any letter case.
template <std::size_t N>
bool parmi(const QString &partie, const std::array<const char *, N> &noms)
{
    return std::any_of(noms.begin(), noms.end(), [&partie](const char *nom) {
        return partie.compare(QLatin1String(nom), Qt::CaseInsensitive) == 0;
    });
}

// One of the program's files, of that name, reached by the path: by its own name, or through a
// symbolic link or under another name, which leads there.
PartProgramme partFichier(const QString &chemin, const QString &nom)
{
    const QFileInfo fichier(cheminNatif(chemin));
    const bool sonNom = !fichier.isSymLink() && fichier.fileName().compare(nom, Qt::CaseInsensitive) == 0;
    return sonNom ? PartProgramme::Fichier : PartProgramme::LienFichier;
}

} // namespace

PartProgramme partDuProgramme(const QString &chemin)
{
    // Through links to them, wherever the links lie: one of the program's folders may itself be a
    // link to a folder elsewhere.
    if (std::any_of(DossiersDuProgramme.begin(), DossiersDuProgramme.end(),
                    [&chemin](const char *d) { return dansDossier(chemin, cheminProgramme(QLatin1String(d))); }))
        return PartProgramme::Dossier;
    const QString programme = executable();
    if (!programme.isEmpty() && memeFichier(chemin, programme))
        return partFichier(chemin, QFileInfo(programme).fileName());
    for (const char *f : FichiersDuProgramme) {
        if (memeFichier(chemin, cheminProgramme(QLatin1String(f))))
            return partFichier(chemin, QLatin1String(f));
    }
    // By their names, there or not yet, in any letter case, since the program takes any of them.
    const std::optional<QStringList> parties = partiesDansDossier(chemin, RepertoireProgramme());
    if (!parties || parties->isEmpty())
        return PartProgramme::Aucune;
    const QString &premiere = parties->constFirst();
    if (parmi(premiere, DossiersDuProgramme))
        return PartProgramme::Dossier;
    const bool racine = parties->size() == 1;
    const bool nomExecutable =
        !programme.isEmpty() && premiere.compare(QFileInfo(programme).fileName(), Qt::CaseInsensitive) == 0;
    return racine && (parmi(premiere, FichiersDuProgramme) || nomExecutable) ? partFichier(chemin, premiere)
                                                                             : PartProgramme::Aucune;
}
