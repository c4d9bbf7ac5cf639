// Run by TestProgrammeExterne in the address sanitizer's build: converts the number given to an
// integer, or divides one by it, as the program's calculations and picture sizes do. A number no
// int can hold, and a division by zero, must stop it with the sanitizer's report; a number that
// fits must not.
//   ConversionPlantee entier <number>    the number converted to an int
//   ConversionPlantee division <number>  1 divided by the number, then converted to an int
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    // Read at run time, so that the compiler cannot fold the conversion away.
    const double nombre = std::strtod(argv[2], nullptr);
    int entier = 0;
    if (std::strcmp(argv[1], "entier") == 0)
        entier = int(nombre);
    else if (std::strcmp(argv[1], "division") == 0)
        entier = int(1.0 / nombre);
    else
        return 2;
    std::printf("%d\n", entier);
    return 0;
}
