#include "Frm_Base.h"

#include "BanniereNavigateur.h"
#include "ConcatenationArchive.h"
#include "HoteFrmBase.h"
#include "SuppressionArchive.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/Horloge.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>

// The browser's commands that change its database: deleting the chosen result's record and
// merging another database of the position into it.

namespace {

// How long the merge's banner shows before the work starts, however quick the disk.
constexpr int PauseConcatenation = 1000;

constexpr const char *kMenusPendantConcatenation[] = {"mnuFermer", "mnuOption"};

} // namespace

void Frm_Base::connecterMaintenance()
{
    for (const auto &[nom, commande] : {std::pair{"mnuSupprimeDonnee", &Frm_Base::mnuSupprimeDonnee_Click},
                                        std::pair{"mnuConcateneBase", &Frm_Base::mnuConcateneBase_Click}}) {
        QAction *a = mnu(QString::fromLatin1(nom));
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, commande);
    }
}

void Frm_Base::mnuSupprimeDonnee_Click()
{
    const Langue langue = m_hote.langue();
    const ResultatArchive *choisi = resultatChoisi();
    if (!choisi) {
        if (const auto m = SuppressionArchive::selectionnez(langue))
            dialogues().message(*m);
        return;
    }
    const auto avertissement = SuppressionArchive::avertissement(langue, m_code);
    const auto confirmation = SuppressionArchive::confirmation(langue);
    if (!avertissement || !confirmation || dialogues().message(*avertissement) != Reponse::OK)
        return;
    const ResultatArchive resultat = *choisi;
    const auto issue = SuppressionArchive::supprimerDansBase(
        cheminBase(), resultat, [&confirmation] { return dialogues().message(*confirmation) == Reponse::OK; });
    // The lists no longer match the database: a new search shows it as it now is.
    viderResultats();
    if (!issue.ok())
        signaler(issue.erreur, langue);
}

void Frm_Base::mnuConcateneBase_Click()
{
    const QString choisi = dialogues().fichier(ConcatenationArchive::dialogue(m_dossierConcatenation));
    if (choisi.isEmpty())
        return;
    m_dossierConcatenation = QFileInfo(cheminNatif(choisi)).absolutePath();
    // The browser repaints where the dialog stood while the two databases are read.
    Horloge::attendre(Horloge::ApresDialogue);
    const BaseArchive::Position *position = BaseArchive::position(m_code);
    Q_ASSERT(position);
    bool commencee = false;
    const Erreur erreur = ConcatenationArchive::concatenerBases(cheminBase(), choisi, *position, [this, &commencee] {
        commencee = true;
        debutConcatenation();
    });
    if (commencee)
        finConcatenation();
    if (erreur)
        signaler(erreur, m_hote.langue());
}

// The browser gives way to the banner; the pause holds the user's input with the rest of the merge.
void Frm_Base::debutConcatenation()
{
    for (const char *menu : kMenusPendantConcatenation)
        mnu(QString::fromLatin1(menu))->setEnabled(false);
    hide();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_hote.banniere().montrerSur(this, ConcatenationArchive::TexteBanniere);
    Horloge::attendre(PauseConcatenation);
}

// The browser stays hidden: the user is back in the main window.
void Frm_Base::finConcatenation()
{
    QGuiApplication::restoreOverrideCursor();
    m_hote.banniere().cacher();
    for (const char *menu : kMenusPendantConcatenation)
        mnu(QString::fromLatin1(menu))->setEnabled(true);
}
