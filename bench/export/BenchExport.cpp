// The two exports of a large database, each next to the work it cannot avoid: the workbook of
// 65,529 records (the most it takes) next to a bare libxlsxwriter loop writing the same strings
// with the same formats, and the CSV file of 100,000 records next to only reading and inflating
// the database. Each should cost at most half as much again as its floor. The CSV is also set next
// to inflating plus writing a file of its size, and the write alone is printed.
#include "FicheArchivee.h"
#include "Mesures.h"
#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "export/BaseExportee.h"
#include "export/ColonnesXLS.h"
#include "export/CreerXLS.h"
#include "export/ExportCsv.h"
#include "export/TextesExport.h"
#include "export/ValeursXLS.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"
#include "sheet/NomsChamps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

namespace {

// Sheets that differ as real ones do, each one distinct, so every record gives a workbook row.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::DiametreFil] = QStringList{"0.8", "1.0", "1.2", "1.6"}[n % 4];
    f.comboMAG[ChampMAG::Epaisseur1] = QString::number(1 + n % 7) + QStringLiteral(".0");
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    f.comboMAG[ChampMAG::valeurParamSpecif(1)] = QString::number(n);
    return f;
}

// The cells the export writes, computed beforehand: text or number, row by row.
using Cellule = std::variant<std::string, double, std::monostate>;

