// Two data blocks of any bytes, side by side as the comparison shows them. Reading a column never
// fails; every row of the table has its labels in the window; a file compared with itself is never
// marked; a marked row holds two different texts of fields both files hold, an empty right text
// reading "##"; a row not marked shows both texts as read, equal where both files hold the field
// and the row is shown; the names are hidden exactly when a plain "Version 3" file decides.
//   input: the first block, a form feed, the second block (without form feed: the block against
//   itself and against an empty block)
#include "compare/ColonneComparaison.h"
#include "compare/ConceptionCompare.h"
#include "compare/TableComparaison.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

namespace {

const QSet<QString> &etiquettes()
{
    static const QSet<QString> noms = [] {
        QSet<QString> n;
        for (const ConceptionCompare::Champ &c : ConceptionCompare::champs()) {
            n.insert(ConceptionCompare::nomValeur(c.champ, 0));
            n.insert(ConceptionCompare::nomValeur(c.champ, 1));
        }
        return n;
    }();
    return noms;
}

bool estVersion3(FormatBloc f)
{
    return f == FormatBloc::FormatV3 || f == FormatBloc::FormatV3_4;
}

void verifier(const ColonneComparaison &g, const ColonneComparaison &d)
{
    const TableComparaison t = MarquerDifferences(g, d);
    const bool nomsCaches =
        d.format == FormatBloc::FormatV3 || (!estVersion3(d.format) && g.format == FormatBloc::FormatV3);
    for (const LigneComparaison &l : t.lignes) {
        if (!etiquettes().contains(ConceptionCompare::nomValeur(l.champ, 0))
            || !etiquettes().contains(ConceptionCompare::nomValeur(l.champ, 1)))
            std::abort();
        const bool nom =
            l.champ.contenu == ChampBloc::Contenu::Verificateur || l.champ.contenu == ChampBloc::Contenu::Approbateur;
        if (l.masquee != (nom && nomsCaches) || (l.masquee && l.marquee))
            std::abort();
        const std::optional<QString> gauche = g.texte(l.champ);
        const std::optional<QString> droite = d.texte(l.champ);
        if (l.marquee) {
            if (!gauche || !droite || *gauche == *droite)
                std::abort();
            if (l.droite != (droite->isEmpty() ? QStringLiteral("##") : *droite))
                std::abort();
        } else if (l.gauche != gauche.value_or(QString()) || l.droite != droite.value_or(QString())
                   || (!l.masquee && gauche && droite && *gauche != *droite)) {
            std::abort();
        }
    }
    if (t.phase.marque != (g.phase != d.phase) || t.sr.marque != (g.sr != d.sr))
        std::abort();
}

void verifierMemeFichier(const ColonneComparaison &c)
{
    const TableComparaison t = MarquerDifferences(c, c);
    for (const LigneComparaison &l : t.lignes) {
        if (l.marquee)
            std::abort();
    }
    if (t.phase.marque || t.sr.marque)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype saut = octets.indexOf('\f');
    const ColonneComparaison premier = colonneComparaison(saut < 0 ? octets : octets.first(saut));
    verifierMemeFichier(premier);
    if (saut < 0) {
        verifier(premier, premier);
        const ColonneComparaison vide = colonneComparaison({});
        verifier(premier, vide);
        verifier(vide, premier);
        return 0;
    }
    const ColonneComparaison second = colonneComparaison(octets.sliced(saut + 1));
    verifierMemeFichier(second);
    verifier(premier, second);
    verifier(second, premier);
    return 0;
}
