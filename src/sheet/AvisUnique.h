#pragma once

#include <QString>

// A failure that every later attempt of the run would repeat (a pick-list file, the settings file
// that cannot be written): the user hears of the first one, the later ones go to the log.
class AvisUnique
{
public:
    // `sujet` begins each line of the log.
    explicit AvisUnique(const char *sujet)
        : m_sujet(sujet)
    {}

    // True for the first failure of the run, which the caller shows; a later one is logged here.
    [[nodiscard]] bool premier(const QString &raison);

private:
    const char *m_sujet;
    bool m_dit = false;
};
