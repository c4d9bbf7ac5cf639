#pragma once

#include "FicheArchivee.h"

#include "sheetmodel/NomsChamps.h"

#include <QByteArray>
#include <QString>

// Small databases written as letters: each letter is one record of the given position, the
// records told apart by their current (A 100 A, B 101 A, ...), so that all have the same length.
inline const QString PositionPA = QStringLiteral("PA Position à Plat");

inline QByteArray ligneLettre(QChar lettre, const QString &position = PositionPA)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::Position] = position;
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + lettre.unicode() - u'A');
    return EnregistrementArchive::depuisFiche(f).ligne();
}

inline QByteArray texteLettres(const QString &lettres, const QString &position = PositionPA)
{
    QByteArray texte;
    for (QChar l : lettres)
        texte += ligneLettre(l, position);
    return texte;
}
