/*
 * Builds the key's field list from the visible columns, leaving out those whose value is Energie,
 * then keeps a record only when its key is new.
 */
#include "FiltreDoublonsXLS.h"

#include "ColonnesXLS.h"
#include "ValeursXLS.h"

FiltreDoublonsXLS::FiltreDoublonsXLS(const OptionsXLS::Etats &interrupteurs)
{
    for (const ColonnesXLS::Colonne &c : ColonnesXLS::colonnes()) {
        if (c.valeur == ColonnesXLS::Valeur::Energie || !ColonnesXLS::visible(c, interrupteurs))
            continue;
        for (int champ : c.cle) {
            if (champ != ColonnesXLS::AucunChamp)
                m_champs.append(champ);
        }
    }
}

QByteArray FiltreDoublonsXLS::cle(TexteArchive::Decoupage &champs)
{
    QByteArray cle;
    for (qsizetype i = 0; i < m_champs.size(); ++i) {
        if (i > 0)
            cle += ';';
        cle += ValeursXLS::cellule(m_champs[i], champs, m_tampon);
    }
    return cle;
}

bool FiltreDoublonsXLS::garder(TexteArchive::Decoupage &champs)
{
    QByteArray k = cle(champs);
    // The set's insert reports false in .second for a key it already holds, so a repeat is
    // dropped.
    return !k.isEmpty() && m_cles.insert(std::move(k)).second;
}
