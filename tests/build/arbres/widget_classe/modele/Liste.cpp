#include <QComboBox>
#include <QStringList>
