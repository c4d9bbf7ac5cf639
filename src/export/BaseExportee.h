#pragma once

#include "platform/Erreur.h"

#include <QByteArray>
#include <QList>

// The records of a database as both exports read them: the expanded text and, in the order of the
// database, a view of each line the archive writer made (TexteArchive::enregistrement). Other
// lines, such as the "Version" line of an old database, are left out.
class BaseExportee
{
public:
    explicit BaseExportee(QByteArray texte);

    // Each record between its quotes, without its CR: the 56 fields joined by ";".
    const QList<QByteArrayView> &enregistrements() const { return m_enregistrements; }

private:
    QByteArray m_texte; // never changed, so the views stay on its bytes
    QList<QByteArrayView> m_enregistrements;
};

// The database shown in the browser, read while it is held (BaseTenue): the reason, naming the
// file, when it is missing, in use, unreadable or damaged, or when the memory is refused.
Resultat<BaseExportee> lireBaseExportee(const QString &chemin);
