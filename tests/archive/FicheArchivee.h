#pragma once

#include "archive/EnregistrementArchive.h"
#include "sheet/FicheParametres.h"

#include <QByteArray>

// A validated PA sheet with every field the archive requires, and a few optional ones left empty.
inline FicheParametres ficheArchivee()
{
    FicheParametres f;
    auto &m = f.comboMAG;
    m[0] = QStringLiteral("Robot");
    m[13] = QStringLiteral("12");
    m[8] = QStringLiteral("M21 Ar-18CO2");
    m[9] = QStringLiteral("15");
    m[10] = QStringLiteral("1.2");
    m[11] = QStringLiteral("G3Si1");
    m[12] = QStringLiteral("15");
    m[15] = QStringLiteral("PA Position à Plat");
    m[16] = QStringLiteral("PULSE");
    m[17] = QStringLiteral("120");
    m[18] = QStringLiteral("10");
    m[19] = QStringLiteral("45");
    m[20] = QStringLiteral("3");
    m[21] = QStringLiteral("4,5");
    m[22] = QStringLiteral("S235");
    m[23] = QStringLiteral("8.5");
    m[24] = QStringLiteral("220");
    m[25] = QStringLiteral("0");
    m[26] = QStringLiteral("%");
    m[27] = QStringLiteral("24.5");
    m[28] = QStringLiteral("7,5");
    m[29] = QStringLiteral("mm/s");
    m[31] = QStringLiteral("0.05");
    m[32] = QStringLiteral("0.1");
    m[33] = QStringLiteral("0.5");
    m[34] = QStringLiteral("80");
    m[35] = QStringLiteral("%");
    m[36] = QStringLiteral("0.2");
    m[37] = QStringLiteral("0.1");
    m[38] = QStringLiteral("60");
    m[39] = QStringLiteral("%");
    m[40] = QStringLiteral("0.3");
    m[41] = QStringLiteral("0.2");
    m[42] = QStringLiteral("Dynamique");
    m[43] = QStringLiteral("-2");
    m[54] = QStringLiteral("Horizontale");
    m[55] = QStringLiteral("S355");
    m[56] = QStringLiteral("Bout à bout");
    m[57] = QStringLiteral("0");
    m[58] = QStringLiteral("1");
    m[59] = QStringLiteral("ISO 4063");
    m[60] = QStringLiteral("0°");
    f.optSR = {false, true};
    f.optionSens = {false, true, false};
    f.cordonConforme = true;
    return f;
}

// A database text of that many records, record i archiving the sheet fiche(i).
template<typename Fiche>
QByteArray texteBase(int records, Fiche fiche)
{
    QByteArray texte;
    for (int i = 0; i < records; ++i)
        texte += EnregistrementArchive::depuisFiche(fiche(i)).ligne();
    return texte;
}
