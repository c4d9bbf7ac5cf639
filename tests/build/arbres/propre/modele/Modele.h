#pragma once

#include "Unite.h"
#include "outils/Texte.h"

#include <QAction>
#include <QtGui/QImage>

// A widget or the dialogs' interface named in a comment, or in a block the compiler leaves out, is
// not included:
// #include <QComboBox>
/* #include "platform/Dialogues.h" */
#if 0
#include "platform/Dialogues.h"
#include <QtWidgets/QWidget>
#endif
