#include "ElementBloc.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <array>

namespace {

constexpr char Guillemet = '"';
constexpr QChar GuillemetFermant(0x201D);

bool finDeLigne(char c)
{
    return c == '\r' || c == '\n';
}

bool blanc(char c)
{
    return c == ' ' || c == '\t';
}

// Steps over one delimiter: a comma, or a line end (CR LF counts as one).
qsizetype apresDelimiteur(QByteArrayView octets, qsizetype pos)
{
    if (pos >= octets.size())
        return pos;
    if (octets[pos] == '\r' && pos + 1 < octets.size() && octets[pos + 1] == '\n')
        return pos + 2;
    return pos + 1;
}

qsizetype prochainDelimiteur(QByteArrayView octets, qsizetype pos)
{
    while (pos < octets.size() && octets[pos] != ',' && !finDeLigne(octets[pos]))
        ++pos;
    return pos;
}

qsizetype prochaineFinDeLigne(QByteArrayView octets, qsizetype pos)
{
    while (pos < octets.size() && !finDeLigne(octets[pos]))
        ++pos;
    return pos;
}

// The words the sheet's writers put without quotes, spelt as they write them: the Booleans of the
// save and the copy, and the locale's word a batch run writes for an option.
constexpr std::array<QByteArrayView, 6> MotsEcrits{"#TRUE#", "#FALSE#", "True", "False", "Vrai", "Faux"};

// An unquoted item as a writer gives it: nothing (a name never given), digits (the tick item, a
// batch run's "0"), or one of its words. No writer puts a sign, a decimal point or a blank there.
bool motDeBloc(QByteArrayView mot)
{
    return std::all_of(mot.begin(), mot.end(), [](char c) { return c >= '0' && c <= '9'; })
        || std::find(MotsEcrits.begin(), MotsEcrits.end(), mot) != MotsEcrits.end();
}

// Past the delimiter that must follow an item ending at `fin`: a comma, CR LF or the block's end;
// -1 for anything else. Every writer ends its lines with CR LF, so a lone CR or LF is damage.
qsizetype apresFin(QByteArrayView octets, qsizetype fin)
{
    if (fin == octets.size())
        return fin;
    if (octets[fin] == ',')
        return fin + 1;
    if (octets.sliced(fin).startsWith("\r\n"))
        return fin + 2;
    return -1;
}

// A quoted item from pos, which is its opening quote: -1 when no writer gives it. A text runs to
// its closing quote, line ends included. No writer leaves one open, and a whole container holds a
// whole block, so a text that never closes is damage: read, it would take every byte after it.
qsizetype apresTexte(QByteArrayView octets, qsizetype pos)
{
    const qsizetype fermant = octets.indexOf(Guillemet, pos + 1);
    if (fermant < 0)
        return -1;
    // The rest of its line ended by a double quote: the text held one (the layout has no escape),
    // and a comma after it too, maybe. Such a line is the text's, whatever it holds.
    const qsizetype finLigne = prochaineFinDeLigne(octets, fermant + 1);
    if (finLigne > fermant + 1 && octets[finLigne - 1] == Guillemet)
        return apresFin(octets, finLigne);
    return apresFin(octets, fermant + 1);
}

// One item of a block and its delimiter, from pos, which moves past them: false when the item is
// of no form a writer gives.
bool elementDeBloc(QByteArrayView octets, qsizetype &pos)
{
    if (pos < octets.size() && octets[pos] == Guillemet) {
        pos = apresTexte(octets, pos);
        return pos >= 0;
    }
    const qsizetype fin = prochainDelimiteur(octets, pos);
    if (!motDeBloc(octets.sliced(pos, fin - pos)))
        return false;
    pos = apresFin(octets, fin);
    return pos >= 0;
}

} // namespace

ElementBloc ElementBloc::deTexte(const QString &t)
{
    return {Forme::Texte, t};
}

ElementBloc ElementBloc::deBooleen(bool valeur)
{
    return {Forme::Mot, valeur ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")};
}

ElementBloc ElementBloc::dEntier(int valeur)
{
    return {Forme::Mot, QString::number(valeur)};
}

ElementBloc ElementBloc::vide()
{
    return {};
}

std::optional<bool> ElementBloc::booleen() const
{
    const QString t = texte.trimmed();
    for (const auto *vrai : {"#TRUE#", "True", "Vrai"}) {
        if (t.compare(QLatin1String(vrai), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const auto *faux : {"#FALSE#", "False", "Faux"}) {
        if (t.compare(QLatin1String(faux), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const auto n = entier())
        return *n != 0;
    return std::nullopt;
}

std::optional<int> ElementBloc::entier() const
{
    const QString t = texte.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

ElementBloc LireElement(QByteArrayView octets, qsizetype &pos)
{
    while (pos < octets.size() && blanc(octets[pos]))
        ++pos;
    if (pos < octets.size() && octets[pos] == Guillemet) {
        const qsizetype debut = pos + 1;
        qsizetype fin = octets.indexOf(Guillemet, debut);
        if (fin < 0)
            fin = octets.size();
        pos = apresDelimiteur(octets, prochainDelimiteur(octets, fin));
        return ElementBloc::deTexte(Cp1252::decode(octets.sliced(debut, fin - debut)));
    }
    const qsizetype debut = pos;
    qsizetype fin = prochainDelimiteur(octets, pos);
    pos = apresDelimiteur(octets, fin);
    while (fin > debut && blanc(octets[fin - 1]))
        --fin;
    if (fin == debut)
        return ElementBloc::vide();
    return {ElementBloc::Forme::Mot, Cp1252::decode(octets.sliced(debut, fin - debut))};
}

QList<ElementBloc> DecouperElements(QByteArrayView octets)
{
    QList<ElementBloc> elements;
    qsizetype pos = 0;
    while (pos < octets.size())
        elements.append(LireElement(octets, pos));
    return elements;
}

bool FormeDeBloc(QByteArrayView octets)
{
    qsizetype pos = 0;
    while (pos < octets.size()) {
        if (!elementDeBloc(octets, pos))
            return false;
    }
    return true;
}

QByteArray EcrireElement(const ElementBloc &element)
{
    QByteArray ligne;
    switch (element.forme) {
    case ElementBloc::Forme::Texte: {
        QString texte = element.texte;
        texte.replace(QLatin1Char(Guillemet), GuillemetFermant);
        ligne = Guillemet + Cp1252::encode(texte) + Guillemet;
        break;
    }
    case ElementBloc::Forme::Mot:
        ligne = Cp1252::encode(element.texte);
        break;
    case ElementBloc::Forme::Vide:
        break;
    }
    return ligne + "\r\n";
}

QByteArray EcrireElements(const QList<ElementBloc> &elements)
{
    QByteArray bloc;
    for (const ElementBloc &e : elements)
        bloc += EcrireElement(e);
    return bloc;
}
