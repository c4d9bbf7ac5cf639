#include "sheet/Form1.h"

// The archive's menus follow the position databases found in the archive folder. Until they are
// read, the position menus keep their design state.

void Form1::CtrlMenuAssemblage()
{
}

void Form1::ActiverMenusFrm_Base()
{
}

void Form1::Archive(bool /*depuisMenu*/)
{
}
