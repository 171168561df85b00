// The executable: the program, then a quick way out.

#include "startup/application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int status = vyx::RunProgram(argc, argv);
    // Everything that matters is written by now (the settings file is replaced whole when the
    // Options are confirmed); the tables need no tearing down on the way out.
    std::fflush(nullptr);
    std::quick_exit(status);
}
