#pragma once

#include "Unite.h"
#include "outils/Texte.h"

#include <QAction>
#include <QtGui/QImage>

// A widget named in a comment, or in a block the compiler leaves out, is not included:
// #include <QComboBox>
#if 0
#include <QtWidgets/QWidget>
#endif
