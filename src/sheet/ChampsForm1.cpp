/*
 * Presents the sheet's fields to the pick lists as combo boxes of the main window and of the
 * archive browser's gas choice, and reads and writes the window's per-field file values in
 * str_ValeurFichier. Every lookup checks its index against the window's arrays and answers null or
 * an empty string outside them. A write outside them is dropped.
 */
#include "ChampsForm1.h"

#include "archive/CommandeArchive.h"
#include "archive/Frm_Base.h"
#include "sheet/Form1.h"
#include "widgets/BoiteCombo.h"

ChampsForm1::ChampsForm1(Form1 &form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("ChampsForm1"));
}

BoiteCombo *ChampsForm1::boite(Champ champ) const
{
    // Converting to size_t before the checks lets one comparison refuse negatives too. An index of
    // -1 becomes the largest size_t, so index < size fails and the box is null.
    const auto index = std::size_t(champ.index);
    switch (champ.tableau) {
    case Tableau::Combo:
        return index < m_form.Combo.size() ? m_form.Combo[index] : nullptr;
    case Tableau::ComboMAG:
        return index < m_form.ComboMAG.size() ? m_form.ComboMAG[index] : nullptr;
    case Tableau::ComboBase:
        // Referring to the browser's gas choice makes the browser, as the product's forms are.
        return champ == ChampBaseGaz ? m_form.commandeArchive().Frm_Base().ComboBase[std::size_t(champ.index)]
                                     : nullptr;
    }
    return nullptr;
}

QString ChampsForm1::valeurFichier(int index) const
{
    // clang-format off
    return index >= 0 && std::size_t(index) < m_form.str_ValeurFichier.size() ? m_form.str_ValeurFichier[std::size_t(index)]
                                                                              : QString();
    // clang-format on
}

void ChampsForm1::definirValeurFichier(int index, const QString &valeur)
{
    if (index >= 0 && std::size_t(index) < m_form.str_ValeurFichier.size())
        m_form.str_ValeurFichier[std::size_t(index)] = valeur;
}
