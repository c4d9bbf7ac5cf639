#pragma once

#include "platform/Erreur.h"

#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

class ConversionsBase;
class Dlg_Separateur;
class Frm_Base;
class HoteFrmBase;
struct DialogueFichier;

// The archive browser's Convertir menu: the database shown as a CSV file or as a workbook, the
// CSV separator and the workbook's column switches. It lives with the browser it was made on, so
// what it remembers (the separator read, where the last export went, the separator dialog) ends
// with it. The work is the core's; the menu asks, shows the busy state and reports.
class MenuConvertir : public QObject
{
    Q_OBJECT

public:
    // Connects and enables the browser's four Convertir items; `conversions` holds the column
    // switches of the run.
    MenuConvertir(Frm_Base &navigateur, HoteFrmBase &hote, ConversionsBase &conversions);

    // The CSV separator read at the last export or opening of the separator dialog.
    QString str_separateur;
    void mnuConvertirCSV_Click();
    void mnuSeparateur_Click();
    void mnuConvertirXLS_Click();
    void mnuOptionsXLS_Click();
    // The separator dialog, made on first use (in the interface language) and kept with the browser.
    ::Dlg_Separateur &Dlg_Separateur();

private:
    // The exports' save dialog (CD_Save): it proposes the caption's opening words, starts where the
    // last path was chosen and remembers it while the browser lives. Empty when cancelled, and
    // when the file chosen is one no export may replace (refuserCible), which is said.
    QString choisirFichierExport(DialogueFichier dialogue);
    // The workbook of these records of the database shown, or the reason it was not written.
    Erreur exporterClasseur(const QString &cible, std::span<const QByteArrayView> enregistrements, Langue langue);
    // The workbook export's busy state: pointer, banner frame, the menus that could re-enter it.
    void occupationXLS(bool occupe);

    Frm_Base &m_navigateur;
    HoteFrmBase &m_hote;
    ConversionsBase &m_conversions;
    QString m_cdSaveFileName;
    QString m_cdSaveInitDir;
    QPointer<::Dlg_Separateur> m_dlgSeparateur;
};
