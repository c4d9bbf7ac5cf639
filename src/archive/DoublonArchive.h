#pragma once

#include "EnregistrementArchive.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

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
    std::array<QByteArray, N> m_champs; // in Windows-1252, "_" already removed from 0 to 48
    std::array<bool, N> m_ignore{};
};
