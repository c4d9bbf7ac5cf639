/*
 * Answers path questions: the Exist functions strip quotes first, existence tests convert the path
 * with cheminNatif, and the name functions split at the last separator.
 */
#include "UtilitairesFichier.h"

#include "platform/Chemins.h"
#include "platform/VerrouFichier.h"

#include <QFileInfo>

namespace {

void oterGuillemets(QString &texte)
{
    texte.remove(QLatin1Char('"'));
}

} // namespace

bool ExistFichier(QString &fichier)
{
    oterGuillemets(fichier);
    // The empty test comes first, so an empty path answers false before any file-system query.
    return !fichier.isEmpty() && QFileInfo(cheminNatif(fichier)).isFile();
}

bool ExistRepertoire(QString &repertoire)
{
    oterGuillemets(repertoire);
    return RepertoireExiste(repertoire);
}

bool RepertoireExiste(const QString &repertoire)
{
    return !repertoire.isEmpty() && QFileInfo(cheminNatif(repertoire)).isDir();
}

QString ExtraireNomFichier(const QString &chemin)
{
    const qsizetype i = dernierSeparateur(chemin);
    // A trailing separator leaves nothing after it, so "C:/dossier/" yields empty text.
    return i < 0 ? QString() : chemin.mid(i + 1);
}

QString RepertoireFichier(const QString &chemin)
{
    const qsizetype i = dernierSeparateur(chemin);
    return i < 0 ? QString() : chemin.left(i);
}

bool FichierOuvert(const QString &chemin)
{
    return VerrouFichier(chemin).refuse();
}
