#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

// The expanded text of an archive database, in Windows-1252: one record per line, lines ended by
// CR LF only. Each record's own CR sits inside its quotes, so a lone CR never ends a line. An old
// database may also hold lines that are not records ("Version 7 ...").
namespace TexteArchive {

// The lines of a text in order, one at a time, without their CR LF. A last line without CR LF
// still counts; the end of a text ending in CR LF is no line.
class Lecteur
{
public:
    explicit Lecteur(QByteArrayView texte) : m_reste(texte) {}
    bool suivante(QByteArrayView *ligne);

private:
    QByteArrayView m_reste;
    bool m_fini = false;
};

// The record a line holds, as the product's item reader takes it: for a line that opens with a
// double quote, what lies between it and the next double quote (the record's CR included; to the
// end of the line when no quote closes it); any other line whole.
QByteArrayView element(QByteArrayView ligne);

// The fields of a record as the browser reads them: ";" moves to the next field, CR ends the
// record, what lies past the last field is dropped, fields the record lacks are empty. Records of
// the archive writer fill f0 to f55 and leave f56 empty.
inline constexpr int NombreChampsLus = 57;
std::array<QString, NombreChampsLus> champs(QByteArrayView element);

// The text with the line appended. A text whose last line lacks its CR LF gets one first, so the
// new record never runs into the line before it.
QByteArray ajouterLigne(QByteArray texte, QByteArrayView ligne);

} // namespace TexteArchive
