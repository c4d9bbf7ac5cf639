#include "sheet/Form1.h"

// The picture control fits a picture file into its box by the placement mode of str_MemMenu.
// Until it does, the boxes stay empty; the mode is used up all the same, as each load does.

void Form1::LoadImage(QLabel * /*ImageRedim*/, const QString & /*Filename*/)
{
    str_MemMenu.clear();
}

void Form1::ListeTypeJoint()
{
}

void Form1::ListIndexComboMag56_Fr()
{
}

void Form1::ChargImageAngleSoud()
{
}

void Form1::ChoixImageOrientJoint()
{
}

void Form1::ChargImageAvance()
{
}

void Form1::AngleDefautPA()
{
}

void Form1::CorrectionClin(QString & /*position*/, QString & /*typeJoint*/, QString & /*orientation*/,
                           QString & /*angleSoudage*/)
{
}
