#include "platform/DialoguesQt.h"
#include "sheet/Form1.h"
#include "sheetmodel/LigneCommande.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    DialoguesQt dialoguesQt;
    installerDialogues(&dialoguesQt);

    Form1 fenetre(ligneCommande(QCoreApplication::arguments()));
    fenetre.showMaximized();
    const int code = QApplication::exec();
    installerDialogues(nullptr);
    return code;
}
