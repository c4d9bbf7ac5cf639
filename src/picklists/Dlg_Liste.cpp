/*
 * A modal editor in which the user ticks entries of a list file to delete them, then saves the
 * list that remains. The dialog keeps no list state of its own. Each tick, "Tout supprimer" click
 * or delete goes to m_edition, the affected list widgets are refilled from it, and afficher copies
 * its flags to the buttons, the check box and the banner. ModifList loads a file through the list
 * cache and runs the dialog with exec. Sauver passes the edition, the file, the field code and
 * m_champs to sauverListe.
 */
#include "Dlg_Liste.h"

#include "CacheListes.h"
#include "CommandesListes.h"

#include "platform/Dialogues.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Places and sizes of the design are in twips, 15 to a pixel.
constexpr int Largeur = Twips::enPixels(12195);
// At 15 twips a pixel, the fixed size comes to 813 by 736 pixels.
constexpr int Hauteur = Twips::enPixels(11040);
constexpr int Colonnes = 4;

QListWidget *creerListe(const QString &nom, const QColor &fond, const QColor &texte, QWidget *parent)
{
    auto *liste = new QListWidget(parent);
    liste->setObjectName(nom);
    liste->setFlow(QListView::TopToBottom);
    liste->setWrapping(true);
    liste->setResizeMode(QListView::Adjust);
    liste->setUniformItemSizes(true);
    // No row selection: entries are toggled only through their check boxes.
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    QPalette palette = liste->palette();
    palette.setColor(QPalette::Base, fond);
    palette.setColor(QPalette::Text, texte);
    liste->setPalette(palette);
    return liste;
}

// The lists show their entries in four columns, as many rows as fit, and scroll sideways.
void enColonnes(QListWidget *liste)
{
    // Each column is a quarter of the viewport less 4 pixels, never under 40, so a 780-pixel
    // viewport gives 194-pixel columns.
    const int largeur = std::max(40, (liste->viewport()->width() - 4) / Colonnes);
    liste->setGridSize(QSize(largeur, liste->fontMetrics().height() + 6));
}

void remplir(QListWidget *liste, const QStringList &entrees, bool avecCoches)
{
    // Without the blocker, clearing the list and adding checkable items would emit itemChanged and
    // feed cocheChangee rows of a list that is being rebuilt.
    const QSignalBlocker bloque(liste);
    liste->clear();
    for (const QString &entree : entrees) {
        auto *item = new QListWidgetItem(entree, liste);
        if (avecCoches) {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else
            item->setFlags(Qt::ItemIsEnabled);
    }
    enColonnes(liste);
}

// The check box lies on the left end of the button, as one bar, and stays usable while the
// button is disabled.
QLayout *barreSupprimer(QPushButton *supprimer, QCheckBox *toutSupprimer)
{
    QFont gras = supprimer->font();
    gras.setBold(true);
    supprimer->setFont(gras);
    supprimer->setMinimumHeight(32);
    auto *gauche = new QHBoxLayout;
    gauche->setContentsMargins(10, 0, 0, 0);
    gauche->addWidget(toutSupprimer);
    gauche->addStretch();
    auto *barre = new QGridLayout;
    // The button and the check box's layout share one grid cell. Raising the check box puts it on
    // top so its clicks reach it, and since it is not the button's child, disabling the button
    // leaves it enabled.
    barre->addWidget(supprimer, 0, 0);
    barre->addLayout(gauche, 0, 0);
    toutSupprimer->raise();
    return barre;
}

// The "empty list" banner, centred over the new list.
QLabel *banniere(const QString &texte, QListWidget *liste)
{
    auto *label = new QLabel(texte, liste);
    label->setObjectName(QStringLiteral("Txt_ListeVide"));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette fondVert = label->palette();
    fondVert.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
    fondVert.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
    label->setPalette(fondVert);
    QFont grand = label->font();
    grand.setBold(true);
    grand.setPointSizeF(24);
    label->setFont(grand);
    // The layout is installed on the list itself, so the banner stays centred as the list resizes.
    auto *centre = new QVBoxLayout(liste);
    centre->addWidget(label, 0, Qt::AlignCenter);
    return label;
}

} // namespace

