#pragma once

#include "EnvironnementTest.h"

#include "sheetfile/BlocDonnees.h"
#include "sheetfile/DossierTemp.h"
#include "sheetfile/FichierFiche.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QPainter>
#include <QTest>

// What the tests of sheet files share: full sheets with pictures, a sheet file on disk, and a look
// at the working folder.

inline QImage photoTest(int largeur, int hauteur, QColor couleur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    QPainter p(&image);
    p.fillRect(largeur / 4, hauteur / 4, largeur / 2, hauteur / 2, Qt::darkGray);
    p.drawLine(0, 0, largeur - 1, hauteur - 1);
    return image;
}

// Every field of the frozen version-6 sample.
inline FicheParametres ficheModele()
{
    QFile f(QFINDTESTDATA("blocs/V6Long.Tmp"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing sample");
    return BlocDonnees::lire(f.readAll()).fiche;
}

// The sample's sheet validated, blue, with three small pictures.
inline FicheParametres ficheTest()
{
    FicheParametres fiche = ficheModele();
    fiche.cordonConforme = true;
    fiche.couleur = QStringLiteral("bleu");
    fiche.images = {PlaceImage{photoTest(160, 120, Qt::yellow)}, PlaceImage{photoTest(80, 60, Qt::cyan)},
                    PlaceImage{photoTest(109, 70, Qt::white)}};
    return fiche;
}

// The sheet as it shows: each picture place its picture alone, in 32 bits, whatever member it
// came from. A sheet written, then read, shows as it was.
inline FicheParametres imagesEnRgb32(FicheParametres fiche)
{
    for (PlaceImage &place : fiche.images) {
        const QImage image = place.image.isNull() ? QImage() : place.image.convertToFormat(QImage::Format_RGB32);
        place = PlaceImage{image};
    }
    return fiche;
}

// The rows of a table of control characters a field of a sheet from another program may hold: a
// tab pasted there, the bytes another tool or a damaged disk wrote.
inline void lignesCaracteresDeControle()
{
    QTest::addColumn<QByteArray>("caractere");
    QTest::addRow("tab") << QByteArray("\t");
    QTest::addRow("NUL") << QByteArray(1, '\0');
    QTest::addRow("ESC") << QByteArray("\x1B");
    QTest::addRow("lone CR") << QByteArray("\r");
    QTest::addRow("line feed") << QByteArray("\n");
    QTest::addRow("DEL") << QByteArray("\x7F");
}

inline QStringList contenuTemp()
{
    return QDir(DossierTemp()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Every list file of the program folder with its bytes.
inline QMap<QString, QByteArray> fichiersListes(const EnvironnementTest &env)
{
    QMap<QString, QByteArray> contenu;
    QDirIterator it(env.dossierProgramme() + QStringLiteral("/Menu"), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        contenu.insert(it.fileName(), lireOctets(it.filePath()));
    }
    return contenu;
}

// A small sheet file on disk, other than the one in the window.
inline QString ficheSurDisque(const EnvironnementTest &env, const QString &numero)
{
    FicheParametres fiche;
    fiche.comboMAG[ChampMAG::NumeroParam] = numero;
    fiche.comboMAG[ChampMAG::Gaz] = QStringLiteral("M21");
    const QString chemin = env.chemin(QStringLiteral("autre %1.trvx").arg(numero));
    if (!EnregistrerFiche(chemin, fiche))
        qFatal("cannot write the fixture");
    return chemin;
}
