/*
 * Turns each position key into a fixed list of steps and plays them, in order, against a
 * CibleDefauts target. table() builds the key-to-steps hash once and etapes looks a key up.
 * appliquer reads the key from the position field and maps each Action to one call on the target.
 * An AngleDefautPA step hands over to appliquerPA, which draws on the PA joint-type table, and
 * questionPhoto supplies the photo question's text.
 */
#include "DefautsPosition.h"

#include "CibleDefauts.h"
#include "sheetmodel/EntreesPente.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/SensSoudage.h"

#include "joints/DefautsPA.h"
#include "joints/TypesJoint.h"

#include <QHash>

namespace {

using namespace EntreePente;

using DefautsPosition::Action;
using DefautsPosition::Etape;

// Builds the five steps shared by every position except PA: sketch, travel angle, work angle,
// slope index and direction. The slope and direction steps carry their number in valeur and leave
// texte empty.
QList<Etape> position(const QString &image, const QString &avance, const QString &soudage, int pente, int sens)
{
    return {{Action::CheminImage, image},
            {Action::AngleAvance, avance},
            {Action::AngleSoudage, soudage},
            {Action::IndexPente, {}, pente},
            {Action::Sens, {}, sens}};
}

// Built once by the lambda on the first call; it holds nine keys.
const QHash<QString, QList<Etape>> &table()
{
    using SensSoudage::Neutre;
    using SensSoudage::Pousse;
    using SensSoudage::Tire;
    // clang-format off
    static const QHash<QString, QList<Etape>> t = [] {
        QHash<QString, QList<Etape>> h;
        // PA writes no angles of its own. It empties the travel angle, work angle and slope and
        // unticks every direction before AngleDefautPA runs. The emptiness test in
        // defautsPAApplicables then sees the fields as these steps left them, so the joint type's
        // defaults can take their place.
        h.insert(QStringLiteral("PA"), {{Action::CheminImage, QStringLiteral("Images\\Angle PA.jpg")},
                                        {Action::AngleAvance, {}},
                                        {Action::AngleSoudage, {}},
                                        {Action::ViderPente, {}},
                                        {Action::AucunSens, {}},
                                        {Action::AngleDefautPA, {}}});
        h.insert(QStringLiteral("PB"), position(QStringLiteral("Images\\Angle PB.jpg"),
                                                QStringLiteral("75"), QStringLiteral("45"),
                                                Horizontale, Pousse));
        h.insert(QStringLiteral("PC"), position(QStringLiteral("Images\\Angle PC.jpg"),
                                                QStringLiteral("90"), QStringLiteral("110"),
                                                Horizontale, Neutre));
        h.insert(QStringLiteral("PD"), position(QStringLiteral("Images\\Angle PD.jpg"),
                                                QStringLiteral("80"), QStringLiteral("60"),
                                                Horizontale, Pousse));
        h.insert(QStringLiteral("PE"), position(QStringLiteral("Images\\Angle PE.jpg"),
                                                QStringLiteral("70"), QStringLiteral("90"),
                                                Horizontale, Tire));
        h.insert(QStringLiteral("PF"), position(QStringLiteral("Images\\Angle PF.jpg"),
                                                QStringLiteral("75"), QStringLiteral("90"),
                                                Montante90, Pousse));
        h.insert(QStringLiteral("PG"), position(QStringLiteral("Images\\Angle PG.jpg"),
                                                QStringLiteral("105"), QStringLiteral("90"),
                                                Descendante90, Tire));
        // The 45° positions have one joint type, "Tubes bout à bout"; the rising one ticks the
        // direction before choosing it, the falling one after.
        QList<Etape> montante = position(QStringLiteral("Images\\Angle HL.jpg"),
                                         QStringLiteral("70"), QStringLiteral("90"), Montante45,
                                         Tire);
        montante.append({Action::IndexTypeJoint, {}, 0});
        h.insert(QStringLiteral("H-"), montante);
        QList<Etape> descendante = position(QStringLiteral("Images\\Angle JL.jpg"),
                                            QStringLiteral("110"), QStringLiteral("90"),
                                            Descendante45, Tire);
        // The shared list runs image 0, travel 1, work 2, slope 3, direction 4. Inserting at 4
        // puts the joint type there and pushes the direction to 5, whereas the append for montante
        // put the joint type at 5, after the direction.
        descendante.insert(4, {Action::IndexTypeJoint, {}, 0});
        h.insert(QStringLiteral("J-"), descendante);
        return h;
    }();
    // clang-format on
    return t;
}

} // namespace

