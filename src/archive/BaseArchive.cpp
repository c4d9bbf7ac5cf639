/*
 * Finds, reads and rewrites the archive databases, one per position. The Positions table sets the
 * order of the database menu, the browser captions and the file names that cheminBaseArchive
 * builds. lireBaseArchive reads a file without holding it. BaseTenue takes the file's lock when it
 * is built and reads through that lock; it must be built first, its texte() checked, and only then
 * remplacer called. Both readers pass through texteBaseOrdinaire, so a file of zero bytes reads as
 * an empty text and any other content must unpack as a whole container.
 */
#include "BaseArchive.h"

#include "FichierCompresse.h"

#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QFileInfo>

// clang-format off
const std::array<BaseArchive::Position, 9> BaseArchive::Positions = {{
    {QStringLiteral("PA"), QStringLiteral("mnuAssemblagePA"), QStringLiteral("Base de données PA Position à plat"),
     QStringLiteral("Database PA Position flat")},
    {QStringLiteral("PB"), QStringLiteral("mnuAssemblagePB"),
     QStringLiteral("Base de données PB Position à Plat Angle Interieur"),
     QStringLiteral("Database PB Position Angle Flat Interior")},
    {QStringLiteral("PC"), QStringLiteral("mnuAssemblagePC"), QStringLiteral("Base de données PC Position Corniche"),
     QStringLiteral("Database PC Position Position Corniche")},
    {QStringLiteral("PD"), QStringLiteral("mnuAssemblagePD"),
     QStringLiteral("Base de données PD Position plafond angle intérieur"),
     QStringLiteral("Database PD Position ceiling internal angle")},
    {QStringLiteral("PE"), QStringLiteral("mnuAssemblagePE"),
     QStringLiteral("Base de données PE Position plafond bout à bout"),
     QStringLiteral("Database PE Position ceiling end to end")},
    {QStringLiteral("PF"), QStringLiteral("mnuAssemblagePF"), QStringLiteral("Base de données PF Position montante"),
     QStringLiteral("Database PF Rising position")},
    {QStringLiteral("PG"), QStringLiteral("mnuAssemblagePG"), QStringLiteral("Base de données PG Position descendante"),
     QStringLiteral("Database PG Downward position")},
    {QStringLiteral("HL"), QStringLiteral("mnuAssemblageHL"), QStringLiteral("Base de données HL045 Position Montante"),
     QStringLiteral("Database HL045 Rising position")},
    {QStringLiteral("JL"), QStringLiteral("mnuAssemblageJL"),
     QStringLiteral("Base de données JL045 Position Descendante"),
     QStringLiteral("Database JL045 Downward position")},
}};
// clang-format on

const BaseArchive::Position *BaseArchive::position(const QString &code)
{
    // A linear search that returns the first entry whose code equals the given one, letter case
    // included; a code that matches none of the nine gives nullptr.
    for (const Position &p : Positions) {
        if (p.code == code)
            return &p;
    }
    return nullptr;
}

std::optional<QString> BaseArchive::legendeNavigateur(const Position &position, Langue langue)
{
    if (langue == Langue::Fr)
        return position.legendeFr;
    if (langue == Langue::En)
        return position.legendeEn;
    return std::nullopt;
}

std::optional<QString> BaseArchive::messageBaseVide(Langue langue)
{
    if (langue == Langue::Fr)
        return QStringLiteral("Base de données vide");
    if (langue == Langue::En)
        return QStringLiteral("Blank Database");
    return std::nullopt;
}

QString CodePosition(const QString &positionTexte)
{
    // Here the first two characters would be "H-" or "J-", which name no database, so these
    // prefixes are mapped first. "PA Position à Plat" falls through and gives "PA"; a text shorter
    // than two characters gives itself, which position() then rejects.
    if (positionTexte.startsWith(QLatin1String("H-")))
        return QStringLiteral("HL");
    if (positionTexte.startsWith(QLatin1String("J-")))
        return QStringLiteral("JL");
    return positionTexte.left(2);
}

