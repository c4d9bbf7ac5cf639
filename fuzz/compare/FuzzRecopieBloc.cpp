// The copy's rewrite of a data block of any bytes. It never fails; the copy holds exactly the items
// of the layout its version line announces; and it reads, through the sheet reader, as the source
// reads with the new number in welding field 13 (a control character in it a blank): the rewrite
// and the reader agree on every item, whatever line ends, quotes or stray bytes the source holds. A
// source block shorter than its layout is only held to its texts (the copy writes the items it
// lacks as empty texts).
//   input: the new number, a form feed, the block (without form feed: the block, number "42")
#include "compare/CopieFiche.h"
#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ElementBloc.h"
#include "sheetmodel/NomsChamps.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The layout a copy announces for each source layout.
FormatBloc formatCopie(FormatBloc source)
{
    switch (source) {
    case FormatBloc::FormatSansVersion:
        return FormatBloc::FormatSansVersion;
    case FormatBloc::FormatV3:
    case FormatBloc::FormatV3_4:
        return FormatBloc::FormatV3_4;
    case FormatBloc::FormatV4:
    case FormatBloc::FormatV5:
        return FormatBloc::FormatV5;
    case FormatBloc::FormatV6Court:
    case FormatBloc::FormatV6Long:
        return FormatBloc::FormatV6Long;
    }
    std::abort();
}

bool memesTextes(const FicheParametres &a, const FicheParametres &b)
{
    return a.combo == b.combo && a.comboMAG == b.comboMAG && a.resistivite == b.resistivite
        && a.inductance == b.inductance && a.verificateur.value_or(QString()) == b.verificateur.value_or(QString())
        && a.approbateur.value_or(QString()) == b.approbateur.value_or(QString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArrayView octets(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    const qsizetype saut = octets.indexOf('\f');
    const QString numero = saut < 0 ? QStringLiteral("42") : Cp1252::decode(octets.first(saut));
    const QByteArrayView bloc = saut < 0 ? octets : octets.sliced(saut + 1);
    const QByteArray copie = RecopierBlocDonnees(bloc, numero);
    if (!numeroCopieValide(numero))
        return 0;

    const QList<ElementBloc> source = DecouperElements(bloc);
    const FormatBloc format = FormatsBloc::reconnaitre(source.isEmpty() ? QString() : source.first().texte);
    const LectureBloc lu = BlocDonnees::lire(bloc);
    const LectureBloc relu = BlocDonnees::lire(copie);
    if (relu.format != formatCopie(format) || relu.nombreElements != FormatsBloc::elements(relu.format).size())
        std::abort();
    FicheParametres attendue = lu.fiche;
    attendue.comboMAG[ChampMAG::NumeroParam] = Cp1252::sansControle(numero);
    // The split materials of a "Version 4" source are written as texts, where a double quote
    // becomes U+201D as in every text a block holds.
    if (format == FormatBloc::FormatV4) {
        for (int i : {ChampMAG::Matiere1, ChampMAG::Matiere2})
            attendue.comboMAG[std::size_t(i)].replace(QLatin1Char('"'), QChar(0x201D));
    }
    const bool complet = source.size() >= FormatsBloc::elements(format).size();
    if (complet ? relu.fiche != attendue : !memesTextes(relu.fiche, attendue))
        std::abort();
    return 0;
}
