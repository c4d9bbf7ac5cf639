/*
 * Keeps the verifier's and the approver's name lists in the list cache. Each function turns the
 * role into its file through fichier, reads that file through CacheListes, and appends a name as
 * one FichierListe::ligneNom line. The functions differ in when a missing file is created and in
 * how names are compared. A name is compared without blanks when a box is left or a sheet is read,
 * and exactly on OK. None of them writes anything for a role other than 1 or 2.
 */
#include "ListesNoms.h"

#include "CleListe.h"
#include "FichierListe.h"

namespace ListesNoms {

QString fichier(int role)
{
    if (role == 1)
        return QStringLiteral("NomVerificateur");
    // An empty name means "no list"; every function checks it first.
    return role == 2 ? QStringLiteral("NomApprobateur") : QString();
}

CacheListes::Lecture pourActivation(int role, const QString &nomFiche, CacheListes &cache)
{
    const QString nom = fichier(role);
    // An unknown role gives a default Lecture.
    if (nom.isEmpty())
        return {};
    CacheListes::Lecture lecture = cache.lire(nom);
    // Lue and Illisible are returned as they are; only an absent file is created here.
    if (lecture.etat != CacheListes::Etat::Absente)
        return lecture;
    const QByteArray contenu =
        nomFiche.isEmpty() || !peutEntrerDansListe(nomFiche) ? QByteArray() : FichierListe::ligneNom(nomFiche);
    if (!cache.ecrire(nom, contenu, &lecture.erreur))
        return {CacheListes::Etat::Illisible, {}, lecture.erreur};
    return cache.lire(nom);
}

std::optional<QStringList> EcrireListeNom(int role, const QString &texte, CacheListes &cache, QString *erreur)
{
    const QString nom = fichier(role);
    // A name such as "A " (1 character once trimmed) never joins.
    if (nom.isEmpty() || texte.trimmed().size() < 2 || !peutEntrerDansListe(texte))
        return std::nullopt;
    const CacheListes::Lecture lecture = cache.lire(nom);
    // ajouter creates the missing file with the name; nullopt tells the caller to leave the box as
    // it is.
    if (lecture.etat == CacheListes::Etat::Absente) {
        cache.ajouter(nom, FichierListe::ligneNom(texte), erreur);
        return std::nullopt;
    }
    if (lecture.etat == CacheListes::Etat::Illisible) {
        if (erreur)
            *erreur = lecture.erreur;
        return std::nullopt;
    }
    // "Jean Dupont" is already there when "JeanDupont" is listed; a failed append also gives
    // nullopt.
    if (estDansListe(lecture.items, texte, Comparaison::SansBlancs)
        || !cache.ajouter(nom, FichierListe::ligneNom(texte), erreur))
        return std::nullopt;
    // Read again so that the box is refilled with the whole list, the new name included.
    const CacheListes::Lecture relue = cache.lire(nom);
    if (relue.etat != CacheListes::Etat::Lue)
        return std::nullopt;
    return relue.items;
}

bool confirmerNom(int role, const QString &texte, CacheListes &cache, QString *erreur)
{
    const QString nom = fichier(role);
    if (nom.isEmpty() || !peutEntrerDansListe(texte))
        return true;
    const CacheListes::Lecture lecture = cache.lire(nom);
    if (lecture.etat == CacheListes::Etat::Illisible) {
        if (erreur)
            *erreur = lecture.erreur;
        return false;
    }
    if (lecture.etat == CacheListes::Etat::Absente && texte.isEmpty())
        return cache.ecrire(nom, {}, erreur);
    // Exact comparison, unlike the other functions: "JeanDupont" joins beside "Jean Dupont".
    if (texte.isEmpty() || estDansListe(lecture.items, texte, Comparaison::Exacte))
        return true;
    return cache.ajouter(nom, FichierListe::ligneNom(texte), erreur);
}

bool VerifListeNom(int role, const QString &nomFiche, CacheListes &cache)
{
    const QString nom = fichier(role);
    if (nom.isEmpty() || !peutEntrerDansListe(nomFiche))
        return false;
    // lireSiFichier gives nothing when there is no file, so a missing list is never created here.
    const std::optional<CacheListes::Lecture> lecture = cache.lireSiFichier(nom);
    if (!lecture || lecture->etat != CacheListes::Etat::Lue
        || estDansListe(lecture->items, nomFiche, Comparaison::SansBlancs))
        return false;
    // The caller refreshes the box only when this returns true.
    return cache.ajouter(nom, FichierListe::ligneNom(nomFiche));
}

} // namespace ListesNoms
