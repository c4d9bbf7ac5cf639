#include "LectureConteneur.h"

#include "platform/LectureFichier.h"

Resultat<QList<MembreConteneur>> LireMembresFiche(const QString &chemin)
{
    const Resultat<QByteArray> octets = lireFichier(chemin, ConteneurFiche::TailleMax);
    if (octets.erreur.cause() == Erreur::Cause::FichierEndommage)
        return Erreur::endommage(chemin);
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
