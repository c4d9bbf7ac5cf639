#include "Form1.h"

#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/OuvertureDocument.h"
#include "sheet/Frm_Start.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/BoiteCombo.h"

#include <QCheckBox>
#include <QDate>

namespace {

const QString kCombo = QStringLiteral("Combo");

} // namespace

// Today's date into the creation date; its own click and change rules then reset the
// modification date. The three former texts go on the undo stack.
void Form1::Lbl_DateCreation_DblClick()
{
    if (Check_CordonOK->isChecked())
        return;
    str_ValCancel = Combo[ChampEntete::JourCreation]->texte();
    str_ValCancel1 = Combo[ChampEntete::MoisCreation]->texte();
    str_ValCancel2 = Combo[ChampEntete::AnneeCreation]->texte();
    const QDate aujourdhui = QDate::currentDate();
    Combo[ChampEntete::JourCreation]->setIndexListe(aujourdhui.day() - 1);
    Combo[ChampEntete::MoisCreation]->setIndexListe(aujourdhui.month() - 1);
    Combo[ChampEntete::AnneeCreation]->setTexte(QString::number(aujourdhui.year()));
    MemoCancel(str_ValCancel, TableChampsFiche::nomElement(kCombo, 0));
    MemoCancel(str_ValCancel1, TableChampsFiche::nomElement(kCombo, 1));
    MemoCancel(str_ValCancel2, TableChampsFiche::nomElement(kCombo, 2));
    str_ValCancel.clear();
    str_ValCancel1.clear();
    str_ValCancel2.clear();
}

// Today's date into the modification date, once a creation date has been entered at least in
// part. The undo entries are pushed in every case; undoing them then restores the same texts.
void Form1::Label2_DateModif_DblClick()
{
    if (Check_CordonOK->isChecked())
        return;
    str_ValCancel = Combo[ChampEntete::JourModif]->texte();
    str_ValCancel1 = Combo[ChampEntete::MoisModif]->texte();
    str_ValCancel2 = Combo[ChampEntete::AnneeModif]->texte();
    if (const auto marques = marquesDate(str_Language)) {
        const bool creationSaisie = Combo[ChampEntete::JourCreation]->texte() != marques->jour
            || Combo[ChampEntete::MoisCreation]->texte() != marques->mois
            || Combo[ChampEntete::AnneeCreation]->texte() != marques->annee;
        if (creationSaisie) {
            const QDate aujourdhui = QDate::currentDate();
            Combo[ChampEntete::JourModif]->setIndexListe(aujourdhui.day() - 1);
            Combo[ChampEntete::MoisModif]->setIndexListe(aujourdhui.month() - 1);
            Combo[ChampEntete::AnneeModif]->setTexte(QString::number(aujourdhui.year()));
        }
    }
    MemoCancel(str_ValCancel, TableChampsFiche::nomElement(kCombo, 4));
    MemoCancel(str_ValCancel1, TableChampsFiche::nomElement(kCombo, 5));
    MemoCancel(str_ValCancel2, TableChampsFiche::nomElement(kCombo, 6));
    str_ValCancel.clear();
    str_ValCancel1.clear();
    str_ValCancel2.clear();
}

// The user guide of the interface language. A missing guide shows nothing: the desktop would
// otherwise report a file the user never named.
void Form1::mnuAideDoc_Click()
{
    QString document;
    if (str_Language == Langue::Fr)
        document = cheminProgramme(QStringLiteral("Doc\\Aide.pdf"));
    else if (str_Language == Langue::En)
        document = cheminProgramme(QStringLiteral("Doc\\Aide_En.pdf"));
    if (!document.isEmpty() && ExistFichier(document))
        ouvrirDocument(document);
}

void Form1::Label16_DblClick()
{
    if (Frm_Start->isVisible())
        return;
    QString texte;
    if (str_Language == Langue::Fr)
        texte = QStringLiteral("Programme réalisé par Falkmar");
    else if (str_Language == Langue::En)
        texte = QStringLiteral("Program directed by Falkmar");
    else
        return;
    i_message = dialogues().message(texte, Boutons::OK, Icone::Information, nomProgramme());
}
