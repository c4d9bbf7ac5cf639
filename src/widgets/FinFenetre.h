#pragma once

#include <QList>
#include <QPointer>

class QObject;

// The end of a window. Its destructor runs first, then Qt destroys the window's controls, which
// still send events and signals as they go: the control that has the focus gives it up, and a
// field's leave rule would write its pick list and the undo stack of a window whose members are
// gone. Nothing of the window's own code may take them: once its destruction has begun, no event
// filter, timer or slot of the window runs.
//
// The window holds its end as a member and hands it each of its parts (the objects made to take its
// events and signals: a filter of its fields, its commands) in the statement that makes the part,
// whether the window owns it as a child or as a member:
//     m_commande = m_fin.partie(new Commande(*this));
// Its destructor calls couper() first.
class FinFenetre
{
public:
    explicit FinFenetre(QObject &fenetre);

    // The part, registered: a pointer or a std::unique_ptr to it, given back as it came. A part
    // deleted before the window goes is passed over.
    template <typename Partie>
    Partie partie(Partie faite)
    {
        m_parties.append(&*faite);
        return faite;
    }

    // Called first in the window's destructor: the window and its parts are taken away as event
    // filters of every object of the window and of the parts, and disconnected from their signals, a
    // timer's tick included. Qt's own links between the controls, and what others tied to the
    // window, stay.
    void couper() const;

private:
    QObject &m_fenetre;
    QList<QPointer<QObject>> m_parties;
};
