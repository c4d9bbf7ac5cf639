#include "sheet/Form1.h"

// The settings window and the captions of both languages. Until they exist, the window keeps
// the captions of its design, and the settings window's folder box is str_AdresseArchive itself.

void Form1::ChoixLangue()
{
}

void Form1::LireConfigurationPrix()
{
}

void Form1::OptionsAdresseArchive()
{
}

void Form1::OptionsCouleur()
{
}

QString Form1::adresseArchiveOptions() const
{
    return str_AdresseArchive;
}

void Form1::Caption_Frm_SaveEnCours()
{
}
