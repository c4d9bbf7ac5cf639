#pragma once

#include "picklists/ChampsBoites.h"

#include <QObject>

class BoiteCombo;
class Form1;

// The sheet's fields as the pick lists see them, over the main window's combo boxes. It lives as
// long as the window (its child), since the list editor keeps it for the whole run.
class ChampsForm1 final : public QObject, public ChampsBoites
{
    Q_OBJECT

public:
    explicit ChampsForm1(Form1 &form);

    QString valeurFichier(int index) const override;
    void definirValeurFichier(int index, const QString &valeur) override;

protected:
    // The main window's boxes, and of the archive browser's only its gas choice, which makes the
    // browser when it is not made yet; null for any other box.
    BoiteCombo *boite(Champ champ) const override;

private:
    Form1 &m_form;
};
