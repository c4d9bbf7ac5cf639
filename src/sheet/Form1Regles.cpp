#include "Form1.h"

// The field rules of the sheet: what choosing a value sets off in the other fields, and the
// travel-speed units. Until they are written, choosing a value changes that field alone.

void Form1::ChangementComboMAG(int /*index*/, int /*codeTouche*/)
{
}

void Form1::ConversionVitesse(int /*unite*/)
{
}

void Form1::ReconstruireListeNumParam()
{
}

void Form1::CalculEnergie()
{
}

void Form1::CalculSection()
{
}

void Form1::CalculFil()
{
}

void Form1::CalculGaz()
{
}

void Form1::VerrouParam(bool /*valide*/)
{
}
