#include "modele/Modele.h"
#include "platform/Dialogues.h"

#include <QComboBox>
#include <QtWidgets/QWidget>