QString cheminBaseArchive(const QString &dossierArchive, const QString &code)
{
    // The separator is always a backslash, whatever the platform: "C:\Arch" with "PB" gives
    // "C:\Arch\ArchivePB.trvd".
    return dossierArchive + QLatin1String("\\Archive") + code + QLatin1String(".trvd");
}

std::array<bool, 9> CtrlMenuAssemblage(const QString &dossierArchive)
{
    std::array<bool, 9> presentes{};
    // Index i follows the order of Positions, so presentes[i] is the enabled state of menu item i.
    for (std::size_t i = 0; i < presentes.size(); ++i) {
        QString chemin = cheminBaseArchive(dossierArchive, BaseArchive::Positions[i].code);
        presentes[i] = ExistFichier(chemin);
    }
    return presentes;
}

namespace {

// The text of a database from the bytes of a regular file that opened for reading: an empty file
// is an empty text, anything else must be a whole container.
Resultat<QByteArray> texteBaseOrdinaire(const Resultat<QByteArray> &conteneur, const QString &chemin, qsizetype place,
                                        QByteArray memoire)
{
    // Bytes that could not be read are reported as damage to this database.
    if (!conteneur.ok())
        return Erreur::endommage(chemin);
    // An empty file is returned as an empty text and is never handed to the unpacking.
    if (conteneur.valeur->isEmpty())
        return QByteArray();
    return FichierCompresse::texteBase(*conteneur.valeur, chemin, place, std::move(memoire));
}

} // namespace

Resultat<QByteArray> lireBaseArchive(const QString &chemin, qsizetype place, QByteArray memoire)
{
    const QFileInfo info(chemin);
    // A missing file means nothing has been archived for this position yet, so it reads as an
    // empty text and is not an error.
    if (!info.exists())
        return QByteArray();
    // A path that exists but is a folder, or that cannot be read, is a read error with no reason
    // attached.
    if (!info.isFile() || !info.isReadable())
        return Erreur::lecture(chemin, {});
    return texteBaseOrdinaire(lireFichier(chemin, FichierCompresse::tailleConteneurMaximale()), chemin, place,
                              std::move(memoire));
}

BaseTenue::BaseTenue(const QString &chemin, QByteArray memoire)
    : m_chemin(chemin)
    , m_verrou(chemin)
    , m_texte([this, &memoire]() -> Resultat<QByteArray> {
        // This runs inside the member initialiser, so it relies on m_chemin and m_verrou being
        // declared before m_texte. Reordering the members would make it use a lock that is not
        // built yet. A lock held elsewhere becomes enUsage; any other error from the lock is
        // passed on as it stands.
        if (m_verrou.refuse())
            return Erreur::enUsage(m_chemin);
        if (m_verrou.erreur())
            return m_verrou.erreur();
        // Held, so it is a regular file that opened for reading: read through what holds it, with
        // no second look at it.
        return texteBaseOrdinaire(lireFichier(m_verrou, m_chemin, FichierCompresse::tailleConteneurMaximale()),
                                  m_chemin, 0, std::move(memoire));
    }())
{}

Erreur BaseTenue::remplacer(QByteArrayView texte) const
{
    QString raison;
    // On failure the write fills raison, which becomes the error's detail.
    if (!FichierCompresse::ecrire(m_chemin, texte, &raison))
        return Erreur::ecriture(m_chemin, raison);
    return {};
}

Erreur BaseTenue::remplacer(FichierCompresse::Compression &texte) const
{
    QString raison;
    // An empty result means packing failed, with its reason. Otherwise the container is written
    // atomically, so a failure leaves the old file in place.
    const std::optional<QByteArray> conteneur = texte.terminer(&raison);
    if (!conteneur || !ecrireFichierAtomique(m_chemin, *conteneur, &raison))
        return Erreur::ecriture(m_chemin, raison);
    return {};
}
