// The batch rewrite of a data block must see the items where the readers see them. Whatever block
// it takes, and whatever it writes there, the readers find every item as it was but the replaced
// ones, which hold what the rewrite of a clean block (one item per line, CR LF) puts at the same
// places; a block the sheet reader took is still taken. A block it refuses gives nothing to write,
// so the run leaves the sheet as it was.
//
// The input: 10 bytes of ticks, a bit each (Combo 0 to 10, ComboMAG 0 to 59, the two names, the
// colour); a byte of options (bits 0 to 2 the phase, 3 and 4 the safety bead, 5 English); a byte
// for the colour; a byte n, then n bytes (Windows-1252) from which every text field takes its
// value; then the block.
#include "batch/ReecritureBloc.h"
#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int OctetsCoches = 10;

// A distinct text per field, so that a value written on the wrong line shows.
QString texte(const QString &valeur, int champ)
{
    return valeur.isEmpty() ? QString() : valeur + QString::number(champ);
}

ChoixRemplacement choix(QByteArrayView entete, const QString &valeur)
{
    ChoixRemplacement c;
    int bit = 0;
    const auto coche = [&] {
        const bool b = (entete[bit / 8] >> (bit % 8)) & 1;
        ++bit;
        return b;
    };
    for (bool &b : c.cocheCombo)
        b = coche();
    for (bool &b : c.cocheComboMAG)
        b = coche();
    for (bool &b : c.cocheNom)
        b = coche();
    c.cocheCouleur = coche();
    const auto options = std::uint8_t(entete[OctetsCoches]);
    for (std::size_t i = 0; i < c.optionPhase.size(); ++i)
        c.optionPhase[i] = (options >> i) & 1;
    for (std::size_t i = 0; i < c.optSR.size(); ++i)
        c.optSR[i] = (options >> (3 + i)) & 1;
    c.langue = (options & 0x20) ? Langue::En : Langue::Fr;
    c.couleur = std::uint8_t(entete[OctetsCoches + 1]) % 8;
    int champ = 0;
    for (QString &t : c.combo)
        t = texte(valeur, champ++);
    for (QString &t : c.comboMAG)
        t = texte(valeur, champ++);
    for (QString *t : {&c.resistivite, &c.inductance, &c.verificateur, &c.approbateur})
        *t = texte(valeur, champ++);
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView entree(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype debutValeur = OctetsCoches + 3;
    if (entree.size() < debutValeur || entree.size() < debutValeur + std::uint8_t(entree[debutValeur - 1]))
        return 0;
    const qsizetype longueur = std::uint8_t(entree[debutValeur - 1]);
    const ChoixRemplacement c = choix(entree, Cp1252::decode(entree.sliced(debutValeur, longueur)));
    const QByteArrayView bloc = entree.sliced(debutValeur + longueur);

    const Resultat<QByteArray> r = ReecrireBloc(bloc, c);
    if (!r.ok())
        return 0;
    const QList<ElementBloc> avant = DecouperElements(bloc);
    if (avant.size() < 92)
        std::abort();
    // A clean block with the same first item, whose other items are marks no value can be (a
    // control character): the items its rewrite changes are the replaced ones.
    QList<ElementBloc> reperes{avant[0]};
    for (int k = 1; k < 92; ++k)
        reperes.append({ElementBloc::Forme::Mot, QChar(1) + QString::number(k)});
    const Resultat<QByteArray> propre = ReecrireBloc(EcrireElements(reperes), c);
    if (!propre.ok())
        std::abort();
    const QList<ElementBloc> remplaces = DecouperElements(*propre.valeur);
    if (remplaces.size() != 92)
        std::abort();
    QList<ElementBloc> attendus = avant;
    for (int k = 0; k < 92; ++k) {
        if (remplaces[k] != reperes[k])
            attendus[k] = remplaces[k];
    }
    if (DecouperElements(*r.valeur) != attendus)
        std::abort();
    if (BlocDonnees::lireEntier(bloc) && !BlocDonnees::lireEntier(*r.valeur))
        std::abort();
    return 0;
}
