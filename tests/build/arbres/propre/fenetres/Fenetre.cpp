#include "modele/Modele.h"

#include <QComboBox>
#include <QtWidgets/QWidget>
