#include "DemarrageProgramme.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

DemarrageProgramme::DemarrageProgramme(const QString &ligneCommande)
    : m_fenetre(ligneCommande)
{}

void DemarrageProgramme::montrer()
{
    m_fenetre.showMaximized();
    QWindow *fenetre = m_fenetre.windowHandle();
    // A platform may expose the window as it shows it, before anything could watch for it.
    if (fenetre->isExposed())
        ecrireApresAffichage();
    else
        fenetre->installEventFilter(this);
}

// The window paints as it handles its exposure: the settings are written after.
bool DemarrageProgramme::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Expose && static_cast<QWindow *>(objet)->isExposed()) {
        objet->removeEventFilter(this);
        ecrireApresAffichage();
    }
    return false;
}

void DemarrageProgramme::ecrireApresAffichage()
{
    QTimer::singleShot(0, this, [this] { m_reglages.reset(); });
}
