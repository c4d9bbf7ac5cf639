#include "TexteIni.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString General = QStringLiteral("General");

// The escapes Qt's settings class writes by name; every other control character is written as
// \x and its code.
constexpr std::array<std::pair<char16_t, const char *>, 10> EchappementsNommes{{
    {u'\0', "\\0"},
    {u'\a', "\\a"},
    {u'\b', "\\b"},
    {u'\f', "\\f"},
    {u'\n', "\\n"},
    {u'\r', "\\r"},
    {u'\t', "\\t"},
    {u'\v', "\\v"},
    {u'"', "\\\""},
    {u'\\', "\\\\"},
}};

// What a named escape stands for, read back: the letters above, and the characters that stand
// for themselves.
constexpr std::array<std::pair<char, char>, 11> EchappementsLus{{
    {'a', '\a'},
    {'b', '\b'},
    {'f', '\f'},
    {'n', '\n'},
    {'r', '\r'},
    {'t', '\t'},
    {'v', '\v'},
    {'"', '"'},
    {'\\', '\\'},
    {'\'', '\''},
    {'?', '?'},
}};

bool blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QByteArray hex(uint code, int chiffres)
{
    return QByteArray::number(code, 16).toUpper().rightJustified(chiffres, '0');
}

// A key's characters as Qt writes them: letters, digits, "_", "-" and "." as they are, "/" as
// "\", any other as %XX, or %UXXXX beyond U+00FF.
QByteArray cleEchappee(QStringView cle)
{
    QByteArray r;
    for (const QChar c : cle) {
        const char16_t u = c.unicode();
        if (u == '/')
            r += '\\';
        else if (u < 0x80 && (c.isLetterOrNumber() || u == '_' || u == '-' || u == '.'))
            r += char(u);
        else if (u <= 0xFF)
            r += '%' + hex(u, 2);
        else
            r += "%U" + hex(u, 4);
    }
    return r;
}

int valeurChiffre(char16_t c, int base)
{
    const int v = c >= '0' && c <= '9' ? c - '0'
        : c >= 'a' && c <= 'z'         ? c - 'a' + 10
        : c >= 'A' && c <= 'Z'         ? c - 'A' + 10
                                       : 99;
    return v < base ? v : -1;
}

// The character written as `chiffres` hex digits from `debut`, when they all are.
std::optional<QChar> codeHex(QStringView texte, qsizetype debut, int chiffres)
{
    if (debut + chiffres > texte.size())
        return std::nullopt;
    char16_t code = 0;
    for (qsizetype i = debut; i < debut + chiffres; ++i) {
        const int v = valeurChiffre(texte[i].unicode(), 16);
        if (v < 0)
            return std::nullopt;
        code = char16_t(code * 16 + v);
    }
    return QChar(code);
}

QString cleLue(QByteArrayView brute)
{
    const QString texte = QString::fromUtf8(brute);
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\\') {
            r += u'/';
        } else if (c != u'%') {
            r += c;
        } else if (const auto large = texte.mid(i + 1, 1) == u"U" ? codeHex(texte, i + 2, 4) : std::nullopt) {
            r += *large;
            i += 5;
        } else if (const auto code = codeHex(texte, i + 1, 2)) {
            r += *code;
            i += 2;
        } else {
            r += c;
        }
    }
    return r;
}

// The section of the keys without a group is "General"; a group of that name is "%General".
QByteArray sectionEchappee(const QString &groupe)
{
    if (groupe.isEmpty())
        return General.toLatin1();
    if (groupe == General)
        return '%' + General.toLatin1();
    return cleEchappee(groupe);
}

QString groupeDeSection(QByteArrayView brute)
{
    if (brute == General.toLatin1())
        return {};
    if (brute.size() == General.size() + 1 && brute.startsWith('%') && brute.sliced(1) == General.toLatin1())
        return General;
    return cleLue(brute);
}

