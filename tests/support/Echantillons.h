#pragma once

#include "EnvironnementTest.h"
#include "OctetsHostiles.h"

#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ElementBloc.h"
#include "sheetmodel/FormatBloc.h"
#include "sheetmodel/NomsChamps.h"

#include <QFile>
#include <QTest>

#include <utility>

// The frozen data blocks of the sheet files, one per layout ("V6Long"), the same blocks with
// some fields changed, and sheet files made of them.

inline QByteArray echantillon(const QString &nom)
{
    QFile f(QFINDTESTDATA(QStringLiteral("../sheetfile/blocs/") + nom + QStringLiteral(".Tmp")));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(nom));
    return f.readAll();
}

// The "Version 6.8" sample up to its item 34, then a text opened that never closes: `octets`
// bytes drawn at random, none of them a double quote. A block no writer makes, as a sheet file cut
// short would hold, but inside a whole container.
inline QByteArray texteJamaisFerme(qsizetype octets)
{
    const QByteArray v6 = echantillon(QStringLiteral("V6Long"));
    qsizetype fin = 0;
    for (int element = 0; element <= 34; ++element)
        fin = v6.indexOf("\r\n", fin) + 2;
    return v6.first(fin) + '"' + octetsAuHasard(octets).replace('"', '\'');
}

using Changement = std::pair<ChampBloc, ElementBloc>;

// The block with the items of some fields replaced, where its own layout places them.
inline QByteArray avecChamps(const QByteArray &bloc, const QList<Changement> &changements)
{
    QList<ElementBloc> elements = DecouperElements(bloc);
    const FormatBloc format = FormatsBloc::reconnaitre(elements.value(0).texte);
    for (const auto &[champ, element] : changements) {
        const std::optional<int> i = FormatsBloc::position(format, champ);
        if (!i)
            qFatal("the layout does not hold that field");
        elements[*i] = element;
    }
    return EcrireElements(elements);
}

inline ElementBloc texte(const char *t)
{
    return ElementBloc::deTexte(QString::fromUtf8(t));
}

constexpr ChampBloc mag(int index)
{
    return {ChampBloc::Contenu::ComboMAG, index};
}

// The position PA with a pulled torch at the travel angle given, the other directions unticked.
inline QList<Changement> tireEnPA(const char *angle)
{
    using C = ChampBloc::Contenu;
    return {{mag(ChampMAG::Position), texte("PA Position à Plat")},
            {mag(ChampMAG::AngleAvance), texte(angle)},
            {{C::OptionSens, 0}, ElementBloc::deBooleen(true)},
            {{C::OptionSens, 1}, ElementBloc::deBooleen(false)},
            {{C::OptionSens, 2}, ElementBloc::deBooleen(false)}};
}

// A sheet file holding the data block and the other members given.
inline void ecrireFiche(const QString &chemin, const QByteArray &bloc, const QList<MembreConteneur> &autres = {})
{
    const auto octets = ConteneurFiche::assembler(QList<MembreConteneur>{{MembreFiche::Donnees, bloc}} + autres);
    if (!octets)
        qFatal("cannot build the sheet file");
    ecrireOctets(chemin, *octets);
}
