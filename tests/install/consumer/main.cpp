// Links the installed libraries and runs a little of each layer.
#include "module/Module.h"
#include "sim/SimHost.h"
#include "toolkit/Looper.h"

int main() {
    tk::Looper looper;
    looper.advance(10);
    return looper.now() == 10 ? 0 : 1;
}
