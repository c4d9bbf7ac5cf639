/*
 * Builds the column switches window from its design table: every box starts ticked with its
 * caption wrapped, and Valider follows the ticked boxes through stateChanged. ChargOptionsXLS lays
 * the stored states over the boxes and records what it showed, and Valider stores the boxes
 * against that record; Annuler stores nothing. Enter on a box is caught by the event filter and
 * moves focus along the design's order.
 */
#include "Frm_OptionExcel.h"

#include "ConceptionOptionExcel.h"

#include "joints/ImageRedim.h"
#include "joints/NomsImages.h"
#include "platform/DossierProgramme.h"
#include "widgets/ConstructionConception.h"
#include "widgets/DessinsConception.h"
#include "widgets/LegendeAjustee.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Any value other than Coche or Grise shows as unticked.
Qt::CheckState etatCase(int etat)
{
    switch (etat) {
    case OptionsXLS::Coche:
        return Qt::Checked;
    case OptionsXLS::Grise:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

// The design's boxes are two lines high and their captions wrap: a caption wider than the box
// breaks at the last blank (or run of blanks) that lets its first line fit.
void couperLegende(QCheckBox *c)
{
    // Example: for a too wide "Date de naissance" the last blank is tried first; if "Date de"
    // fits, the caption becomes "Date de" over "naissance", else "Date" has no blank left and is
    // taken, giving "Date" over "de naissance". A caption with no blank past index 0 stays whole.
    const int place = largeurLegendeCase(c);
    const QString texte = c->text();
    const QFontMetrics mesure(c->font());
    if (mesure.horizontalAdvance(texte) <= place)
        return;
    for (qsizetype blanc = texte.lastIndexOf(u' '); blanc > 0; blanc = texte.lastIndexOf(u' ', blanc - 1)) {
        const QString debut = texte.left(blanc).trimmed();
        if (mesure.horizontalAdvance(debut) <= place || !debut.contains(u' ')) {
            c->setText(debut + u'\n' + texte.mid(blanc).trimmed());
            return;
        }
    }
}

} // namespace

Frm_OptionExcel::Frm_OptionExcel(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Frm_OptionExcel"));
    setWindowTitle(QStringLiteral("Options colonnes pour fichier *.xls"));
    setFixedSize(ConceptionOptionExcel::taille());

    const QHash<QString, QWidget *> controles =
        construireConception(ConceptionOptionExcel::controles(), this, &ImageRedim::creer);
    auto *titre = qobject_cast<QLabel *>(controles.value(QStringLiteral("Label1")));
    QFont italique = titre->font();
    italique.setItalic(true);
    titre->setFont(italique);
    auto *photo = qobject_cast<QLabel *>(controles.value(QStringLiteral("Image2")));
    photo->setPixmap(QPixmap::fromImage(dessinConception(DessinConception::Embleme, photo->size())));
    auto *logo = qobject_cast<QLabel *>(controles.value(QStringLiteral("Image1")));
    logo->setPixmap(QPixmap(cheminProgramme(Joint::ImageLogoDefaut))
                        .scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    for (int i = 0; i < InterrupteurXLS::Nombre; ++i) {
        QCheckBox *c = qobject_cast<QCheckBox *>(controles.value(ConceptionOptionExcel::nomCase(i)));
        Check_Param[std::size_t(i)] = c;
        couperLegende(c);
        // Boxes start ticked; stored states reach them through ChargOptionsXLS.
        c->setCheckState(Qt::Checked);
        c->installEventFilter(this);
        connect(c, &QCheckBox::stateChanged, this, &Frm_OptionExcel::activerValider);
        // A click turns a greyed box into a ticked one; the user only ever ticks and unticks.
        connect(c, &QCheckBox::clicked, this, [c] {
            // The click has already moved the state; once the box leaves tristate, clicks can no
            // longer make it greyed.
            if (!c->isTristate())
                return;
            if (c->checkState() == Qt::PartiallyChecked)
                c->setCheckState(Qt::Checked);
            c->setTristate(false);
        });
    }
    Cmd_Valider = qobject_cast<QPushButton *>(controles.value(QStringLiteral("Cmd_Valider")));
    Cmd_Annuler = qobject_cast<QPushButton *>(controles.value(QStringLiteral("Cmd_Annuler")));
    QWidget *precedent = nullptr;
    // Tab runs through the boxes in the design's order, then Valider, then Annuler.
    for (int i : ConceptionOptionExcel::ordreTabulation()) {
        if (precedent)
            setTabOrder(precedent, Check_Param[std::size_t(i)]);
        precedent = Check_Param[std::size_t(i)];
    }
    setTabOrder(precedent, Cmd_Valider);
    setTabOrder(Cmd_Valider, Cmd_Annuler);
    // Neither button turns default when focused, so Enter in the dialog presses neither.
    for (QPushButton *b : {Cmd_Valider, Cmd_Annuler})
        b->setAutoDefault(false);
    connect(Cmd_Valider, &QPushButton::clicked, this, &Frm_OptionExcel::Cmd_Valider_Click);
    connect(Cmd_Annuler, &QPushButton::clicked, this, &Frm_OptionExcel::Cmd_Annuler_Click);
    // Needed once here: each box was ticked before its stateChanged was connected, and Valider did
    // not exist yet.
    activerValider();
}

OptionsXLS::Etats Frm_OptionExcel::etats() const
{
    OptionsXLS::Etats etats;
    for (std::size_t i = 0; i < etats.size(); ++i) {
        const Qt::CheckState etat = Check_Param[i]->checkState();
        etats[i] = etat == Qt::Checked     ? OptionsXLS::Coche
            : etat == Qt::PartiallyChecked ? OptionsXLS::Grise
                                           : OptionsXLS::Decoche;
    }
    return etats;
}

void Frm_OptionExcel::definirEtats(const OptionsXLS::Etats &etats)
{
    for (std::size_t i = 0; i < etats.size(); ++i)
        Check_Param[i]->setCheckState(etatCase(etats[i]));
}

void Frm_OptionExcel::ChargOptionsXLS()
{
    // charger gets the boxes' current states and changes them in place; the result is shown and
    // kept in m_montres for EcrireOptionsXLS.
    OptionsXLS::Etats e = etats();
    OptionsXLS::charger(e);
    definirEtats(e);
    m_montres = e;
}

void Frm_OptionExcel::EcrireOptionsXLS()
{
    // Passing the states last shown lets ecrire tell which boxes the user changed.
    OptionsXLS::ecrire(etats(), m_montres);
}

void Frm_OptionExcel::Cmd_Valider_Click()
{
    EcrireOptionsXLS();
    // Storing comes before accept, so exec returns Accepted only after the write.
    accept();
}

void Frm_OptionExcel::Cmd_Annuler_Click()
{
    // The window is only hidden, so the boxes keep their states for the next show.
    reject();
}

void Frm_OptionExcel::activerValider()
{
    const OptionsXLS::Etats e = etats();
    // stateChanged fires on every change, definirEtats included, so Valider follows loaded states
    // as well as clicks.
    Cmd_Valider->setEnabled(std::find(e.begin(), e.end(), OptionsXLS::Coche) != e.end());
}

bool Frm_OptionExcel::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto *touche = static_cast<QKeyEvent *>(evenement);
    // Other keys go on to the box unchanged.
    if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter)
        return false;
    const auto position = std::find(Check_Param.begin(), Check_Param.end(), objet);
    if (position == Check_Param.end())
        return false;
    // AucuneCase after the last box sends focus to Valider; the event is eaten either way, so
    // Enter never reaches the box or the dialog.
    const int suivant = ConceptionOptionExcel::suivantEntree(int(position - Check_Param.begin()));
    QWidget *cible = suivant == ConceptionOptionExcel::AucuneCase ? static_cast<QWidget *>(Cmd_Valider)
                                                                  : Check_Param[std::size_t(suivant)];
    // A disabled Valider takes no focus: the focus stays where it is.
    if (cible->isEnabled())
        cible->setFocus(Qt::TabFocusReason);
    return true;
}

void Frm_OptionExcel::keyPressEvent(QKeyEvent *evenement)
{
    // Escape is accepted and dropped, so QDialog never rejects the window through it.
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

// The close box ends the window with its states; the next use makes a new one, all boxes ticked.
void Frm_OptionExcel::closeEvent(QCloseEvent *evenement)
{
    QDialog::closeEvent(evenement);
    deleteLater();
}
