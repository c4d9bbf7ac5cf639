#include "DossierTemp.h"

#include "ConteneurFiche.h"
#include "ErreurFiche.h"

#include "platform/AttributsFichier.h"
#include "platform/Chemins.h"
#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Cause = ErreurFiche::Cause;

QString dans(const QString &dossier, const QString &nom)
{
    return cheminNatif(dossier) + QLatin1Char('/') + nom;
}

bool dossierPresent(const QString &dossier, ErreurFiche *erreur)
{
    if (QFileInfo(cheminNatif(dossier)).isDir())
        return true;
    return ErreurFiche::signaler(erreur, Cause::DossierTempAbsent, dossier);
}

std::optional<MembreConteneur> lireMembre(const QString &dossier, const QString &nom, ErreurFiche *erreur)
{
    if (!ConteneurFiche::nomValide(nom)) {
        ErreurFiche::signaler(erreur, Cause::NomRefuse, nom);
        return std::nullopt;
    }
    // Whatever the folder holds under that name: only a regular file within the cap is read.
    Resultat<QByteArray> octets = lireFichier(dans(dossier, nom), ConteneurFiche::TailleMax);
    if (!octets.ok()) {
        ErreurFiche::signaler(erreur, Cause::MembreIllisible, nom);
        return std::nullopt;
    }
    MembreConteneur membre{nom, std::move(*octets.valeur)};
    if (membre.donnees.isEmpty()) {
        ErreurFiche::signaler(erreur, Cause::MembreVide, nom);
        return std::nullopt;
    }
    return membre;
}

// Only a regular file is opened, its size checked first: a named pipe or a device given as a
// sheet would block the program or never end.
std::optional<QByteArray> lireConteneur(const QString &chemin, ErreurFiche *erreur)
{
    Resultat<QByteArray> octets = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (octets.ok())
        return std::move(*octets.valeur);
    if (erreur)
        *erreur = ErreurFiche::lecture(octets.erreur);
    return std::nullopt;
}

} // namespace

QString DossierTemp()
{
    return DossierExecution::obtenir().valeur.value_or(QString());
}

void NettoyerDossierTemp()
{
    DossierExecution::supprimer();
}

bool Concatene(const QString &dossier, const QStringList &membres, const QString &destination, ErreurFiche *erreur)
{
    if (!dossierPresent(dossier, erreur))
        return false;
    QList<MembreConteneur> lus;
    for (const QString &nom : membres) {
        auto membre = lireMembre(dossier, nom, erreur);
        if (!membre)
            return false;
        lus.append(std::move(*membre));
    }
    return EcrireConteneur(destination, lus, erreur);
}

bool EcrireConteneur(const QString &chemin, const QList<MembreConteneur> &membres, ErreurFiche *erreur)
{
    if (!ConteneurFiche::verifier(membres, erreur))
        return false;
    // A read-only sheet file is replaced like any other, and the new file is writable.
    rendreNormal(chemin);
    QString raison;
    const bool ecrit = ecrireFichierAtomique(
        chemin, [&membres](QIODevice &fichier) { return ConteneurFiche::ecrire(fichier, membres); }, &raison);
    return ecrit || ErreurFiche::signaler(erreur, Cause::EcritureImpossible, raison);
}

bool Deconcatene(const QString &fichier, QStringList *membres, ErreurFiche *erreur,
                 const std::function<void(const QList<VueMembre> &, const QStringList &)> &lire)
{
    const auto octets = lireConteneur(fichier, erreur);
    if (!octets)
        return false;
    QStringList ecartes;
    const auto lus = ConteneurFiche::vues(*octets, erreur, &ecartes);
    if (!lus)
        return false;
    QStringList ecrits;
    ErreurFiche raison;
    // Memory refused while the members are written or read leaves none of them behind either.
    try {
        if (!EcrireMembres(*lus, &ecrits, &raison)) {
            SupprimerMembres(ecrits);
            if (erreur)
                *erreur = raison;
            return false;
        }
        // The caller reads the members from the bytes already in memory, not from the files.
        if (lire)
            lire(*lus, ecartes);
    } catch (const std::bad_alloc &) {
        SupprimerMembres(ecrits);
        throw;
    }
    if (membres)
        *membres = ecrits;
    return true;
}

bool EcrireMembres(const QList<VueMembre> &membres, QStringList *ecrits, ErreurFiche *erreur)
{
    for (const VueMembre &m : membres) {
        const Resultat<QString> chemin = DossierExecution::nouveauFichier(m.nom);
        if (!chemin.ok()) {
            if (erreur)
                *erreur = ErreurFiche::travail(chemin.erreur);
            return false;
        }
        QString raison;
        // The working file is named: its disk may not be the sheet's.
        if (!ecrireFichierSimple(*chemin.valeur, m.donnees, &raison))
            return ErreurFiche::signaler(erreur, Cause::EcritureImpossible,
                                         Erreur::ecriture(*chemin.valeur, raison).detail());
        ecrits->append(m.nom);
    }
    return true;
}

bool SupprimerMembres(const QStringList &membres)
{
    // From the folder the run holds, whatever its name leads to now.
    bool tous = true;
    for (const QString &nom : membres) {
        if (ConteneurFiche::nomValide(nom) && !DossierExecution::supprimerFichier(nom))
            tous = false;
    }
    return tous;
}
