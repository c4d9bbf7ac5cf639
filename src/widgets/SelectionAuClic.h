#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

// A field entered with a click shows its text selected, as one entered with Tab. The window
// selects the text as the field gets the focus, and the click's own press, which Qt delivers
// right after, would put the caret where it lands: the press of the click that entered the field
// is let through first, then the whole text is selected again. A click into the field that
// already has the focus places the caret, as everywhere.
class SelectionAuClic : public QObject
{
public:
    explicit SelectionAuClic(QObject *parent);

    // A combo box (its own line takes the mouse) or a text box.
    void suivre(QWidget *champ);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPointer<QLineEdit> m_ligneCliquee; // the line a click is entering, until its press arrives
    bool m_transmission = false;        // the press is being delivered to the line
};
