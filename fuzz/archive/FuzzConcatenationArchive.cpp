// The merge of two different database texts, in the browser of every position: either a refusal
// with its message, because the chosen text holds no record or a record of another position, or a
// result that begins with the larger text's lines and then holds, in their order, lines of the
// smaller one, so that a line (compared without its double quotes) held k times by one text and
// j times by the other is held max(k, j) times. The input is the database shown, a NUL byte, then
// the chosen text; without a NUL both are the same text.
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/TexteArchive.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cstdlib>

namespace {

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

QList<QByteArrayView> lignes(QByteArrayView texte)
{
    const TexteArchive::Lignes l = TexteArchive::lignes(texte);
    return QList<QByteArrayView>(l.cbegin(), l.cend());
}

QHash<QByteArray, qsizetype> compter(const QList<QByteArrayView> &lignes)
{
    QHash<QByteArray, qsizetype> n;
    for (QByteArrayView l : lignes)
        ++n[l.toByteArray().replace('"', QByteArray())];
    return n;
}

// Whether `partie` is `tout` with lines left out.
bool sousSuite(const QList<QByteArrayView> &partie, const QList<QByteArrayView> &tout)
{
    auto it = tout.cbegin();
    for (QByteArrayView l : partie) {
        it = std::find(it, tout.cend(), l);
        if (it == tout.cend())
            return false;
        ++it;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArrayView entree(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype nul = entree.indexOf('\0');
    const QByteArrayView base = nul < 0 ? entree : entree.first(nul);
    const QByteArrayView choisie = nul < 0 ? entree : entree.sliced(nul + 1);

    const QList<QByteArrayView> lignesBase = lignes(base);
    QList<QByteArrayView> enregistrements;
    QList<QString> codes;
    for (QByteArrayView l : lignes(choisie)) {
        if (TexteArchive::estEnregistrement(l)) {
            enregistrements.append(l);
            codes.append(CodePosition(TexteArchive::champs(TexteArchive::element(l))[ChampArchive::Position]));
        }
    }
    const bool choisieGrande = choisie.size() > base.size();
    const QList<QByteArrayView> &grande = choisieGrande ? enregistrements : lignesBase;
    const QList<QByteArrayView> &petite = choisieGrande ? lignesBase : enregistrements;
    QHash<QByteArray, qsizetype> attendu = compter(lignesBase);
    for (auto [ligne, n] : compter(enregistrements).asKeyValueRange())
        attendu[ligne] = std::max(attendu.value(ligne), n);

    for (const BaseArchive::Position &position : BaseArchive::Positions) {
        const Resultat<QByteArray> fusion = ConcatenationArchive::concatener(base, choisie, position, {});
        const bool etrangere =
            std::any_of(codes.cbegin(), codes.cend(), [&](const QString &c) { return c != position.code; });
        if (!fusion.ok()) {
            exiger(fusion.erreur.cause() == Erreur::Cause::Refus && !fusion.erreur.message(Langue::Fr).isEmpty());
            exiger(enregistrements.isEmpty() || etrangere);
            continue;
        }
        exiger(!enregistrements.isEmpty() && !etrangere);
        const QList<QByteArrayView> resultat = lignes(*fusion.valeur);
        exiger(resultat.size() >= grande.size() && std::equal(grande.cbegin(), grande.cend(), resultat.cbegin()));
        exiger(sousSuite(resultat.sliced(grande.size()), petite));
        exiger(compter(resultat) == attendu);
    }
    return 0;
}
