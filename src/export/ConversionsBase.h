#pragma once

#include "archive/ConversionsNavigateur.h"

#include <QPointer>

class Frm_OptionExcel;
class QWidget;

// The exports of the archive browser for the run: each browser made gets its Convertir menu
// (MenuConvertir), and all share the workbook's column switches.
class ConversionsBase : public ConversionsNavigateur
{
public:
    // fenetre: the parent of the column switches window.
    explicit ConversionsBase(QWidget *fenetre);

    void equiper(Frm_Base &navigateur, HoteFrmBase &hote) override;

    // The column switches of the workbook export, made hidden on first use and kept for the run;
    // its close box ends it, and the next use makes a new one.
    ::Frm_OptionExcel &Frm_OptionExcel();

private:
    QWidget *m_fenetre;
    QPointer<::Frm_OptionExcel> m_frmOptionExcel;
};
