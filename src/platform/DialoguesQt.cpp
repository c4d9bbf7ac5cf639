#include "DialoguesQt.h"

#include "LargeurTitre.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

QMessageBox::StandardButton boutonDe(int reponse)
{
    switch (reponse) {
    // clang-format off
    case Reponse::OK: return QMessageBox::Ok;
    case Reponse::Annuler: return QMessageBox::Cancel;
    case Reponse::Abandon: return QMessageBox::Abort;
    case Reponse::Reessayer: return QMessageBox::Retry;
    case Reponse::Ignorer: return QMessageBox::Ignore;
    case Reponse::Oui: return QMessageBox::Yes;
    case Reponse::Non: return QMessageBox::No;
    default: return QMessageBox::NoButton;
        // clang-format on
    }
}

QMessageBox::Icon iconeDe(Icone icone)
{
    switch (icone) {
    // clang-format off
    case Icone::Aucune: return QMessageBox::NoIcon;
    case Icone::Critique: return QMessageBox::Critical;
    case Icone::Question: return QMessageBox::Question;
    case Icone::Exclamation: return QMessageBox::Warning;
    case Icone::Information: return QMessageBox::Information;
        // clang-format on
    }
    return QMessageBox::NoIcon;
}

// The closing button of a box answers as its Cancel would, or as its only button.
int reponseFermeture(std::span<const int> reponses)
{
    for (int reponse : reponses) {
        if (reponse == Reponse::Annuler)
            return reponse;
    }
    return reponses.size() == 1 ? reponses.front() : Reponse::Aucune;
}

bool splashVisible()
{
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    return std::any_of(fenetres.cbegin(), fenetres.cend(),
                       [](const QWidget *w) { return w->isVisible() && w->windowType() == Qt::SplashScreen; });
}

// The box sizes itself as it shows, to its text and buttons: a row of nothing but width keeps it
// as wide as its title needs.
void largeurPourTitre(QMessageBox &boite)
{
    if (auto *grille = qobject_cast<QGridLayout *>(boite.layout()))
        grille->addItem(
            new QSpacerItem(largeurTitre(boite.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grille->rowCount(), 0, 1, grille->columnCount());
}

QStringList unSeul(const QString &chemin)
{
    return chemin.isEmpty() ? QStringList() : QStringList{chemin};
}

// A warning over a dialog, as wide as its title needs: Qt's own boxes are as narrow as their text.
bool avertir(QWidget *parent, const QString &texte, QMessageBox::StandardButtons boutons)
{
    QMessageBox boite(QMessageBox::Warning, parent->windowTitle(), texte, boutons, parent);
    if (boutons.testFlag(QMessageBox::No))
        boite.setDefaultButton(QMessageBox::No);
    largeurPourTitre(boite);
    return boite.exec() == QMessageBox::Yes;
}

// A save dialog that, when asked, refuses a name in a folder that does not exist, as the dialog
// itself: it says so and stays open. Qt's own dialog, since a system one is closed before the
// choice could be refused. Its question before it replaces a file is asked here, in Qt's words, so
// that the box shows the dialog's title whole.
class DialogueEnregistrement final : public QFileDialog
{
public:
    DialogueEnregistrement(QWidget *parent, const DialogueFichier &d, const QString &depart)
        : QFileDialog(parent, d.titre, depart, d.filtre)
        , m_dossierExistant(d.dossierExistant)
    {
        if (m_dossierExistant)
            setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(d.suffixeDefaut);
    }

    void accept() override
    {
        const QString choisi = selectedFiles().value(0);
        if (m_dossierExistant && !choisi.isEmpty() && !dossierDuCheminExiste(choisi)) {
            avertir(this, messageDossierIntrouvable(choisi), QMessageBox::Ok);
            return;
        }
        const QFileInfo fichier(choisi);
        if (!choisi.isEmpty() && fichier.exists() && !fichier.isDir()
            && !avertir(this,
                        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                            .arg(fichier.fileName()),
                        QMessageBox::Yes | QMessageBox::No))
            return;
        QFileDialog::accept();
    }

private:
    bool m_dossierExistant;
};

// The dialog adds the default suffix before it asks whether to replace a file, so the question
// names the file that will really be written.
QStringList enregistrer(QWidget *parent, const DialogueFichier &d, const QString &depart)
{
    DialogueEnregistrement dialogue(parent, d, depart);
    if (dialogue.exec() != QDialog::Accepted)
        return {};
    return unSeul(dialogue.selectedFiles().value(0));
}

} // namespace

int DialoguesQt::message(const Message &m)
{
    const auto reponses = reponsesDes(m.boutons);
    QMessageBox boite(iconeDe(m.icone), m.titre.isEmpty() ? nomProgramme() : m.titre, m.texte, QMessageBox::NoButton,
                      QApplication::activeWindow());
    for (int reponse : reponses)
        boite.addButton(boutonDe(reponse))->setText(texteBouton(reponse));
    // A box shown while the splash is up (a refusal at start-up) comes on top of it.
    if (splashVisible())
        boite.setWindowFlag(Qt::WindowStaysOnTopHint);
    boite.setDefaultButton(boutonDe(reponseParDefaut(m.boutons, m.defaut)));
    largeurPourTitre(boite);
    const int choisi = boite.exec();
    for (int reponse : reponses) {
        if (boutonDe(reponse) == choisi)
            return reponse;
    }
    return reponseFermeture(reponses);
}

QStringList DialoguesQt::fichiers(const DialogueFichier &d)
{
    QWidget *parent = QApplication::activeWindow();
    QString depart = d.dossierDepart;
    if (!d.nomPropose.isEmpty())
        depart = depart.isEmpty() ? d.nomPropose : depart + QLatin1Char('/') + d.nomPropose;
    switch (d.sorte) {
    case DialogueFichier::Sorte::Ouvrir:
        return unSeul(QFileDialog::getOpenFileName(parent, d.titre, depart, d.filtre));
    case DialogueFichier::Sorte::OuvrirPlusieurs:
        return QFileDialog::getOpenFileNames(parent, d.titre, depart, d.filtre);
    case DialogueFichier::Sorte::Enregistrer:
        return enregistrer(parent, d, depart);
    case DialogueFichier::Sorte::Dossier:
        return unSeul(QFileDialog::getExistingDirectory(parent, d.titre, d.dossierDepart));
    }
    return {};
}

QString DialoguesQt::saisie(const BoiteSaisie &s)
{
    bool ok = false;
    const QString texte =
        QInputDialog::getText(QApplication::activeWindow(), s.titre.isEmpty() ? nomProgramme() : s.titre, s.invite,
                              QLineEdit::Normal, {}, &ok);
    return ok ? texte : QString();
}
