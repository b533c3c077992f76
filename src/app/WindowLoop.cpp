#include "app/WindowLoop.h"

#include <iostream>

namespace cubby {

int runWindow(const AppOptions&) {
    std::cerr << "cubby: the window is not built yet; run with --headless --script FILE.\n";
    return 2;
}

}  // namespace cubby
