/*
 * Keeps the ordered list of file names picked in a file list, toggled by clicks. It renders them
 * as quoted, comma-separated text or as full paths in a folder.
 */
#include "ChoixFichiers.h"

#include "widgets/CodesTouches.h"

#include <QDir>

void ChoixFichiers::toucheListe(int codeTouche)
{
    if (codeTouche == CodeTouche::Haut || codeTouche == CodeTouche::Droite || codeTouche == CodeTouche::Bas)
        m_toucheFleche = true;
}

bool ChoixFichiers::clic(const QString &nom)
{
    // The first click after Up, Right or Down is ignored and clears the flag.
    if (m_toucheFleche) {
        m_toucheFleche = false;
        return false;
    }
    if (nom.isEmpty())
        return false;
    // A picked name is removed at its first occurrence, and a new one is appended, so the list
    // keeps the order of picking.
    if (!m_noms.removeOne(nom))
        m_noms.append(nom);
    return true;
}

void ChoixFichiers::choisirTous(const QStringList &noms)
{
    m_noms = noms;
}

void ChoixFichiers::vider()
{
    m_noms.clear();
}

QString ChoixFichiers::texte() const
{
    QStringList entre;
    entre.reserve(m_noms.size());
    for (const QString &nom : m_noms)
        entre.append(QLatin1Char('"') + nom + QLatin1Char('"'));
    // Names a and b give "a","b"; an empty list gives an empty text.
    return entre.join(QLatin1Char(','));
}

QStringList ChoixFichiers::chemins(const QString &dossier) const
{
    QStringList resultat;
    resultat.reserve(m_noms.size());
    const QDir d(dossier);
    for (const QString &nom : m_noms)
        resultat.append(d.filePath(nom));
    return resultat;
}
