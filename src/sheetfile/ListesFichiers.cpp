/*
 * Runs a drive combo, a folder list, a file list, a read-only text and an "all" check box, all
 * created on the parent widget, for picking files that match a pattern. Going to a folder with
 * allerA selects its drive, records it as that drive's last folder, refills the folder list and
 * rereads the files, which empties the choice. Clicks and keys on the file list feed m_choix. Each
 * change of the choice goes through choixModifie, which refreshes Text1 and emits choixChange.
 * While the box is ticked, the file list is disabled and chemins() returns every matching file in
 * the folder.
 */
#include "ListesFichiers.h"

#include "platform/Chemins.h"
#include "platform/DossierProgramme.h"
#include "widgets/Touches.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

// The item data role that holds the full path of a folder list entry.
constexpr int RoleChemin = Qt::UserRole;

// The drive a folder stands on, as the drive list names it; the first drive when none does.
int indexLecteur(const QComboBox &lecteurs, const QString &dossier)
{
    const QString chemin = QDir::fromNativeSeparators(dossier);
    for (int i = 0; i < lecteurs.count(); ++i) {
        const QString racine = QDir::fromNativeSeparators(lecteurs.itemData(i).toString());
        // The first root that prefixes the path wins, letter case ignored: "c:/Fiches" matches a
        // root "C:/".
        if (chemin.startsWith(racine, Qt::CaseInsensitive))
            return i;
    }
    return 0;
}

} // namespace

ListesFichiers::ListesFichiers(QWidget *parent, const QString &motif)
    : QObject(parent)
    , Drive1(new QComboBox(parent))
    , Dir1(new QListWidget(parent))
    , File1(new QListWidget(parent))
    , Text1(new QPlainTextEdit(parent))
    , Check_Tous(new QCheckBox(parent))
    , m_motif(motif)
{
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    File1->setObjectName(QStringLiteral("File1"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Check_Tous->setObjectName(QStringLiteral("Check_Tous"));
    Text1->setReadOnly(true);
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The text shown is native. The data is the absolute root, used for matching and as the key of
    // m_dossierParLecteur.
    for (const QFileInfo &lecteur : QDir::drives())
        Drive1->addItem(QDir::toNativeSeparators(lecteur.absoluteFilePath()), lecteur.absoluteFilePath());

    connect(Drive1, &QComboBox::activated, this, &ListesFichiers::lecteurChoisi);
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { allerA(item->data(RoleChemin).toString()); });
    // Moving the current row is a click. The itemClicked handler covers a click on the row that
    // was already current, which moves nothing.
    connect(File1, &QListWidget::currentRowChanged, this, &ListesFichiers::clicFichier);
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // A click on the file already selected moves nothing, yet counts as a click.
        const int ligne = File1->row(item);
        if (ligne == m_ligneAvantClic)
            clicFichier(ligne);
    });
    connect(Check_Tous, &QCheckBox::toggled, this, &ListesFichiers::tousBascule);
    // Key presses arrive at the list itself, but mouse presses arrive at its viewport, so both are
    // filtered.
    File1->installEventFilter(this);
    File1->viewport()->installEventFilter(this);

    m_dossier = QDir::currentPath();
    remplirDossiers();
    relireFichiers();
}

bool ListesFichiers::eventFilter(QObject *objet, QEvent *evenement)
{
    // The press is recorded before the list moves its current row, so the itemClicked handler can
    // tell whether the row changed. The base result is returned, so the list still handles the
    // event.
    if (objet == File1 && evenement->type() == QEvent::KeyPress)
        m_choix.toucheListe(Touches::codeTouche(static_cast<QKeyEvent *>(evenement)));
    else if (objet == File1->viewport() && evenement->type() == QEvent::MouseButtonPress)
        m_ligneAvantClic = File1->currentRow();
    return QObject::eventFilter(objet, evenement);
}

void ListesFichiers::activer(const QString &cheminMemorise)
{
    File1->setEnabled(true);
    decocherTous();
    m_choix.vider();
    choixModifie();
    if (cheminMemorise.isEmpty())
        return;
    const QString chemin = cheminNatif(cheminMemorise);
    const qsizetype separateur = dernierSeparateur(chemin);
    // "C:\Fiches\a.trvx" gives "C:\Fiches". With no separator, the whole path is taken as the
    // folder.
    QString depart = separateur < 0 ? chemin : chemin.left(separateur);
    depart.remove(QLatin1Char('"'));
    if (depart.isEmpty())
        depart = QStringLiteral("/");
    // If the remembered folder is gone or unreadable, the program folder is used. The lists are
    // shown again in case a drive choice hid them.
    if (!QFileInfo(depart).isDir() || !allerA(depart)) {
        allerA(RepertoireProgramme());
        montrerListes(true);
    }
}