Dlg_Liste::Dlg_Liste(ChampsFiche *champs, std::function<Langue()> langue, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_champs(champs)
    , m_langue(std::move(langue))
{
    setObjectName(QStringLiteral("Dlg_Liste"));
    setWindowTitle(QStringLiteral("Suppression de données dans une liste"));
    setFixedSize(Largeur, Hauteur);

    auto *label1 = new QLabel(QStringLiteral("Cochez les données à supprimer"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    m_actuelle = creerListe(QStringLiteral("List_Actuelle"), QColor(0xFF, 0xC0, 0xFF), QColor(0x80, 0x00, 0x80), this);

    m_supprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    m_supprimer->setObjectName(QStringLiteral("Cmd_Charger"));
    m_toutSupprimer = new QCheckBox(QStringLiteral("Tout supprimer"), this);
    m_toutSupprimer->setObjectName(QStringLiteral("Check_TousSupprimer"));
    QLayout *barre = barreSupprimer(m_supprimer, m_toutSupprimer);

    auto *label2 = new QLabel(QStringLiteral("Nouvelle liste à Charger"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    m_nouvelle = creerListe(QStringLiteral("List_New"), QColor(0xC0, 0xFF, 0xC0), QColor(0x00, 0x80, 0x00), this);

    m_listeVide = banniere(QStringLiteral("LISTE VIDE"), m_nouvelle);

    m_sauver = new QPushButton(QStringLiteral("Sauver"), this);
    m_sauver->setObjectName(QStringLiteral("OKButton"));
    m_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("CancelButton"));
    // With autoDefault off and no default button, Enter triggers none of the three buttons.
    for (QPushButton *b : {m_supprimer, m_sauver, m_annuler})
        b->setAutoDefault(false);

    auto *boutons = new QHBoxLayout;
    boutons->addWidget(m_sauver);
    boutons->addWidget(m_annuler);
    boutons->addStretch();
    auto *disposition = new QVBoxLayout(this);
    disposition->addWidget(label1);
    disposition->addWidget(m_actuelle, 1);
    disposition->addLayout(barre);
    disposition->addWidget(label2);
    disposition->addWidget(m_nouvelle, 1);
    disposition->addLayout(boutons);

    // The row and state of the changed item go to the edition; the fills block this signal, so
    // only the user's ticks arrive here.
    connect(m_actuelle, &QListWidget::itemChanged, this,
            [this](QListWidgetItem *item) { cocheChangee(m_actuelle->row(item), item->checkState() == Qt::Checked); });
    connect(m_toutSupprimer, &QCheckBox::clicked, this, &Dlg_Liste::toutSupprimerClique);
    connect(m_supprimer, &QPushButton::clicked, this, &Dlg_Liste::supprimerClique);
    connect(m_sauver, &QPushButton::clicked, this, &Dlg_Liste::sauverClique);
    connect(m_annuler, &QPushButton::clicked, this, &QDialog::reject);
}

void Dlg_Liste::executerCommande(const CommandeListe &commande, const QString &captionItem)
{
    setWindowTitle(titreModifList(m_langue(), captionItem, windowTitle()));
    // Each code opens the editor in turn on the same file, so a command with two codes (material)
    // runs two modal sessions one after the other.
    for (const QString &code : commande.codes)
        ModifList(commande.fichier, code);
}

void Dlg_Liste::ModifList(const QString &fichierListe, const QString &comboNom)
{
    setWindowTitle(windowTitle().remove(u'&'));
    // Stored before the read, so that signalerEchec names this file and sauverClique saves to it
    // with this code.
    m_fichier = fichierListe;
    m_code = comboNom;
    const CacheListes::Lecture lecture = cacheListes().lire(fichierListe);
    // Only an unreadable file stops here with an error; any other read goes on to the edition.
    if (lecture.etat == CacheListes::Etat::Illisible) {
        signalerEchec(QStringLiteral("La liste %1 ne peut pas être lue."),
                      QStringLiteral("The list %1 cannot be read."), lecture.erreur);
        return;
    }
    m_edition.charger(lecture.items);
    // An empty current list shows a notice and returns without opening the editor; in a language
    // other than Fr and En it returns with no notice.
    if (m_edition.actuelle().isEmpty()) {
        // Said only in the two languages of the interface, as every message of the editor.
        const Langue langue = m_langue();
        if (langue == Langue::Fr)
            dialogues().message(QStringLiteral("Liste vide"), Boutons::OK, Icone::Information,
                                QStringLiteral("Liste ") + fichierListe);
        else if (langue == Langue::En)
            dialogues().message(QStringLiteral("Empty list"), Boutons::OK, Icone::Information,
                                QStringLiteral("List ") + fichierListe);
        return;
    }
    remplir(m_actuelle, m_edition.actuelle(), true);
    remplir(m_nouvelle, m_edition.nouvelle(), false);
    afficher();
    // Blocks until Sauver accepts, or until the dialog is cancelled or closed.
    exec();
}

void Dlg_Liste::showEvent(QShowEvent *event)
{
    // The viewports have their final width only once the dialog is shown, so the columns are
    // recomputed here.
    QDialog::showEvent(event);
    enColonnes(m_actuelle);
    enColonnes(m_nouvelle);
}

void Dlg_Liste::afficher()
{
    {
        const QSignalBlocker bloque(m_toutSupprimer);
        m_toutSupprimer->setChecked(m_edition.toutSupprimer());
    }
    m_listeVide->setVisible(m_edition.listeVideVisible());
    m_supprimer->setEnabled(m_edition.supprimerActif());
    m_sauver->setEnabled(m_edition.sauverActif());
}

void Dlg_Liste::cocheChangee(int position, bool coche)
{
    m_edition.cocher(position, coche);
    afficher();
}

void Dlg_Liste::toutSupprimerClique(bool coche)
{
    m_edition.cocherToutSupprimer(coche);
    // Only the new list is rebuilt; the ticks in the current list stay as the user left them.
    remplir(m_nouvelle, m_edition.nouvelle(), false);
    afficher();
}

void Dlg_Liste::supprimerClique()
{
    // Deleting changes both lists, so both are rebuilt from the edition, and every rebuilt entry
    // starts unticked.
    m_edition.supprimer();
    remplir(m_actuelle, m_edition.actuelle(), true);
    remplir(m_nouvelle, m_edition.nouvelle(), false);
    afficher();
}

void Dlg_Liste::sauverClique()
{
    QString erreur;
    // On failure the dialog stays open with its edits, so the user can try again or cancel.
    if (!sauverListe(m_edition, m_fichier, m_code, m_champs, cacheListes(), &erreur)) {
        signalerEchec(QStringLiteral("La liste %1 n'a pas pu être enregistrée."),
                      QStringLiteral("The list %1 could not be saved."), erreur);
        return;
    }
    m_listeVide->hide();
    accept();
}

void Dlg_Liste::signalerEchec(const QString &texteFr, const QString &texteEn, const QString &raison)
{
    // Messages are in English only for En and in French for every other language, unlike the
    // empty-list notice.
    const bool anglais = m_langue() == Langue::En;
    const QString chemin = CacheListes::chemin(m_fichier);
    // %1 takes the path that CacheListes gives for the file, and the reason follows on a line of
    // its own.
    dialogues().message((anglais ? texteEn : texteFr).arg(chemin) + QLatin1Char('\n') + raison, Boutons::OK,
                        Icone::Critique, (anglais ? QStringLiteral("List ") : QStringLiteral("Liste ")) + m_fichier);
}
