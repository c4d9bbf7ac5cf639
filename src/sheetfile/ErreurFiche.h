#pragma once

#include "platform/Erreur.h"
#include "platform/Langue.h"

#include <QString>

// Why a sheet file, a working file or the working folder could not be read or written. The
// windows show message(langue) in a message box that also names the file.
class ErreurFiche
{
public:
    enum class Cause {
        Aucune,
        FichierIllisible,   // the file cannot be opened or read (detail: the system's reason)
        FichierEndommage,   // not a sheet file, or a damaged one
        BlocTropGrand,      // a data block above BlocDonnees::TailleMax
        NomRefuse,          // a member name that is no bare file name (detail: the name)
        MembreVide,         // a working file of no bytes cannot be packed (detail: the name)
        MembreIllisible,    // a working file to pack cannot be read (detail: the name)
        DossierTempAbsent,  // the folder to pack is missing (detail: its path)
        EcritureImpossible, // a file cannot be written (detail: the system's reason)
        DossierTravail,     // no working folder can be made for the run (the platform's reason)
        MemoireRefusee,     // the system refused the memory the reading needed (nothing changed)
    };

    ErreurFiche() = default;
    ErreurFiche(Cause cause, const QString &detail = {})
        : m_cause(cause)
        , m_detail(detail)
    {}

    // A file the platform layer refused to read: too large is a damaged sheet; anything else (not
    // a regular file, a system error) is shown with the platform's own message, which names the
    // file and the reason.
    static ErreurFiche lecture(const Erreur &raison);
    // No working folder could be made: shown with the platform's message, which names each place
    // tried and the reason.
    static ErreurFiche travail(const Erreur &raison);
    // The system refused the memory that working on the file needed: shown as every command that
    // meets refused memory says it (Erreur::memoireRefusee), naming the file.
    static ErreurFiche memoire(const QString &chemin);

    Cause cause() const { return m_cause; }
    const QString &detail() const { return m_detail; }
    bool estErreur() const { return m_cause != Cause::Aucune; }

    // The reason in the interface language: English for En, French otherwise.
    QString message(Langue langue) const;

    // Stores the error where the caller asked for it; always returns false, for `return`.
    static bool signaler(ErreurFiche *destination, Cause cause, const QString &detail = {});

private:
    Cause m_cause = Cause::Aucune;
    QString m_detail;
    Erreur m_raison;
};
