// Entry point of every test executable: the desktop application in test mode,
// then the tests. Once they have run (and their results are written), the
// windows and the application object go, and the program leaves as the real one
// does, without the libraries' static teardown.
#include <gtest/gtest.h>

#include "framework/application.h"
#include "framework/testing.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    fw::testing::InitApplication();
    const int status = RUN_ALL_TESTS();
    fw::testing::Reset();
    fw::ExitProcess(status);
}
