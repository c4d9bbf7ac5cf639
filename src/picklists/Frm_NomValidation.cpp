/*
 * Lets the user choose the verifier and the approver names for a sheet's PDF, each from its own
 * name list. choisirNoms colours the titles with the sheet's colour, fills both boxes from the
 * lists and the sheet's names, runs the dialog modally and gives the two names only on OK. Leaving
 * a box adds its text to its list, the "Modifier Liste" menu opens the shared Dlg_Liste on a name
 * list and refills the boxes afterwards, and OK confirms both names in their lists before closing.
 * Index 1 means the verifier and 2 the approver throughout, for the boxes, the menu items and
 * ListesNoms. An event filter on both boxes watches focus and rejects characters the name tag
 * refuses.
 */
#include "Frm_NomValidation.h"

#include "CacheListes.h"
#include "CommandesListes.h"
#include "Dlg_Liste.h"
#include "ListesNoms.h"

#include "platform/Dialogues.h"
#include "platform/LargeurTitre.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/BoiteCombo.h"
#include "widgets/Touches.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A name is typed with the letters A to Z in either case, spaces and "-", 20 characters at most.
const QString TagNom = QStringLiteral("A20");

// The box is emptied before the names are added so they do not pile up, and the text is set after
// the items so it is the one shown.
void remplirBoite(BoiteCombo *boite, const QStringList &noms, const QString &texte)
{
    boite->vider();
    boite->ajouterElements(noms);
    boite->setTexte(texte);
}

} // namespace

