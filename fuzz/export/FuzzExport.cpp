// Both exports on any database text: the records they take, every CSV line, and each record's
// workbook key and cells (a heat input always a finite number), without reading past the input.
// The CSV file is made in pieces of a line each, and in pieces of a few lines: the bytes are the
// same.
#include "archive/TexteArchive.h"
#include "export/BaseExportee.h"
#include "export/ColonnesXLS.h"
#include "export/ExportCsv.h"
#include "export/FiltreDoublonsXLS.h"
#include "export/ValeursXLS.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray texte(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const BaseExportee base(texte);
    // A record has 56 fields, so at least 55 bytes; each gives one CSV line.
    if (base.enregistrements().size() * 55 > texte.size())
        std::abort();
    for (const QString &separateur : {QStringLiteral(";"), QStringLiteral(" | ")}) {
        const QByteArray fichier = ExportCsv::texteCsv(texte, separateur, Langue::Fr, 0);
        // No record holds a CR or a LF: one line each, the pieces cut where BaseExportee sees lines.
        if (fichier.count("\r\n") != base.enregistrements().size() + 1
            || ExportCsv::texteCsv(texte, separateur, Langue::Fr, 64) != fichier)
            std::abort();
    }
    FiltreDoublonsXLS filtre(OptionsXLS::toutesCochees());
    QByteArray tampon;
    for (QByteArrayView e : base.enregistrements()) {
        TexteArchive::Decoupage champs(e);
        filtre.garder(champs);
        for (const ColonnesXLS::Colonne &c : ColonnesXLS::colonnes()) {
            if (c.valeur == ColonnesXLS::Valeur::Energie) {
                // A cell holds a number a workbook can: never an infinity.
                if (const std::optional<double> energie = ValeursXLS::energie(champs);
                    energie && !std::isfinite(*energie))
                    std::abort();
            } else if (ValeursXLS::texte(c, champs, tampon).size() > 2 * e.size() + 1)
                std::abort();
        }
    }
    return 0;
}
