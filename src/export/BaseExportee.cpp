/*
 * Reads the held database's text once and keeps views onto the lines recognised as records;
 * refused memory becomes an error result.
 */
#include "BaseExportee.h"

#include "archive/BaseArchive.h"
#include "archive/TexteArchive.h"
#include "platform/MemoireRefusee.h"

BaseExportee::BaseExportee(QByteArray texte)
    : m_texte(std::move(texte))
{
    TexteArchive::Lecteur lecteur(m_texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne)) {
        if (const auto enregistrement = TexteArchive::enregistrement(ligne))
            m_enregistrements.append(*enregistrement);
    }
}

Resultat<BaseExportee> lireBaseExportee(const QString &chemin)
{
    return gererMemoireRefusee(chemin, [&]() -> Resultat<BaseExportee> {
        Resultat<QByteArray> texte = BaseTenue(chemin).texte();
        if (!texte.ok())
            return texte.erreur;
        return BaseExportee(std::move(*texte.valeur));
    });
}
