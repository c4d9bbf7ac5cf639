/*
 * Reads and writes the pick-list file format. lire decodes the bytes from Windows-1252 and splits
 * them into items by hand, one pass over the text; ligne, ligneNom, contenu and avecLigne build
 * the quoted CR LF lines that are written or appended.
 */
#include "FichierListe.h"

#include "platform/Cp1252.h"

namespace FichierListe {

namespace {

bool finDeLigne(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool separateur(QChar c)
{
    return c == u',' || finDeLigne(c);
}

const QByteArray FinDeLigne = QByteArrayLiteral("\r\n");

} // namespace

QStringList lire(QByteArrayView octets)
{
    const QString texte = Cp1252::decode(octets);
    const qsizetype n = texte.size();
    QStringList items;
    qsizetype i = 0;
    // A file of zero bytes never enters the loop and gives no item.
    while (n > 0) {
        while (i < n && texte[i] == u' ')
            ++i;
        if (i < n && texte[i] == u'"') {
            // A quoted item stops at its closing quote or at the line end when the quote is
            // missing.
            const qsizetype debut = ++i;
            while (i < n && texte[i] != u'"' && !finDeLigne(texte[i]))
                ++i;
            items.append(texte.mid(debut, i - debut));
            // Whatever follows the closing quote up to the next separator is skipped.
            while (i < n && !separateur(texte[i]))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && !separateur(texte[i]))
                ++i;
            qsizetype fin = i;
            // Only the final blanks of an unquoted item are dropped; the leading ones were skipped
            // above.
            while (fin > debut && texte[fin - 1] == u' ')
                --fin;
            items.append(texte.mid(debut, fin - debut));
        }
        if (i >= n)
            break;
        if (texte[i] == u',') {
            ++i; // an item follows a comma, even at the end of the file
            continue;
        }
        // CR LF counts as one line end, so it gives no empty item between the two characters.
        i += (texte[i] == u'\r' && i + 1 < n && texte[i + 1] == u'\n') ? 2 : 1;
        // A line end at the very end of the file closes the last item without adding an empty one.
        if (i >= n)
            break;
    }
    return items;
}

QByteArray ligne(const QString &item)
{
    QString texte = item;
    // Double quotes and control characters are removed before encoding, since the format cannot
    // carry them.
    texte.removeIf([](QChar c) { return c == u'"' || c.category() == QChar::Other_Control; });
    return '"' + Cp1252::encode(texte) + '"' + FinDeLigne;
}

QByteArray ligneNom(const QString &nom)
{
    return nom.isEmpty() ? FinDeLigne : ligne(nom);
}

QByteArray contenu(const QStringList &items)
{
    QByteArray octets;
    for (const QString &item : items)
        octets += ligne(item);
    return octets;
}

QByteArray avecLigne(QByteArray avant, const QByteArray &ligneAjoutee)
{
    // A last line without a line end gets CR LF first; an empty file gets none.
    if (!avant.isEmpty() && !avant.endsWith('\n') && !avant.endsWith('\r'))
        avant += FinDeLigne;
    return avant + ligneAjoutee;
}

} // namespace FichierListe
