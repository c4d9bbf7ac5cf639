/*
 * Turns an errno code, or failing that a Qt file error, into a short reason in the interface
 * language. Each phrase is a French and English pair, picked by the current language when it is
 * asked for. The errno table is searched first, then ResourceError, then a numbered message for
 * any other code. After that comes the Qt table, and last a generic phrase.
 */
#include "RaisonSysteme.h"

#include "LangueInterface.h"

#include <array>
#include <cerrno>

namespace {

struct Mots
{
    const char16_t *fr;
    const char16_t *en;
};

constexpr Mots kDisquePlein = {u"disque plein", u"disk full"};
constexpr Mots kAccesRefuse = {u"accès refusé", u"access denied"};
constexpr Mots kIntrouvable = {u"fichier introuvable", u"file not found"};
constexpr Mots kEnUsage = {u"fichier en cours d'utilisation", u"file in use"};
constexpr Mots kTropDeFichiers = {u"trop de fichiers ouverts", u"too many open files"};
constexpr Mots kLectureSeule = {u"fichier en lecture seule", u"read-only file"};

struct Code
{
    int code;
    Mots mots;
};

// Codes that share a phrase reuse one Mots; EDQUOT and ETXTBSY are listed only where the platform
// defines them.
const Code kCodes[] = {
    {ENOSPC, kDisquePlein},
#ifdef EDQUOT
    {EDQUOT, kDisquePlein},
#endif
    {EACCES, kAccesRefuse},
    {EPERM, kAccesRefuse},
    // The volume refuses every write, whoever asks: not a right the user lacks.
    {EROFS, {u"système de fichiers en lecture seule", u"read-only file system"}},
    {ENOENT, kIntrouvable},
    {ENOTDIR, kIntrouvable},
    {EISDIR, {u"le chemin désigne un dossier", u"the path is a folder"}},
    {EEXIST, {u"le fichier existe déjà", u"the file already exists"}},
    {ENAMETOOLONG, {u"nom trop long", u"name too long"}},
    {EFBIG, {u"fichier trop gros", u"file too large"}},
    {EIO, {u"erreur d'entrée-sortie du disque", u"disk input/output error"}},
    {ENOMEM, {u"mémoire insuffisante", u"out of memory"}},
    {EBUSY, kEnUsage},
#ifdef ETXTBSY
    {ETXTBSY, kEnUsage},
#endif
    {EMFILE, kTropDeFichiers},
    {ENFILE, kTropDeFichiers},
};

// When the system gave no code, what Qt's device tells of the failure.
struct ErreurQt
{
    QFileDevice::FileError erreur;
    Mots mots;
};

// Consulted only when the system gave no code.
constexpr std::array<ErreurQt, 7> kErreursQt = {{
    {QFileDevice::ResourceError, kDisquePlein},
    {QFileDevice::PermissionsError, kAccesRefuse},
    {QFileDevice::ReadError, {u"erreur de lecture", u"read error"}},
    {QFileDevice::WriteError, {u"erreur d'écriture", u"write error"}},
    {QFileDevice::OpenError, {u"ouverture impossible", u"cannot open the file"}},
    {QFileDevice::RenameError, {u"remplacement impossible", u"cannot replace the file"}},
    {QFileDevice::RemoveError, {u"suppression impossible", u"cannot delete the file"}},
}};

QString dans(const Mots &m)
{
    return LangueInterface::choisir(QString::fromUtf16(m.fr), QString::fromUtf16(m.en));
}

} // namespace

QString raisonSysteme(int codeSysteme, QFileDevice::FileError erreur)
{
    for (const Code &c : kCodes) {
        // A zero code matches no entry, so an unknown or absent errno falls through to the checks
        // below.
        if (codeSysteme != 0 && c.code == codeSysteme)
            return dans(c.mots);
    }
    // A ResourceError with a code the table lacks still reads as a full disk, ahead of the
    // numbered message.
    if (erreur == QFileDevice::ResourceError)
        return dans(kDisquePlein);
    // For example, code 9999 with a WriteError gives "erreur du système n° 9999" in French; the Qt
    // error is not looked at then.
    if (codeSysteme != 0)
        return dans({u"erreur du système n° %1", u"system error %1"}).arg(codeSysteme);
    for (const ErreurQt &e : kErreursQt) {
        if (e.erreur == erreur)
            return dans(e.mots);
    }
    // Reached with code 0 and a Qt error outside the table, such as NoError.
    return dans({u"erreur inconnue du système", u"unknown system error"});
}

QString raisonLectureSeule()
{
    return dans(kLectureSeule);
}

QString raisonPasUnFichier()
{
    return dans({u"ce n'est pas un fichier", u"it is not a file"});
}
