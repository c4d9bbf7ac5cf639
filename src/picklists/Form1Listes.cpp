#include "sheet/Form1.h"

// The pick lists of the fields come from the list files under Menu. Until they are read, the
// fields keep the lists of the window design (the seeds of the list files among them).

void Form1::ChargCombo()
{
}

void Form1::ChargComboMag()
{
}

void Form1::ChargListeMarque(int /*index*/)
{
}

void Form1::EcrireListeCombo(int /*index*/)
{
}

void Form1::EcrireListeComboMAG(int /*index*/)
{
}

void Form1::VerifListeCombo(int /*index*/)
{
}

void Form1::VerifListeComboMAG(int /*index*/)
{
}

void Form1::OuvrirList(int /*index*/)
{
}

void Form1::VerifListeNoms()
{
}

void Form1::VerrouNomsValidation(bool /*verrouille*/)
{
}
