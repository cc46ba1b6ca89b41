// Writes the demo game folder's addon packages: demo_addons <game folder>.
#include "demo_addons.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: demo_addons <game folder>\n";
        return 2;
    }
    try {
        corvane::demo::writeDemoAddons(QString::fromLocal8Bit(argv[1]));
    } catch (const std::runtime_error &error) {
        std::cerr << "demo_addons: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
