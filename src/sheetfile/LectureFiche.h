#pragma once

#include "sheetfile/BlocDonnees.h"

#include <QSize>
#include <QString>

#include <optional>

class ErreurFiche;

// A sheet file read as the main window reads it, without the window: the block, the rules that
// reading applies to the values read, the pictures and the header logo's size on the page. The
// window shows what this gives; the run over many sheet files prints it.

struct FicheLue
{
    // The block with the reading rules applied: lecture.fiche is the sheet once read (colour,
    // names, the joint fields of today's lists, the travel speed with a decimal comma, the angle
    // the welding direction gives, its picture places, the default logo where the file has none or
    // one that cannot be read), and lecture.valeurFichier the values the joint rules remember.
    LectureBloc lecture;
    QSize tailleLogo; // the header logo on the page, in points
};

// The rules reading applies to a block read, with the settings colour for a block without one:
// couleurReglages (the window's str_Couleur) is updated as MotCouleurReglages updates it.
FicheLue appliquerReglesLecture(LectureBloc lecture, QString &couleurReglages);

// Reads a sheet file (OuvrirFiche) and applies the rules. A file that cannot be read gives
// nothing and the reason, memory the system refuses at any step included (ErreurFiche::memoire),
// and couleurReglages stays as it was; nothing of it is left in the working folder, whatever the
// outcome.
std::optional<FicheLue> LireFiche(const QString &chemin, QString &couleurReglages, ErreurFiche *erreur = nullptr);
