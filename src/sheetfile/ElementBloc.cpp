#include "ElementBloc.h"

#include "MotsBooleens.h"

#include "platform/Cp1252.h"
#include "sheetmodel/FormatBloc.h"

#include <algorithm>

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

QByteArrayView sansBlancs(QByteArrayView octets)
{
    while (!octets.isEmpty() && blanc(octets.front()))
        octets = octets.sliced(1);
    while (!octets.isEmpty() && blanc(octets.back()))
        octets.chop(1);
    return octets;
}

// A number as a sequential write gives it: a sign, digits, a decimal point.
bool estNombre(QStringView mot)
{
    if (!mot.isEmpty() && (mot.front() == u'-' || mot.front() == u'+'))
        mot = mot.sliced(1);
    bool chiffre = false;
    bool point = false;
    for (const QChar c : mot) {
        if (c >= u'0' && c <= u'9')
            chiffre = true;
        else if (c == u'.' && !point)
            point = true;
        else
            return false;
    }
    return chiffre;
}

// Where a reader reads a Boolean or the tick: a word there that is none leaves only its field as
// emptied, and reaches no list.
bool placeDeValeur(const ChampBloc &champ)
{
    using C = ChampBloc::Contenu;
    return champ.contenu == C::OptionPhase || champ.contenu == C::OptionSens || champ.contenu == C::OptSR
        || champ.contenu == C::CordonOK;
}

// An unquoted item, its blanks dropped. Anywhere, what a writer of some generation puts bare:
// nothing (a name never given), a number, a Boolean word. Where a Boolean or the tick is read, any
// word, as long as it holds no control character: bytes of another kind of file are no word.
bool motDeBloc(QByteArrayView octets, bool placeDeValeur)
{
    const QString mot = Cp1252::decode(octets);
    if (mot.isEmpty() || estNombre(mot) || MotsBooleens::valeur(mot))
        return true;
    return placeDeValeur && std::none_of(mot.cbegin(), mot.cend(), [](QChar c) { return Cp1252::estControle(c); });
}

// A quoted item from pos, which is its opening quote; pos moves past it and its delimiter. A text
// runs to its closing quote, line ends included, and blanks may follow it. No writer leaves one
// open, and a whole container holds a whole block, so a text that never closes is damage: read,
// it would take every byte after it into its field and the field's list.
bool texteDeBloc(QByteArrayView octets, qsizetype &pos)
{
    const qsizetype fermant = octets.indexOf(Guillemet, pos + 1);
    if (fermant < 0)
        return false;
    // The rest of its line ended by a double quote: the text held one (the layout has no escape),
    // and a comma after it too, maybe. Such a line is the text's, whatever it holds.
    const qsizetype finLigne = prochaineFinDeLigne(octets, fermant + 1);
    const QByteArrayView reste = sansBlancs(octets.sliced(fermant + 1, finLigne - fermant - 1));
    if (!reste.isEmpty() && reste.back() == Guillemet) {
        pos = apresDelimiteur(octets, finLigne);
        return true;
    }
    const qsizetype fin = prochainDelimiteur(octets, fermant + 1);
    pos = apresDelimiteur(octets, fin);
    return sansBlancs(octets.sliced(fermant + 1, fin - fermant - 1)).isEmpty();
}

// One item of a block and its delimiter, from pos, which moves past them: false when the item is
// of no form a block holds.
bool elementDeBloc(QByteArrayView octets, qsizetype &pos, bool placeDeValeur)
{
    while (pos < octets.size() && blanc(octets[pos]))
        ++pos;
    if (pos < octets.size() && octets[pos] == Guillemet)
        return texteDeBloc(octets, pos);
    const qsizetype fin = prochainDelimiteur(octets, pos);
    const QByteArrayView mot = sansBlancs(octets.sliced(pos, fin - pos));
    pos = apresDelimiteur(octets, fin);
    return motDeBloc(mot, placeDeValeur);
}

// The items as the readers see them, one after the other, with the place each takes in the
// layout its first item names.
class PlacesLues
{
public:
    explicit PlacesLues(QByteArrayView octets)
        : m_octets(octets)
    {
        qsizetype pos = 0;
        m_plan = &FormatsBloc::elements(FormatsBloc::reconnaitre(LireElement(octets, pos).texte));
    }

    // Whether the item the readers read at pos stands where a Boolean or the tick is read.
    bool placeDeValeurA(qsizetype pos)
    {
        while (m_fin <= pos && m_fin < m_octets.size()) {
            LireElement(m_octets, m_fin);
            ++m_element;
        }
        return m_element < m_plan->size() && placeDeValeur(m_plan->at(m_element));
    }

private:
    QByteArrayView m_octets;
    const QList<ChampBloc> *m_plan = nullptr;
    qsizetype m_fin = 0;      // the end of the item read last
    qsizetype m_element = -1; // its number
};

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
    if (const auto mot = MotsBooleens::valeur(t))
        return mot;
    // A number is true when it is not zero, as the platform's conversion takes it (-1 is its own
    // true); an empty item is false.
    if (t.isEmpty())
        return false;
    if (estNombre(t))
        return t.toDouble() != 0;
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
    PlacesLues places(octets);
    qsizetype pos = 0;
    while (pos < octets.size()) {
        if (!elementDeBloc(octets, pos, places.placeDeValeurA(pos)))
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
