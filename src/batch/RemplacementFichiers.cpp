#include "RemplacementFichiers.h"

#include "batch/BrouillonLot.h"
#include "batch/ReecritureBloc.h"
#include "platform/Chemins.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/LienFichier.h"
#include "platform/MemoireRefusee.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ElementBloc.h"
#include "sheetfile/ErreurFiche.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

using Cause = Erreur::Cause;
using Etat = IssueFichier::Etat;

QString natif(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

// The message of a step, after the file's name: "P12.trvx : <message>".
Erreur surFichier(const QString &chemin, const Erreur &e)
{
    return Erreur::telleQuelle(e.cause(), natif(chemin) + QStringLiteral(" : ") + e.message(Langue::Fr),
                               natif(chemin) + QStringLiteral(": ") + e.message(Langue::En));
}

Erreur depuisErreurFiche(const QString &chemin, const ErreurFiche &e)
{
    return surFichier(chemin,
                      Erreur::telleQuelle(Cause::FichierEndommage, e.message(Langue::Fr), e.message(Langue::En)));
}

IssueFichier echec(const QString &chemin, const Erreur &erreur)
{
    return {chemin, Etat::Echec, erreur};
}

// A member whose name cannot be a file's: the sheet opens without it, but a rewrite in place
// would lose it without the user ever seeing the sheet.
Erreur membreGarde(const QString &chemin, const QString &nom)
{
    return surFichier(chemin,
                      {Cause::Refus,
                       QStringLiteral("la fiche contient l'élément « %1 », dont le nom ne peut pas être "
                                      "celui d'un fichier : elle est laissée telle quelle pour ne pas le "
                                      "perdre."),
                       QStringLiteral("the sheet holds the member \"%1\", whose name cannot be a file's: it "
                                      "is left as it was, so as not to lose it."),
                       nom});
}

// These bytes, one piece after another, under a scratch name, read back, then given these
// permissions; cible is the file they are meant for.
Erreur ecrireBrouillon(const BrouillonLot &brouillon, const QList<QByteArrayView> &morceaux, QFile::Permissions droits,
                       const QString &cible)
{
    QString raison;
    const bool ecrit = ecrireFichierAtomique(
        brouillon.chemin(),
        [&morceaux](QIODevice &fichier) {
            return std::all_of(morceaux.begin(), morceaux.end(),
                               [&fichier](QByteArrayView m) { return fichier.write(m.data(), m.size()) == m.size(); });
        },
        &raison);
    if (!ecrit)
        return Erreur::ecriture(cible, raison);
    // Read back before it takes the permissions meant for it, which may not let its owner read.
    // Named after the file it is meant for: the scratch name is gone once the run ends.
    const Erreur relue = relireFichier(brouillon.chemin(), morceaux);
    if (relue.cause() == Cause::EcritureImpossible)
        return relitAutreChose(cible);
    if (relue)
        return Erreur::ecriture(cible, relue.raison());
    QFile::setPermissions(brouillon.chemin(), droits);
    return {};
}

Erreur renommer(const BrouillonLot &brouillon, const QString &cible)
{
    QString raison;
    return renommerSur(brouillon.chemin(), cheminNatif(cible), &raison) ? Erreur() : Erreur::ecriture(cible, raison);
}

// The backup, read back before the sheet may change: the old file itself under a second name where
// the volume allows it (the new sheet is then written as a new file, so the backup keeps the old
// one, permissions included, without a byte copied), a written copy elsewhere. It takes the place
// of a former backup, never of what is no plain file under its name.
Erreur sauvegarder(const QString &chemin, const QByteArray &ancien, QFile::Permissions droits)
{
    const QString sauvegarde = cheminSauvegarde(chemin);
    if (QString raison; refuserPasUnFichier(sauvegarde, &raison))
        return Erreur::ecriture(sauvegarde, raison);
    const BrouillonLot brouillon(chemin);
    if (lierFichier(chemin, brouillon.chemin())) {
        const Erreur e = renommer(brouillon, sauvegarde);
        return e ? e : relireFichier(sauvegarde, ancien);
    }
    // A written copy was read back under its scratch name, before it could replace a former backup;
    // the rename moves those bytes as they are.
    const Erreur e = ecrireBrouillon(brouillon, {ancien}, droits, sauvegarde);
    return e ? e : renommer(brouillon, sauvegarde);
}

Erreur remplacer(const QString &chemin, const ConteneurFiche::MorceauxConteneur &nouveau, QFile::Permissions droits)
{
    const BrouillonLot brouillon(chemin);
    Erreur e = ecrireBrouillon(brouillon, nouveau.morceaux(), droits | QFile::WriteOwner | QFile::WriteUser, chemin);
    return e ? e : renommer(brouillon, chemin);
}

// The members of the new sheet: the data block given (none: as it was), the photos asked for
// removed, every other member as it was and where it was, seen where the old sheet holds it. The
// issue notes which photos went.
QList<VueMembre> nouveauxMembres(QList<VueMembre> membres, const std::optional<QByteArray> &bloc,
                                 const ChoixRemplacement &choix, IssueFichier &issue)
{
    for (VueMembre &m : membres) {
        if (bloc && m.nom == MembreFiche::Donnees)
            m.donnees = *bloc;
    }
    membres.removeIf([&](const VueMembre &m) {
        const bool assemblage = choix.supprimeAssemblage() && m.nom == MembreFiche::image(0);
        const bool macro = choix.supprimeMacro() && m.nom == MembreFiche::image(1);
        issue.assemblageRetire = issue.assemblageRetire || assemblage;
        issue.macroRetire = issue.macroRetire || macro;
        return assemblage || macro;
    });
    return membres;
}

// The sheet's new data block, none when it keeps its own (the issue then says why), or why the
// sheet cannot be changed.
Resultat<std::optional<QByteArray>> nouveauBloc(const QString &chemin, const QList<VueMembre> &membres,
                                                const ChoixRemplacement &choix, IssueFichier &issue)
{
    const auto donnees =
        std::find_if(membres.begin(), membres.end(), [](const VueMembre &m) { return m.nom == MembreFiche::Donnees; });
    if (donnees == membres.end()) {
        issue.etat = Etat::DonneesGardees;
        issue.erreur = surFichier(chemin,
                                  {Cause::Refus, QStringLiteral("la fiche n'a pas de données : rien à remplacer."),
                                   QStringLiteral("the sheet holds no data: nothing to replace.")});
        return std::optional<QByteArray>();
    }
    if (donnees->donnees.isEmpty())
        return surFichier(chemin,
                          {Cause::FichierEndommage, QStringLiteral("son bloc de données est vide."),
                           QStringLiteral("its data block is empty.")});
    // Refused as the sheet reader refuses it, whatever its layout.
    if (!FormeDeBloc(donnees->donnees))
        return depuisErreurFiche(chemin, ErreurFiche(ErreurFiche::Cause::FichierEndommage));
    Resultat<QByteArray> bloc = ReecrireBloc(donnees->donnees, choix);
    if (bloc.ok())
        return std::optional<QByteArray>(std::move(*bloc.valeur));
    if (bloc.erreur.cause() != Cause::Refus)
        return surFichier(chemin, bloc.erreur);
    issue.etat = Etat::DonneesGardees;
    issue.erreur = surFichier(chemin, bloc.erreur);
    return std::optional<QByteArray>();
}

IssueFichier remplacerFichier(const QString &chemin, const ChoixRemplacement &choix)
{
    const QFileInfo info(cheminNatif(chemin));
    if (info.isSymbolicLink())
        return echec(
            chemin,
            surFichier(chemin,
                       {Cause::Refus, QStringLiteral("c'est un lien vers un autre fichier, qui n'est pas remplacé."),
                        QStringLiteral("it is a link to another file, which is not replaced.")}));
    // The file's own permissions: the "user" ones say what the program may do, and for the
    // superuser that is everything.
    const QFile::Permissions droits = info.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const Resultat<QByteArray> ancien = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (!ancien.ok())
        return echec(chemin, ancien.erreur);

    ErreurFiche erreurFiche;
    QStringList ecartes;
    const auto membres = ConteneurFiche::vues(*ancien.valeur, &erreurFiche, &ecartes);
    if (!membres)
        return echec(chemin, depuisErreurFiche(chemin, erreurFiche));
    if (!ecartes.isEmpty())
        return echec(chemin, membreGarde(chemin, ecartes.constFirst()));
    IssueFichier issue{chemin, Etat::Remplace, {}};
    const Resultat<std::optional<QByteArray>> bloc = nouveauBloc(chemin, *membres, choix, issue);
    if (!bloc.ok())
        return echec(chemin, bloc.erreur);

    // Only the data block is new: the other members are written from the bytes read, and the new
    // sheet is checked as it lies on the disk, before it takes the sheet's name.
    const auto nouveau =
        ConteneurFiche::MorceauxConteneur::depuis(nouveauxMembres(*membres, *bloc.valeur, choix, issue), &erreurFiche);
    if (!nouveau)
        return echec(chemin, depuisErreurFiche(chemin, erreurFiche));

    Erreur e = sauvegarder(chemin, *ancien.valeur, droits);
    if (e)
        return echec(chemin,
                     surFichier(chemin,
                                Erreur::telleQuelle(e.cause(),
                                                    QStringLiteral("copie de sauvegarde impossible, fiche "
                                                                   "laissée telle quelle. ")
                                                        + e.message(Langue::Fr),
                                                    QStringLiteral("the backup cannot be written; the sheet "
                                                                   "is left as it was. ")
                                                        + e.message(Langue::En))));
    if ((e = remplacer(chemin, *nouveau, droits)))
        return echec(chemin, e);
    return issue;
}

} // namespace

QString cheminSauvegarde(const QString &chemin)
{
    return chemin + QStringLiteral(".bak");
}

IssueFichier RemplacerFichier(const QString &chemin, const ChoixRemplacement &choix)
{
    return gererMemoireRefusee([&] { return remplacerFichier(chemin, choix); },
                               [&] { return echec(chemin, Erreur::memoireRefusee(chemin)); });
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
