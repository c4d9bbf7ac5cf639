#pragma once

#include "EnregistrementArchive.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <vector>

struct FicheParametres;

// Whether a database already holds the welding conditions of the sheet about to be archived. A
// stored line (double quotes removed) is a duplicate of the new record when every field is equal
// except burnback, pre-gas and post-gas (never compared), the four arc-on fields when the sheet's
// arc-on time is "0", the four arc-off fields when its arc-off time is "0", and any "_" in fields
// 0 to 48 (a standard typed with "_" for blanks matches one typed without). Case counts; fields 49
// to 55 and the final CR are compared as they stand; lines beginning "Version 3" to "Version 9"
// are never duplicates.
class DoublonArchive
{
public:
    explicit DoublonArchive(const FicheParametres &fiche);
    DoublonArchive(const EnregistrementArchive &nouveau, bool sansArcOn, bool sansArcOff);

    bool estDoublon(QByteArrayView ligne) const;

    // Whether any line of the database text is a duplicate.
    bool trouveDans(QByteArrayView texte) const;

private:
    static constexpr std::size_t N = EnregistrementArchive::NombreChamps;

    // Where the reading of a stored line stands: the field being read and how much of the
    // expected field it has matched.
    struct Etat
    {
        std::int32_t champ = 0;
        std::int32_t lus = 0;
    };

    // Reads one byte of a stored line by the field rules; false when the line is no duplicate.
    bool lire(char c, Etat &e) const;
    bool fini(Etat e) const;

    std::array<QByteArray, N> m_champs; // in Windows-1252, "_" already removed from 0 to 48
    std::array<bool, N> m_ignore{};
    // The new record's line as the archive writes it (without its CR LF), where the stored line
    // of the same conditions lies byte for byte; where the reading stands after each of its
    // bytes; where each field begins in it.
    QByteArray m_ligne;
    std::vector<Etat> m_etats;
    std::array<qsizetype, N> m_debuts{};
};
