/*
 * Implements the PDF reader used by the tests, plus helpers for producing and checking documents.
 * LecturePdf expects CR LF line ends and a single uncompressed cross-reference subsection. Its
 * constructor records each object's offset and the catalogue number, and every later lookup
 * (objet, valeur, reference, pages, contenu) goes through those offsets. The free functions run
 * pdfimages and qpdf through executer, draw one-page documents with Plumet, and build JPEG inputs
 * for the image tests. documentDessine writes a file, has qpdf check it when qpdf is installed,
 * and returns the bytes for LecturePdf to read.
 */
#include "LecturePdf.h"

#include "pdf/Plumet.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

namespace {

// Splits on LF, drops a trailing CR from each line, and removes the empty piece left when the text
// ends with a line break. For example "a\r\nb\r\n" gives ["a", "b"].
QList<QByteArray> decouper(const QByteArray &texte)
{
    QList<QByteArray> lignes = texte.split('\n');
    for (QByteArray &l : lignes) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    return lignes;
}

} // namespace

LecturePdf::LecturePdf(const QByteArray &octets)
    : m_octets(octets)
{
    // The last startxref keyword is used, and the number after it runs up to the next CR.
    const qsizetype mot = octets.lastIndexOf("startxref\r\n");
    if (mot < 0) {
        m_erreur = QStringLiteral("no startxref");
        return;
    }
    // 11 is the length of "startxref\r\n", so the offset text starts just after it.
    const qint64 debut = octets.mid(mot + 11, octets.indexOf('\r', mot + 11) - mot - 11).toLongLong();
    if (octets.mid(debut, 6) != "xref\r\n") {
        m_erreur = QStringLiteral("startxref %1 is not on xref").arg(debut);
        return;
    }
    const qsizetype finSection = octets.indexOf("\r\n", debut + 6);
    // The subsection header is "first count" on one line, and its second field, the count, becomes
    // m_taille.
    const QList<QByteArray> section = octets.mid(debut + 6, finSection - debut - 6).split(' ');
    m_taille = section.value(1).toInt();
    qsizetype p = finSection + 2;
    // Entry 0 must be the standard free entry. Every entry is exactly 20 bytes, so entry k starts
    // at finSection + 2 + 20k.
    if (octets.mid(p, 20) != "0000000000 65535 f\r\n") {
        m_erreur = QStringLiteral("bad free entry");
        return;
    }
    m_decalages.append(0);
    for (int k = 1; k < m_taille; ++k) {
        p += 20;
        const QByteArray entree = octets.mid(p, 20);
        // Only in-use entries of generation 0 are accepted. Each offset must land on the "k 0 obj"
        // line of the same object, and offset 0 is refused outright.
        if (entree.size() != 20 || !entree.endsWith(" 00000 n\r\n")) {
            m_erreur = QStringLiteral("entry %1 is not 20 bytes: %2").arg(k).arg(QString::fromLatin1(entree));
            return;
        }
        const qint64 decalage = entree.left(10).toLongLong();
        const QByteArray attendu = QByteArray::number(k) + " 0 obj\r\n";
        if (decalage == 0 || octets.mid(decalage, attendu.size()) != attendu) {
            m_erreur = QStringLiteral("offset %1 of object %2 is not on its first line").arg(decalage).arg(k);
            return;
        }
        m_decalages.append(decalage);
    }
    // After the last entry, p points just past the table, where the trailer keyword must start.
    p += 20;
    if (!octets.mid(p).startsWith("trailer\r\n")) {
        m_erreur = QStringLiteral("no trailer after the table");
        return;
    }
    const QByteArray trailer = octets.mid(p);
    const qsizetype racine = trailer.indexOf("/Root ");
    // /Root is followed by "n 0 R", and the digits up to the first space give the catalogue's
    // object number.
    m_racine = trailer.mid(racine + 6, trailer.indexOf(' ', racine + 6) - racine - 6).toInt();
    // This check only sets the error: the offsets already read stay usable.
    if (!octets.endsWith("\r\n%%EOF\r\n"))
        m_erreur = QStringLiteral("bad end of file");
}

