/*
 * Holds an existing file from construction to destruction. On Windows it opens the file sharing
 * nothing; elsewhere it takes an exclusive non-blocking flock on a descriptor opened through
 * FichierOrdinaire. A refusal by another holder sets m_refuse, any other failure fills m_erreur,
 * and success keeps the handle or descriptor in m_poignee.
 */
#include "VerrouFichier.h"

#include "Chemins.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "OuvertureOrdinaire.h"
#include "RaisonSysteme.h"

#include <cerrno>
#include <sys/file.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

VerrouFichier::VerrouFichier(const QString &chemin)
{
    const std::wstring nom = cheminNatif(chemin).toStdWString();
    HANDLE h = CreateFileW(nom.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD erreur = GetLastError();
        // Only sharing and lock violations mean another opener holds the file; a missing file or
        // path becomes FichierAbsent, and anything else a read error.
        m_refuse = erreur == ERROR_SHARING_VIOLATION || erreur == ERROR_LOCK_VIOLATION;
        if (!m_refuse)
            m_erreur = erreur == ERROR_FILE_NOT_FOUND || erreur == ERROR_PATH_NOT_FOUND
                ? Erreur::fichierAbsent(cheminNatif(chemin))
                : Erreur::lecture(cheminNatif(chemin), {});
        return;
    }
    m_poignee = reinterpret_cast<qintptr>(h);
}

VerrouFichier::~VerrouFichier()
{
    if (m_poignee != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_poignee));
}

#else

VerrouFichier::VerrouFichier(const QString &chemin)
{
    const QString natif = cheminNatif(chemin);
    Resultat<FichierOrdinaire> ouvert = FichierOrdinaire::ouvrir(natif);
    if (!ouvert.ok()) {
        m_erreur = ouvert.erreur;
        return;
    }
    if (::flock(ouvert.valeur->descripteur(), LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK is the one errno that means another holder; any other errno is reported as a
        // read error with its system reason.
        m_refuse = errno == EWOULDBLOCK;
        if (!m_refuse)
            m_erreur = Erreur::lecture(natif, raisonSysteme(errno));
        return;
    }
    // The descriptor is taken out of ouvert with ceder(), and the lock lasts as long as it stays
    // open.
    m_poignee = ouvert.valeur->ceder();
}

VerrouFichier::~VerrouFichier()
{
    if (m_poignee != -1)
        ::close(int(m_poignee)); // closing releases the lock
}

#endif

bool VerrouFichier::tenu() const
{
    return m_poignee != -1;
}
