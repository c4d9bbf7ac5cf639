#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The pick-list file: Windows-1252 text under Menu, one item a line written between double quotes
// and ended by CR LF, no header and no count. Items join at the end, so a file keeps the order in
// which its values came.
namespace FichierListe {

// A list of many thousand items is far below this; a larger file is not read.
inline constexpr qint64 TailleMax = qint64(16) << 20;

// Items are separated by line ends and commas; blanks before an item are skipped. A quoted item
// is the text up to the next double quote on its line (commas and blanks included), and whatever
// follows that quote before the next separator belongs to no item. An unquoted item runs to the
// next comma or line end and loses its final blanks. An empty line gives an empty item, also at
// the end of the file; a final line end needs none, and a file of zero bytes gives no item. CR LF,
// a lone LF and a lone CR all end a line.
QStringList lire(QByteArrayView octets);

// One item as a line. The format has no escape for a double quote, and a control character
// would break the line or the item, so neither is written.
QByteArray ligne(const QString &item);

// A line of the name lists: an empty name is a line end alone.
QByteArray ligneNom(const QString &nom);

// The lines of these items, in order.
QByteArray contenu(const QStringList &items);

// The file with one more line at its end. A file whose last line has no line end gets one first,
// so the new line never runs into the last item.
QByteArray avecLigne(QByteArray avant, const QByteArray &ligneAjoutee);

// The blank item that a created list starts with, so its field offers an empty choice.
inline const QString ItemBlanc = QStringLiteral(" ");

} // namespace FichierListe
