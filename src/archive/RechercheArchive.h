#pragma once

#include "TexteArchive.h"
#include "platform/Langue.h"

#include "platform/Erreur.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The criteria of a search as the browser's boxes hold them, used as they stand (no trimming, no
// change of decimal separator). An empty text is an absent criterion; the diameter is always used.
struct CriteresRecherche
{
    QString diametre;  // ComboBase(1)
    QString epaisseur; // ComboBase(0), either thickness of the record
    QString transfert; // ComboBase(39)
    QString gaz;       // ComboBase(40)
};

// A record that matched: where it stands in the text searched, which its holder keeps.
struct ResultatArchive
{
    qsizetype ligne = 0;    // its line in the database text, from 0 (TexteArchive::Lecteur)
    QByteArrayView element; // the record in that text: between its quotes, its CR included

    // Its fields as the browser lists them in the language of the search (ConversionsArchive).
    TexteArchive::Champs champs(Langue langue) const;
};

// The matches of a search over a database file, with the text they stand in: a match is its
// place in the text, never a copy, so a search that matches a million records holds the text
// once and a million places.
struct Recherche
{
    QByteArray texte; // never changed while the matches are kept: they point into its bytes
    QList<ResultatArchive> trouves;
};

namespace RechercheArchive {

// The eight ways of comparing a record, one for each choice of the optional criteria. The
// diameter is compared as a number (point-only reading, whatever the system locale) when neither
// thickness nor transfer mode is given, and as text otherwise; a thickness fits when it equals
// either thickness of the record as numbers; transfer mode and gas are compared as texts.
struct Cas
{
    int numero;
    bool epaisseur;
    bool transfert;
    bool gaz;
    bool diametreNombre;
};
const Cas &cas(const CriteresRecherche &criteres);

// The instructions a search looks at the text with: the widest this processor runs (AVX2 where
// it has them), or those every processor has. Both find the same; the tests check each.
enum class Instructions { DuProcesseur, Communes };

// The matching records of a database text, in the order of their lines, each pointing into the
// text. Each record is cut into fields once, only as far as the comparison needs, and nothing is
// decoded: a match's fields are read when it is shown. Empty lines hold no record.
QList<ResultatArchive> rechercher(QByteArrayView texte, const CriteresRecherche &criteres,
                                  Instructions instructions = Instructions::DuProcesseur);

// The same over a database file. The file is held against other copies of the program only while
// it is read, and it is never written. A missing file gives Erreur::Cause::FichierAbsent, one in
// use FichierEnUsage, one that cannot be read or expanded FichierIllisible or FichierEndommage,
// and memory the system refuses at any stage TropGrand. The text is made in the memory of
// `memoire` (an earlier search's text, let go with its matches) when it is large enough: a
// database of a million records is a quarter of a gigabyte of text, and memory fresh from the
// system costs a fault at every page.
Resultat<Recherche> rechercherBase(const QString &chemin, const CriteresRecherche &criteres, QByteArray memoire = {});

// The banner shown while a search works; nothing for a language other than French and English.
std::optional<QString> texteBanniere(Langue langue);

} // namespace RechercheArchive
