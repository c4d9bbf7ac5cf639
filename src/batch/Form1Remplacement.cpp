#include "sheet/Form1.h"

// The batch-replacement window takes the welding fields' lists once per run. Until it exists,
// there is nothing to fill.

void Form1::ChargerListesRemplacement()
{
}
