// The name comes from a macro, which the compiler expands before it looks for the file.
#define BOITE <QComboBox>
#include BOITE
