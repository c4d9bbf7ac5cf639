#include <QtGui/QColor>
#include <QtWidgets>
