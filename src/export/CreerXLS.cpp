#include "CreerXLS.h"

#include "ColonnesXLS.h"
#include "FiltreDoublonsXLS.h"
#include "ValeursXLS.h"

#include "platform/Cp1252.h"
#include "platform/DossierExecution.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/MemoireRefusee.h"
#include "platform/RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QScopeGuard>
#include <QStorageInfo>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <string_view>

namespace {

using ColonnesXLS::Colonne;

// The classic 56-colour palette's entries the sheet uses; index 0 is no fill.
constexpr lxw_color_t CouleurEntete = 0x808080; // index 16
constexpr lxw_color_t CouleurBande = 0xC0C0C0;  // index 15
constexpr double HauteurEntete = 30;            // points: the header's two lines
// A column is as wide as its longest line and the room of the filter's button.
constexpr int MargeLargeur = 2;

// The library reports memory the system refused by its return values and writes nothing more of
// the cell or part concerned: a workbook short of cells must not be taken for a whole one. It is
// said as the rest of the program's memory refusals are, by the exception they throw.
void memoireBibliotheque(lxw_error erreur)
{
    if (erreur == LXW_ERROR_MEMORY_MALLOC_FAILED)
        throw std::bad_alloc();
}

template <typename T>
T *allouee(T *objet)
{
    if (!objet)
        throw std::bad_alloc();
    return objet;
}

// Where the system refuses it memory while it makes a worksheet or packs the workbook, the library
// ends the program, not only the workbook (it frees parts it never made). So it starts each of
// those steps only once room for them has been found and given back to it, far more than they
// take.
constexpr std::size_t PlaceBibliotheque = std::size_t(16) << 20;

void placePourLaBibliotheque()
{
    void *place = std::malloc(PlaceBibliotheque);
    if (!place)
        throw std::bad_alloc();
    std::free(place);
}

// The formats of the written cells (FormatCellule): thin borders on the four edges and the text
// format; the header's fill and its two lines; a record row's band; the heat input's "0.00".
class FormatCellule
{
public:
    explicit FormatCellule(lxw_workbook *classeur)
    {
        m_entete = nouveau(classeur, "@", CouleurEntete);
        format_set_text_wrap(m_entete);
        format_set_align(m_entete, LXW_ALIGN_VERTICAL_TOP);
        for (bool bande : {false, true}) {
            const lxw_color_t fond = bande ? CouleurBande : LXW_COLOR_UNSET;
            m_texte[bande] = nouveau(classeur, "@", fond);
            m_energie[bande] = nouveau(classeur, "0.00", fond);
        }
    }

    lxw_format *entete() const { return m_entete; }
    lxw_format *texte(bool bande) const { return m_texte[bande]; }
    lxw_format *energie(bool bande) const { return m_energie[bande]; }

private:
    static lxw_format *nouveau(lxw_workbook *classeur, const char *nombre, lxw_color_t fond)
    {
        lxw_format *f = allouee(workbook_add_format(classeur));
        format_set_border(f, LXW_BORDER_THIN);
        format_set_num_format(f, nombre);
        if (fond != LXW_COLOR_UNSET) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, fond);
        }
        return f;
    }

    lxw_format *m_entete;
    std::array<lxw_format *, 2> m_texte{};
    std::array<lxw_format *, 2> m_energie{};
};

// A NUL in a cell, written as the library writes the other control characters.
constexpr std::string_view NulEchappe = "_x0000_";

// The UTF-8 form of each Windows-1252 byte from 0x80 on.
const std::array<std::string, 128> &utf8Haut()
{
    static const std::array<std::string, 128> table = [] {
        std::array<std::string, 128> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t[std::size_t(b - 0x80)] = Cp1252::decode(QByteArray(1, char(b))).toStdString();
        return t;
    }();
    return table;
}

// The sheet being written: cells in row order, and the longest line of each column.
class Feuille
{
public:
    explicit Feuille(lxw_worksheet *feuille)
        : m_feuille(feuille)
    {}

    void texte(int ligne, int colonne, QByteArrayView cp1252, lxw_format *format)
    {
        m_utf8.clear();
        const auto &haut = utf8Haut();
        for (char c : cp1252) {
            const auto b = static_cast<unsigned char>(c);
            if (b == 0)
                m_utf8 += NulEchappe; // the library takes a C string, which a NUL would end
            else if (b < 0x80)
                m_utf8 += c;
            else
                m_utf8 += haut[b - 0x80];
        }
        memoireBibliotheque(
            worksheet_write_string(m_feuille, lxw_row_t(ligne), lxw_col_t(colonne), m_utf8.c_str(), format));
        mesurer(colonne, int(cp1252.size()));
    }

    void hauteurEntete(double points) { memoireBibliotheque(worksheet_set_row(m_feuille, 0, points, nullptr)); }
    lxw_worksheet *feuille() const { return m_feuille; }

