/*
 * Reads, writes and deletes the list files under the program's Menu folder, caching parsed items
 * by path on disk. trouver resolves a name to a path and a file state. lire compares that state
 * with the cached one and reads and parses the file only when they differ. Each change first drops
 * the cache entry, makes the file normal, writes or removes it, then hides it again. One static
 * instance, reached through cacheListes, serves the main thread.
 */
#include "CacheListes.h"

#include "FichierListe.h"

#include "platform/AttributsFichier.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/RaisonSysteme.h"
#include "platform/TravailFond.h"

#include <QFile>

#include <cerrno>

QString CacheListes::chemin(const QString &nom)
{
    return trouver(nom).chemin;
}

CheminTrouve CacheListes::trouver(const QString &nom)
{
    return trouverDansProgramme(QStringLiteral("Menu/") + nom);
}

QString CacheListes::nommer(const QString &nom, const QString &raison)
{
    return raison.isEmpty() ? QString() : QStringLiteral("%1 : %2").arg(chemin(nom), raison);
}

CacheListes::Lecture CacheListes::lire(const QString &nom)
{
    const CheminTrouve fichier = trouver(nom);
    return lire(fichier.chemin, fichier.etat);
}

std::optional<CacheListes::Lecture> CacheListes::lireSiFichier(const QString &nom)
{
    const CheminTrouve fichier = trouver(nom);
    if (!fichier.etat || !fichier.etat->ordinaire)
        return std::nullopt;
    return lire(fichier.chemin, fichier.etat);
}

CacheListes::Lecture CacheListes::lire(const QString &fichier, const std::optional<EtatFichier> &etat)
{
    // Without a state there is no file: the entry is dropped and the default Lecture, Absente, is
    // returned.
    if (!etat) {
        m_entrees.remove(fichier);
        return {};
    }
    const auto connue = m_entrees.constFind(fichier);
    // An unchanged state returns the cached items without touching the disk.
    if (connue != m_entrees.cend() && connue->etat == *etat)
        return {Etat::Lue, connue->items, {}};

    // Reading stops at FichierListe::TailleMax. On failure the entry is dropped, so the next call
    // reads the file again.
    Resultat<QByteArray> octets = lireFichier(fichier, FichierListe::TailleMax);
    if (!octets.ok()) {
        m_entrees.remove(fichier);
        return {Etat::Illisible, {}, octets.erreur.raison()};
    }
    const Entree entree{*etat, FichierListe::lire(*octets.valeur)};
    m_entrees.insert(fichier, entree);
    return {Etat::Lue, entree.items, {}};
}

bool CacheListes::ecrire(const QString &nom, const QByteArray &contenu, QString *erreur)
{
    return remplacer(chemin(nom), contenu, erreur);
}

bool CacheListes::ajouter(const QString &nom, const QByteArray &ligne, QString *erreur)
{
    const CheminTrouve fichier = trouver(nom);
    QByteArray avant;
    if (fichier.etat) {
        // An existing file that cannot be read stops the change, so it is never replaced by a file
        // holding only the new line.
        Resultat<QByteArray> octets = lireFichier(fichier.chemin, FichierListe::TailleMax);
        if (!octets.ok()) {
            if (erreur)
                *erreur = octets.erreur.raison();
            return false;
        }
        avant = std::move(*octets.valeur);
    }
    return remplacer(fichier.chemin, FichierListe::avecLigne(avant, ligne), erreur);
}

bool CacheListes::remplacer(const QString &fichier, const QByteArray &contenu, QString *erreur)
{
    // Dropping the entry first makes the next lire parse the file again, whether or not the write
    // succeeds.
    m_entrees.remove(fichier);
    rendreNormal(fichier);
    const bool ecrit = ecrireFichierAtomique(fichier, contenu, erreur);
    // The file is hidden again even after a failed write.
    cacher(fichier);
    return ecrit;
}

bool CacheListes::supprimer(const QString &nom, QString *erreur)
{
    const QString fichier = chemin(nom);
    m_entrees.remove(fichier);
    QFile f(fichier);
    // A missing file counts as already deleted.
    if (!f.exists())
        return true;
    rendreNormal(fichier);
    // errno is cleared so that raisonSysteme sees only what the removal set.
    errno = 0;
    if (f.remove())
        return true;
    if (erreur)
        *erreur = raisonSysteme(errno, f.error());
    // The removal failed and the file remains, so it is hidden again.
    cacher(fichier);
    return false;
}

CacheListes &cacheListes()
{
    // Its entries are kept without a lock.
    Q_ASSERT(TravailFond::surFilPrincipal());
    // Created on first call and kept for the life of the program.
    static CacheListes cache;
    return cache;
}
