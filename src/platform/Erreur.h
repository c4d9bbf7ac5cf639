#pragma once

#include "Langue.h"

#include <QString>

#include <optional>
#include <utility>

// How new code reports a failure: one value holding what went wrong (the cause, for callers and
// tests to branch on), the detail (usually the file concerned, or the system's reason) and the
// message in both interface languages. A default Erreur means success. The windows show
// message(str_Language); nothing is reported through out-parameters, exceptions or bare enums.
// A failure is never dropped unread: a call whose Erreur or Resultat is thrown away draws the
// compiler's warning, an error in the project's builds ((void) says it is dropped on purpose).
class [[nodiscard]] Erreur
{
public:
    enum class Cause {
        Aucune,
        FichierAbsent,      // the file or folder does not exist
        FichierIllisible,   // it exists but cannot be opened or read
        FichierEndommage,   // its content is not what it should be
        FichierEnUsage,     // another program holds it
        EcritureImpossible, // a file cannot be written or replaced
        Refus,              // the command refuses the request (same file twice, nothing to do ...)
        TropGrand,          // sound, but larger than the format or this machine's memory can take
    };

    Erreur() = default;
    // fr and en may hold "%1", replaced by the detail.
    Erreur(Cause cause, QString fr, QString en, QString detail = {})
        // clang-format off
        : m_cause(cause), m_fr(std::move(fr)), m_en(std::move(en)), m_detail(std::move(detail))
    {
    }
    // clang-format on

    Cause cause() const { return m_cause; }
    const QString &detail() const { return m_detail; }
    // The system's reason alone, where one was given (lecture, ecriture); the detail then names
    // the file as well.
    const QString &raison() const { return m_raison; }
    bool estErreur() const { return m_cause != Cause::Aucune; }
    explicit operator bool() const { return estErreur(); }

    // A message already put together (it quotes a file's name or another failure's message, in
    // which a "%1" is the name's own): shown as it stands, the detail naming the file for callers.
    static Erreur telleQuelle(Cause cause, QString fr, QString en, QString detail = {});

    // The message in the interface language: English for En, French otherwise.
    QString message(Langue langue) const;

    // The usual messages, naming the file and, where the system gave one, its reason.
    static Erreur fichierAbsent(const QString &chemin);
    static Erreur lecture(const QString &chemin, const QString &raison, Cause cause = Cause::FichierIllisible);
    static Erreur endommage(const QString &chemin);
    static Erreur enUsage(const QString &chemin);
    static Erreur ecriture(const QString &chemin, const QString &raison);
    // The system refused the memory a command needed to work on the file (TropGrand): nothing
    // was changed.
    static Erreur memoireRefusee(const QString &chemin);

private:
    Cause m_cause = Cause::Aucune;
    QString m_fr;
    QString m_en;
    QString m_detail;
    QString m_raison;
    bool m_telleQuelle = false;
};

// A value or the reason there is none.
template <typename T>
struct [[nodiscard]] Resultat
{
    std::optional<T> valeur;
    Erreur erreur;

    // clang-format off
    Resultat(T v) : valeur(std::move(v)) {}
    Resultat(Erreur e) : erreur(std::move(e)) {}
    // clang-format on
    bool ok() const { return valeur.has_value(); }
};
