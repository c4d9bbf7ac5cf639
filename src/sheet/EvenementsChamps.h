#pragma once

#include "widgets/Touches.h"

#include <QHash>
#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class Form1;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

// Turns the keyboard, focus and mouse events of the sheet's controls into the main window's
// handlers, in the order a field's rules expect them: a key is first a key down (which may cancel
// it), then, when it types a character, a key press (which may refuse or replace it); releasing
// it is a key up, for the field that took its press only, the key known by the key of the keyboard
// whatever the modifiers make it give meanwhile. A field is entered when it becomes the window's
// focus field and left when another control of the window takes that place; the focus leaving for
// a menu, a list or another window, and coming back from there, is neither.
class EvenementsChamps : public QObject
{
    Q_OBJECT

public:
    enum class Genre {
        Combo,
        ComboMAG,
        Circuit,      // TB_Resistivite, TB_Inductance
        Resultat,     // TB_FilConsomme, TB_GazConsomme, TB_TpsArc
        Calcul,       // TB_Energie, TB_Section: read only, no key of their own
        CaseCordon,   // Check_CordonOK
        CadreStand,   // Frm_ParamStand
        CadreSpecif,  // Frm_ParamSpecif
        CadreSection, // Frame4
    };

    explicit EvenementsChamps(Form1 &form);

    // Follows the events of `controle`; index is the field's index in its array.
    void suivre(QObject *controle, Genre genre, int index = -1);

    // Every field holds another sheet's value (a sheet just read): the field entered was entered on
    // the sheet shown before, and the focus leaving it sets off none of its leave rules.
    void oublierChampEntre();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    struct Cible
    {
        Genre genre;
        int index;
    };

    bool changementFocus(QObject *objet, const Cible &c, QEvent *evenement);
    // A focus-in that the sheet's rules see as the focus arriving at the control.
    bool estArrivee(const QObject *objet, const QEvent *focus) const;
    // The focus arrives at a control: the field entered before, if any, is left; a field is
    // entered, unless that leave took the focus back.
    bool arriver(QObject *objet, const Cible &c);
    void quitterChamp(QObject *objet, const Cible &c);
    void rattraperEntree(const QWidget *attendu);
    // The focus moved in a window that is not active, with no focus event: false when the control
    // no longer has it.
    bool rattraperFocusSansEvenement(const QObject *objet);
    bool selectionAuClic(QObject *objet, QMouseEvent *souris);
    bool collageSouris(QObject *objet, const Cible &c, const QMouseEvent *souris);
    void appuiCadre(const Cible &c, const QMouseEvent *souris);
    bool toucheEnfoncee(QObject *objet, const Cible &c, QKeyEvent *touche);
    void toucheRelachee(QObject *objet, const Cible &c, const QKeyEvent *touche);
    void entree(QObject *objet, const Cible &c);
    void sortie(QObject *objet, const Cible &c);
    void coller(QObject *objet, const Cible &c, const QString &colle);
    // The field's key-press rules take this control character (a cut or a paste).
    bool accepteCommande(QObject *objet, const Cible &c, char16_t code);
    // The key is the shortcut of one of the window's menu items.
    bool raccourciDeMenu(const QKeyEvent *touche);
    void suivreRaccourcis();
    void retenirAppui(QObject *objet, const QKeyEvent *touche, int codeTouche);
    bool keyDown(const Cible &c, int &codeTouche);
    void keyPress(QObject *objet, const Cible &c, char16_t &caractere);

    Form1 &m_form;
    QHash<QObject *, Cible> m_cibles;
    QSet<QKeyCombination> m_raccourcis; // the menus' shortcuts, gathered and followed at the first key
    QPointer<QObject> m_champActif;     // the field entered, whose leave is awaited
    QPointer<QObject> m_ligneCliquee;   // the line of a field entered by a mouse press not yet seen
    int m_sorties = 0;                  // leaves running, one within another
    // A key down and the control that took it: its release there is a key up, with the code the
    // key had when it went down.
    struct Appui
    {
        Touches::ToucheMaterielle touche;
        QPointer<QObject> controle;
        int codeTouche;
    };
    // The keys down, unless the focus moved, a modal window came or they set off a menu's shortcut
    // since they went down: the keys of a shortcut are the menu's.
    QList<Appui> m_appuis;
    bool m_transmission = false; // an event handed on to its control, past this filter
};
