/*
 * Builds the CSV separator dialog in code, at a fixed size taken from its design, with two radio
 * buttons for comma and semicolon plus OK and Annuler. The comma starts checked and
 * preselectionner can switch to the semicolon. OK writes the chosen separator to the stored
 * settings under CleRegistre::Separateur and then accepts; Annuler only rejects.
 */
#include "Dlg_Separateur.h"

#include "platform/LargeurTitre.h"
#include "platform/ReglagesRegistre.h"
#include "widgets/Twips.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The design size in twips, converted once: it is both the fixed size and the width elargirAuTitre
// starts from.
const QSize TailleConception = enPixels(0, 0, 4560, 1365).size();

// Indexed like Opt_Separateur (0 comma, 1 semicolon), so OKButton_Click maps the checked button
// straight to its text.
constexpr const char *kSeparateurs[] = {",", ";"};

template <class Controle>
Controle *controle(QWidget *parent, const QString &nom, const QString &texte, const QRect &place)
{
    // Given the dialog as parent, so the dialog owns and deletes each control.
    auto *c = new Controle(texte, parent);
    c->setObjectName(nom);
    c->setGeometry(place);
    return c;
}

} // namespace

Dlg_Separateur::Dlg_Separateur(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Dlg_Separateur"));
    setFixedSize(TailleConception);
    setWindowTitle(QStringLiteral("Choix séparateur pour fichier *.CSV"));
    Opt_Separateur = {controle<QRadioButton>(this, QStringLiteral("Opt_Separateur(0)"),
                                             QStringLiteral("Séparateur virgule \",\""), enPixels(120, 240, 3015, 375)),
                      controle<QRadioButton>(this, QStringLiteral("Opt_Separateur(1)"),
                                             QStringLiteral("Séparateur point virgule \";\""),
                                             enPixels(120, 720, 3015, 375))};
    OKButton =
        controle<QPushButton>(this, QStringLiteral("OKButton"), QStringLiteral("OK"), enPixels(3240, 120, 1215, 375));
    CancelButton = controle<QPushButton>(this, QStringLiteral("CancelButton"), QStringLiteral("Annuler"),
                                         enPixels(3240, 600, 1215, 375));
    // One button is checked from the start, so OK always has a choice to store.
    Opt_Separateur[0]->setChecked(true);
    connect(OKButton, &QPushButton::clicked, this, &Dlg_Separateur::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dlg_Separateur::CancelButton_Click);
}

// Its title is wider than its design in the installed font, in both languages: the window grows to
// the right to show it whole.
void Dlg_Separateur::changeEvent(QEvent *evenement)
{
    QDialog::changeEvent(evenement);
    // Only a title change can make the title wider than the design width, so other events leave
    // the size alone.
    if (evenement->type() == QEvent::WindowTitleChange)
        elargirAuTitre(*this, TailleConception.width());
}

void Dlg_Separateur::preselectionner(const QString &separateur)
{
    // Example: ";" checks index 1, while "," or an empty string or " ;" check index 0.
    Opt_Separateur[separateur == QLatin1String(";") ? 1 : 0]->setChecked(true);
}

void Dlg_Separateur::OKButton_Click()
{
    // Only the semicolon button is tested, so any other state stores the comma.
    const int choix = Opt_Separateur[1]->isChecked() ? 1 : 0;
    // Stored before accept(), so the value is already saved when the dialog's caller sees the
    // result.
    ReglagesRegistre::ecrire(CleRegistre::Separateur, QString::fromLatin1(kSeparateurs[choix]));
    accept();
}

void Dlg_Separateur::CancelButton_Click()
{
    reject();
}