QByteArray valeurEchappee(const QString &valeur)
{
    // A text starting with "@" would be read as a value of another type.
    const QString texte = valeur.startsWith(u'@') ? u'@' + valeur : valeur;
    QByteArray r;
    bool guillemets = false;
    bool hexSuivant = false; // after \x or \0, a hex digit would be read as part of the code
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c == ';' || c == ',' || c == '=')
            guillemets = true;
        if (hexSuivant && valeurChiffre(c, 16) >= 0) {
            r += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        hexSuivant = false;
        const auto nomme = std::find_if(EchappementsNommes.begin(), EchappementsNommes.end(),
                                        [c](const auto &e) { return e.first == c; });
        if (nomme != EchappementsNommes.end()) {
            r += nomme->second;
            hexSuivant = c == u'\0';
        } else if (c < 0x20) {
            r += "\\x" + QByteArray::number(uint(c), 16);
            hexSuivant = true;
        } else {
            const qsizetype n =
                QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte[i + 1].isLowSurrogate() ? 2 : 1;
            r += QStringView(texte).sliced(i, n).toUtf8();
            i += n - 1;
        }
    }
    if (guillemets || r.startsWith(' ') || r.endsWith(' '))
        return '"' + r + '"';
    return r;
}

// A value's items, read as Qt reads them: quotes keep what they hold, unquoted blanks around an
// item go, an unquoted "," starts another item and an unquoted ";" ends the value.
class LectureValeur
{
public:
    explicit LectureValeur(QByteArrayView brut)
        : m_brut(brut)
    {}

    QList<QByteArray> items()
    {
        bool guillemets = false;
        for (m_i = 0; m_i < m_brut.size(); ++m_i) {
            const char c = m_brut[m_i];
            if (c == '"') {
                guillemets = !guillemets;
                m_garde = m_item.size();
            } else if (c == '\\') {
                echappement();
            } else if (!guillemets && c == ';') {
                break;
            } else if (!guillemets && c == ',') {
                finirItem();
            } else if (!guillemets && blanc(c)) {
                if (!m_item.isEmpty())
                    m_item += c;
            } else {
                m_item += c;
                m_garde = m_item.size();
            }
        }
        finirItem();
        return m_items;
    }

private:
    void finirItem()
    {
        m_item.truncate(m_garde);
        m_items.append(std::exchange(m_item, {}));
        m_garde = 0;
    }

    void ajouterCode(uint code)
    {
        m_item += QString(QChar(char16_t(code))).toUtf8();
        m_garde = m_item.size();
    }

    uint lireCode(int base, int chiffresMax)
    {
        uint code = 0;
        for (int lus = 0; lus < chiffresMax && m_i + 1 < m_brut.size(); ++lus) {
            const int chiffre = valeurChiffre(char16_t(uchar(m_brut[m_i + 1])), base);
            if (chiffre < 0)
                break;
            code = code * uint(base) + uint(chiffre);
            ++m_i;
        }
        return code;
    }

    void echappement()
    {
        if (++m_i >= m_brut.size())
            return;
        const char e = m_brut[m_i];
        const auto nomme =
            std::find_if(EchappementsLus.begin(), EchappementsLus.end(), [e](const auto &p) { return p.first == e; });
        if (nomme != EchappementsLus.end()) {
            m_item += nomme->second;
            m_garde = m_item.size();
        } else if (e == 'x') {
            ajouterCode(lireCode(16, 8));
        } else if (e >= '0' && e <= '7') {
            --m_i;
            ajouterCode(lireCode(8, 3));
        } else if (e == '\r' && m_i + 1 < m_brut.size() && m_brut[m_i + 1] == '\n') {
            ++m_i; // a line continued on the next
        }
        // Any other escaped character, the line end of a continued line included, is dropped.
    }

    QByteArrayView m_brut;
    qsizetype m_i = 0;
    QByteArray m_item;
    qsizetype m_garde = 0; // the item's length without the unquoted blanks after it
    QList<QByteArray> m_items;
};

// A value of another type than text ("@Variant(...)", "@Invalid()", a list) reads as empty text,
// as Qt's settings class gives it as text.
QString valeurLue(QByteArrayView brut)
{
    const QList<QByteArray> items = LectureValeur(brut).items();
    if (items.size() != 1)
        return {};
    const QString texte = QString::fromUtf8(items.first());
    if (!texte.startsWith(u'@'))
        return texte;
    if (texte.startsWith(u"@@"))
        return texte.sliced(1);
    // Qt writes text holding a nul character as @String(...).
    for (const QString &forme : {QStringLiteral("@String("), QStringLiteral("@ByteArray(")}) {
        if (texte.startsWith(forme) && texte.endsWith(u')'))
            return texte.sliced(forme.size(), texte.size() - forme.size() - 1);
    }
    return {};
}

