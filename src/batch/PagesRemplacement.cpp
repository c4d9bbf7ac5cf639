/*
 * Holds the six replacement pages as fixed data: the page table, and for each page the group of
 * replace ticks that marks its tab and the cycle Enter follows. Control names come from
 * nomElement, so the same index range yields every name in a field array. groupes() and cycles()
 * are each built once, on first call, and kept in function-local statics. Entry i of kPages,
 * groupes() and cycles() all describe the same page.
 */
#include "PagesRemplacement.h"

#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TableChampsFiche.h"

#include <QList>

#include <array>

namespace {

using TableChampsFiche::nomElement;

const QString kCombo = QStringLiteral("Combo");
const QString kComboMAG = QStringLiteral("ComboMAG");
const QString kCocheCombo = QStringLiteral("Chk_RemplacerCombo");
const QString kCocheMAG = QStringLiteral("Chk_RemplacerComboMAG");

// The order is the tab order: coches(p), ongletMarque(p) and TabStrip index p all refer to entry
// p.
constexpr std::array<PagesRemplacement::Page, 6> kPages = {{
    {u"Nom", u"Frame1", qRgb(0xCF, 0xE4, 0xFA)},
    {u"Machine", u"Frame2", qRgb(0xD2, 0xF0, 0xD2)},
    {u"Matériel", u"Frame3", qRgb(0xFA, 0xDC, 0xE8)},
    {u"Matière", u"Frame4", qRgb(0xFF, 0xF8, 0xCC)},
    {u"Paramétres", u"Frame8", qRgb(0xFA, 0xD8, 0xD2)},
    {u"Nom Validation", u"Frame12", qRgb(0xFF, 0xEE, 0x80)},
}};

// The bounds are inclusive, so premier 0 and dernier 8 append nine names.
void ajouter(QStringList &noms, const QString &tableau, int premier, int dernier)
{
    for (int i = premier; i <= dernier; ++i)
        noms.append(nomElement(tableau, i));
}

QStringList nommes(const QString &tableau, std::initializer_list<int> indices)
{
    QStringList noms;
    for (int i : indices)
        noms.append(nomElement(tableau, i));
    return noms;
}

const std::array<QStringList, 6> &groupes()
{
    static const std::array<QStringList, 6> g = [] {
        std::array<QStringList, 6> r;
        // Page 3 takes MAG ticks 15–18 and 20–22 by range, then Matiere2 and Norme by name. Page 4
        // also takes 19, 54 and 56–58, which cocheCachee reports as never shown.
        ajouter(r[0], kCocheCombo, 0, 8);
        ajouter(r[1], kCocheCombo, 9, 10);
        ajouter(r[2], kCocheMAG, 0, 12);
        ajouter(r[3], kCocheMAG, 15, 18);
        ajouter(r[3], kCocheMAG, 20, 22);
        r[3] += nommes(kCocheMAG, {ChampMAG::Matiere2, ChampMAG::Norme});
        r[4] = nommes(kCocheMAG, {13, 14, 19});
        ajouter(r[4], kCocheMAG, 23, 54);
        ajouter(r[4], kCocheMAG, 56, 58);
        r[5] = QStringList{QStringLiteral("Chk_RemplacerNom(0)"), QStringLiteral("Chk_RemplacerNom(1)"),
                           QStringLiteral("Chk_RemplacerCouleur")};
        return r;
    }();
    return g;
}

const std::array<QStringList, 6> &cycles()
{
    static const std::array<QStringList, 6> c = [] {
        using namespace ChampMAG;
        std::array<QStringList, 6> r;
        ajouter(r[0], kCombo, 0, 8);
        ajouter(r[0], QStringLiteral("Option_Phase"), 0, 2);
        ajouter(r[1], kCombo, 9, 10);
        ajouter(r[2], kComboMAG, MarqueRobot, StickOut);
        // This cycle is listed by name because Enter does not follow the fields' index order here.
        r[3] = nommes(kComboMAG, {Norme, Epaisseur1, Epaisseur2, Matiere1, Matiere2, ModeTransfert});
        ajouter(r[3], QStringLiteral("Opt_SR"), 0, 1);
        // The range runs from VitesseFil through the value of the last special parameter, both
        // included.
        ajouter(r[4], kComboMAG, VitesseFil, valeurParamSpecif(NombreParamSpecif));
        r[4] << QStringLiteral("TB_Resistivite") << QStringLiteral("TB_Inductance");
        r[5] = QStringList{QStringLiteral("CB_Verificateur"), QStringLiteral("CB_Approbateur")};
        ajouter(r[5], QStringLiteral("OptCouleur"), 0, 5);
        return r;
    }();
    return c;
}

} // namespace

namespace PagesRemplacement {

std::span<const Page> pages()
{
    return kPages;
}

QString ongletMarque(int page)
{
    // at() throws std::out_of_range for a page outside 0–5, as coches() does.
    return QString::fromUtf16(kPages.at(std::size_t(page)).onglet) + QStringLiteral(" *");
}

const QStringList &coches(int page)
{
    return groupes().at(std::size_t(page));
}

bool cocheCachee(const QString &nom)
{
    static const QStringList cachees =
        nommes(kCocheCombo, {1, 4, 5}) + nommes(kCocheMAG, {19, 26, 29, 35, 39, 54, 56, 57, 58});
    return cachees.contains(nom);
}

std::optional<QString> suivant(const QString &controle)
{
    for (const QStringList &cycle : cycles()) {
        const qsizetype i = cycle.indexOf(controle);
        // The modulo wraps around: in a cycle of three names, index 2 goes to index 0. A control
        // listed in more than one cycle follows the first cycle found.
        if (i >= 0)
            return cycle.at((i + 1) % cycle.size());
    }
    return std::nullopt;
}

} // namespace PagesRemplacement
