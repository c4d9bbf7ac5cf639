/*
 * Opens the database copy export dialog with the enabled state of each position's database menu
 * item. The dialog is built on first use, with English captions when the interface is English.
 */
#include "sheet/Form1.h"

#include "archive/BaseArchive.h"
#include "archive/Dlg_ExporterBase.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"

#include <QAction>

// The database menu's export of a database copy.

void Form1::mnuExporterBase_Click()
{
    // Entry i mirrors BaseArchive::Positions[i]: true when that position's menu item is enabled
    // now; the rest start false.
    std::array<bool, BaseArchive::Positions.size()> actives{};
    for (std::size_t i = 0; i < actives.size(); ++i)
        actives[i] = mnu(BaseArchive::Positions[i].menu)->isEnabled();
    Dlg_ExporterBase().ouvrir(actives);
}

::Dlg_ExporterBase &Form1::Dlg_ExporterBase()
{
    // Later calls reuse the dialog while m_dlgExporterBase holds it, so its language, archive
    // address and working path stay those of its creation.
    if (!m_dlgExporterBase) {
        m_dlgExporterBase = new ::Dlg_ExporterBase(str_Language, str_AdresseArchive,
                                                   str_CheminTravail[SlotTravail::FicheEnCours], this);
        if (str_Language == Langue::En)
            appliquerLegendes(TablesLegendes::exporterBase(), Langue::En, fenetresNommees({m_dlgExporterBase.data()}));
    }
    return *m_dlgExporterBase;
}
