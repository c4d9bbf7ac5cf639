#include "ElementBloc.h"

#include "platform/Cp1252.h"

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
bool estNombre(QByteArrayView mot)
{
    if (!mot.isEmpty() && (mot.front() == '-' || mot.front() == '+'))
        mot = mot.sliced(1);
    bool chiffre = false;
    bool point = false;
    for (const char c : mot) {
        if (c >= '0' && c <= '9')
            chiffre = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return chiffre;
}

// An unquoted item the readers give a meaning to: nothing, a number, a Boolean word.
bool motDeBloc(QByteArrayView mot)
{
    return mot.isEmpty() || estNombre(mot)
        || ElementBloc{ElementBloc::Forme::Mot, Cp1252::decode(mot)}.booleen().has_value();
}

// One item of a block and its delimiter, from pos, which moves past them: false when the item is
// of no form a writer gives.
bool elementDeBloc(QByteArrayView octets, qsizetype &pos)
{
    while (pos < octets.size() && blanc(octets[pos]))
        ++pos;
    if (pos >= octets.size() || octets[pos] != Guillemet) {
        const qsizetype fin = prochainDelimiteur(octets, pos);
        const QByteArrayView mot = sansBlancs(octets.sliced(pos, fin - pos));
        pos = apresDelimiteur(octets, fin);
        return motDeBloc(mot);
    }
    const qsizetype fermant = octets.indexOf(Guillemet, pos + 1);
    if (fermant < 0) {
        // A text cut short with its block.
        pos = octets.size();
        return true;
    }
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
