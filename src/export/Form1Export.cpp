#include "sheet/Form1.h"

#include "Frm_OptionExcel.h"

// The column switches window belongs to the run, not to the browser that shows it: the choice the
// user leaves with Annuler holds until the program ends or the window's close box ends it.
::Frm_OptionExcel &Form1::Frm_OptionExcel()
{
    if (!m_frmOptionExcel) {
        m_frmOptionExcel = new ::Frm_OptionExcel(this);
        m_frmOptionExcel->hide();
    }
    return *m_frmOptionExcel;
}
