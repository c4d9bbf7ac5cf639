/*
 * The batch PDF dialog, laid out at fixed design positions given in twips. Its lists come from a
 * ListesFichiers that reports each change of the choice. choixModifie then updates the file count
 * and enables OK only when a file is chosen. choisir shows the dialog modally and returns the
 * paths OK stored; Annuler clears the choice and rejects.
 */
#include "Dlg_PDF.h"

#include "TextesFichePdf.h"

#include "platform/LargeurTitre.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "sheetfile/ListesFichiers.h"
#include "widgets/Etiquette.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <utility>

namespace {

// The design size, 6030 by 7560 twips, converted to pixels; it also serves as the width that
// changeEvent starts from.
const QSize TailleConception = enPixels(0, 0, 6030, 7560).size();

// Creates a centred label at its design place, owned by the dialog.
Etiquette *etiquette(QWidget *parent, const char *nom, const QRect &place)
{
    auto *e = new Etiquette(parent);
    e->setObjectName(QLatin1String(nom));
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(place);
    return e;
}

// Creates a button at its design place, owned by the dialog.
QPushButton *bouton(QWidget *parent, const char *nom, const QRect &place)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(place);
    return b;
}

} // namespace

// The four widgets are built in the initialiser list at twip positions converted with enPixels;
// m_langue is kept and called each time the count is shown.
Dlg_PDF::Dlg_PDF(std::function<Langue()> langue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Label1(etiquette(this, "Label1", enPixels(240, 2280, 4575, 255)))
    , OKButton(bouton(this, "OKButton", enPixels(240, 7080, 1215, 375)))
    , Lbl_NbrFichier(etiquette(this, "Lbl_NbrFichier", enPixels(1560, 7200, 2895, 255)))
    , CancelButton(bouton(this, "CancelButton", enPixels(4560, 7080, 1215, 375)))
    , m_langue(std::move(langue))
    , m_listes(new ListesFichiers(this))
{
    setObjectName(QStringLiteral("Dlg_PDF"));
    // The design's font, in pixels, so that the labels fit their boxes in both languages.
    setFont(policeConception(Police::SansSerif, 8.25, false));
    // Together with MSWindowsFixedSizeDialogHint, this keeps the user from resizing the dialog.
    setFixedSize(TailleConception);
    // The shared lists are placed in the dialog's own design layout: drive, folder, the "Toutes"
    // box, the file list and the text box.
    m_listes->Drive1->setGeometry(enPixels(240, 120, 5535, 315));
    m_listes->Dir1->setGeometry(enPixels(240, 480, 5535, 1665));
    m_listes->Check_Tous->setGeometry(enPixels(4920, 2200, 975, 375));
    m_listes->File1->setGeometry(enPixels(240, 2640, 5535, 3795));
    m_listes->Text1->setGeometry(enPixels(240, 6600, 5535, 375));
    // Tab moves from drive to folder, to "Toutes", to the files, to OK, then to Cancel.
    setTabOrder(m_listes->Drive1, m_listes->Dir1);
    setTabOrder(m_listes->Dir1, m_listes->Check_Tous);
    setTabOrder(m_listes->Check_Tous, m_listes->File1);
    setTabOrder(m_listes->File1, OKButton);
    setTabOrder(OKButton, CancelButton);
    // OK stays off until choixModifie sees a non-empty choice.
    OKButton->setEnabled(false);

    connect(m_listes, &ListesFichiers::choixChange, this, &Dlg_PDF::choixModifie);
    // The count label is shown and hidden together with the lists.
    connect(m_listes, &ListesFichiers::listesVisibles, Lbl_NbrFichier, &QWidget::setVisible);
    connect(OKButton, &QPushButton::clicked, this, [this] {
        // The paths are copied before accept() so that choisir, which returns once exec ends, can
        // hand them back.
        m_chemins = m_listes->chemins();
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, &Dlg_PDF::annuler);
    // French captions come first; a caller can switch to English afterwards with
    // Caption_Dlg_PDF_En.
    Caption_Dlg_PDF_Fr();
}

void Dlg_PDF::Caption_Dlg_PDF_Fr()
{
    appliquerLegendes(TablesLegendes::dlgPDF(), Langue::Fr, fenetresNommees({this}));
}

void Dlg_PDF::Caption_Dlg_PDF_En()
{
    appliquerLegendes(TablesLegendes::dlgPDF(), Langue::En, fenetresNommees({this}));
}

QStringList Dlg_PDF::choisir(const QString &cheminMemorise)
{
    // Cleared first, so that a showing closed by Annuler or the close box returns an empty list
    // rather than the previous run's files.
    m_chemins.clear();
    m_listes->activer(cheminMemorise);
    // Blocks until OK, Annuler or the close box ends the showing.
    exec();
    return m_chemins;
}

void Dlg_PDF::terminerConversion()
{
    m_listes->viderChoix();
}

// The title ("Création des fiches paramètres au format *.pdf") is wider than the design's window
// in the installed font: the window grows to the right to show it whole.
void Dlg_PDF::changeEvent(QEvent *evenement)
{
    // The base class handles the event first; only a title change widens the window.
    QDialog::changeEvent(evenement);
    if (evenement->type() == QEvent::WindowTitleChange)
        elargirAuTitre(*this, TailleConception.width());
}

// The count follows every change of the choice, and OK needs a file.
void Dlg_PDF::choixModifie()
{
    // When nombreFichiers gives no text, the label keeps what it showed before.
    if (const std::optional<QString> nombre = TextesFichePdf::nombreFichiers(m_langue(), m_listes->choix().nombre()))
        Lbl_NbrFichier->setText(*nombre);
    OKButton->setEnabled(!m_listes->choix().estVide());
}

// "Toutes" stays as it is until the next showing.
void Dlg_PDF::annuler()
{
    // The choice is emptied before reject(), so the next showing starts with nothing chosen.
    m_listes->viderChoix();
    reject();
}
