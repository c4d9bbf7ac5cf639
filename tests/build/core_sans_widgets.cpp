// Built against trevolux_core alone, this must not compile.
#include <QWidget>

int main()
{
    return 0;
}
