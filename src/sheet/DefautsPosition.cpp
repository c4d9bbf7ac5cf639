/*
 * Turns a welding position's text into the ordered steps the window takes to fill in that
 * position's defaults. It also gives the flat position PA's defaults by joint type and the
 * photo-replacement question by language. cle() cuts the key, and etapes() looks it up in a hash
 * built once on first use; the caller writes the steps in list order. position() builds the shared
 * five-step sequence: image, travel angle, work angle, slope index, direction. The PA entry
 * carries no angle values of its own, and its AngleDefautPA step defers to defautTypeJointPA().
 */
#include "DefautsPosition.h"

#include "SensSoudage.h"

#include <QHash>

#include <array>

namespace {

using DefautsPosition::Action;
using DefautsPosition::Etape;

// The list order is the order the window writes in. Angles go as text in texte, while the slope
// index and the Option_Sens index go in valeur with texte left empty.
QList<Etape> position(const QString &image, const QString &avance, const QString &soudage,
                      int pente, int sens)
{
    return {{Action::CheminImage, image},
            {Action::AngleAvance, avance},
            {Action::AngleSoudage, soudage},
            {Action::IndexPente, {}, pente},
            {Action::Sens, {}, sens}};
}

// Slope list indexes of ComboMAG(54).
constexpr int Montante90 = 0;
constexpr int Montante45 = 9;
constexpr int Horizontale = 16;
constexpr int Descendante10 = 18;
constexpr int Descendante45 = 25;
constexpr int Descendante90 = 34;

const QHash<QString, QList<Etape>> &table()
{
    using SensSoudage::Neutre;
    using SensSoudage::Pousse;
    using SensSoudage::Tire;
    // The lambda runs once, on the first call, and the hash lives for the rest of the program, so
    // the references etapes() hands out stay valid.
    static const QHash<QString, QList<Etape>> t = [] {
        QHash<QString, QList<Etape>> h;
        // PA gives no values here: it empties both angles and the slope text and unticks every
        // direction, then AngleDefautPA fills them in from the chosen joint type.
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
        // Appended after the Sens step, so for H- the direction is ticked before the joint type is
        // chosen.
        montante.append({Action::IndexTypeJoint, {}, 0});
        h.insert(QStringLiteral("H-"), montante);
        QList<Etape> descendante = position(QStringLiteral("Images\\Angle JL.jpg"),
                                            QStringLiteral("110"), QStringLiteral("90"),
                                            Descendante45, Tire);
        // Index 4 is the Sens step of position()'s five, so for J- the joint type is chosen before
        // the direction is ticked.
        descendante.insert(4, {Action::IndexTypeJoint, {}, 0});
        h.insert(QStringLiteral("J-"), descendante);
        return h;
    }();
    return t;
}

} // namespace

namespace DefautsPosition {

QString cle(const QString &textePosition)
{
    // QString::left returns the whole text when it has fewer than two characters, so a
    // one-character text gives a key the table lacks, and etapes() returns no steps for it.
    return textePosition.left(2);
}

const QList<Etape> &etapes(const QString &c)
{
    // An unknown key yields this shared empty list and adds nothing to the table; being static,
    // the returned reference stays valid.
    static const QList<Etape> aucune;
    const auto it = table().constFind(c);
    return it == table().cend() ? aucune : *it;
}

std::optional<DefautPA> defautTypeJointPA(int indexTypeJoint)
{
    struct Ligne
    {
        const char16_t *avance;
        const char16_t *soudage;
        int pente;
    };
    // By the joint-type list index of the position PA.
    static constexpr std::array<Ligne, 17> kPA = {{
        {u"70", u"90", Descendante10}, // 0
        {u"75", u"45", Descendante10}, // 1
        {u"70", u"90", Descendante10}, // 2
        {u"70", u"45", Descendante10}, // 3
        {u"70", u"45", Descendante10}, // 4
        {u"70", u"45", Descendante10}, // 5
        {u"70", u"45", Descendante10}, // 6
        {u"70", u"45", Descendante10}, // 7
        {u"70", u"45", Descendante10}, // 8
        {u"70", u"45", Descendante10}, // 9
        {u"70", u"45", Descendante10}, // 10
        {u"70", u"90", Horizontale},   // 11
        {u"70", u"45", Descendante10}, // 12
        {u"70", u"45", Descendante10}, // 13
        {u"70", u"90", Descendante10}, // 14
        {u"90", u"90", Descendante10}, // 15
        {u"90", u"90", Horizontale},   // 16
    }};
    // Rejects -1 (no selection) and anything past the 17 rows. For example, 11 gives "70", "90"
    // and Horizontale (index 16 of the slope list), while 17 gives nothing.
    if (indexTypeJoint < 0 || indexTypeJoint >= int(kPA.size()))
        return std::nullopt;
    const Ligne &l = kPA[std::size_t(indexTypeJoint)];
    return DefautPA{QString::fromUtf16(l.avance), QString::fromUtf16(l.soudage), l.pente};
}

std::optional<Question> questionPhoto(const QString &langue)
{
    // The match is exact and case-sensitive, so "fr" or "FR" gets no question.
    if (langue == u"Fr")
        return Question{QStringLiteral("Voulez vous remplacer la photo assemblage ?"),
                        QStringLiteral("Image existante")};
    if (langue == u"En")
        return Question{QStringLiteral("Would you replace the image assembly ?"),
                        QStringLiteral("Existing image")};
    return std::nullopt;
}

} // namespace DefautsPosition