    void entete(int colonne, const QString &texte, lxw_format *format)
    {
        if (texte.isEmpty()) {
            memoireBibliotheque(worksheet_write_blank(m_feuille, 0, lxw_col_t(colonne), format));
            return;
        }
        memoireBibliotheque(
            worksheet_write_string(m_feuille, 0, lxw_col_t(colonne), texte.toUtf8().constData(), format));
        for (const QString &l : texte.split(u'\n'))
            mesurer(colonne, int(l.size()));
    }

    void nombre(int ligne, int colonne, double valeur, lxw_format *format)
    {
        memoireBibliotheque(worksheet_write_number(m_feuille, lxw_row_t(ligne), lxw_col_t(colonne), valeur, format));
        mesurer(colonne, int(QByteArray::number(valeur, 'f', 2).size()));
    }

    void vide(int ligne, int colonne, lxw_format *format)
    {
        memoireBibliotheque(worksheet_write_blank(m_feuille, lxw_row_t(ligne), lxw_col_t(colonne), format));
    }

    // Widths, the filter over the written rows and the selection.
    void terminer(int lignes)
    {
        for (qsizetype c = 0; c < m_longueurs.size(); ++c) {
            memoireBibliotheque(
                worksheet_set_column(m_feuille, lxw_col_t(c), lxw_col_t(c), m_longueurs[c] + MargeLargeur, nullptr));
        }
        memoireBibliotheque(
            worksheet_autofilter(m_feuille, 0, 0, lxw_row_t(lignes), lxw_col_t(m_longueurs.size() - 1)));
        worksheet_set_selection(m_feuille, 1, 1, 1, 1);
    }

private:
    void mesurer(int colonne, int longueur)
    {
        if (colonne >= m_longueurs.size())
            m_longueurs.resize(colonne + 1);
        m_longueurs[colonne] = std::max(m_longueurs[colonne], longueur);
    }

    lxw_worksheet *m_feuille;
    std::string m_utf8;
    QList<int> m_longueurs;
};

QString enTete(const Colonne &c, Langue langue)
{
    QStringView ligne1;
    if (langue == Langue::Fr)
        ligne1 = c.ligne1;
    else if (langue == Langue::En)
        ligne1 = c.ligne1En.isEmpty() ? c.ligne1 : c.ligne1En;
    else
        return {};
    return ligne1.toString() + u'\n' + c.ligne2.toString() + u'\n';
}

void ecrireEntete(Feuille &feuille, const FormatCellule &formats, const QList<const Colonne *> &colonnes, Langue langue)
{
    feuille.hauteurEntete(HauteurEntete);
    feuille.entete(0, ColonnesXLS::TitreNumero.toString() + QStringLiteral("\n\n"), formats.entete());
    for (qsizetype i = 0; i < colonnes.size(); ++i)
        feuille.entete(int(i + 1), enTete(*colonnes[i], langue), formats.entete());
}

void ecrireLigne(Feuille &feuille, const FormatCellule &formats, const QList<const Colonne *> &colonnes, int ligne,
                 TexteArchive::Decoupage &champs)
{
    const bool bande = ligne % 2 == 0;
    feuille.texte(ligne, 0, QByteArray::number(ligne).rightJustified(5, '0'), formats.texte(bande));
    QByteArray tampon;
    for (qsizetype i = 0; i < colonnes.size(); ++i) {
        const int colonne = int(i + 1);
        if (colonnes[i]->valeur != ColonnesXLS::Valeur::Energie) {
            feuille.texte(ligne, colonne, ValeursXLS::texte(*colonnes[i], champs, tampon), formats.texte(bande));
        } else if (const auto energie = ValeursXLS::energie(champs)) {
            feuille.nombre(ligne, colonne, *energie, formats.energie(bande));
        } else {
            feuille.vide(ligne, colonne, formats.energie(bande));
        }
    }
}

// The library tells only which of its steps failed; why is the system's, in errno.
Erreur echecBibliotheque()
{
    return Erreur(Erreur::Cause::EcritureImpossible, {}, {}, raisonSysteme(errno, QFileDevice::WriteError));
}

// Room for closing beyond twice the rows (the sheet's part assembled from them, then zipped): the
// last row, the sheet's other elements and the workbook's other parts, a few kilobytes each.
constexpr qint64 MargeFermeture = qint64(256) << 10;

// The library writes the rows, and at closing each part of the workbook, into temporary files
// without looking at what those writes return: on a disk that fills up it would zip what reached
// them and report success, a workbook short of rows or unreadable. So, before closing, the rows
// must all have reached their file, and the working folder must have room for closing; otherwise
// the reason ("disque plein").
QString avantFermeture(lxw_worksheet *feuille, const QString &dossierTravail)
{
    std::FILE *lignes = feuille->optimize_tmpfile;
    if (!lignes)
        return {};
    errno = 0;
    const bool ecrites = std::fflush(lignes) == 0 && !std::ferror(lignes);
    const int codeSysteme = errno;
    const qint64 octetsLignes = std::ftell(lignes);
    const QStorageInfo disque(dossierTravail);
    if (disque.isValid() && disque.bytesAvailable() < 2 * octetsLignes + MargeFermeture)
        return raisonSysteme(ENOSPC);
    return ecrites ? QString() : raisonSysteme(codeSysteme, QFileDevice::WriteError);
}

