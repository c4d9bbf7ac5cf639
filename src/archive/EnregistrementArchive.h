#pragma once

#include <QByteArray>
#include <QString>

#include <array>

struct FicheParametres;

// One archived sheet: the 56 fields of its welding conditions, in the order every reader of the
// databases counts them. An empty field is "#". A record is written as one line of the database
// text: a double quote, the fields joined by ";", CR, a double quote, CR LF; the lone CR belongs
// to the record, since lines end only at CR LF. The format has no escape, so a field never holds
// ";", a double quote, CR or LF.
class EnregistrementArchive
{
public:
    static constexpr int NombreChamps = 56;
    static constexpr int ChampVitesse = 17;

    static EnregistrementArchive depuisFiche(const FicheParametres &fiche);

    const QString &champ(int i) const { return m_champs[std::size_t(i)]; }

    // The fields joined by ";" and ended by CR, in Windows-1252: what the duplicate test compares.
    QByteArray texte() const;

    // The line of the database text that holds the record.
    QByteArray ligne() const;

private:
    std::array<QString, NombreChamps> m_champs;
};

// A sheet text made fit for a field: ";", double quote, CR and LF become blanks, which cannot
// break the line; an empty text is "#".
QString champArchive(QString texte);

// The travel speed in mm/s as records hold it, from the speed as typed (decimal comma) and its
// unit. "mm/s" keeps the text with "." for ","; "cm/min" and "m/min" are converted and cut, not
// rounded, to one decimal (45 cm/min gives "7.5", 50 cm/min "8.3", 60 cm/min "10"). An unknown
// unit, or a converted speed that is not a number, gives "#".
QString vitesseArchive(const QString &vitesse, const QString &unite);
