#include "RemplacementFichiers.h"

#include "batch/ReecritureBloc.h"
#include "platform/Chemins.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/LienFichier.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ErreurFiche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using Cause = Erreur::Cause;

QString natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// The message of a step, after the file's name: "P12.trvx : <message>".
Erreur surFichier(const QString &chemin, const Erreur &e)
{
    return {e.cause(), natif(chemin) + QStringLiteral(" : ") + e.message(QStringLiteral("Fr")),
            natif(chemin) + QStringLiteral(": ") + e.message(QStringLiteral("En"))};
}

Erreur depuisErreurFiche(const QString &chemin, const ErreurFiche &e)
{
    return surFichier(chemin, {Cause::FichierEndommage, e.message(QStringLiteral("Fr")), e.message(QStringLiteral("En"))});
}

// Replaces a file with these bytes. A read-only file is made writable first, and gets its
// permissions back when the write fails; a failed write leaves the file whole.
Erreur ecrire(const QString &chemin, const QByteArray &octets)
{
    const QString natifChemin = cheminNatif(chemin);
    const QFileInfo info(natifChemin);
    const QFile::Permissions permissions = info.permissions();
    const bool lectureSeule = info.exists() && !(permissions & QFile::WriteOwner);
    if (lectureSeule)
        QFile::setPermissions(natifChemin, permissions | QFile::WriteOwner | QFile::WriteUser);
    QString raison;
    if (ecrireFichierAtomique(natifChemin, octets, &raison))
        return {};
    if (lectureSeule)
        QFile::setPermissions(natifChemin, permissions);
    return Erreur::ecriture(chemin, raison);
}

// The backup, read back before the sheet may change: the sheet file itself under a second name
// where the volume allows it (the new sheet is then written as a new file, so the backup keeps
// the old one without a byte copied), a written copy elsewhere.
Erreur sauvegarder(const QString &chemin, const QByteArray &ancien)
{
    const QString sauvegarde = cheminSauvegarde(chemin);
    Erreur e;
    if (!lierFichier(chemin, sauvegarde))
        e = ecrire(sauvegarde, ancien);
    return e ? e : relireFichier(sauvegarde, ancien);
}

// The members of the new sheet: the data block rewritten, the photos asked for removed, every
// other member as it was and where it was.
QList<MembreConteneur> nouveauxMembres(QList<MembreConteneur> membres, const QByteArray &bloc,
                                       const ChoixRemplacement &choix)
{
    for (MembreConteneur &m : membres) {
        if (m.nom == MembreFiche::Donnees)
            m.donnees = bloc;
    }
    membres.removeIf([&](const MembreConteneur &m) {
        return (choix.supprimeAssemblage() && m.nom == MembreFiche::image(0))
               || (choix.supprimeMacro() && m.nom == MembreFiche::image(1));
    });
    return membres;
}

IssueFichier echec(const QString &chemin, const Erreur &erreur)
{
    return {chemin, IssueFichier::Etat::Echec, erreur};
}

} // namespace

QString cheminSauvegarde(const QString &chemin)
{
    return chemin + QStringLiteral(".bak");
}

IssueFichier RemplacerFichier(const QString &chemin, const ChoixRemplacement &choix)
{
    const Resultat<QByteArray> ancien = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (!ancien.ok())
        return echec(chemin, ancien.erreur);

    ErreurFiche erreurFiche;
    const auto membres = ConteneurFiche::desassembler(*ancien.valeur, &erreurFiche);
    if (!membres)
        return echec(chemin, depuisErreurFiche(chemin, erreurFiche));
    const auto donnees = std::find_if(membres->begin(), membres->end(),
                                      [](const MembreConteneur &m) { return m.nom == MembreFiche::Donnees; });
    if (donnees == membres->end() || donnees->donnees.isEmpty())
        return echec(chemin, surFichier(chemin, {Cause::FichierEndommage, QStringLiteral("la fiche n'a pas de données."),
                                                 QStringLiteral("the sheet holds no data.")}));

    const Resultat<QByteArray> bloc = ReecrireBloc(donnees->donnees, choix);
    if (!bloc.ok()) {
        const auto etat = bloc.erreur.cause() == Cause::Refus ? IssueFichier::Etat::Inchange : IssueFichier::Etat::Echec;
        return {chemin, etat, surFichier(chemin, bloc.erreur)};
    }

    const QList<MembreConteneur> nouveaux = nouveauxMembres(*membres, *bloc.valeur, choix);
    const std::optional<QByteArray> nouveau = ConteneurFiche::assembler(nouveaux, &erreurFiche);
    if (!nouveau)
        return echec(chemin, depuisErreurFiche(chemin, erreurFiche));
    if (ConteneurFiche::desassembler(*nouveau) != nouveaux)
        return echec(chemin, Erreur::endommage(chemin));

    Erreur e = sauvegarder(chemin, *ancien.valeur);
    if (e)
        return echec(chemin, {e.cause(),
                              QStringLiteral("Copie de sauvegarde impossible, fiche laissée telle quelle. ") + e.message(QStringLiteral("Fr")),
                              QStringLiteral("The backup cannot be written; the sheet is left as it was. ") + e.message(QStringLiteral("En"))});
    if ((e = ecrire(chemin, *nouveau)))
        return echec(chemin, e);
    return {chemin, IssueFichier::Etat::Remplace, {}};
}

QList<IssueFichier> RemplacerFichiers(const QStringList &chemins, const ChoixRemplacement &choix,
                                      const std::function<void(int, int)> &progression)
{
    QList<IssueFichier> issues;
    issues.reserve(chemins.size());
    const int total = int(chemins.size());
    if (progression)
        progression(0, total);
    for (const QString &chemin : chemins) {
        issues.append(RemplacerFichier(chemin, choix));
        if (progression)
            progression(int(issues.size()), total);
    }
    return issues;
}
