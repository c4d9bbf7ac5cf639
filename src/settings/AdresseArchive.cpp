/*
 * Filters the keys the archive folder box accepts, refusing "/" only on Windows, and drops one
 * trailing separator from any text longer than one character.
 */
#include "AdresseArchive.h"

bool toucheAdresseArchiveRefusee(QChar touche)
{
#ifdef Q_OS_WIN
    static const QString refusees = QStringLiteral("/?*<>|.\",;");
#else
    static const QString refusees = QStringLiteral("?*<>|.\",;");
#endif
    return refusees.contains(touche);
}

QString adresseArchiveSansSeparateurFinal(const QString &texte)
{
    if (texte.size() > 1 && (texte.endsWith(u'\\') || texte.endsWith(u'/')))
        return texte.chopped(1);
    return texte;
}