QByteArrayView sansFinDeLigne(QByteArrayView ligne)
{
    while (!ligne.isEmpty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.chop(1);
    return ligne;
}

// Where the line that starts the text ends, line end included; a line ending in an odd number of
// backslashes goes on in the next.
qsizetype finDeLigne(QByteArrayView texte)
{
    qsizetype debut = 0;
    while (true) {
        const qsizetype n = texte.indexOf('\n', debut);
        if (n < 0)
            return texte.size();
        const QByteArrayView contenu = sansFinDeLigne(texte.first(n + 1));
        qsizetype barres = 0;
        while (barres < contenu.size() && contenu[contenu.size() - 1 - barres] == '\\')
            ++barres;
        if (barres % 2 == 0)
            return n + 1;
        debut = n + 1;
    }
}

QString cleEntiere(const QString &groupe, const QString &cle)
{
    return groupe.isEmpty() ? cle : groupe + u'/' + cle;
}

} // namespace

TexteIni::TexteIni(const QByteArray &octets)
{
    QByteArrayView reste(octets);
    if (reste.startsWith(Bom)) {
        m_bom = Bom;
        reste = reste.sliced(Bom.size());
    }
    QString groupe;
    while (!reste.isEmpty()) {
        const qsizetype fin = finDeLigne(reste);
        Ligne ligne{reste.first(fin).toByteArray(), {}, false, {}};
        reste = reste.sliced(fin);
        const QByteArrayView contenu = sansFinDeLigne(ligne.texte).trimmed();
        if (contenu.startsWith('[')) {
            const qsizetype ferme = contenu.lastIndexOf(']');
            groupe = groupeDeSection(contenu.sliced(1, (ferme > 0 ? ferme : contenu.size()) - 1).trimmed());
            ligne.section = true;
        } else if (!contenu.startsWith(';')) {
            const qsizetype egal = contenu.indexOf('=');
            const QByteArrayView cle = egal > 0 ? contenu.first(egal).trimmed() : QByteArrayView();
            if (!cle.isEmpty())
                ligne.cle = cleEntiere(groupe, cleLue(cle));
        }
        ligne.groupe = groupe;
        m_lignes.append(std::move(ligne));
    }
}

qsizetype TexteIni::derniereEntree(const QString &cle) const
{
    for (qsizetype i = m_lignes.size() - 1; i >= 0; --i) {
        if (m_lignes[i].cle == cle)
            return i;
    }
    return -1;
}

std::optional<QString> TexteIni::valeur(const QString &cle) const
{
    const qsizetype i = derniereEntree(cle);
    if (i < 0)
        return std::nullopt;
    const QByteArrayView contenu = sansFinDeLigne(m_lignes[i].texte);
    return valeurLue(contenu.sliced(contenu.indexOf('=') + 1));
}

void TexteIni::poser(const QString &cle, const QString &valeur)
{
    const qsizetype barre = cle.indexOf(u'/');
    const QString groupe = barre < 0 ? QString() : cle.first(barre);
    const QByteArray entree = cleEchappee(QStringView(cle).sliced(barre + 1)) + '=' + valeurEchappee(valeur);
    if (const qsizetype i = derniereEntree(cle); i >= 0) {
        const bool crlf = m_lignes[i].texte.endsWith("\r\n");
        m_lignes[i].texte = entree + (crlf ? "\r\n" : "\n");
        return;
    }
    // After the last entry of the key's section, or in a section of its own at the end.
    qsizetype apres = m_lignes.size() - 1;
    while (apres >= 0
           && !(m_lignes[apres].groupe == groupe && (m_lignes[apres].section || !m_lignes[apres].cle.isEmpty())))
        --apres;
    if (apres < 0 && !m_lignes.isEmpty()) {
        if (!m_lignes.last().texte.endsWith('\n'))
            m_lignes.last().texte += '\n';
        if (!sansFinDeLigne(m_lignes.last().texte).trimmed().isEmpty())
            m_lignes.append({"\n", {}, false, m_lignes.last().groupe});
    }
    if (apres < 0) {
        m_lignes.append({'[' + sectionEchappee(groupe) + "]\n", {}, true, groupe});
        apres = m_lignes.size() - 1;
    } else if (!m_lignes[apres].texte.endsWith('\n')) {
        m_lignes[apres].texte += '\n';
    }
    m_lignes.insert(apres + 1, {entree + '\n', cle, false, groupe});
}

QByteArray TexteIni::octets() const
{
    QByteArray r = m_bom;
    for (const Ligne &l : m_lignes)
        r += l.texte;
    return r;
}
