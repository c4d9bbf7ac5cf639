#include "LectureConteneur.h"

#include "platform/Chemins.h"
#include "platform/LectureFichier.h"

#include <QFileInfo>

Resultat<QList<MembreConteneur>> LireMembresFiche(const QString &chemin)
{
    if (QFileInfo(cheminNatif(chemin)).size() > ConteneurFiche::TailleMax)
        return Erreur::endommage(chemin);
    const Resultat<QByteArray> octets = lireFichier(chemin);
    if (!octets.ok())
        return octets.erreur;
    auto membres = ConteneurFiche::desassembler(*octets.valeur);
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
