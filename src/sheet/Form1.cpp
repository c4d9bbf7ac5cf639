#include "Form1.h"

#include "settings/ReglagesDemarrage.h"
#include "sheetfile/TitreFenetre.h"

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    resize(1024, 768);
    setWindowTitle(TitreFenetre::nouvelleFiche(lireLangueDemarrage()));
}
