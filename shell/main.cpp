// The program's entry: runs the desktop application from its start-up routine.
#include "core/resources.h"
#include "framework/application.h"
#include "shell/app.h"

int main(int argc, char** argv) {
    const int status = fw::Run(argc, argv, Startup);
    // Release the cached sounds and pictures now, while the framework's own
    // bookkeeping of them still exists, rather than in the static destructors.
    resources_testing::ForgetAll();
    return status;
}
