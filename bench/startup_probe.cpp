// The start-up benchmark's probe: the program, leaving as soon as its shown window has had its
// first pass of events.

#include "startup/application.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int status = vyx::RunProgram(argc, argv, [] { QCoreApplication::quit(); });
    std::fflush(nullptr);
    std::quick_exit(status);
}
