/*
 * Puts the program folder's LogoSR.jpg into one of three states for a test row and returns the
 * emblem the windows are then expected to show.
 */
#include "EmblemeProgramme.h"

#include "EnvironnementTest.h"

#include "joints/CommandesImages.h"
#include "platform/DossierProgramme.h"
#include "settings/ImagesOptions.h"

#include <QFile>
#include <QTest>

namespace EmblemeProgramme {

void lignes()
{
    QTest::addColumn<QByteArray>("logoSR"); // "present": the program's own file; empty: none
    QTest::addRow("program folder's emblem") << QByteArray("present");
    QTest::addRow("missing: the built-in emblem") << QByteArray();
    QTest::addRow("unreadable: the built-in emblem") << QByteArray("not a picture");
}

QImage preparer(const QByteArray &logoSR)
{
    const QString chemin = cheminProgramme(QStringLiteral("Images\\LogoSR.jpg"));
    // "present" keeps the file that the environment copied from the build and expects exactly that
    // picture.
    if (logoSR == "present")
        return *CommandesImages::lireImage(chemin);
    // Empty bytes remove the file, and any other bytes overwrite it; in both cases the built-in
    // emblem is expected.
    if (logoSR.isEmpty())
        QFile::remove(chemin);
    else
        ecrireOctets(chemin, logoSR);
    return ImagesOptions::emblemeCordon();
}

} // namespace EmblemeProgramme
