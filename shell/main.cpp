// The program's entry: runs the desktop application from its start-up routine,
// then releases what the run kept: the sounds, in their fixed order, then the
// help texts. It then leaves with the run's status without the libraries' static
// teardown, which can race the sound library's own thread.
#include "core/resources.h"
#include "framework/application.h"
#include "shell/app.h"
#include "shell/help_texts.h"

int main(int argc, char** argv) {
    const int status = fw::Run(argc, argv, Startup);
    ReleaseSounds();
    ReleaseHelpTexts();
    fw::ExitProcess(status);
}
