/*
 * Links the rows of the page's parameter table to welding fields through the field registry's
 * page-row view, in both directions. It also gives the suffix that one generator brand adds after
 * a row's label.
 */
#include "TableParametresPage.h"

#include "sheetmodel/RegistreChamps.h"

#include <optional>

#include <array>

namespace {

const QString Fronius = QStringLiteral("FRONIUS");

// clang-format off
constexpr std::array<const char16_t *, 15> kAbreviationsFronius = {
    u"  (P)",  u"",        u"  (AL.1)", u"",       u"",       u"  (dYn)", u"  (bbc)", u"  (GPr)",
    u"  (GPo)", u"  (I-S)", u"  (t-S)",  u"  (SL)", u"  (I-E)", u"  (t-E)", u"  (SL)",
};
// clang-format on

} // namespace

QString TablePage::abreviation(const QString &marqueGenerateur, int rang)
{
    // Any other brand, or a row outside 1 to 15, gives an empty string. Row 3 maps to entry 2, "
    // (AL.1)", and the brand must match exactly, case included.
    if (marqueGenerateur != Fronius || rang < 1 || rang > int(kAbreviationsFronius.size()))
        return {};
    return QString::fromUtf16(kAbreviationsFronius[std::size_t(rang - 1)]);
}

int TablePage::champ(int rang)
{
    const std::optional<ChampBloc> c = RegistreChamps::champ(RegistreChamps::Vue::LignePage, rang);
    // Every page row is expected to map to a ComboMAG field; c is read right after this check.
    Q_ASSERT(c && c->contenu == ChampBloc::Contenu::ComboMAG);
    return c->index;
}

int TablePage::rang(ChampBloc champ)
{
    return RegistreChamps::indice(champ, RegistreChamps::Vue::LignePage);
}
