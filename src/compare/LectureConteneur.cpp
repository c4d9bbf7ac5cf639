/*
 * Reads a sheet file whole, takes it apart into members and checks its data block. Any refusal of
 * the file itself comes back as this path's damaged error; other read failures pass on unchanged.
 */
#include "LectureConteneur.h"

#include "platform/LectureFichier.h"
#include "sheetfile/ElementBloc.h"

Resultat<QList<MembreConteneur>> LireMembresFiche(const QString &chemin)
{
    const Resultat<QByteArray> octets = lireFichier(chemin, ConteneurFiche::TailleMax);
    // A damaged read is issued again under this path.
    if (octets.erreur.cause() == Erreur::Cause::FichierEndommage)
        return Erreur::endommage(chemin);
    if (!octets.ok())
        return octets.erreur;
    auto membres = ConteneurFiche::desassembler(*octets.valeur);
    if (!membres)
        return Erreur::endommage(chemin);
    // The sheet reader's refusals: no block, or bytes that are no block's.
    const QByteArray bloc = blocDesMembres(*membres);
    if (bloc.isEmpty() || !FormeDeBloc(bloc))
        return Erreur::endommage(chemin);
    return std::move(*membres);
}

QByteArray blocDesMembres(const QList<MembreConteneur> &membres)
{
    // The first member with the data block's name wins; any later one is never returned.
    for (const MembreConteneur &m : membres) {
        if (m.nom == MembreFiche::Donnees)
            return m.donnees;
    }
    return {};
}
