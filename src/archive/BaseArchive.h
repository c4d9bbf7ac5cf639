#pragma once

#include "FichierCompresse.h"
#include "platform/Langue.h"

#include "platform/Erreur.h"
#include "platform/VerrouFichier.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// One archive database per welding position, named by the position's two-letter code, in the
// archive folder the settings hold: "<folder>\ArchivePA.trvd". A missing file means nothing has
// been archived for that position yet.
namespace BaseArchive {

// The nine positions in the order of the database menu: each one's menu item, and the caption of
// the archive browser opened on its database in French and in English. The browser keeps the
// code itself; nothing reads it back from a caption.
struct Position
{
    QString code;
    QString menu;
    QString legendeFr;
    QString legendeEn;
};
extern const std::array<Position, 9> Positions;

// The position of a code; nullptr for a code that names none.
const Position *position(const QString &code);

// The browser's caption in the interface language; nothing for another language.
std::optional<QString> legendeNavigateur(const Position &position, Langue langue);

// Said when a position's database has gone by the time its menu item is chosen; nothing for a
// language other than French and English.
std::optional<QString> messageBaseVide(Langue langue);

} // namespace BaseArchive

// The code of a position text of the sheet ("PA Position à Plat" gives "PA"): its first two
// characters, except that "H-L045 ..." gives "HL" and "J-L045 ..." gives "JL".
QString CodePosition(const QString &positionTexte);

// The database of a position: the folder (no trailing separator), "\Archive", the code, ".trvd".
QString cheminBaseArchive(const QString &dossierArchive, const QString &code);

// For each position of BaseArchive::Positions, whether its database file exists: the enabled
// state of the position's item in the database menu.
std::array<bool, 9> CtrlMenuAssemblage(const QString &dossierArchive);

// The text of a database file. A database not created yet, or left empty (0 bytes), reads as an
// empty text; a file that cannot be read, or whose container is damaged, is an error, and so is a
// text larger than the memory the system grants (Erreur::Cause::TropGrand, never damage). The caller
// holds the file (VerrouFichier) while it reads. `place` bytes are kept free after the text, for
// a caller that appends that much.
// The text is made in the memory of `memoire` when it is large enough (FichierCompresse::lire).
Resultat<QByteArray> lireBaseArchive(const QString &chemin, qsizetype place = 0, QByteArray memoire = {});

// A database held against other copies of the program from its reading to its replacing, for the
// commands that rewrite it: they read it, build the new text whole, then replace it.
class BaseTenue
{
public:
    // The text is made in the memory of `memoire` when it is large enough.
    explicit BaseTenue(const QString &chemin, QByteArray memoire = {});

    // The text; the reason there is none for a database in use, missing, unreadable or damaged.
    const Resultat<QByteArray> &texte() const { return m_texte; }
    // The text taken out, texte() left empty: it outlives the holding.
    QByteArray prendreTexte() { return m_texte.ok() ? std::exchange(*m_texte.valeur, {}) : QByteArray(); }

    // Replaces the database with that text at once: on failure it stays as it was.
    Erreur remplacer(QByteArrayView texte) const;
    // The same with a text packed piece by piece.
    Erreur remplacer(FichierCompresse::Compression &texte) const;

private:
    QString m_chemin;
    VerrouFichier m_verrou;
    Resultat<QByteArray> m_texte;
};
