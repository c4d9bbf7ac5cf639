// The record parser on any database text: lines, the quoted record of each, its fields, the
// duplicate test, the search, the appending of a record, the deletion of a match and the merge,
// without reading past the input.
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/DoublonArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/RechercheArchive.h"
#include "archive/SuppressionArchive.h"
#include "archive/TexteArchive.h"
#include "sheetmodel/FicheParametres.h"

#include <cstdlib>

namespace {

FicheParametres fiche()
{
    FicheParametres f;
    for (std::size_t i = 8; i < f.comboMAG.size(); ++i)
        f.comboMAG[i] = QString::number(i);
    f.comboMAG[ChampMAG::UniteVitesseSoudage] = QStringLiteral("cm/min");
    f.comboMAG[ChampMAG::TempsArcOn] = QStringLiteral("0");
    f.optSR = {true, false};
    f.optionSens = {false, false, true};
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const DoublonArchive doublon(fiche());
    static const QByteArray nouvelle = EnregistrementArchive::depuisFiche(fiche()).ligne();

    const QByteArrayView texte(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    TexteArchive::Lecteur lecteur(texte);
    QByteArrayView ligne;
    qsizetype lu = 0;
    while (lecteur.suivante(&ligne)) {
        lu += ligne.size();
        const auto champs = TexteArchive::champs(TexteArchive::element(ligne));
        qsizetype longueur = 0;
        for (const QString &c : champs)
            longueur += c.size();
        if (longueur > ligne.size())
            std::abort();
        doublon.estDoublon(ligne);
    }
    if (lu > texte.size())
        std::abort();
    // Every case of the search; each match lies in the text and decodes within its record.
    for (const CriteresRecherche &c : {CriteresRecherche{QStringLiteral("1.2"), {}, {}, {}},
                                       CriteresRecherche{QStringLiteral("1.2"), QStringLiteral("3"),
                                                         QStringLiteral("PULSE"), QStringLiteral("M21")}}) {
        for (const ResultatArchive &r : RechercheArchive::rechercher(texte, c)) {
            const bool dansLeTexte = r.element.isEmpty()
                || (r.element.data() >= texte.data()
                    && r.element.data() + r.element.size() <= texte.data() + texte.size());
            if (!dansLeTexte || r.champs(Langue::En)[0].size() > r.element.size())
                std::abort();
        }
    }
    // Deleting a match takes its line away and nothing else.
    const auto resultats = RechercheArchive::rechercher(texte, {QStringLiteral("1.2"), {}, {}, {}});
    if (!resultats.isEmpty()) {
        const auto reste = SuppressionArchive::supprimer(texte, resultats.first(), {});
        if (reste.ok() && reste.valeur->size() + resultats.first().element.size() > texte.size())
            std::abort();
    }
    // A text merged into itself gains nothing but the end of its last line.
    const auto fusion = ConcatenationArchive::concatener(texte, texte, BaseArchive::Positions[0], {});
    const qsizetype fin = texte.isEmpty() || texte.endsWith("\r\n") ? 0 : 2;
    if (fusion.ok() && fusion.valeur->size() != texte.size() + fin)
        std::abort();
    const QByteArray agrandi = TexteArchive::ajouterLigne(texte.toByteArray(), nouvelle);
    if (!agrandi.endsWith(nouvelle) || !doublon.trouveDans(agrandi))
        std::abort();
    return 0;
}
