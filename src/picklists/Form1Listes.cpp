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
