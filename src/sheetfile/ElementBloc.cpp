#include "ElementBloc.h"

#include "MotsBooleens.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr char Guillemet = '"';
constexpr QChar GuillemetFermant(0x201D);
// A text editor's mark of a file in UTF-8: the block was converted, its first item no longer a mark.
constexpr QByteArrayView MarqueOrdreOctets("\xEF\xBB\xBF");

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

// Where one item lies, as the readers see it from pos, which moves past its delimiter.
struct Bornes
{
    bool entreGuillemets = false;
    bool ferme = true;     // a quoted text met its closing quote
    QByteArrayView texte;  // the quoted text's bytes, or the bare word's
    QByteArrayView dehors; // the bytes outside quotes: the bare word, or what follows the closing
                           // quote up to the delimiter, which the readers pass over; no blanks
                           // around them
};

Bornes bornes(QByteArrayView octets, qsizetype &pos)
{
    while (pos < octets.size() && blanc(octets[pos]))
        ++pos;
    Bornes b;
    qsizetype dehors = pos;
    if (pos < octets.size() && octets[pos] == Guillemet) {
        const qsizetype debut = pos + 1;
        qsizetype fermant = octets.indexOf(Guillemet, debut);
        b.entreGuillemets = true;
        b.ferme = fermant >= 0;
        if (!b.ferme)
            fermant = octets.size();
        b.texte = octets.sliced(debut, fermant - debut);
        dehors = std::min(fermant + 1, octets.size());
    }
    const qsizetype fin = prochainDelimiteur(octets, dehors);
    pos = apresDelimiteur(octets, fin);
    b.dehors = sansBlancs(octets.sliced(dehors, fin - dehors));
    if (!b.entreGuillemets)
        b.texte = b.dehors;
    return b;
}

// Only bytes of another kind of file put a control character outside quotes: no writer does, and
// no text typed into a sheet holds one.
bool sansControle(QByteArrayView octets)
{
    const QString texte = Cp1252::decode(octets);
    return std::none_of(texte.cbegin(), texte.cend(), [](QChar c) { return Cp1252::estControle(c); });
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
    if (!estNombre(t))
        return std::nullopt;
    // The platform's conversion rounds to the nearest whole number, a half to the even one.
    const double n = std::nearbyint(t.toDouble());
    if (!(n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(n);
}

ElementBloc ElementBloc::selonSaSorte() const
{
    const bool booleen =
        texte.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || texte.compare(u"#FALSE#", Qt::CaseInsensitive) == 0;
    if (forme != Forme::Mot || booleen || estNombre(texte) || texte.contains(QLatin1Char(Guillemet)))
        return *this;
    return deTexte(texte);
}

ElementBloc LireElement(QByteArrayView octets, qsizetype &pos)
{
    const Bornes b = bornes(octets, pos);
    if (b.entreGuillemets)
        return ElementBloc::deTexte(Cp1252::decode(b.texte));
    if (b.texte.isEmpty())
        return ElementBloc::vide();
    return {ElementBloc::Forme::Mot, Cp1252::decode(b.texte)};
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
    if (octets.startsWith(MarqueOrdreOctets))
        return false;
    qsizetype pos = 0;
    while (pos < octets.size()) {
        const Bornes b = bornes(octets, pos);
        if (!b.ferme || !sansControle(b.dehors))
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
