#pragma once

#include "TexteArchive.h"
#include "platform/Langue.h"

#include <QDate>
#include <QString>

#include <optional>

// What making a sheet from a search result does to the main window, one operation at a time, in
// the words of the window's own procedures. The main window implements it over its controls,
// where choosing an entry or an option runs that control's rule as a user's choice does; tests
// implement it in memory.
class CibleFicheArchive
{
public:
    virtual ~CibleFicheArchive() = default;

    // The sheet belongs to no file any more, so Save asks for one; pending window events run.
    virtual void nouvelleFiche() = 0;

    // Texts set as code sets them: a header field's change rule runs, a welding field's none.
    virtual void ecrireEntete(int champ, const QString &texte) = 0;
    virtual void ecrireChamp(int champ, const QString &texte) = 0;
    virtual QString texteChamp(int champ) const = 0;

    // A list entry chosen as the user chooses it: the field's Click rule runs.
    virtual void choisirEntete(int champ, int entree) = 0;
    virtual void choisirChamp(int champ, int entree) = 0;

    // An option of Opt_SR (0 Oui, 1 Non) or Option_Sens (0 Tiré, 1 Poussé, 2 Neutre) chosen; its
    // rule runs. aucunePhase switches the three Option_Phase off, which runs no rule.
    virtual void choisirCordonSecurite(int option) = 0;
    virtual void choisirSens(int option) = 0;
    virtual void aucunePhase() = 0;

    // The macro-cut photo and the assembly picture go, the logo is the default one, and the
    // stored pictures follow; pending window events run.
    virtual void imagesNeuves() = 0;
    // A picture of the program folder ("Images\Angle PA.jpg") becomes the assembly picture, with
    // its zoom and delete commands.
    virtual void imageAssemblage(const QString &fichier) = 0;

    // ListeTypeJoint, ListIndexComboMag56_Fr and ChargImageAngleSoud of the main window.
    virtual void listeTypesJoint() = 0;
    virtual void indexTypeJoint() = 0;
    virtual void orientationJoint() = 0;

    // b_open: while it is set the welding fields' change rules hold off.
    virtual void remplissage(bool enCours) = 0;
    virtual void titreFenetre(const QString &titre) = 0;

    // The four recalculations, then the travel-angle sketch, which sets the direction from the
    // travel angle.
    virtual void calculs() = 0;

    // "Cordon conforme" unticked (its rule runs when it was ticked) and shown red.
    virtual void nonValidee() = 0;

    // The sheet title Lbl_TypeFiche drawn in the colour of the settings; nothing leaves its text.
    virtual void titreFiche(const std::optional<QString> &titre) = 0;
};

// Makes a new unsaved sheet from a result row of the search (fields as the browser lists them):
// the header emptied with today's creation date, the welding fields of the record with their
// units, the safety bead, the joint type and orientation, the direction that agrees with the
// travel angle, the position's sketch as assembly picture, not validated. A column holding "#"
// leaves its field empty; a control character of a column becomes a blank; the English words of
// the listing go back to the sheet's own. The steps run in an order that lets each rule of the
// window act and then puts back what a later step must keep.
void creerFicheDepuisArchive(const TexteArchive::Champs &ligne, Langue langue, const QDate &aujourdhui,
                             CibleFicheArchive &cible);

namespace MessagesFicheArchive {

// Shown when the sheet in the window has unsaved changes; nothing for another language.
std::optional<QString> sauvezFiche(Langue langue);
// Shown when no result is chosen.
std::optional<QString> selectionnez(Langue langue);

} // namespace MessagesFicheArchive
