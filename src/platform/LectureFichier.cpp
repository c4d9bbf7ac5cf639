#include "LectureFichier.h"

#include "Chemins.h"

#include <QDir>
#include <QFile>

Resultat<QByteArray> lireFichier(const QString &chemin)
{
    QFile f(cheminNatif(chemin));
    if (!f.exists())
        return Erreur::fichierAbsent(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return Erreur::lecture(chemin, f.errorString());
    QByteArray octets = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return Erreur::lecture(chemin, f.errorString());
    return octets;
}

Erreur relireFichier(const QString &chemin, const QByteArray &octets)
{
    const Resultat<QByteArray> relu = lireFichier(chemin);
    if (!relu.ok())
        return relu.erreur;
    if (*relu.valeur != octets)
        return {Erreur::Cause::EcritureImpossible, QStringLiteral("Le fichier %1 ne relit pas ce qui y a été écrit."),
                QStringLiteral("The file %1 does not read back what was written."), QDir::toNativeSeparators(chemin)};
    return {};
}
