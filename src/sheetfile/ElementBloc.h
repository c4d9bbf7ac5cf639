#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One item of a data block in the sequential-file form the sheet files have always used: a text
// between double quotes, a bare word (#TRUE#, #FALSE#, digits, or whatever an older tool wrote),
// or an empty line. Code that rewrites a block item by item keeps each item in the form it was
// read (the batch replacement) or writes it in the form of what it reads as (the copy), so the
// forms are kept apart here.
struct ElementBloc
{
    enum class Forme { Texte, Mot, Vide };

    Forme forme = Forme::Vide;
    QString texte;

    static ElementBloc deTexte(const QString &texte);
    static ElementBloc deBooleen(bool valeur); // #TRUE# or #FALSE#
    static ElementBloc dEntier(int valeur);
    static ElementBloc vide();

    // The item as an option's value: a word of MotsBooleens (#TRUE#/#FALSE# and the words the
    // usual locales write, in any case), a number (non-zero is true) or an empty item (false), in
    // quotes or not. Any other word has no Boolean value.
    std::optional<bool> booleen() const;

    // The item as a whole number, as the platform's integer conversion gives it: a number (a
    // sign, digits, a decimal point) rounded to the nearest, a half to the even one ("1.0" and
    // "0.6" give 1, "0.5" gives 0); an empty item is 0; nothing for any other text.
    std::optional<int> entier() const;

    // The item in the form of what the sequential reading takes it for, for a rewrite that writes
    // each item back so: a bare word other than #TRUE#, #FALSE# or a number is the text it reads
    // as, written between quotes as every text is; one holding a double quote stays bare, since no
    // text between quotes can hold one. Every other item is itself.
    ElementBloc selonSaSorte() const;

    bool operator==(const ElementBloc &) const = default;
};

// The items of a block. A quoted item runs to the next double quote, whatever lies between (the
// format has no escape), and whatever follows it up to the next comma or line end is dropped; an
// unquoted item ends at a comma or a line end and loses its surrounding blanks. Never fails: a
// truncated block gives the items it holds.
QList<ElementBloc> DecouperElements(QByteArrayView octets);

// One step of DecouperElements: the item that starts at pos; pos moves past its delimiter. A
// rewrite that keeps bytes as they were checks with it where the readers see each item end.
ElementBloc LireElement(QByteArrayView octets, qsizetype &pos);

// Whether the bytes can be a block, read item by item as DecouperElements reads them, which is
// how the readers take any item in any place: a quoted text, a bare word up to its delimiter (a
// text written without its quotes is that text), what follows a closing quote up to the delimiter
// passed over. Not a block: a text that never closes (a block cut short, which a whole container
// never holds: read, it would take every byte after it into one field and its list), a control
// character outside quotes (no writer puts one there, and no text typed into a sheet holds one:
// random bytes, a binary file), a block behind a byte order mark (converted to UTF-8 by an
// editor: its first item is no longer its layout mark, and every field would shift).
bool FormeDeBloc(QByteArrayView octets);

// The items one per line, Windows-1252, each line ended by CR LF. A double quote cannot stand
// inside a quoted item, so it is written as the closing typographic quote (U+201D), which reads
// back as itself: the block never loses its item boundaries.
QByteArray EcrireElements(const QList<ElementBloc> &elements);
QByteArray EcrireElement(const ElementBloc &element);
