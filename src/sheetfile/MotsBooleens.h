#pragma once

#include <QStringView>

#include <optional>

// The words that stand for true and false on an option line of a data block: the block's own
// #TRUE# and #FALSE#, and the words the usual locales' Boolean-to-text conversion writes, which a
// batch run of the product writes in the locale of the machine it ran on. One table, read by every
// reader of a block (the sheet, the comparison, the copy's opening); a word is compared without
// regard to case, as those readers have always taken it, and blanks around it do not count.
namespace MotsBooleens {

// The value of a word of the table; nothing for any other word.
std::optional<bool> valeur(QStringView mot);

} // namespace MotsBooleens