// Writes the workbook into a file of its own; the number of record rows, or the system's reason.
Resultat<qsizetype> ecrireClasseur(const QByteArray &chemin, const QByteArray &dossierTravail,
                                   std::span<const QByteArrayView> enregistrements, const ContexteXLS &contexte)
{
    placePourLaBibliotheque();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char *>(dossierTravail.constData());
    errno = 0;
    lxw_workbook *classeur = workbook_new_opt(chemin.constData(), &options);
    if (!classeur)
        return echecBibliotheque();
    // Closing frees the workbook; memory refused before that leaves it to this.
    bool ferme = false;
    const auto liberer = qScopeGuard([&] {
        if (!ferme)
            lxw_workbook_free(classeur);
    });
    const QByteArray nom = contexte.nomFeuille.toUtf8();
    const bool nomValide = !nom.isEmpty() && workbook_validate_sheet_name(classeur, nom.constData()) == LXW_NO_ERROR;
    Feuille feuille(allouee(workbook_add_worksheet(classeur, nomValide ? nom.constData() : nullptr)));
    const FormatCellule formats(classeur);

    QList<const Colonne *> colonnes;
    for (const Colonne &c : ColonnesXLS::colonnes()) {
        if (ColonnesXLS::visible(c, contexte.interrupteurs))
            colonnes.append(&c);
    }
    ecrireEntete(feuille, formats, colonnes, contexte.langue);
    FiltreDoublonsXLS filtre(contexte.interrupteurs);
    int ligne = 0;
    for (QByteArrayView e : enregistrements) {
        TexteArchive::Decoupage champs(e);
        if (filtre.garder(champs))
            ecrireLigne(feuille, formats, colonnes, ++ligne, champs);
    }
    feuille.terminer(ligne);
    const QString refus = avantFermeture(feuille.feuille(), QFile::decodeName(dossierTravail));
    placePourLaBibliotheque();
    errno = 0;
    ferme = true;
    const lxw_error erreur = workbook_close(classeur); // also frees the workbook, refused or not
    const int codeSysteme = errno;
    memoireBibliotheque(erreur);
    if (!refus.isEmpty())
        return Erreur(Erreur::Cause::EcritureImpossible, {}, {}, refus);
    if (erreur != LXW_NO_ERROR)
        return Erreur(Erreur::Cause::EcritureImpossible, {}, {}, raisonSysteme(codeSysteme, QFileDevice::WriteError));
    return qsizetype(ligne);
}

// A failure in the working folder: the reason, and the working file it concerns.
QString dansTravail(const QString &raison, const QString &classeur)
{
    return raison + QStringLiteral(" : ") + QDir::toNativeSeparators(classeur);
}

// Why the workbook just written cannot be read back; a file gone meanwhile has no reason of its
// own in the reading's error.
QString raisonRelecture(const Erreur &lecture)
{
    return lecture.cause() == Erreur::Cause::FichierAbsent ? raisonSysteme(ENOENT) : lecture.raison();
}

} // namespace

Resultat<qsizetype> CreerXLS(const QString &fichier, std::span<const QByteArrayView> enregistrements,
                             const ContexteXLS &contexte)
{
    return gererMemoireRefusee(fichier, [&]() -> Resultat<qsizetype> {
        // The workbook is made in the run's own folder, and so are the library's files (which it
        // names in its folder and removes at once): a start of another copy of the program
        // removes only folders of runs that ended.
        const Resultat<QString> travail = DossierExecution::nouveauFichier(QStringLiteral("Classeur.xlsx"));
        if (!travail.ok())
            return travail.erreur;
        const QString &classeur = *travail.valeur;
        const auto retirer = qScopeGuard([&classeur] { QFile::remove(classeur); });
        const Resultat<qsizetype> lignes = ecrireClasseur(
            QFile::encodeName(classeur), QFile::encodeName(QFileInfo(classeur).path()), enregistrements, contexte);
        if (!lignes.ok())
            return Erreur::ecriture(fichier, dansTravail(lignes.erreur.detail(), classeur));
        // The workbook just written here: its size is the export's own.
        const Resultat<QByteArray> octets = lireFichier(classeur, std::numeric_limits<qint64>::max());
        if (!octets.ok())
            return Erreur::ecriture(fichier, dansTravail(raisonRelecture(octets.erreur), classeur));
        QString raison;
        if (!ecrireFichierAtomique(fichier, *octets.valeur, &raison))
            return Erreur::ecriture(fichier, raison);
        return lignes;
    });
}
