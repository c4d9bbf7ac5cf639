/*
 * Names each column switch's stored setting and moves the switches' states between the settings
 * and an array of box states, one switch at a time. charger lays valid stored states over the
 * array the caller holds; ecrire stores them back, all inside the one LotReglages it holds.
 */
#include "OptionsXLS.h"

#include "platform/ReglagesRegistre.h"

namespace {

// The value names, in switch order, as they have always been stored.
constexpr const char16_t *kNoms[InterrupteurXLS::Nombre] = {
    u"TypeGaz",   u"DebitGaz",    u"MatFil",       u"DiaFil",          u"StickOut",    u"Assemblage", u"Epaisseur",
    u"MatPieces", u"AngleAvance", u"AngleSoudage", u"PositionSoudage", u"SensSoudage", u"Transfert",  u"VitesseFil",
    u"Intesite",  u"CorrectArc",  u"Tension",      u"VitCDO",          u"Self",        u"Burnback",   u"PreGaz",
    u"PostGaz",   u"IntARCON",    u"TpsARCON",     u"RamARCON",        u"IntARCOF",    u"TpsARCOF",   u"RamARCOF",
    u"Spec1",     u"Data1",       u"Spec2",        u"Data2",           u"Spec3",       u"Data3",      u"Spec4",
    u"Data4",     u"Spec5",       u"Data5",        u"Spec6",           u"Data6",       u"TypeJoint",  u"ImpactsFil",
    u"Normes",    u"CordonSR",    u"OrientJoint",
};

} // namespace

OptionsXLS::Etats OptionsXLS::toutesCochees()
{
    Etats etats;
    etats.fill(Coche);
    return etats;
}

// kNoms is indexed directly, so the switch must lie in 0 to Nombre - 1: cle(14) gives
// CleRegistre::OptionsXLS followed by "Intesite".
QString OptionsXLS::cle(int interrupteur)
{
    return CleRegistre::OptionsXLS + QString::fromUtf16(kNoms[interrupteur]);
}

std::optional<int> OptionsXLS::etatStocke(const QString &texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    // " 2 " gives 2, while "3", "1.0", "-1" and an empty text fail and give nothing.
    if (!ok || n < Decoche || n > Grise)
        return std::nullopt;
    return n;
}

void OptionsXLS::charger(Etats &etats)
{
    for (int i = 0; i < InterrupteurXLS::Nombre; ++i) {
        if (const auto etat = etatStocke(ReglagesRegistre::lire(cle(i))))
            etats[std::size_t(i)] = *etat;
    }
}

void OptionsXLS::ecrire(const Etats &etats, const Etats &montres)
{
    const LotReglages lot;
    for (std::size_t i = 0; i < etats.size(); ++i) {
        const QString nom = cle(int(i));
        const QString valeur = QString::number(etats[i]);
        // A box the user changed since it was shown is stored outright, whatever is stored now.
        if (etats[i] != montres[i]) {
            ReglagesRegistre::ecrire(nom, valeur);
            continue;
        }
        // An unchanged box is written only if the settings, read as they stand inside this change,
        // hold no valid state for it.
        ReglagesRegistre::changer([nom, valeur](ValeursReglages &valeurs) {
            if (!etatStocke(valeurs.lire(nom)))
                valeurs.poser(nom, valeur);
        });
    }
}
