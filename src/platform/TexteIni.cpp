#include "TexteIni.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");
constexpr QByteArrayView General("General");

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
        } else if (const auto large = texte.sliced(i + 1).startsWith(u'U') ? codeHex(texte, i + 2, 4) : std::nullopt) {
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

// The section of the keys without a group is "General", in any letter case; a group of that name
// is written with a "%" before it.
bool general(QByteArrayView nom)
{
    return nom.size() == General.size() && qstrnicmp(nom.data(), General.data(), General.size()) == 0;
}

QByteArray sectionEchappee(const QString &groupe)
{
    if (groupe.isEmpty())
        return General.toByteArray();
    if (general(groupe.toLatin1()))
        return '%' + groupe.toLatin1();
    return cleEchappee(groupe);
}

QString groupeDeSection(QByteArrayView brute)
{
    if (general(brute))
        return {};
    if (brute.startsWith('%') && general(brute.sliced(1)))
        return QString::fromLatin1(brute.sliced(1));
    return cleLue(brute);
}

QByteArray echappementHex(char16_t c)
{
    return "\\x" + QByteArray::number(uint(c), 16);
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
            r += echappementHex(c);
            continue;
        }
        hexSuivant = false;
        const auto nomme = std::find_if(EchappementsNommes.begin(), EchappementsNommes.end(),
                                        [c](const auto &e) { return e.first == c; });
        if (nomme != EchappementsNommes.end()) {
            r += nomme->second;
            hexSuivant = c == u'\0';
        } else if (c < 0x20 || c == 0xFEFF) { // a U+FEFF in UTF-8 is read as a byte order mark, and goes
            r += echappementHex(c);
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

    QStringList items()
    {
        bool guillemets = false;
        bool apresGuillemet = false; // blanks after a closing quote go, as Qt reads them
        for (m_i = 0; m_i < m_brut.size(); ++m_i) {
            const char c = m_brut[m_i];
            const bool ferme = apresGuillemet;
            apresGuillemet = false;
            if (c == '"') {
                guillemets = !guillemets;
                apresGuillemet = !guillemets;
                m_garde = m_item.size();
            } else if (c == '\\') {
                echappement();
            } else if (!guillemets && c == ';') {
                break;
            } else if (!guillemets && c == ',') {
                finirItem();
            } else if (!guillemets && blanc(c)) {
                apresGuillemet = ferme;
                if (!m_item.isEmpty() && !ferme)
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
        // Read as UTF-8, an item's first U+FEFF is taken for a byte order mark and dropped, as Qt
        // drops it; one written as an escape stays.
        const QString texte = QString::fromUtf8(std::exchange(m_item, {}));
        m_items.append(std::exchange(m_bomEchappe, false) ? QChar(0xFEFF) + texte : texte);
        m_garde = 0;
    }

    // Every digit that follows, as Qt reads them, into a 16-bit code; nothing without a digit.
    std::optional<char16_t> lireCode(int base)
    {
        std::optional<char16_t> code;
        while (m_i + 1 < m_brut.size()) {
            const int chiffre = valeurChiffre(char16_t(uchar(m_brut[m_i + 1])), base);
            if (chiffre < 0)
                break;
            code = char16_t(code.value_or(0) * base + chiffre);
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
        std::optional<char16_t> code;
        if (nomme != EchappementsLus.end()) {
            m_item += nomme->second;
        } else if (e == 'x') {
            code = lireCode(16);
        } else if (e >= '0' && e <= '7') {
            --m_i;
            code = lireCode(8);
        } else if (e == '\r' && m_i + 1 < m_brut.size() && m_brut[m_i + 1] == '\n') {
            ++m_i; // a line continued on the next
        }
        // Any other escaped character, the line end of a continued line included, is dropped.
        if (code) {
            m_bomEchappe = m_bomEchappe || (*code == 0xFEFF && m_item.isEmpty());
            m_item += QString(QChar(*code)).toUtf8();
        }
        m_garde = m_item.size();
    }

    QByteArrayView m_brut;
    qsizetype m_i = 0;
    QByteArray m_item;
    qsizetype m_garde = 0; // the item's length without the unquoted blanks after it
    bool m_bomEchappe = false;
    QStringList m_items;
};

// Values Qt writes for other types than text, read as text as Qt gives them: the text of
// @ByteArray(...) and @String(...) (text holding a nul character), nothing for the others; "@@"
// stands for "@". A list (an unquoted comma) reads as empty text too.
QString valeurLue(QByteArrayView brut)
{
    const QStringList items = LectureValeur(brut).items();
    if (items.size() != 1)
        return {};
    const QString &texte = items.first();
    if (!texte.startsWith(u'@'))
        return texte;
    if (texte.endsWith(u')')) {
        for (const char *forme : {"@ByteArray(", "@String("}) {
            if (texte.startsWith(QLatin1String(forme)))
                return texte.sliced(qsizetype(qstrlen(forme)), texte.size() - qsizetype(qstrlen(forme)) - 1);
        }
        for (const char *forme :
             {"@Variant(", "@DataStream(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid()"}) {
            if (texte.startsWith(QLatin1String(forme)))
                return {};
        }
    }
    return texte.startsWith(u"@@") ? texte.sliced(1) : texte;
}

QByteArrayView sansFinDeLigne(QByteArrayView ligne)
{
    while (!ligne.isEmpty() && (ligne.back() == '\n' || ligne.back() == '\r'))
        ligne.chop(1);
    return ligne;
}

// Whether a line goes on in the next, read as Qt reads it: it ends in a backslash that no other
// escapes, outside a comment (a ";" outside quotes, a whole comment line included). The state is
// carried from one line of a continued line to the next.
class Continuation
{
public:
    void lire(QByteArrayView ligne)
    {
        m_echappe = false; // the backslash before the line end was used up by it
        for (const char c : ligne) {
            if (m_commentaire)
                return;
            if (m_echappe)
                m_echappe = false;
            else if (c == '\\')
                m_echappe = true;
            else if (c == '"')
                m_guillemets = !m_guillemets;
            else if (c == ';' && !m_guillemets)
                m_commentaire = true;
        }
    }
    bool seProlonge() const { return m_echappe && !m_commentaire; }

private:
    bool m_guillemets = false;
    bool m_echappe = false;
    bool m_commentaire = false;
};

// Where the line that starts the text ends, line end included, with the lines it goes on in.
qsizetype finDeLigne(QByteArrayView texte)
{
    Continuation continuation;
    qsizetype debut = 0;
    while (true) {
        const qsizetype n = texte.indexOf('\n', debut);
        if (n < 0)
            return texte.size();
        continuation.lire(sansFinDeLigne(texte.sliced(debut, n + 1 - debut)));
        if (!continuation.seProlonge())
            return n + 1;
        debut = n + 1;
    }
}

// A line put after this one must not become part of it: the text's last line gets its line end,
// and a line that goes on in the next gets an empty one to go on in.
void finir(QByteArray &ligne)
{
    if (!ligne.endsWith('\n'))
        ligne += '\n';
    Continuation continuation;
    for (const QByteArray &physique : ligne.chopped(1).split('\n'))
        continuation.lire(sansFinDeLigne(physique));
    if (continuation.seProlonge())
        ligne += '\n';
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
            const qsizetype ferme = contenu.indexOf(']');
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
        finir(m_lignes.last().texte);
        if (!sansFinDeLigne(m_lignes.last().texte).trimmed().isEmpty())
            m_lignes.append({"\n", {}, false, m_lignes.last().groupe});
    }
    if (apres < 0) {
        m_lignes.append({'[' + sectionEchappee(groupe) + "]\n", {}, true, groupe});
        apres = m_lignes.size() - 1;
    } else {
        finir(m_lignes[apres].texte);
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
