#include "FinFenetre.h"

#include <QObject>
#include <QSet>

FinFenetre::FinFenetre(QObject &fenetre)
    : m_fenetre(fenetre)
{}

void FinFenetre::couper() const
{
    QList<QObject *> code{&m_fenetre};
    for (QObject *partie : m_parties) {
        if (partie)
            code.append(partie);
    }
    // What sends them events and signals: the window's objects, and those of parts the window does
    // not own (a command held by a member, with its windows and timers).
    QSet<QObject *> objets;
    for (QObject *racine : std::as_const(code)) {
        objets.insert(racine);
        for (QObject *objet : racine->findChildren<QObject *>())
            objets.insert(objet);
    }
    for (QObject *objet : std::as_const(objets)) {
        for (QObject *partie : std::as_const(code)) {
            objet->removeEventFilter(partie);
            QObject::disconnect(objet, nullptr, partie, nullptr);
        }
    }
}
