#include "ChaineFocus.h"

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
        for (int i = 0; i < 10; ++i)
            h.insert(combo(i), {combo(i + 1)});
        h.insert(combo(10), {comboMAG(0)});
        const auto suite = [&h](int premier, int dernier) {
            for (int i = premier; i <= dernier; ++i)
                h.insert(comboMAG(i), {comboMAG(i + 1)});
        };
        suite(0, 16);
        suite(18, 18);
        suite(20, 21);
        suite(23, 40);
        suite(42, 52);
        suite(57, 57);
        const auto saut = [&h](int de, int vers) { h.insert(comboMAG(de), {comboMAG(vers)}); };
        saut(17, 54);
        saut(54, 56);
        saut(56, 18);
        saut(19, 57);
        saut(58, 60);
        saut(60, 59);
        saut(59, 20);
        saut(22, 55);
        h.insert(comboMAG(55), {comboMAG(23), true});
        h.insert(comboMAG(41), {QStringLiteral("Check_CordonOK")});
        h.insert(comboMAG(53), {QStringLiteral("TB_Resistivite")});
        h.insert(QStringLiteral("TB_Resistivite"), {QStringLiteral("TB_Inductance")});
        h.insert(QStringLiteral("TB_Inductance"), {QStringLiteral("Cmd_ParamSpecif")});
        h.insert(QStringLiteral("TB_FilConsomme"), {QStringLiteral("TB_GazConsomme")});
        h.insert(QStringLiteral("TB_GazConsomme"), {QStringLiteral("TB_TpsArc")});
        h.insert(QStringLiteral("TB_TpsArc"), {combo(0), true});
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
    if (it == table().cend())
        return std::nullopt;
    return *it;
}

} // namespace ChaineFocus