void ListesFichiers::lecteurChoisi(int index)
{
    const QString racine = Drive1->itemData(index).toString();
    // The last folder visited on this drive, or the drive's root when there is none.
    const QString dossier = m_dossierParLecteur.value(racine, racine);
    if (!QDir(dossier).isReadable() && !QDir(racine).isReadable()) {
        montrerListes(false);
        return;
    }
    montrerListes(true);
    // If the remembered folder has gone, the drive's root is used instead.
    if (!allerA(dossier))
        allerA(racine);
}

void ListesFichiers::montrerListes(bool visibles)
{
    Dir1->setVisible(visibles);
    File1->setVisible(visibles);
    Text1->setVisible(visibles);
    emit listesVisibles(visibles);
}

bool ListesFichiers::allerA(const QString &dossier)
{
    const QDir d(cheminNatif(dossier));
    if (!d.exists() || !d.isReadable())
        return false;
    m_dossier = d.absolutePath();
    const int lecteur = indexLecteur(*Drive1, m_dossier);
    Drive1->setCurrentIndex(lecteur);
    m_dossierParLecteur.insert(Drive1->itemData(lecteur).toString(), m_dossier);
    remplirDossiers();
    viderChoix();
    return true;
}

// The folder list shows the path from the drive down to the folder, then its subfolders, as a
// folder list of the desktop does; activating an entry moves there.
void ListesFichiers::remplirDossiers()
{
    Dir1->clear();
    const QIcon ouvert = Dir1->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon ferme = Dir1->style()->standardIcon(QStyle::SP_DirClosedIcon);
    QStringList ascendants;
    // The loop climbs until cdUp fails at the root. "/a/b" gives "/", "/a", "/a/b", root first.
    for (QDir d(m_dossier);;) {
        ascendants.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int niveau = 0;
    for (const QString &chemin : std::as_const(ascendants)) {
        // A root has an empty file name, so its native path is shown instead.
        const QString nom = QFileInfo(chemin).fileName();
        auto *item = new QListWidgetItem(
            ouvert, QString(niveau * 2, QLatin1Char(' ')) + (nom.isEmpty() ? QDir::toNativeSeparators(chemin) : nom));
        item->setData(RoleChemin, chemin);
        Dir1->addItem(item);
        ++niveau;
    }
    // The current folder is selected, and its subfolders follow one indent level deeper.
    Dir1->setCurrentRow(Dir1->count() - 1);
    const QDir courant(m_dossier);
    for (const QString &nom : courant.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto *item = new QListWidgetItem(ferme, QString(niveau * 2, QLatin1Char(' ')) + nom);
        item->setData(RoleChemin, courant.filePath(nom));
        Dir1->addItem(item);
    }
}

QStringList ListesFichiers::fichiersListes() const
{
    QStringList noms;
    noms.reserve(File1->count());
    for (int i = 0; i < File1->count(); ++i)
        noms.append(File1->item(i)->text());
    return noms;
}

void ListesFichiers::relireFichiers()
{
    // Clearing and refilling fire currentRowChanged. The flag keeps clicFichier from counting
    // these as clicks.
    m_relecture = true;
    File1->clear();
    // The pattern ignores letter case, as the desktop's file lists do: "a.TRVX" is a sheet too.
    File1->addItems(QDir(m_dossier).entryList({m_motif}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_relecture = false;
}

void ListesFichiers::viderChoix()
{
    relireFichiers();
    m_choix.vider();
    choixModifie();
}

void ListesFichiers::decocherTous()
{
    Check_Tous->setChecked(false);
}

void ListesFichiers::clicFichier(int ligne)
{
    // A row of -1 comes from an empty list or a cleared selection.
    if (m_relecture || ligne < 0)
        return;
    if (m_choix.clic(File1->item(ligne)->text()))
        choixModifie();
}

void ListesFichiers::tousBascule(bool coche)
{
    File1->setEnabled(true);
    // The choice is emptied before anything is chosen, so unticking leaves nothing chosen.
    viderChoix();
    if (!coche || File1->count() == 0)
        return;
    m_choix.choisirTous(fichiersListes());
    // Disabling the list stops clicks from changing the full choice.
    File1->setEnabled(false);
    choixModifie();
}

QStringList ListesFichiers::chemins()
{
    if (!Check_Tous->isChecked())
        return m_choix.chemins(m_dossier);
    // The folder is reread so that files added since ticking are included. A separate
    // ChoixFichiers leaves m_choix as it is.
    relireFichiers();
    ChoixFichiers tous;
    tous.choisirTous(fichiersListes());
    return tous.chemins(m_dossier);
}

void ListesFichiers::choixModifie()
{
    Text1->setPlainText(m_choix.texte());
    emit choixChange();
}
