#include "platform/DialoguesQt.h"
#include "platform/DossierExecution.h"
#include "platform/ReglagesRegistre.h"
#include "platform/TravailFond.h"
#include "sheet/DemarrageProgramme.h"
#include "sheetmodel/LigneCommande.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Qt paints large areas on the threads of its pool: without one, the window would wait for good
    // as it first paints.
    if (const Erreur refus = TravailFond::preparerPremierFil()) {
        const Langue langue = langueDepuisTexte(ReglagesRegistre::lire(CleRegistre::Langue));
        std::fprintf(stderr, "%s\n", qPrintable(refus.message(langue)));
        return 1;
    }
    // The working folders of runs that were killed go before this run makes its own.
    DossierExecution::nettoyerAbandonnes();
    DialoguesQt dialoguesQt;
    installerDialogues(&dialoguesQt);

    DemarrageProgramme demarrage(ligneCommande(QCoreApplication::arguments()));
    Form1 &fenetre = demarrage.fenetre();
    demarrage.montrer();
    // The pool's other threads are started at the first pass of the event loop: once the window is
    // made, with Qt's own threads, and before the user can give a first command.
    QTimer::singleShot(0, &application, &TravailFond::preparerFils);
    // For the program's end-to-end test: once the event loop runs, the window's title (the sheet
    // shown) goes to the standard output and the window is closed as a user closes it.
    if (qEnvironmentVariableIsSet("TREVOLUX_DEMARRAGE_SEUL")) {
        QTimer::singleShot(0, &fenetre, [&fenetre] {
            std::printf("%s\n", qPrintable(fenetre.windowTitle()));
            std::fflush(stdout);
            fenetre.close();
        });
    }
    const int code = QApplication::exec();
    installerDialogues(nullptr);
    // The application's end waits for the threads of Qt's pool, for good where the system refused
    // to start one the pool wanted: the program then ends here, its working folder removed.
    if (!TravailFond::laisserFils()) {
        DossierExecution::supprimer();
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