Frm_NomValidation::Frm_NomValidation(Dlg_Liste &listes, std::function<Langue()> langue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_listes(listes)
    , m_langue(std::move(langue))
{
    setObjectName(QStringLiteral("Frm_NomValidation"));
    setWindowTitle(QStringLiteral("Nom des personnes pour validation fiche PDF"));

    auto *barre = new QMenuBar(this);
    QMenu *menu = barre->addMenu(QStringLiteral("&Modifier Liste"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuModifierListe"));
    QAction *itemVerificateur = menu->addAction(QStringLiteral("Nom &Vérificateur"));
    itemVerificateur->setObjectName(QStringLiteral("mnuNomVerificateur"));
    QAction *itemApprobateur = menu->addAction(QStringLiteral("Nom &Approbateur"));
    itemApprobateur->setObjectName(QStringLiteral("mnuNomApprobateur"));
    // The menu items pass the same index as boite() and ListesNoms, 1 for the verifier and 2 for
    // the approver.
    connect(itemVerificateur, &QAction::triggered, this, [=, this] { modifierListe(1, itemVerificateur); });
    connect(itemApprobateur, &QAction::triggered, this, [=, this] { modifierListe(2, itemApprobateur); });

    auto *zone = new QWidget(this);
    // Sizes and places are given in twips and turned into pixels for the screen.
    zone->setFixedSize(Twips::enPixels(6240), Twips::enPixels(1800));
    QFont fontTitre(QStringLiteral("Comic Sans MS"));
    fontTitre.setPointSizeF(9.75);
    fontTitre.setBold(true);
    fontTitre.setItalic(true);
    QFont fontBoite(QStringLiteral("MS Sans Serif"));
    fontBoite.setPointSizeF(9.75);

    const auto titre = [&](const QString &nom, const QString &texte, const QRect &place) {
        auto *label = new QLabel(texte, zone);
        label->setObjectName(nom);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(fontTitre);
        label->setAutoFillBackground(true);
        label->setGeometry(place);
        return label;
    };
    m_label1 = titre(QStringLiteral("Label1"), QStringLiteral("Vérificateur"), enPixels(120, 240, 2895, 375));
    m_label2 = titre(QStringLiteral("Label2"), QStringLiteral("Approbateur"), enPixels(3240, 240, 2895, 375));

    const auto boiteNom = [&](const QString &nom, const QRect &place) {
        auto *boite = new BoiteCombo(zone);
        boite->setObjectName(nom);
        boite->setTag(TagNom);
        boite->setFont(fontBoite);
        boite->setGeometry(place);
        // The dialog filters both boxes' events to catch the focus leaving them and the keys typed
        // in them.
        boite->installEventFilter(this);
        return boite;
    };
    m_verificateur = boiteNom(QStringLiteral("CB_Verificateur"), enPixels(120, 720, 2895, 360));
    m_approbateur = boiteNom(QStringLiteral("CB_Approbateur"), enPixels(3240, 720, 2895, 360));

    const auto bouton = [&](const QString &nom, const QString &texte, const QRect &place) {
        auto *b = new QPushButton(texte, zone);
        b->setObjectName(nom);
        b->setGeometry(place);
        // Neither button answers Enter: names are confirmed with a click.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton *ok = bouton(QStringLiteral("Cmd_OK"), QStringLiteral("OK"), enPixels(1920, 1320, 1095, 375));
    QPushButton *annuler =
        bouton(QStringLiteral("Cmd_Annuler"), QStringLiteral("Annuler"), enPixels(3240, 1320, 1095, 375));
    // Tab goes from the verifier to the approver, then OK, then Annuler.
    setTabOrder(m_verificateur, m_approbateur);
    setTabOrder(m_approbateur, ok);
    setTabOrder(ok, annuler);
    connect(ok, &QPushButton::clicked, this, &Frm_NomValidation::ok);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setMenuBar(barre);
    disposition->addWidget(zone);
    // Its design is narrower than its title in the installed font: a row of nothing but width
    // keeps the title bar wide enough, the design at its left.
    disposition->addItem(new QSpacerItem(largeurTitre(windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // The window takes the size of its contents and cannot be resized.
    disposition->setSizeConstraint(QLayout::SetFixedSize);
}

BoiteCombo *Frm_NomValidation::boite(int index) const
{
    // Any index other than 1 or 2 gives null.
    return index == 1 ? m_verificateur : index == 2 ? m_approbateur : nullptr;
}

std::optional<NomsValidation> Frm_NomValidation::choisirNoms(const NomsValidation &fiche, const QColor &couleurFiche)
{
    // The sheet's names are kept so that remplir can show them again after a list is edited.
    m_fiche = fiche;
    for (QLabel *label : {m_label1, m_label2}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, couleurFiche);
        label->setPalette(palette);
    }
    // When a list cannot be read, its failure has been shown and the dialog is not opened.
    if (!remplir())
        return std::nullopt;
    // Annuler or the close box gives no names.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_choix;
}

// Each time the window becomes active it shows the lists as they are on disk and the sheet's
// names; what was typed and not confirmed is dropped.
bool Frm_NomValidation::remplir()
{
    // The first unreadable list stops the filling, so the second list is not read.
    for (int index : {1, 2}) {
        const QString &nomFiche = index == 1 ? m_fiche.verificateur : m_fiche.approbateur;
        const CacheListes::Lecture lecture = ListesNoms::pourActivation(index, nomFiche, cacheListes());
        if (lecture.etat == CacheListes::Etat::Illisible) {
            signalerEchec(index, lecture.erreur);
            return false;
        }
        // Each box shows its list with the sheet's name as its text.
        remplirBoite(boite(index), lecture.items, nomFiche);
    }
    return true;
}

void Frm_NomValidation::EcrireListeNom(int index)
{
    BoiteCombo *b = boite(index);
    if (!b)
        return;
    // The text is read before the box is refilled, since remplirBoite empties the box, and is then
    // set back.
    const QString texte = b->texte();
    QString erreur;
    // The box is refilled only when a list comes back; a failure is shown whether or not it does.
    if (const auto noms = ListesNoms::EcrireListeNom(index, texte, cacheListes(), &erreur))
        remplirBoite(b, *noms, texte);
    if (!erreur.isEmpty())
        signalerEchec(index, erreur);
}

void Frm_NomValidation::VerifListeNom(int index, const QString &nomFiche)
{
    // index must be 1 or 2, since the box is used without a null check.
    if (ListesNoms::VerifListeNom(index, nomFiche, cacheListes()))
        boite(index)->ajouterElement(nomFiche);
}

void Frm_NomValidation::verrouiller(bool valeur)
{
    // Locking applies to both boxes together.
    m_approbateur->setVerrouille(valeur);
    m_verificateur->setVerrouille(valeur);
}

// The names reach the sheet even when a list cannot take them: a list is a convenience, the
// sheet's names are the user's data.
void Frm_NomValidation::ok()
{
    for (int index : {1, 2}) {
        QString erreur;
        // Each name is confirmed on its own, so a failure with one list does not stop the other or
        // the closing.
        if (!ListesNoms::confirmerNom(index, boite(index)->texte(), cacheListes(), &erreur))
            signalerEchec(index, erreur);
    }
    // The names are taken from the boxes' text, whether or not a list took them.
    m_choix = {m_verificateur->texte(), m_approbateur->texte()};
    accept();
}

void Frm_NomValidation::modifierListe(int index, QAction *item)
{
    CommandeListe commande;
    commande.fichier = ListesNoms::fichier(index);
    // The code "C0" names no field, so the dialog's save refills nothing here; remplir then
    // reloads both boxes from disk, dropping unconfirmed typing.
    commande.codes = {QStringLiteral("C0")};
    m_listes.executerCommande(commande, item->text());
    // remplir shows its own failure, so its result is not used here.
    remplir();
}

void Frm_NomValidation::signalerEchec(int index, const QString &raison)
{
    const bool anglais = m_langue() == Langue::En;
    // The message names the file's full path, in English only when the interface is English.
    const QString chemin = CacheListes::chemin(ListesNoms::fichier(index));
    const QString texte = anglais ? QStringLiteral("The list %1 cannot be used.")
                                  : QStringLiteral("La liste %1 ne peut pas être utilisée.");
    dialogues().message(texte.arg(chemin) + QLatin1Char('\n') + raison, Boutons::OK, Icone::Exclamation, windowTitle());
}

bool Frm_NomValidation::eventFilter(QObject *objet, QEvent *event)
{
    // Events of other objects go straight to the default handling.
    const int index = objet == m_verificateur ? 1 : objet == m_approbateur ? 2 : 0;
    if (index == 0)
        return QDialog::eventFilter(objet, event);
    // A box is left when the focus goes to another control of this window; opening its list,
    // its menu or another window does not leave it.
    if (event->type() == QEvent::FocusOut && !Touches::focusHorsFenetre(event))
        EcrireListeNom(index);
    if (event->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(event);
        const QString texte = touche->text();
        // Only a single printable character typed without Ctrl or Alt is checked, so shortcuts and
        // editing keys pass through.
        const bool caractere =
            texte.size() == 1 && texte[0].isPrint() && !(touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const BoiteCombo *b = boite(index);
        // A locked box is not filtered; a refused character beeps and is swallowed by returning
        // true.
        if (caractere && !b->verrouille()
            && VerifCaractere::filtrer(b->tag(), b->texte(), texte[0].unicode(), 0) == VerifCaractere::Refus) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}

void Frm_NomValidation::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape do nothing here; the window closes with its buttons or its close box.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // Every other key gets the default handling.
    QDialog::keyPressEvent(event);
}
