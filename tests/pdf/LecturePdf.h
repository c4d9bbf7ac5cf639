#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "ProgrammeExterne.h"

#include <functional>

class Plumet;

// A document of the PDF writer read back the plain way its uncompressed layout allows: the
// cross-reference table is checked entry by entry (each offset on its "n 0 obj", "startxref" on
// "xref") and every object is found through it.
class LecturePdf
{
public:
    explicit LecturePdf(const QByteArray &octets);

    // Empty when the table and the trailer are right; otherwise what is wrong.
    const QString &erreur() const { return m_erreur; }
    int taille() const { return m_taille; } // /Size of the trailer
    // The text of object n from its "n 0 obj" line to its "endobj" line, both included.
    QByteArray objet(int n) const;
    // The lines of object n without their CR LF.
    QList<QByteArray> lignes(int n) const;
    // The value after "/Cle " in object n, up to the end of its line ("" when absent).
    QByteArray valeur(int n, const QByteArray &cle) const;
    int reference(int n, const QByteArray &cle) const; // "/Cle 12 0 R" gives 12
    int catalogue() const { return m_racine; }
    QList<int> pages() const;           // Page objects, in the order of the page tree
    QByteArray contenu(int page) const; // the content stream of the page (from 1)
    QList<QByteArray> lignesContenu(int page) const;

private:
    QByteArray m_octets;
    QList<qint64> m_decalages; // of object k at index k
    int m_taille = 0;
    int m_racine = 0;
    QString m_erreur;
};

// The path of a reader program of the test machine, or empty.
QString programme(const QString &nom);

// The pictures of a PDF file as `pdfimages -list` lists them, in the order they are drawn: each
// JPEG as its size ("320x240"), anything else as its line of the list.
QStringList imagesDuPdf(const QString &pdf);

// What `qpdf --check` finds wrong with the file, warnings included; empty when nothing (or when
// qpdf is not installed).
QString controleQpdf(const QString &chemin);
#define VERIFIER_QPDF(chemin)                                                                                          \
    do {                                                                                                               \
        const QString constat = controleQpdf(chemin);                                                                  \
        QVERIFY2(constat.isEmpty(), qPrintable(constat));                                                              \
    } while (false)

// The writer's notices go to the dialogs installed (the test's scripted ones), as a window that
// owns a writer shows them.
void montrerAvis(Plumet &p);

// Writes a one-page A4 document in points with the program folder's fonts (the caller's test
// environment must be alive), after `dessin` has drawn on it. The file's bytes.
QByteArray documentDessine(const QString &chemin, const std::function<void(Plumet &)> &dessin);

// The lines of the first page that `dessin` adds, between the fixed start and end of the document.
QList<QByteArray> lignesDessinees(const QString &chemin, const std::function<void(Plumet &)> &dessin);

// A JPEG made by Qt: grey when `gris`, RGB otherwise, of the size given.
QByteArray jpegQt(int largeur, int hauteur, bool gris);

// A small but complete 8 × 8 CMYK JPEG built byte by byte (every block flat), with the Adobe
// segment that CMYK files carry.
QByteArray jpegCmjn();
