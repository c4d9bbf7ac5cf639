/*
 * Gives the control that follows a given control in the sheet's input order. The order is read
 * from a hash built on first use and then shared by every call.
 */
#include "ChaineFocus.h"

#include "sheetmodel/NomsChamps.h"

#include <QHash>

namespace {

QString combo(int i)
{
    return QStringLiteral("Combo(%1)").arg(i);
}

QString comboMAG(int i)
{
    return QStringLiteral("ComboMAG(%1)").arg(i);
}

const QHash<QString, ChaineFocus::Suivant> &table()
{
    static const QHash<QString, ChaineFocus::Suivant> t = [] {
        QHash<QString, ChaineFocus::Suivant> h;
        // Each header field from JourCreation up to the one before Produit points to the next
        // field. Produit then jumps to MarqueRobot.
        for (int i = ChampEntete::JourCreation; i < ChampEntete::Produit; ++i)
            h.insert(combo(i), {combo(i + 1)});
        h.insert(combo(ChampEntete::Produit), {comboMAG(ChampMAG::MarqueRobot)});
        const auto suite = [&h](int premier, int dernier) {
            // The range includes dernier, so the last field points to dernier + 1. For example,
            // suite(AngleAvance, AngleAvance) sends AngleAvance to the field after it.
            for (int i = premier; i <= dernier; ++i)
                h.insert(comboMAG(i), {comboMAG(i + 1)});
        };
        suite(ChampMAG::MarqueRobot, ChampMAG::ModeTransfert);
        suite(ChampMAG::AngleAvance, ChampMAG::AngleAvance);
        suite(ChampMAG::Epaisseur1, ChampMAG::Epaisseur2);
        suite(ChampMAG::VitesseFil, ChampMAG::TempsArcOff);
        suite(ChampMAG::nomParamSpecif(1), ChampMAG::nomParamSpecif(6));
        suite(ChampMAG::ImpactFil1, ChampMAG::ImpactFil1);
        // QHash::insert replaces an existing key, so a later insert for the same control wins over
        // an earlier one.
        const auto saut = [&h](int de, int vers) { h.insert(comboMAG(de), {comboMAG(vers)}); };
        saut(ChampMAG::LongueurCordon, ChampMAG::Pente);
        saut(ChampMAG::Pente, ChampMAG::TypeJoint);
        saut(ChampMAG::TypeJoint, ChampMAG::AngleAvance);
        saut(ChampMAG::AngleSoudage, ChampMAG::ImpactFil1);
        saut(ChampMAG::ImpactFil2, ChampMAG::OrientationJoint);
        saut(ChampMAG::OrientationJoint, ChampMAG::Norme);
        saut(ChampMAG::Norme, ChampMAG::Epaisseur1);
        saut(ChampMAG::Matiere1, ChampMAG::Matiere2);
        h.insert(comboMAG(ChampMAG::Matiere2), {comboMAG(ChampMAG::VitesseFil), true});
        h.insert(comboMAG(ChampMAG::RampeArcOff), {QStringLiteral("Check_CordonOK")});
        h.insert(comboMAG(ChampMAG::valeurParamSpecif(6)), {QStringLiteral("TB_Resistivite")});
        h.insert(QStringLiteral("TB_Resistivite"), {QStringLiteral("TB_Inductance")});
        h.insert(QStringLiteral("TB_Inductance"), {QStringLiteral("Cmd_ParamSpecif")});
        h.insert(QStringLiteral("TB_FilConsomme"), {QStringLiteral("TB_GazConsomme")});
        h.insert(QStringLiteral("TB_GazConsomme"), {QStringLiteral("TB_TpsArc")});
        // Closes the chain by sending the last consumption box back to the first header field.
        h.insert(QStringLiteral("TB_TpsArc"), {combo(ChampEntete::JourCreation), true});
        h.insert(QStringLiteral("Check_CordonOK"), {QStringLiteral("Cmd_ParamStand")});
        return h;
    }();
    return t;
}

} // namespace

namespace ChaineFocus {

std::optional<Suivant> suivant(const QString &controle)
{
    const auto it = table().constFind(controle);
    // A control absent from the table gives no successor.
    if (it == table().cend())
        return std::nullopt;
    return *it;
}

} // namespace ChaineFocus
