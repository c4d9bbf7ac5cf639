#pragma once

#include "OptionsXLS.h"

#include "archive/TexteArchive.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>

#include <unordered_set>

// The rows of the workbook: a record gives a row when its key (the cells of the switched-on
// columns, in the order of the columns, joined by ";") is not empty and no earlier record had the
// same key, compared exactly (letter case counts, nothing trimmed). So the workbook holds each
// combination of the exported columns once, where it first occurs in the database.
class FiltreDoublonsXLS
{
public:
    explicit FiltreDoublonsXLS(const OptionsXLS::Etats &interrupteurs);

    // Records are given in the order of the database.
    bool garder(TexteArchive::Decoupage &champs);

private:
    QByteArray cle(TexteArchive::Decoupage &champs);

    // Qt's own set asks for memory inside calls that may not throw, so that the system refusing it
    // there would end the program: the standard library's throws, for the export to say it.
    struct Hachage
    {
        std::size_t operator()(const QByteArray &octets) const { return qHash(octets, QHashSeed::globalSeed()); }
    };

    QList<int> m_champs; // the fields of the key, in order
    std::unordered_set<QByteArray, Hachage> m_cles;
    QByteArray m_tampon;
};
