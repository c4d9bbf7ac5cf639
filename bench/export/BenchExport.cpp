// The two exports of a large database, each next to the work it cannot avoid: the workbook of
// 65,529 records (the most it takes) next to a bare libxlsxwriter loop writing the same strings
// with the same formats, at most half as much again; and the CSV file of 100,000 records next to
// reading and inflating the database with the fastest inflater of the machine (PlancherBase) and
// writing a file of the CSV's size atomically, at most 1.3 times that.
#include "Alternance.h"
#include "FicheArchivee.h"
#include "PlancherBase.h"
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
#include "sheetmodel/NomsChamps.h"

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
    qsizetype ecrites = 0;
    const Comparaison c = alterner(
        essais,
        [&] {
            const Resultat<BaseExportee> lue = lireBaseExportee(base);
            const Resultat<qsizetype> r =
                CreerXLS(dossier.filePath(QStringLiteral("export.xlsx")), lue.valeur->enregistrements(),
                         {Langue::Fr, QStringLiteral("Base de données PA")});
            if (!r.ok())
                std::abort();
            ecrites = *r.valeur;
        },
        [&] { boucleNue(dossier.filePath(QStringLiteral("nue.xlsx")), dossier.path(), lignes); });
    std::printf("Workbook, %d records, against a bare libxlsxwriter loop writing the same cells, medians of %d "
                "alternating runs:\n",
                records, essais);
    const QByteArray titre = "workbook, " + QByteArray::number(ecrites) + " rows of 50 columns";
    imprimerComparaison(titre.constData(), c, 1.5);
}

// The floor of the CSV export: reading and inflating the database into the memory of its last
// turn, as the product's text finds the memory the allocator kept from its last export, then
// writing a file of the export's size as every file the program replaces is written, whole and
// synced before it takes the old one's place.
void csv(const QTemporaryDir &dossier, int essais)
{
    const int records = 100000;
    const QString base = dossier.filePath(QStringLiteral("ArchivePB.trvd"));
    const QString cible = dossier.filePath(QStringLiteral("export.csv"));
    const QByteArray texte = texteBase(records, fiche);
    if (!FichierCompresse::ecrire(base, texte))
        std::abort();
    const auto exporter = [&] {
        if (ExportCsv::exporterCsv(base, cible, QStringLiteral(";"), Langue::Fr))
            std::abort();
    };
    exporter();
    const QByteArray fichier(QFileInfo(cible).size(), 'x');
    QByteArray memoire;
    const Comparaison c = alterner(essais, exporter, [&] {
        memoire = PlancherBase::lire(base, std::move(memoire));
        if (!ecrireFichierAtomique(dossier.filePath(QStringLiteral("seul.csv")), fichier))
            std::abort();
    });
    std::printf("CSV, %d records (%.1f MB of text, %.1f MB of CSV), against reading and inflating the database and "
                "writing a file that size atomically, medians of %d alternating runs:\n",
                records, double(texte.size()) / 1e6, double(fichier.size()) / 1e6, essais);
    imprimerComparaison("CSV export", c, 1.3);
}

} // namespace

int main()
{
    const QTemporaryDir dossier;
    classeur(dossier, 5);
    csv(dossier, 9);
    return 0;
}