QByteArray LecturePdf::objet(int n) const
{
    // Object 0 is the free entry and has no text, so numbers below 1 or past the table give an
    // empty array.
    if (n < 1 || n >= m_decalages.size())
        return {};
    const qint64 debut = m_decalages.at(n);
    // The stream data of an image may hold anything, so the end is the next object's start.
    const qint64 fin = n + 1 < m_decalages.size() ? m_decalages.at(n + 1) : m_octets.indexOf("xref\r\n", debut);
    // The last object ends where the xref keyword starts. The blank line between objects is kept
    // in the slice, and chopping its CR LF leaves the text ending on "endobj\r\n".
    QByteArray texte = m_octets.mid(debut, fin - debut);
    if (texte.endsWith("endobj\r\n\r\n"))
        texte.chop(2);
    return texte;
}

QList<QByteArray> LecturePdf::lignes(int n) const
{
    return decouper(objet(n));
}

QByteArray LecturePdf::valeur(int n, const QByteArray &cle) const
{
    const QByteArray texte = objet(n);
    const qsizetype p = texte.indexOf("/" + cle + " ");
    if (p < 0)
        return {};
    // Adding 2 skips the slash and the space, so for "/Contents 7 0 R" the value starts at "7".
    const qsizetype debut = p + cle.size() + 2;
    return texte.mid(debut, texte.indexOf("\r\n", debut) - debut);
}

int LecturePdf::reference(int n, const QByteArray &cle) const
{
    // Takes the first space-separated field of the value. An absent key gives an empty value, and
    // so 0.
    return valeur(n, cle).split(' ').value(0).toInt();
}

QList<int> LecturePdf::pages() const
{
    // The Pages object lists its kids one per line. Lines ending in " 0 R" that do not start with
    // a slash are taken as page references, in order.
    const QList<QByteArray> arbre = lignes(reference(m_racine, "Pages"));
    QList<int> numeros;
    for (const QByteArray &l : arbre) {
        if (l.endsWith(" 0 R") && !l.startsWith('/'))
            numeros.append(l.split(' ').first().toInt());
    }
    return numeros;
}

QByteArray LecturePdf::contenu(int page) const
{
    // Pages are counted from 1. An out-of-range page gives object 0, then reference 0, and objet
    // returns an empty array.
    const QByteArray flux = objet(reference(pages().value(page - 1), "Contents"));
    const qsizetype debut = flux.indexOf("stream\r\n") + 8;
    // lastIndexOf takes the last "endstream" line, so binary data that happens to contain the
    // keyword stays in the content.
    return flux.mid(debut, flux.lastIndexOf("endstream\r\n") - debut);
}

QList<QByteArray> LecturePdf::lignesContenu(int page) const
{
    return decouper(contenu(page));
}

QString programme(const QString &nom)
{
    return QStandardPaths::findExecutable(nom);
}

