#include "Form1.h"

#include "sheet/ChaineFocus.h"
#include "sheet/ToucheComboMAG.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/BoiteCombo.h"
#include "widgets/CodesTouches.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

// The keys of the sheet's fields: which keys a field takes, where Enter sends the focus, and
// what a paste may bring in. Everything typed or pasted goes through the keystroke filter.

namespace {

// The circuit resistance and inductance take unsigned decimals of five characters.
const QString kTagCircuit = QStringLiteral("V5");

bool fleche(int codeTouche)
{
    return codeTouche == CodeTouche::Haut || codeTouche == CodeTouche::Bas;
}

void refuser(char16_t &caractere)
{
    if (caractere == VerifCaractere::Refus)
        QApplication::beep();
}

struct Selection
{
    qsizetype debut;
    qsizetype longueur;
};

Selection selection(const QLineEdit *e)
{
    if (!e->hasSelectedText())
        return {e->cursorPosition(), 0};
    return {e->selectionStart(), e->selectedText().size()};
}

// The pasted text, once filtered, takes the place of the selection; a paste of which nothing
// passes leaves the field as a refused key does.
void appliquerCollage(QLineEdit *e, const VerifCaractere::Collage &c)
{
    if (c.refus)
        QApplication::beep();
    if (!c.texte.isEmpty())
        e->insert(c.texte);
}

} // namespace

void Form1::donnerFocus(const QString &controle)
{
    // A control that cannot take the focus (in a hidden frame, disabled) is passed over.
    QWidget *w = m_controles.value(controle);
    if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
        w->setFocus(Qt::OtherFocusReason);
}

void Form1::allerAuSuivant(const QString &controle)
{
    const auto s = ChaineFocus::suivant(controle);
    if (!s)
        return;
    // The target is shown before the focus moves, and the other frame hidden after, so the
    // focus never passes through a field on its way.
    if (s->montrerParamStand)
        Frm_ParamStand->show();
    donnerFocus(s->cible);
    if (s->montrerParamStand)
        Frm_ParamSpecif->hide();
}

void Form1::Combo_KeyDown(int index, int &codeTouche)
{
    if (fleche(codeTouche))
        return;
    BoiteCombo *b = Combo[std::size_t(index)];
    if (TableChampsFiche::combo(index).saisie == Saisie::Date) {
        // A date is picked from its lists: the field takes no edit while a key is down. Enter
        // only moves on, and its release lands in the next field, which would leave this one
        // locked.
        if (codeTouche != CodeTouche::Entree)
            b->setVerrouille(true);
    } else if (!ficheValidee()) {
        b->setVerrouille(false);
    }
}

void Form1::Combo_KeyPress(int index, char16_t &caractere)
{
    if (caractere == CodeTouche::Entree)
        allerAuSuivant(TableChampsFiche::combo(index).nom());
    const BoiteCombo *b = Combo[std::size_t(index)];
    caractere = VerifCaractere::filtrer(b->tag(), b->texte(), caractere, 0);
    refuser(caractere);
}

void Form1::Combo_KeyUp(int index)
{
    if (!ficheValidee())
        Combo[std::size_t(index)]->setVerrouille(false);
}

void Form1::Combo_Coller(int index, const QString &colle)
{
    BoiteCombo *b = Combo[std::size_t(index)];
    if (b->verrouille() || colle.isEmpty())
        return;
    QLineEdit *e = b->lineEdit();
    const Selection s = selection(e);
    appliquerCollage(e, VerifCaractere::filtrerCollage(b->tag(), e->text(), s.debut, s.longueur, colle, 0));
}

void Form1::ComboMAG_KeyDown(int index, int &codeTouche)
{
    if (fleche(codeTouche))
        return;
    if (ToucheComboMAG::choixSeul(index)) {
        codeTouche = 0;
        return;
    }
    if (!ficheValidee())
        ComboMAG[std::size_t(index)]->setVerrouille(false);
}

void Form1::ComboMAG_KeyPress(int index, char16_t &caractere)
{
    if (caractere == CodeTouche::Entree) {
        allerAuSuivant(TableChampsFiche::comboMAG(index).nom());
        return;
    }
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    const auto r = ToucheComboMAG::filtrer(index, b->tag(), b->texte(), ComboMAG[ChampMAG::UniteCorrectionArc]->texte(),
                                           caractere);
    // A validated sheet keeps its joint orientation whatever key is pressed in it.
    if (r.viderChamp && !b->verrouille())
        b->setTexte({});
    caractere = r.caractere;
    refuser(caractere);
}

void Form1::ComboMAG_KeyUp(int index, int codeTouche)
{
    if (ficheValidee())
        return;
    ComboMAG[std::size_t(index)]->setVerrouille(false);
    ChangementComboMAG(index, codeTouche);
}

void Form1::ComboMAG_Coller(int index, const QString &colle)
{
    BoiteCombo *b = ComboMAG[std::size_t(index)];
    if (b->verrouille() || colle.isEmpty() || ToucheComboMAG::choixSeul(index))
        return;
    QLineEdit *e = b->lineEdit();
    const Selection s = selection(e);
    appliquerCollage(e,
                     ToucheComboMAG::coller(index, b->tag(), e->text(), s.debut, s.longueur,
                                            ComboMAG[ChampMAG::UniteCorrectionArc]->texte(), colle));
}

void Form1::TB_Circuit_KeyPress(QLineEdit *boite, char16_t &caractere)
{
    if (caractere == CodeTouche::Entree)
        allerAuSuivant(boite->objectName());
    caractere = VerifCaractere::filtrer(kTagCircuit, boite->text(), caractere, 0);
    refuser(caractere);
    // Enter only moves on: the box never sees it.
    if (caractere == CodeTouche::Entree)
        caractere = VerifCaractere::Refus;
}

void Form1::TB_Circuit_Coller(QLineEdit *boite, const QString &colle)
{
    if (boite->isReadOnly() || colle.isEmpty())
        return;
    const Selection s = selection(boite);
    appliquerCollage(boite, VerifCaractere::filtrerCollage(kTagCircuit, boite->text(), s.debut, s.longueur, colle, 0));
}

void Form1::TB_Resultat_KeyPress(QLineEdit *boite, char16_t &caractere)
{
    if (caractere != CodeTouche::Entree)
        return;
    allerAuSuivant(boite->objectName());
    caractere = VerifCaractere::Refus;
}

void Form1::Check_CordonOK_KeyPress(char16_t caractere)
{
    if (caractere == CodeTouche::Entree)
        donnerFocus(QStringLiteral("Cmd_ParamStand"));
    CouleurCordonOK();
}
