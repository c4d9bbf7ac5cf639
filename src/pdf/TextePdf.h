#pragma once

#include <QByteArray>
#include <QString>

// Strings and names as the PDF writer puts them into the file.

// A text string of the document information or the outline, escaped for the inside of "( )":
// one byte per character when every character means the same in PDFDocEncoding as in Latin-1,
// otherwise UTF-16BE after its byte-order mark, so that "€", "œ" or a quote mark read back as
// typed. Line ends are escaped too: a raw one would be read back as a plain line feed.
QByteArray chaineTexte(const QString &texte);

// A name after its "/": bytes outside the printable ASCII letters and digits, and the PDF
// delimiters, written as "#" and two hexadecimal digits, so that a font file called
// "Mon Helvetica.afm" still gives a valid name.
QByteArray nomPdf(const QString &nom);