QStringList imagesDuPdf(const QString &pdf)
{
    // mid(2) drops the two header lines of the pdfimages listing before the per-image lines.
    const QStringList lignes =
        QString::fromUtf8(executer(programme(QStringLiteral("pdfimages")), {QStringLiteral("-list"), pdf}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QStringList tailles;
    for (const QString &l : lignes) {
        const QStringList champs = l.simplified().split(QLatin1Char(' '));
        // Field 2 is the image type and field 8 the encoding. Only JPEG images are reduced to
        // "width x height" from fields 3 and 4; any other line is kept whole.
        const bool jpeg = champs[2] == QLatin1String("image") && champs[8] == QLatin1String("jpeg");
        tailles << (jpeg ? champs[3] + u'x' + champs[4] : l);
    }
    return tailles;
}

QString controleQpdf(const QString &chemin)
{
    const QString qpdf = programme(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        return {};
    int code = -1;
    QByteArray erreurs;
    const QByteArray sortie = executer(qpdf, {QStringLiteral("--check"), chemin}, &code, &erreurs);
    // Success needs exit code 0, no WARNING in the output and nothing on stderr. In any other case
    // both outputs are returned together.
    if (code == 0 && !sortie.contains("WARNING") && erreurs.isEmpty())
        return {};
    return QString::fromUtf8(sortie + erreurs);
}

void montrerAvis(Plumet &p)
{
    p.PDFAvis([](const Message &m) { dialogues().message(m); });
}

QByteArray documentDessine(const QString &chemin, const std::function<void(Plumet &)> &dessin)
{
    // Notices, file name, font metrics and unit are set before PDFBeginDoc. dessin draws between
    // the start of the document and PDFEndPage.
    Plumet pdf;
    montrerAvis(pdf);
    pdf.PDFFileName(chemin);
    pdf.PDFLoadAfm(cheminProgramme(QStringLiteral("Fonts")));
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    dessin(pdf);
    pdf.PDFEndPage();
    pdf.PDFEndDoc();
    if (const QString erreur = controleQpdf(chemin); !erreur.isEmpty())
        QTest::qFail(qPrintable(erreur), __FILE__, __LINE__);
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> lignesDessinees(const QString &chemin, const std::function<void(Plumet &)> &dessin)
{
    return LecturePdf(documentDessine(chemin, dessin)).lignesContenu(1);
}

QByteArray jpegQt(int largeur, int hauteur, bool gris)
{
    // Makes a white image with its top-left quarter red and one diagonal line, then saves it at
    // quality 90 into a memory buffer.
    QImage image(largeur, hauteur, gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.fillRect(0, 0, largeur / 2, hauteur / 2, QColor(200, 30, 40));
    peintre.drawLine(0, hauteur - 1, largeur - 1, 0);
    peintre.end();
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "JPG", 90);
    return octets;
}

QByteArray jpegCmjn()
{
    // Each segment is FF, the marker, a big-endian length that counts its own two bytes plus the
    // data, and then the data. For example, the 120-byte comment has length 122.
    auto segment = [](int marqueur, const QByteArray &donnees) {
        QByteArray s;
        s.append(char(0xFF)).append(char(marqueur));
        const int longueur = int(donnees.size()) + 2;
        s.append(char(longueur >> 8)).append(char(longueur & 0xFF));
        return s + donnees;
    };
    QByteArray f("\xFF\xD8", 2);
    // Adobe segment: version 100, no colour transform, as CMYK files have.
    f += segment(0xEE, QByteArray("Adobe\0\0\x64\0\0\0\0\0", 12));
    f += segment(0xFE, QByteArray(120, 'x'));                 // a comment, so the file has the size of a real one
    f += segment(0xDB, QByteArray(1, 0) + QByteArray(64, 1)); // one quantisation table of ones
    // Frame: 8 bits, 8 × 8 pixels, four components sampled 1 × 1 on table 0.
    QByteArray trame("\x08\x00\x08\x00\x08\x04", 6);
    for (char id = 1; id <= 4; ++id)
        trame.append(id).append('\x11').append('\0');
    f += segment(0xC0, trame);
    // One-code Huffman tables: DC difference 0 and AC end of block, each coded by the bit 0.
    const QByteArray comptes = QByteArray(1, 1) + QByteArray(15, 0);
    f += segment(0xC4, QByteArray(1, 0x00) + comptes + QByteArray(1, 0));
    f += segment(0xC4, QByteArray(1, 0x10) + comptes + QByteArray(1, 0));
    // Scan header: a component count of 4, then each component id with table byte 0, then the
    // three closing scan parameters.
    QByteArray balayage(1, 4);
    for (char id = 1; id <= 4; ++id)
        balayage.append(id).append('\0');
    balayage.append('\0').append('\x3F').append('\0');
    f += segment(0xDA, balayage);
    f.append('\0'); // four blocks of two 0 bits
    f.append("\xFF\xD9", 2);
    return f;
}
