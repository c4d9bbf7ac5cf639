/*
 * Builds the sheet that archiving tests treat as complete, and database texts made of such sheets'
 * records. Tests compare a database's decompressed text byte for byte with the concatenated record
 * lines of these sheets. So any change to a field here changes every expected text, but not a
 * test's outcome. ficheNonArchivable clears one field at a time from this sheet to reach each
 * refusal, so each field it clears must stay filled here.
 */
#pragma once

#include "archive/EnregistrementArchive.h"
#include "sheetmodel/FicheParametres.h"

#include <QByteArray>

// A validated PA sheet with every field the archive requires, and a few optional ones left empty.
inline FicheParametres ficheArchivee()
{
    // Fields are set by name in comboMAG; a test that changes one field, such as the current in
    // autreFiche, gets a record that differs only there.
    FicheParametres f;
    auto &m = f.comboMAG;
    m[ChampMAG::MarqueRobot] = QStringLiteral("Robot");
    m[ChampMAG::NumeroParam] = QStringLiteral("12");
    m[ChampMAG::Gaz] = QStringLiteral("M21 Ar-18CO2");
    m[ChampMAG::DebitGaz] = QStringLiteral("15");
    m[ChampMAG::DiametreFil] = QStringLiteral("1.2");
    m[ChampMAG::Classification] = QStringLiteral("G3Si1");
    m[ChampMAG::StickOut] = QStringLiteral("15");
    m[ChampMAG::Position] = QStringLiteral("PA Position à Plat");
    m[ChampMAG::ModeTransfert] = QStringLiteral("PULSE");
    m[ChampMAG::LongueurCordon] = QStringLiteral("120");
    m[ChampMAG::AngleAvance] = QStringLiteral("10");
    m[ChampMAG::AngleSoudage] = QStringLiteral("45");
    m[ChampMAG::Epaisseur1] = QStringLiteral("3");
    m[ChampMAG::Epaisseur2] = QStringLiteral("4,5");
    m[ChampMAG::Matiere1] = QStringLiteral("S235");
    m[ChampMAG::VitesseFil] = QStringLiteral("8.5");
    m[ChampMAG::Intensite] = QStringLiteral("220");
    m[ChampMAG::CorrectionArc] = QStringLiteral("0");
    m[ChampMAG::UniteCorrectionArc] = QStringLiteral("%");
    m[ChampMAG::Tension] = QStringLiteral("24.5");
    m[ChampMAG::VitesseSoudage] = QStringLiteral("7,5");
    m[ChampMAG::UniteVitesseSoudage] = QStringLiteral("mm/s");
    m[ChampMAG::Burnback] = QStringLiteral("0.05");
    m[ChampMAG::PreGaz] = QStringLiteral("0.1");
    m[ChampMAG::PostGaz] = QStringLiteral("0.5");
    m[ChampMAG::IntensiteArcOn] = QStringLiteral("80");
    m[ChampMAG::UniteArcOn] = QStringLiteral("%");
    m[ChampMAG::TempsArcOn] = QStringLiteral("0.2");
    m[ChampMAG::RampeArcOn] = QStringLiteral("0.1");
    m[ChampMAG::IntensiteArcOff] = QStringLiteral("60");
    m[ChampMAG::UniteArcOff] = QStringLiteral("%");
    m[ChampMAG::TempsArcOff] = QStringLiteral("0.3");
    m[ChampMAG::RampeArcOff] = QStringLiteral("0.2");
    // Specific parameter 1 is a name and value pair, both filled, so the record carries that
    // parameter.
    m[ChampMAG::nomParamSpecif(1)] = QStringLiteral("Dynamique");
    m[ChampMAG::valeurParamSpecif(1)] = QStringLiteral("-2");
    m[ChampMAG::Pente] = QStringLiteral("Horizontale");
    m[ChampMAG::Matiere2] = QStringLiteral("S355");
    m[ChampMAG::TypeJoint] = QStringLiteral("Bout à bout");
    m[ChampMAG::ImpactFil1] = QStringLiteral("0");
    m[ChampMAG::ImpactFil2] = QStringLiteral("1");
    m[ChampMAG::Norme] = QStringLiteral("ISO 4063");
    m[ChampMAG::OrientationJoint] = QStringLiteral("0°");
    f.optSR = {false, true};
    f.optionSens = {false, true, false};
    // Without this the sheet counts as not validated, and the "not validated" row of
    // ficheNonArchivable shows that archiving then refuses with NonValidee.
    f.cordonConforme = true;
    return f;
}

// A database text of that many records, record i archiving the sheet fiche(i).
template <typename Fiche>
QByteArray texteBase(int records, Fiche fiche)
{
    // With zero or fewer records the loop never runs and the text is empty; otherwise records
    // follow in order of i from 0.
    QByteArray texte;
    for (int i = 0; i < records; ++i)
        texte += EnregistrementArchive::depuisFiche(fiche(i)).ligne();
    return texte;
}
