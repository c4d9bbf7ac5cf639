#include "ConversionsBase.h"

#include "Frm_OptionExcel.h"
#include "MenuConvertir.h"

#include "archive/Frm_Base.h"

ConversionsBase::ConversionsBase(QWidget *fenetre)
    : m_fenetre(fenetre)
{}

void ConversionsBase::equiper(Frm_Base &navigateur, HoteFrmBase &hote)
{
    new MenuConvertir(navigateur, hote, *this);
}

// The column switches window belongs to the run, not to the browser that shows it: the choice the
// user leaves with Annuler holds until the program ends or the window's close box ends it.
::Frm_OptionExcel &ConversionsBase::Frm_OptionExcel()
{
    if (!m_frmOptionExcel) {
        m_frmOptionExcel = new ::Frm_OptionExcel(m_fenetre);
        m_frmOptionExcel->hide();
    }
    return *m_frmOptionExcel;
}
