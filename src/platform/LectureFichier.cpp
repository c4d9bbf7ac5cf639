#include "LectureFichier.h"

#include "Chemins.h"
#include "GrandesPages.h"
#include "LangueInterface.h"
#include "RaisonSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

Erreur relitAutreChose(const QString &chemin)
{
    return {Erreur::Cause::EcritureImpossible, QStringLiteral("Le fichier %1 ne relit pas ce qui y a été écrit."),
            QStringLiteral("The file %1 does not read back what was written."), QDir::toNativeSeparators(chemin)};
}

} // namespace

Resultat<QByteArray> lireFichier(const QString &chemin, qint64 tailleMax)
{
    const QString natif = cheminNatif(chemin);
    const QFileInfo info(natif);
    if (!info.isFile() && !info.exists()) // one look at the file when it is there
        return Erreur::fichierAbsent(natif);
    if (!info.isFile())
        return Erreur::lecture(natif, LangueInterface::choisir(QStringLiteral("ce n'est pas un fichier"),
                                                               QStringLiteral("it is not a file")));
    QFile fichier(natif);
    errno = 0;
    // Read whole in one go into its own buffer: the device's read-ahead buffer would only add a copy.
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return Erreur::lecture(natif, raisonSysteme(errno, fichier.error(), fichier.errorString()));
    const qint64 taille = fichier.size();
    if (taille > tailleMax)
        return Erreur::lecture(natif, LangueInterface::choisir(QStringLiteral("fichier trop grand"),
                                                               QStringLiteral("file too large")),
                               Erreur::Cause::FichierEndommage);
    QByteArray octets(qsizetype(taille), Qt::Uninitialized);
    conseillerGrandesPages(octets.data(), octets.size());
    errno = 0;
    if (taille > 0 && fichier.read(octets.data(), taille) != taille)
        return Erreur::lecture(natif, raisonSysteme(errno, fichier.error(), fichier.errorString()));
    return octets;
}

Erreur relireFichier(const QString &chemin, const QByteArray &octets)
{
    const Resultat<QByteArray> relu = lireFichier(chemin, octets.size());
    if (relu.erreur.cause() == Erreur::Cause::FichierEndommage)
        return relitAutreChose(chemin);
    if (!relu.ok())
        return relu.erreur;
    if (*relu.valeur != octets)
        return relitAutreChose(chemin);
    return {};
}
