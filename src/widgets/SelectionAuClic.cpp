/*
 * Filters a field's events and, for a combo box, its line's: a focus gained by a mouse click marks
 * the line, and the next press on that line is delivered to it directly, then its whole text is
 * selected and the press is stopped.
 */
#include "SelectionAuClic.h"

#include "Touches.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

SelectionAuClic::SelectionAuClic(QObject *parent)
    : QObject(parent)
{}

void SelectionAuClic::suivre(QWidget *champ)
{
    champ->installEventFilter(this);
    if (QLineEdit *ligne = Touches::ligne(champ); ligne && ligne != champ)
        ligne->installEventFilter(this);
}

bool SelectionAuClic::eventFilter(QObject *objet, QEvent *evenement)
{
    // Resending the press runs this filter on the line again; letting it through there keeps it
    // from being handled twice.
    if (m_transmission)
        return false;
    switch (evenement->type()) {
    case QEvent::FocusIn:
        // A combo box takes the focus for its line, which takes the press.
        m_ligneCliquee =
            static_cast<QFocusEvent *>(evenement)->reason() == Qt::MouseFocusReason ? Touches::ligne(objet) : nullptr;
        return false;
    case QEvent::FocusOut:
        m_ligneCliquee = nullptr;
        return false;
    case QEvent::MouseButtonPress: {
        auto *souris = static_cast<QMouseEvent *>(evenement);
        QLineEdit *ligne = m_ligneCliquee;
        // Cleared on any press, so only the first press after the focus can select.
        m_ligneCliquee = nullptr;
        if (!ligne || objet != ligne || souris->button() != Qt::LeftButton)
            return false;
        {
            const QScopedValueRollback garde(m_transmission, true);
            QCoreApplication::sendEvent(ligne, souris);
        }
        ligne->selectAll();
        return true;
    }
    default:
        return false;
    }
}
