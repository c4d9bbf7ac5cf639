/*
 * The first call only sets the flag and returns true. Every later call logs the subject and the
 * reason and returns false.
 */
#include "AvisUnique.h"

#include <QDebug>

bool AvisUnique::premier(const QString &raison)
{
    if (!m_dit) {
        m_dit = true;
        return true;
    }
    qWarning().noquote() << m_sujet << raison;
    return false;
}
