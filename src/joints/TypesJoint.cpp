/*
 * Holds, for each position key, the fixed list of joint type texts offered in that position, and
 * answers from it which keys are known, which file code a key uses and where a text stands in its
 * key's list. A single map, built on first use, links the nine keys PA to PG, H- and J- to these
 * lists; PF and PG point to the same list, as do H- and J-, so their types and indexes always
 * agree. Every function here reads only that map, so a key absent from it is unknown to all of
 * them, and the list pointers it hands out stay valid for the life of the program.
 */
#include "TypesJoint.h"

#include <QMap>

namespace Joint {

namespace {

// clang-format off
const QStringList kPA = {
    QStringLiteral("Tôles bout à bout"),
    QStringLiteral("Tôles à clin gouttière"),
    QStringLiteral("Tôles bord relevé"),
    QStringLiteral("Tôles Angle int en bord horizontal gouttière"),
    QStringLiteral("Tôles Angle int en bord horizontal rayonné gouttière"),
    QStringLiteral("Tôles Angle int en bord horizontal incliné gouttière"),
    QStringLiteral("Tôles Angle int en bord vertical gouttière"),
    QStringLiteral("Tôles Angle int en bord vertical rayonné gouttière"),
    QStringLiteral("Tôles Angle int en bord vertical incliné gouttière"),
    QStringLiteral("Tôle/Tube Angle int en bord horizontal gouttière"),
    QStringLiteral("Tôle/Tube Angle int en bord vertical gouttière"),
    QStringLiteral("Tubes bout à bout"),
    QStringLiteral("Tubes en gouttière axe en rotation"),
    QStringLiteral("Tôle bord relevé/Tube en gouttière"),
    QStringLiteral("Joint en entaille (trou oblong)"),
    QStringLiteral("Soudure bouchon verticale"),
    QStringLiteral("Tôle bord relevé/Tube")};
// clang-format on

// clang-format off
const QStringList kPB = {
    QStringLiteral("Tôles Angle intérieur en bord horizontal"),
    QStringLiteral("Tôles Angle intérieur en bord horizontal rayonné"),
    QStringLiteral("Tôles Angle intérieur en bord horizontal incliné"),
    QStringLiteral("Tôles Angle intérieur en bord vertical"),
    QStringLiteral("Tôles Angle intérieur en bord vertical rayonné"),
    QStringLiteral("Tôles Angle intérieur en bord vertical incliné"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord horizontal"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord vertical"),
    QStringLiteral("Tubes Angle intérieur en bord horizontal"),
    QStringLiteral("Tubes Angle intérieur en bord vertical"),
    QStringLiteral("Tubes Perpendiculaire Angle intérieur"),
    QStringLiteral("Tube/Tôle bord relevé vertical"),
    QStringLiteral("Tube/Tôle bord relevé horizontal"),
    QStringLiteral("Tube/Tôle Angle intérieur en bord horizontal"),
    QStringLiteral("Tôles à clin en bord horizontal"),
    QStringLiteral("Tôles à clin en bord vertical")};
// clang-format on

// clang-format off
const QStringList kPC = {
    QStringLiteral("Tôles bout à bout"),
    QStringLiteral("Tôles à clin en bord vertical"),
    QStringLiteral("Tubes bout à bout axe vertical"),
    QStringLiteral("Tôles Angle intérieur en bord horizontal"),
    QStringLiteral("Tôles Angle intérieur en bord vertical"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord horizontal"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord vertical"),
    QStringLiteral("Tubes Angle intérieur"),
    QStringLiteral("Tube/Tôle bord relevé"),
    QStringLiteral("Tubes Perpendiculaire Angle intérieur"),
    QStringLiteral("Tôles à clin en bord horizontal"),
    QStringLiteral("Joint en entaille (trou oblong)"),
    QStringLiteral("Soudure bouchon verticale"),
    QStringLiteral("Tôle bord relevé/Tube")};
// clang-format on

// clang-format off
const QStringList kPD = {
    QStringLiteral("Tôles Angle intérieur en bord horizontal"),
    QStringLiteral("Tôles Angle intérieur en bord horizontal rayonné"),
    QStringLiteral("Tôles Angle intérieur en bord horizontal incliné"),
    QStringLiteral("Tôles Angle intérieur en bord vertical"),
    QStringLiteral("Tôles Angle intérieur en bord vertical rayonné"),
    QStringLiteral("Tôles Angle intérieur en bord vertical incliné"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord horizontal"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord vertical"),
    QStringLiteral("Tubes Angle fixe"),
    QStringLiteral("Tubes Perpendiculaire Angle intérieur")};
// clang-format on

// clang-format off
const QStringList kPE = {
    QStringLiteral("Tôles bout à bout"),
    QStringLiteral("Tôles à clin"),
    QStringLiteral("Tôles bord relevé"),
    QStringLiteral("Joint en entaille (trou oblong)"),
    QStringLiteral("Soudure bouchon verticale"),
    QStringLiteral("Tôle bord relevé/Tube")};
// clang-format on

// clang-format off
const QStringList kPFPG = {
    QStringLiteral("Tôles bout à bout"),
    QStringLiteral("Tôles à clin"),
    QStringLiteral("Tôles bord relevé"),
    QStringLiteral("Tôles Angle intérieur"),
    QStringLiteral("Tôles Angle intérieur rayonné"),
    QStringLiteral("Tôles Angle intérieur incliné"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord horizontal"),
    QStringLiteral("Tôle/Tube Angle intérieur en bord vertical"),
    QStringLiteral("Tubes bout à bout"),
    QStringLiteral("Tubes Perpendiculaire Angle intérieur"),
    QStringLiteral("Joint en entaille (trou oblong)"),
    QStringLiteral("Soudure bouchon verticale")};
// clang-format on

const QStringList k45 = {QStringLiteral("Tubes bout à bout")};

// A map, made at the first use, maybe by a sheet read where memory is short: it throws where the
// system refuses the memory of an entry, where Qt's hash tables end the program.
const QMap<QString, const QStringList *> &listes()
{
    // clang-format off
    static const QMap<QString, const QStringList *> parCle = {
        {QStringLiteral("PA"), &kPA},   {QStringLiteral("PB"), &kPB},   {QStringLiteral("PC"), &kPC},
        {QStringLiteral("PD"), &kPD},   {QStringLiteral("PE"), &kPE},   {QStringLiteral("PF"), &kPFPG},
        {QStringLiteral("PG"), &kPFPG}, {QStringLiteral("H-"), &k45},   {QStringLiteral("J-"), &k45}};
    // clang-format on
    return parCle;
}

} // namespace

QString clePosition(const QString &textePosition)
{
    // The key is the text's first two characters, so a text starting "PB" gives "PB"; a shorter
    // text comes back whole, so "P" or an empty text gives a key no lookup knows.
    return textePosition.left(2);
}

bool cleConnue(const QString &cle)
{
    // The match is exact and case-sensitive: "pa", "PA " and an empty key are all unknown.
    return listes().contains(cle);
}

QString codeFichierPosition(const QString &cle)
{
    // H- and J- become the file codes HL and JL; any other known key is its own code, and an
    // unknown key gives an empty code, which fichierImagePosition turns into an empty picture
    // name.
    if (cle == QLatin1String("H-"))
        return QStringLiteral("HL");
    if (cle == QLatin1String("J-"))
        return QStringLiteral("JL");
    return cleConnue(cle) ? cle : QString();
}

const QStringList *typesJoint(const QString &cle)
{
    // Callers must test for null, because an unknown key gives nullptr, never an empty list.
    return listes().value(cle, nullptr);
}

int indexTypeJoint(const QString &cle, const QString &texte)
{
    const QStringList *liste = typesJoint(cle);
    // The index is taken in the key's own list, so one text can give different indexes: "Tubes
    // bout à bout" is 11 under PA, 8 under PF or PG and 0 under H- or J-. An unknown key, or a
    // text that is not in the list, even one that differs only by case or accent, gives -1.
    return liste ? int(liste->indexOf(texte)) : -1;
}

} // namespace Joint
