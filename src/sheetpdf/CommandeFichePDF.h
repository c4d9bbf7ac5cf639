#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Dlg_PDF;
class FenetreFiche;
class HoteFichePDF;
class QTimer;

// The sheet's PDF output: the PDF of the sheet in the window, the run over many sheet files, and
// opening a PDF. The window gives the page's values and shows the banner; the page and the run
// are the core's. Made with the window; its batch dialog is made on first use.
class CommandeFichePDF : public QObject
{
    Q_OBJECT

public:
    CommandeFichePDF(FenetreFiche &fenetre, HoteFichePDF &hote);

    // Ends the finished banner two seconds after a PDF.
    QTimer *Timer_FichePDF;
    // The PDF the open dialog starts from; start-up gives the remembered one.
    QString str_CheminOpenPDF;

    // The batch dialog, made on first use and kept for the run.
    ::Dlg_PDF &Dlg_PDF();
    // The PDF of each sheet given, beside it, under the banner, and a summary of the run.
    void ConvertirFichesPDF(const QStringList &fiches);

public slots:
    // The sheet in the window as a PDF file the user names, under the banner; a failure is said.
    void mnuPDF_Click();
    // After the unsaved-changes question, the batch dialog, then the run over the sheets chosen.
    void mnuPlusieursPDF_Click();
    // Shows a PDF file the user chooses with the desktop's viewer.
    void mnuOuvrirFichePDF_Click();
    // The banner goes and the menus come back.
    void Timer_FichePDF_Timer();

private:
    void FichePDF_Fr();
    void banniereFichePDF(const QString &texte);
    void finFichePDF();

    FenetreFiche &m_fenetre;
    HoteFichePDF &m_hote;
    QPointer<::Dlg_PDF> m_dlgPDF;
};
