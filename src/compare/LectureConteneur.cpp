#include "LectureConteneur.h"

#include "platform/Chemins.h"

#include <QFile>

Resultat<QList<MembreConteneur>> LireMembresFiche(const QString &chemin)
{
    QFile fichier(cheminNatif(chemin));
    if (!fichier.exists())
        return Erreur::fichierAbsent(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return Erreur::lecture(chemin, fichier.errorString());
    if (fichier.size() > ConteneurFiche::TailleMax)
        return Erreur::endommage(chemin);
    const QByteArray octets = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        return Erreur::lecture(chemin, fichier.errorString());
    auto membres = ConteneurFiche::desassembler(octets);
    if (!membres || blocDesMembres(*membres).isEmpty())
        return Erreur::endommage(chemin);
    return std::move(*membres);
}

QByteArray blocDesMembres(const QList<MembreConteneur> &membres)
{
    for (const MembreConteneur &m : membres) {
        if (m.nom == MembreFiche::Donnees)
            return m.donnees;
    }
    return {};
}