std::vector<std::vector<Cellule>> cellulesDuClasseur(const BaseExportee &base)
{
    std::vector<std::vector<Cellule>> lignes;
    QByteArray tampon;
    int numero = 0;
    for (QByteArrayView e : base.enregistrements()) {
        TexteArchive::Decoupage champs(e);
        std::vector<Cellule> ligne{QByteArray::number(++numero).rightJustified(5, '0').toStdString()};
        for (const ColonnesXLS::Colonne &c : ColonnesXLS::colonnes()) {
            if (c.valeur != ColonnesXLS::Valeur::Energie)
                ligne.emplace_back(Cp1252::decode(ValeursXLS::texte(c, champs, tampon)).toStdString());
            else if (const auto energie = ValeursXLS::energie(champs))
                ligne.emplace_back(*energie);
            else
                ligne.emplace_back(std::monostate());
        }
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

// The floor: the library alone, the same cells and formats, in constant-memory mode.
void boucleNue(const QString &chemin, const QString &dossier, const std::vector<std::vector<Cellule>> &lignes)
{
    const QByteArray nom = QFile::encodeName(chemin);
    QByteArray travail = QFile::encodeName(dossier);
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = travail.data();
    lxw_workbook *classeur = workbook_new_opt(nom.constData(), &options);
    lxw_worksheet *feuille = workbook_add_worksheet(classeur, "Base de données PA");
    lxw_format *formats[2][2];
    for (int bande = 0; bande < 2; ++bande) {
        for (int energie = 0; energie < 2; ++energie) {
            lxw_format *f = workbook_add_format(classeur);
            format_set_border(f, LXW_BORDER_THIN);
            format_set_num_format(f, energie ? "0.00" : "@");
            if (bande) {
                format_set_pattern(f, LXW_PATTERN_SOLID);
                format_set_bg_color(f, 0xC0C0C0);
            }
            formats[bande][energie] = f;
        }
    }
    for (std::size_t r = 0; r < lignes.size(); ++r) {
        const int bande = r % 2;
        for (std::size_t c = 0; c < lignes[r].size(); ++c) {
            const Cellule &cellule = lignes[r][c];
            if (const auto *t = std::get_if<std::string>(&cellule))
                worksheet_write_string(feuille, lxw_row_t(r + 1), lxw_col_t(c), t->c_str(), formats[bande][0]);
            else if (const auto *n = std::get_if<double>(&cellule))
                worksheet_write_number(feuille, lxw_row_t(r + 1), lxw_col_t(c), *n, formats[bande][1]);
            else
                worksheet_write_blank(feuille, lxw_row_t(r + 1), lxw_col_t(c), formats[bande][1]);
        }
    }
    if (workbook_close(classeur) != LXW_NO_ERROR)
        std::abort();
}

void classeur(const QTemporaryDir &dossier, int essais)
{
    const int records = int(TextesExport::PlafondXLS);
    const QString base = dossier.filePath(QStringLiteral("ArchivePA.trvd"));
    const QByteArray texte = texteBase(records, fiche);
    if (!FichierCompresse::ecrire(base, texte))
        std::abort();
    const auto lignes = cellulesDuClasseur(BaseExportee(texte));
    std::vector<double> nue;
    std::vector<double> export_;
    qsizetype ecrites = 0;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        boucleNue(dossier.filePath(QStringLiteral("nue.xlsx")), dossier.path(), lignes);
        nue.push_back(millisecondes(chrono));

        chrono.start();
        const Resultat<BaseExportee> lue = lireBaseExportee(base);
        const Resultat<qsizetype> r =
            CreerXLS(dossier.filePath(QStringLiteral("export.xlsx")), lue.valeur->enregistrements(),
                     {QStringLiteral("Fr"), QStringLiteral("Base de données PA")});
        export_.push_back(millisecondes(chrono));
        if (!r.ok())
            std::abort();
        ecrites = *r.valeur;
    }
    const double n = mediane(nue);
    const double e = mediane(export_);
    std::printf("Workbook, %d records (%lld rows of 50 columns), medians of %d alternating runs:\n", records,
                static_cast<long long>(ecrites), essais);
    std::printf("  bare libxlsxwriter loop %9.1f ms   export %9.1f ms   x%.2f\n", n, e, e / n);
}

void csv(const QTemporaryDir &dossier, int essais)
{
    const int records = 100000;
    const QString base = dossier.filePath(QStringLiteral("ArchivePB.trvd"));
    const QString cible = dossier.filePath(QStringLiteral("export.csv"));
    const QByteArray texte = texteBase(records, fiche);
    if (!FichierCompresse::ecrire(base, texte))
        std::abort();
    std::vector<double> inflation;
    std::vector<double> ecriture;
    std::vector<double> export_;
    QByteArray fichier;
    for (int essai = 0; essai < essais; ++essai) {
        QElapsedTimer chrono;
        chrono.start();
        if (!FichierCompresse::lire(base))
            std::abort();
        inflation.push_back(millisecondes(chrono));

        chrono.start();
        if (ExportCsv::exporterCsv(base, cible, QStringLiteral(";"), QStringLiteral("Fr")))
            std::abort();
        export_.push_back(millisecondes(chrono));

        // What the export cannot avoid besides the inflation: writing a file that size.
        fichier = QByteArray(QFileInfo(cible).size(), 'x');
        chrono.start();
        if (!ecrireFichierAtomique(dossier.filePath(QStringLiteral("seul.csv")), fichier))
            std::abort();
        ecriture.push_back(millisecondes(chrono));
    }
    const double i = mediane(inflation);
    const double w = mediane(ecriture);
    const double e = mediane(export_);
    std::printf("CSV, %d records (%.1f MB of text, %.1f MB of CSV), medians of %d alternating runs:\n", records,
                double(texte.size()) / 1e6, double(fichier.size()) / 1e6, essais);
    std::printf("  read and inflate %9.1f ms   export %9.1f ms   x%.2f\n", i, e, e / i);
    std::printf("  read and inflate, then write a file that size %9.1f ms   export x%.2f of that\n", i + w,
                e / (i + w));
    // Each file the product replaces is written whole and flushed before it takes the old one's
    // place: that write alone bounds how near the export can come to inflating.
    std::printf("  only write a file that size, atomically and flushed %9.1f ms   x%.2f of inflating\n", w, w / i);
}

} // namespace

int main()
{
    const QTemporaryDir dossier;
    classeur(dossier, 5);
    csv(dossier, 9);
    return 0;
}
