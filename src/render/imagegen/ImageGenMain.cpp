// opsui-imagegen OUTDIR: writes the generated image set, NAME.png for every image the screens use.

#include <exception>
#include <iostream>

#include "render/DefaultImageSet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: opsui-imagegen OUTDIR\n";
        return 2;
    }
    try {
        render::writeImageSet(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "opsui-imagegen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
