#pragma once

#include "sheetfile/ConteneurFiche.h"
#include "sheetmodel/FicheParametres.h"
#include "sheetmodel/FormatBloc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class ErreurFiche;

// What reading a data block gives, as plain values. The main window applies it to its controls:
//
//  1. empty every field as reading a sheet does (fiche below starts from that state: texts empty,
//     no option set but Opt_SR(1) "Non", unticked, names never given);
//  2. for each field of FormatsBloc::champs(format), in that order, set the control from `fiche`,
//     so the controls' own events fire in the order the file gives the fields; while doing so,
//     when selectionnerEntrees() is true, select in each welding field but 29 the last list entry
//     equal to its text (the change rule is held off by b_open);
//  3. str_ValeurFichier := valeurFichier; when versionExtension holds a value,
//     str_VersionExtension := it;
//  4. the colour: fiche.couleur when couleurDesReglages is false, otherwise the settings colour
//     (MotCouleurReglages).
//
// The values are final: the layout fix-ups (slope "#", V4 material split, units of version-6
// blocks, reserved "#" of fields 57 to 60) are already applied.
struct LectureBloc
{
    FormatBloc format = FormatBloc::FormatSansVersion;
    FicheParametres fiche;
    std::array<QString, FicheParametres::NombreComboMAG> valeurFichier; // welding items as read
    std::optional<QString> versionExtension;                            // ".4" or "" after a "Version 3" block only
    bool couleurDesReglages = true; // no colour word in the block; fiche.couleur empty
    int nombreElements = 0;         // items the block held
    // The size of each picture of the sheet file refused as too large to be decoded, or none: the
    // window names it with the pictures it could not read (imagesIllisibles).
    std::array<QSize, 3> imagesTropGrandes{};
    // The file's other members that may join the sheet's saves (MembresJoints::candidat), in
    // their order: the caller keeps those its reading leaves with the sheet.
    QList<MembreConteneur> autresMembres;
    // The names of the file's members that the working folder cannot hold (ConteneurFiche::nomValide):
    // left out of the reading, and out of the sheet's saves, which the window tells the user.
    QStringList membresNonGardes;

    // The layout holds the field at all (the colour of FormatV6Court counts, though optional).
    bool tient(ChampBloc champ) const { return FormatsBloc::position(format, champ).has_value(); }

    // Version-6 blocks select each welding field's list entry equal to its text while reading.
    bool selectionnerEntrees() const;

    // The picture places whose member the sheet keeps unread (FicheParametres::Image order): the
    // sheet goes without those pictures, and the window says which.
    QList<int> imagesIllisibles() const;
};

namespace BlocDonnees {

inline const QString MarqueEcrite = QStringLiteral("Version 6.8");

// A block is a few kilobytes: one above this is no block.
inline constexpr qint64 TailleMax = qint64(1) << 20;

// The sheet as the 92 items of FormatV6Long, Windows-1252, CR LF. Welding texts lose their
// leading and trailing blanks; a name never given is an empty line; the colour is the word of the
// sheet's colour ("jaune" for a word that is none of the six). A double quote inside a text is
// written as U+201D (see EcrireElements): the layout has no escape for it.
QByteArray ecrire(const FicheParametres &fiche);

// Any block, of any of the seven layouts: never fails and never reads past its input. Items an
// item's field cannot take (a word where a Boolean is expected) and items missing from a short
// block leave the field as emptied. A control character in an item (a tab pasted into a field
// elsewhere, a stray byte) is read as a blank (Cp1252::sansControle): the sheet shows and saves a
// blank there, and every other item is read as it stands.
LectureBloc lire(QByteArrayView octets);

// One option item of a group, as option buttons take it: setting one true clears the others of
// its group; an item that is no Boolean changes nothing.
template <std::size_t N>
void choisirOption(std::array<bool, N> &groupe, int index, std::optional<bool> valeur)
{
    if (!valeur)
        return;
    if (*valeur)
        groupe.fill(false);
    groupe[static_cast<std::size_t>(index)] = *valeur;
}

// Version-4 sheets held both materials in welding field 55, "material 1 + material 2", or one
// material for both parts: the texts of fields 22 and 55 as a reader splits them.
std::pair<QString, QString> matieresV4(const QString &matieres);

// Whether a text reads back from a block as it stands: it holds no control character.
bool texteAdmis(const QString &texte);

// The block of a sheet file, read as lire() reads it; refused as too large (BlocTropGrand) above
// TailleMax, and as no sheet's (FichierEndommage) when its bytes cannot be a block (FormeDeBloc):
// read, they would fill every field and the pick lists with garbage.
std::optional<LectureBloc> lireEntier(QByteArrayView octets, ErreurFiche *erreur = nullptr);

// The sheet as emptied before reading: the state a field keeps when the block does not give it.
FicheParametres ficheVidee();

} // namespace BlocDonnees

// Writes the block of the sheet to a file, replacing it whole; false with the reason on failure.
bool EcrireBlocDonnees(const QString &chemin, const FicheParametres &fiche, ErreurFiche *erreur = nullptr);

// Reads the block of a file with lireEntier. A missing file reads as an empty block
// (FormatSansVersion, every field as emptied); one that cannot be read, or is refused, gives
// nothing and the reason.
std::optional<LectureBloc> LireBlocDonnees(const QString &chemin, ErreurFiche *erreur = nullptr);

// The settings colour, as reading a block without colour word takes it:
// strCouleur (the window's str_Couleur) takes the stored setting when there is one and "jaune"
// when it is still empty; the result is the word of the colour it names ("jaune" for any other).
QString MotCouleurReglages(QString &strCouleur);