namespace DefautsPosition {

const QList<Etape> &etapes(const QString &c)
{
    // A static empty list lets an unknown key be answered by reference without returning a
    // temporary.
    static const QList<Etape> aucune;
    const auto it = table().constFind(c);
    return it == table().cend() ? aucune : *it;
}

std::optional<QString> appliquer(CibleDefauts &cible, bool photoRemplacee)
{
    std::optional<QString> typeJoint;
    // The key is read once, before any step runs; a key outside the table gives no steps and
    // changes nothing.
    for (const Etape &e : etapes(Joint::clePosition(cible.texte(ChampMAG::Position)))) {
        switch (e.action) {
        case Action::CheminImage:
            cible.imagePosition(e.texte);
            break;
        case Action::AngleAvance:
            cible.ecrireTexte(ChampMAG::AngleAvance, e.texte);
            break;
        case Action::AngleSoudage:
            cible.ecrireTexte(ChampMAG::AngleSoudage, e.texte);
            break;
        case Action::IndexPente:
            cible.choisirIndex(ChampMAG::Pente, e.valeur);
            break;
        case Action::ViderPente:
            cible.ecrireTexte(ChampMAG::Pente, {});
            break;
        case Action::Sens:
            cible.cocherSens(e.valeur);
            break;
        case Action::AucunSens:
            cible.decocherSens();
            break;
        case Action::IndexTypeJoint:
            cible.choisirIndex(ChampMAG::TypeJoint, e.valeur);
            // The text is kept only when the target reports the requested index as selected. If
            // the list cannot take that index, typeJoint stays empty.
            if (cible.indexListe(ChampMAG::TypeJoint) == e.valeur)
                typeJoint = cible.texte(ChampMAG::TypeJoint);
            break;
        case Action::AngleDefautPA:
            appliquerPA(cible, photoRemplacee);
            break;
        }
    }
    // Empty for PA through PG, whose steps choose no joint type.
    return typeJoint;
}

void appliquerPA(CibleDefauts &cible, bool photoRemplacee)
{
    // The key and the three fields are read again from the target, as the earlier steps have left
    // them.
    if (!Joint::defautsPAApplicables(Joint::clePosition(cible.texte(ChampMAG::Position)),
                                     cible.texte(ChampMAG::AngleAvance), cible.texte(ChampMAG::AngleSoudage),
                                     cible.texte(ChampMAG::Pente), photoRemplacee))
        return;
    // With no joint type selected the index is -1, so no angle or slope is written, yet the push
    // direction below is still ticked.
    if (const auto defauts = Joint::defautsPA(cible.indexListe(ChampMAG::TypeJoint))) {
        cible.ecrireTexte(ChampMAG::AngleAvance, defauts->angleAvance);
        cible.ecrireTexte(ChampMAG::AngleSoudage, defauts->angleSoudage);
        cible.choisirIndex(ChampMAG::Pente, defauts->indexPente);
    }
    cible.cocherSens(SensSoudage::Pousse);
}

std::optional<Question> questionPhoto(Langue langue)
{
    if (langue == Langue::Fr)
        return Question{QStringLiteral("Voulez vous remplacer la photo assemblage ?"),
                        QStringLiteral("Image existante")};
    if (langue == Langue::En)
        return Question{QStringLiteral("Would you replace the image assembly ?"), QStringLiteral("Existing image")};
    return std::nullopt;
}

} // namespace DefautsPosition
